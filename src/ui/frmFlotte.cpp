/*
 * Builds a fixed 560×430 fleet dialog. It has a heading beside an emblem, then three rows, each
 * with a title, "<<" and ">>" buttons around a value label, and a note of what is available. Below
 * them sit a box of three checkable region buttons and the send and close buttons. aktualisieren
 * runs the base update and then checks the region buttons whose controls are marked bold.
 * paintEvent draws the panels behind the rows and the region box, with hairlines between the rows.
 */
#include "ui/frmFlotte.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

constexpr int kBreite = 560;
constexpr int kHoehe = 430;
// Top of the first row; with rows 44 apart the rows start at 134, 178 and 222.
constexpr int kZeileY = 134;
constexpr int kZeileH = 44;

// One row's names: the fixed title text, then the control names of its minus button, value label,
// plus button and availability note.
struct Zeile {
    const char* titel;
    const char* weniger;
    const char* wert;
    const char* mehr;
    const char* verfuegbar;
};

constexpr Zeile kZeilen[] = {
    {"Handelsschiffe", "Command4", "Label2", "Command3", "lblHS"},
    {"Kriegsschiffe", "Command6", "Label3", "Command5", "lblKS"},
    {"Land erwerben im Werte von", "Command7", "Label4", "Command8", "lblTaler"},
};

void Faerbe(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

}  // namespace

frmFlotte::frmFlotte(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setFixedSize(kBreite, kHoehe);
    setWindowTitle(QStringLiteral("FLOTTENZUSAMMENSTELLUNG"));

    tafel::Emblem(this, "flotte_schiffe", QRect(20, 18, 160, 96));
    QLabel* titel = label("lblTitel", QRect(192, 22, kBreite - 192 - 20, 56), QStringLiteral("FLOTTENZUSAMMENSTELLUNG"),
                          Qt::AlignCenter);
    titel->setFont(stil::Zierschrift(18));
    Faerbe(titel, stil::Siegelrot);
    QLabel* hinweis = new QLabel(QString::fromUtf8("Stellen Sie Ihre Handelsflotte zusammen\nund wählen Sie ihr Ziel."),
                                 this);
    hinweis->setGeometry(192, 78, kBreite - 192 - 20, 38);
    hinweis->setAlignment(Qt::AlignCenter);
    hinweis->setFont(stil::Schrift(12));
    Faerbe(hinweis, stil::TinteBlass);

    // The panel reaches 8 pixels past the rows on each side: from 126 with height 3 × 44 + 16 =
    // 148.
    zeilen_ = QRect(14, kZeileY - 8, kBreite - 28, 3 * kZeileH + 16);
    for (int k = 0; k < 3; ++k) {
        const Zeile& z = kZeilen[k];
        const int y = kZeileY + k * kZeileH;
        const QRect r(28, y, 150, kZeileH - 4);
        // Only the land row's title is made through label() under the name lblLand; the two ship
        // titles are plain QLabels with fixed text.
        QLabel* t = k == 2 ? label("lblLand", r, QString::fromUtf8(z.titel)) : new QLabel(QString::fromUtf8(z.titel), this);
        // A plain QLabel has no geometry yet, so the rectangle is set here for both kinds of
        // title.
        t->setGeometry(r);
        t->setFont(stil::Schrift(13, true));
        t->setWordWrap(true);
        knopf(z.weniger, QRect(186, y + 6, 40, 28), QStringLiteral("<<"));
        QLabel* w = label(z.wert, QRect(230, y + 4, 84, 32), {}, Qt::AlignCenter);
        w->setFont(stil::Schrift(17, true));
        knopf(z.mehr, QRect(318, y + 6, 40, 28), QStringLiteral(">>"));
        QLabel* v = label(z.verfuegbar, QRect(368, y, kBreite - 368 - 28, kZeileH - 4));
        v->setFont(stil::Schrift(12));
        v->setWordWrap(true);
        Faerbe(v, stil::TinteBlass);
    }

    // The region box starts 12 below the rows panel, whose bottom() is 126 + 148 - 1 = 273, so it
    // runs from 285 to 358, above the buttons at 378.
    ziel_ = QRect(14, zeilen_.bottom() + 12, kBreite - 28, 74);
    QLabel* ziel = label("lblZiel", QRect(ziel_.x() + 14, ziel_.y() + 6, 260, 22),
                         QString::fromUtf8("Zielkontinent auswählen"));
    ziel->setFont(stil::Schrift(12, true));
    Faerbe(ziel, stil::TinteBlass);
    const char* regionen[] = {"Amerika", "Afrika", "Asien"};
    const char* bilder[] = {"kolonie_amerika", "kolonie_afrika", "kolonie_asien"};
    // The inner width 532, less 28 of margin and two 10-pixel gaps, split three ways: (532 - 48) /
    // 3 = 161 pixels per button.
    const int ob = (ziel_.width() - 28 - 2 * 10) / 3;
    for (int k = 0; k < 3; ++k) {
        const QRect r(ziel_.x() + 14 + k * (ob + 10), ziel_.y() + 32, ob, 32);
        QPushButton* o = knopf("Option" + std::to_string(k + 1), r, QString::fromUtf8(regionen[k]));
        // Checkable, so that the marked region shows pressed.
        o->setCheckable(true);
        o->setIcon(QIcon(BildDatei(QString::fromLatin1(bilder[k]))));
        o->setIconSize(QSize(22, 22));
        optionen_[k] = o;
    }

    const int y = kHoehe - 52;
    QPushButton* senden = knopf("cmdSend", QRect(28, y, 200, 36), QStringLiteral("&Flotte entsenden"));
    senden->setFont(stil::Schrift(14, true));
    senden->setDefault(true);
    QPushButton* zu = knopf("Command1", QRect(240, y, kBreite - 240 - 28, 36),
                            QStringLiteral("&Jetzt keine Flotte entsenden"));
    zu->setFont(stil::Schrift(13, true));
}

void frmFlotte::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    // The chosen region is the one the rules mark.
    for (int k = 0; k < 3; ++k) {
        auto it = b.ctl.find("Option" + std::to_string(k + 1));
        // A button is checked only if its control exists and is bold; a missing control unchecks
        // it.
        optionen_[k]->setChecked(it != b.ctl.end() && it->second.fett);
    }
}

void frmFlotte::paintEvent(QPaintEvent* e) {
    FensterAnsicht::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    tafel::Zeichnen(p, zeilen_);
    // k = 1 and 2 give the two lines between the three rows, at 174 and 218. Each line lies in the
    // 4-pixel gap under a row's 40-pixel title.
    for (int k = 1; k < 3; ++k) tafel::Haarlinie(p, zeilen_.x() + 12, zeilen_.right() - 12, kZeileY + k * kZeileH - 4);
    tafel::Zeichnen(p, ziel_);
}

}  // namespace valdor
