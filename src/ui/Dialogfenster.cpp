#include "ui/Dialogfenster.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/Stil.h"

namespace valdor {

namespace {

// The window manager draws the title bar, so its font and buttons are not
// known here; these are generous estimates of common ones: an icon and up to
// three buttons, each about 28 pixels, and the bar's margins.
constexpr int kTitelKnoepfe = 4 * 28 + 2 * 16;
// Until the window manager has framed a window, a frame of this size is
// allowed for around it.
const QMargins kRahmenSchaetzung(4, 30, 4, 4);
// A dialog keeps this distance from the edges of a screen it nearly fills.
constexpr int kSchirmRand = 8;

QScreen* BildschirmVon(const QWidget* w) {
    QScreen* sc = w ? w->screen() : nullptr;
    return sc ? sc : QGuiApplication::primaryScreen();
}

}  // namespace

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
    int noetig = breite + kTitelKnoepfe;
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
    if (geschaetzt) rahmen = kRahmenSchaetzung;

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
