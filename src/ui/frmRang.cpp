/*
 * Builds the rank window's fixed layout once in the constructor and refreshes it from a Bildschirm
 * table in aktualisieren, which first lets FensterAnsicht apply the table and then sets the row
 * pictures and the per-row hints. Row captions and values carry their row number in the "zeile"
 * property and report mouse entry through eventFilter, which shows that row's hint in lblINFO.
 * Entering the window's own ground clears the hint. Hints stay empty until aktualisieren has run
 * once. paintEvent draws the dark board behind the rows and the ladder's rails.
 */
#include "ui/frmRang.h"

#include <QEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Board rows start at y 94 and are 27 px apart, so row k sits at 94 + 27·k; for example, row 11 is
// at 391.
constexpr int kBreite = 640;
constexpr int kHoehe = 532;
constexpr int kZeileY = 94;
constexpr int kZeileH = 27;
constexpr int kTafelX = 206;

const QColor kLeiterGrund(0x40, 0x40, 0x00);
const QColor kLeiterText(0xf4, 0xe8, 0xc8);

std::string Name(const char* feld, int k) { return std::string(feld) + "(" + std::to_string(k) + ")"; }

void Faerbe(QWidget* w, QPalette::ColorRole rolle, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(rolle, c);
    w->setPalette(pal);
}

}  // namespace

// Only rows 3, 4, 6 and 8 have a built-in hint. Every other number gets an empty string, which
// zeigeHinweis treats as no hint.
QString frmRang::Hinweis(int zeile) {
    switch (zeile) {
        case 3: return QStringLiteral("\nReiter und \nSoldaten");
        case 4: return QStringLiteral("\nMarktplätze und Kornmühlen");
        case 6: return QStringLiteral("\nBerechnung aus \nSchlagkraft - Verlust");
        case 8: return QStringLiteral("errechnen sich aus Ihren gesamten Besitztümern (inkl. Soldaten + Volk)");
        default: return {};
    }
}

frmRang::frmRang(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setFixedSize(kBreite, kHoehe);
    setMouseTracking(true);

    bild(Name("Image1", 0), QRect(22, 16, 52, 62));
    QLabel* kopf = label("lblSchrift", QRect(84, 14, kBreite - 84 - 22, 66), {}, Qt::AlignCenter);
    kopf->setFont(stil::Zierschrift(20));
    kopf->setWordWrap(true);
    Faerbe(kopf, QPalette::WindowText, stil::Siegelrot);

    // The ladder: the first title at the bottom, Valdor on top.
    leiter_ = QRect(16, kZeileY - 8, 180, 10 * 33 + 10);
    // Rungs are 33 px apart and counted from the bottom: Label2(0) lands at y 94 + 9·33 = 391 and
    // Label2(9) at y 94.
    for (int k = 0; k < 10; ++k) {
        QLabel* stufe = label(Name("Label2", k), QRect(24, kZeileY + (9 - k) * 33, 164, 28), {}, Qt::AlignCenter);
        stufe->setFont(stil::Zierschrift(14));
        stufe->setAutoFillBackground(true);
        Faerbe(stufe, QPalette::Window, kLeiterGrund);
        Faerbe(stufe, QPalette::WindowText, kLeiterText);
        bindung_.binde(Name("Label2", k), stufe);  // again, now with its designed ground
    }

    // The board is 640 − 206 − 18 = 416 px wide and 12·27 + 14 = 338 px high from y 86; lblTextt
    // and Command1 are placed below it.
    tafel_ = QRect(kTafelX, kZeileY - 8, kBreite - kTafelX - 18, Zeilen * kZeileH + 14);
    for (int k = 0; k < Zeilen; ++k) {
        const int y = kZeileY + k * kZeileH;
        // Image1(0) is the portrait made above, so only rows from 1 get a small picture, which
        // stays hidden until aktualisieren finds one for it.
        if (k > 0) bild(Name("Image1", k), QRect(kTafelX + 8, y, 24, 24))->hide();
        QLabel* titel = label(Name("Label1", k), QRect(kTafelX + 40, y, 220, 24));
        titel->setFont(stil::Schrift(13));
        Faerbe(titel, QPalette::WindowText, kLeiterText);
        QLabel* wert = label(Name("Label3", k), QRect(kTafelX + 264, y, tafel_.width() - 264 - 10, 24), {},
                             Qt::AlignRight | Qt::AlignVCenter);
        wert->setFont(stil::Schrift(13, true));
        Faerbe(wert, QPalette::WindowText, Qt::white);
        for (QLabel* l : {titel, wert}) {
            l->setMouseTracking(true);
            // eventFilter reads this number back to pick the hint; both labels of a row carry the
            // same number.
            l->setProperty("zeile", k);
            l->installEventFilter(this);
        }
    }

    QLabel* text = label("lblTextt", QRect(kTafelX, tafel_.bottom() + 6, tafel_.width(), 44), {}, Qt::AlignCenter);
    text->setFont(stil::Schrift(14, true));
    text->setWordWrap(true);
    Faerbe(text, QPalette::WindowText, stil::Siegelrot);

    // Fills the space under the ladder: leiter_ ends at y 425, so lblINFO starts at 433 and is 532
    // − 425 − 24 = 83 px high.
    info_ = label("lblINFO", QRect(18, leiter_.bottom() + 8, 180, kHoehe - leiter_.bottom() - 24), {},
                  Qt::AlignLeft | Qt::AlignTop);
    info_->setFont(stil::Schrift(12));
    info_->setWordWrap(true);
    Faerbe(info_, QPalette::WindowText, stil::TinteBlass);
    info_->hide();

    // Centred under the board at x = 206 + (416 − 340) / 2 = 244. Its filter sees Enter without a
    // "zeile" property, so hovering it hides the hint.
    QPushButton* zu = knopf("Command1", QRect(kTafelX + (tafel_.width() - 340) / 2, kHoehe - 52, 340, 34),
                            QStringLiteral("&Ich tu´ja, was ich kann..."));
    zu->setFont(stil::Schrift(13, true));
    zu->setDefault(true);
    zu->installEventFilter(this);
}

void frmRang::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    // Rows show a picture only where the rules give one.
    for (int k = 1; k < Zeilen; ++k) {
        auto it = b.ctl.find(Name("Image1", k));
        control(Name("Image1", k))->setVisible(it != b.ctl.end() && it->second.sichtbar && !it->second.bild.empty());
    }
    // The hints show in lblINFO, not as tool tips; the rules may give their
    // own text for a row.
    for (int k = 0; k < Zeilen; ++k) {
        // The hint is reset to the built-in text on each refresh, so a row whose table tool tip
        // disappears falls back to it. Label3 is checked after Label1, so its tool tip wins when
        // both have one.
        hinweise_[k] = Hinweis(k);
        for (const char* feld : {"Label1", "Label3"}) {
            QWidget* w = control(Name(feld, k));
            auto it = b.ctl.find(Name(feld, k));
            if (it != b.ctl.end() && !it->second.tooltip.empty()) hinweise_[k] = AnzeigeText(it->second.tooltip);
            if (w) w->setToolTip({});
        }
    }
}

void frmRang::zeigeHinweis(int zeile) {
    // Rows out of range, including the −1 used when leaving the rows, give an empty text, which
    // hides lblINFO.
    const QString t = zeile >= 0 && zeile < Zeilen ? hinweise_[zeile] : QString();
    info_->setText(t);
    info_->setVisible(!t.isEmpty());
}

bool frmRang::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Enter) {
        const QVariant z = o->property("zeile");
        zeigeHinweis(z.isValid() ? z.toInt() : -1);
    }
    return FensterAnsicht::eventFilter(o, e);
}

// The mouse reaching the window's own ground, from outside or off a row label, clears any hint
// left showing.
void frmRang::enterEvent(QEnterEvent*) { zeigeHinweis(-1); }

void frmRang::paintEvent(QPaintEvent* e) {
    FensterAnsicht::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The rows on a dark board, so the rules' white and red read well.
    QLinearGradient g(0, tafel_.top(), 0, tafel_.bottom());
    g.setColorAt(0, QColor(0x48, 0x26, 0x18));
    g.setColorAt(1, QColor(0x2a, 0x17, 0x0e));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(tafel_, 6, 6);
    stil::Goldrand(p, tafel_, 6);
    // Faint lines between the rows.
    QColor linie = stil::Gold;
    linie.setAlpha(45);
    p.setPen(QPen(linie, 1));
    for (int k = 1; k < Zeilen; ++k) {
        // Each line lies two pixels above a row after the first; row 1's line is at y 94 + 27 − 2
        // = 119.
        const int y = kZeileY + k * kZeileH - 2;
        p.drawLine(tafel_.left() + 8, y, tafel_.right() - 8, y);
    }
    // The ladder's rails.
    p.setPen(QPen(stil::GoldDunkel, 3, Qt::SolidLine, Qt::RoundCap));
    // The rails run 4 px inside the ladder's left and right edges, the full height of leiter_.
    p.drawLine(leiter_.left() + 4, leiter_.top(), leiter_.left() + 4, leiter_.bottom());
    p.drawLine(leiter_.right() - 4, leiter_.top(), leiter_.right() - 4, leiter_.bottom());
}

}  // namespace valdor
