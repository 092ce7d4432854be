#include "ui/Dialogfenster.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <charconv>

#include "ui/Stil.h"

namespace valdor {

namespace {

// The window manager draws the title bar, so its font and buttons are not
// known here; these are generous estimates of common ones: an icon and up to
// three buttons, each about 28 pixels, and the bar's margins.
constexpr int kTitelKnoepfe = 4 * 28 + 2 * 16;
// A dialog keeps this distance from the edges of a screen it nearly fills.
constexpr int kSchirmRand = 8;

QScreen* BildschirmVon(const QWidget* w) {
    QScreen* sc = w ? w->screen() : nullptr;
    return sc ? sc : QGuiApplication::primaryScreen();
}

}  // namespace

int FesteFensterskala(const std::string& wert) {
    int prozent = 0;
    const auto [p, ec] = std::from_chars(wert.data(), wert.data() + wert.size(), prozent);
    return ec == std::errc() && p == wert.data() + wert.size() && prozent >= 100 && prozent <= 300 ? prozent : 0;
}

bool FensterPasst(int prozent, int breite, int hoehe) {
    // In whole pixels, as the screen counts them; the frame is not scaled.
    const QMargins& r = RahmenSchaetzung;
    return long{GroessteFenster.width()} * prozent + 100L * (r.left() + r.right()) <= 100L * breite &&
           long{GroessteFenster.height()} * prozent + 100L * (r.top() + r.bottom()) <= 100L * hoehe;
}

int Fensterskala(const std::string& wert, int breite, int hoehe) {
    // A step the user set stays while the game fits at it.
    if (const int fest = FesteFensterskala(wert); fest && FensterPasst(fest, breite, hoehe)) return fest;
    int beste = SKALA_STUFEN[0];
    for (const int stufe : SKALA_STUFEN)
        if (FensterPasst(stufe, breite, hoehe)) beste = stufe;
    return beste;
}

Qt::WindowFlags DialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

int TitelBreite(const QString& titel, const QWidget* fenster) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    // Many title bars use a larger font than the windows; measure with the
    // larger of the two.
    QFont gross = stil::Schrift(15, true);
    const int breite = qMax(QFontMetrics(f).horizontalAdvance(titel), QFontMetrics(gross).horizontalAdvance(titel));
    int noetig = qMin(breite + kTitelKnoepfe, GroessteFenster.width());
    if (QScreen* sc = BildschirmVon(fenster)) noetig = qMin(noetig, sc->availableGeometry().width() - 2 * kSchirmRand);
    return noetig;
}

void UeberBesitzerZentrieren(QWidget& dialog) {
    QWidget* besitzer = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const bool besitzerSichtbar = besitzer && besitzer->isVisible() && !besitzer->isMinimized();
    QScreen* sc = BildschirmVon(besitzerSichtbar ? besitzer : &dialog);
    if (!sc) return;
    const QRect schirm = sc->availableGeometry();
    const QRect bezug = besitzerSichtbar ? besitzer->frameGeometry() : schirm;

    // The frame as far as the window manager has told it, else an estimate.
    const QRect innen = dialog.geometry();
    QMargins rahmen(innen.left() - dialog.frameGeometry().left(), innen.top() - dialog.frameGeometry().top(),
                    dialog.frameGeometry().right() - innen.right(), dialog.frameGeometry().bottom() - innen.bottom());
    const bool geschaetzt = rahmen.isNull();
    if (geschaetzt) rahmen = RahmenSchaetzung;

    QRect ganz(QPoint(0, 0), innen.size().grownBy(rahmen));
    ganz.moveCenter(bezug.center());
    // Kept on the screen; a window too large for it keeps its title bar on
    // the screen and sticks out at the bottom right.
    if (ganz.right() > schirm.right()) ganz.moveRight(schirm.right());
    if (ganz.bottom() > schirm.bottom()) ganz.moveBottom(schirm.bottom());
    if (ganz.left() < schirm.left()) ganz.moveLeft(schirm.left());
    if (ganz.top() < schirm.top()) ganz.moveTop(schirm.top());

    // move() places the frame by the margins known so far: none before the
    // window is framed, so the estimate is added by hand then.
    dialog.move(geschaetzt ? ganz.topLeft() + QPoint(rahmen.left(), rahmen.top()) : ganz.topLeft());
}

}  // namespace valdor
