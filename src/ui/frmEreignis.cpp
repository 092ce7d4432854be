/*
 * Builds one parchment dialog for every event window named in Fensternamen and lays it out again
 * after each update: the caption on top, then the heading and texts stacked in a column beside an
 * optional picture, and the button centred below. The constructor creates the widgets with
 * placeholder heights of 10. aktualisieren runs the base update, decides whether the picture shows
 * and how far apart the lines stand, and then calls anordnen. anordnen measures each label's
 * wrapped text, sets heights and positions, and fixes the window's height, so empty texts take no
 * room.
 */
#include "ui/frmEreignis.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Fixed window width; every horizontal position and text width below is derived from it.
constexpr int kBreite = 640;
constexpr int kRand = 24;
constexpr int kBildB = 150, kBildH = 190;

void Faerbe(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// Height a word-wrapped label needs for its text at its width.
int Hoehe(const QLabel* l) {
    // An empty caption measures 0, so anordnen falls back to its 30-pixel minimum.
    if (l->text().isEmpty()) return 0;
    // The height is measured at the label's current width, so anordnen fixes the widths before it
    // measures. The 4000-pixel bound only keeps long texts from being clipped.
    return l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000), Qt::TextWordWrap, l->text()).height() + 4;
}

}  // namespace

const std::vector<std::string>& frmEreignis::Fensternamen() {
    static const std::vector<std::string> namen{"frm9",  "frm91",   "frm92",     "frm93",         "frm96",
                                                "frm99", "frmPest", "frmHeirat", "frmGeburtstag"};
    return namen;
}

frmEreignis::frmEreignis(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    kopf_ = label("lblSchrift", QRect(kRand, 18, kBreite - 2 * kRand, 10), {}, Qt::AlignCenter);
    kopf_->setFont(stil::Zierschrift(19));
    kopf_->setWordWrap(true);
    Faerbe(kopf_, stil::Tinte);

    // The text column starts 20 pixels right of the picture: tx = 24 + 150 + 20 = 194 and tb = 640
    // - 194 - 24 = 422.
    const int tx = kRand + kBildB + 20, tb = kBreite - tx - kRand;
    ueberschrift_ = label("lblUeberschrift", QRect(tx, 0, tb, 10), {}, Qt::AlignCenter);
    ueberschrift_->setFont(stil::Zierschrift(24));
    ueberschrift_->setWordWrap(true);
    Faerbe(ueberschrift_, stil::Siegelrot);

    bild_ = bild("imgBild", QRect(kRand, 0, kBildB, kBildH));

    // The event texts one under the other; the news has its text and its
    // conclusion, the conclusion in the heading's red.
    for (const char* name : {"lblText1", "lblText2", "lblText3", "lblText4", "lblText5", "lbl1", "lblFazit"}) {
        QLabel* t = label(name, QRect(tx, 0, tb, 10), {}, Qt::AlignHCenter | Qt::AlignTop);
        const bool fazit = std::string(name) == "lblFazit";
        t->setFont(stil::Schrift(15, fazit));
        t->setWordWrap(true);
        if (fazit) Faerbe(t, stil::Siegelrot);
        texte_.push_back(t);
    }

    QPushButton* k = knopf("cmdWeiter", QRect(0, 0, 180, 36), QStringLiteral("&Weiter !"));
    k->setFont(stil::Schrift(14, true));
    k->setDefault(true);
    knopf_ = k;
    anordnen();
}

void frmEreignis::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    // A news without a picture gives its texts the whole width.
    const auto it = b.ctl.find("imgBild");
    // The picture counts only when the table has imgBild with a non-empty picture and marks it
    // visible; a missing control means no picture.
    mitBild_ = it != b.ctl.end() && !it->second.bild.empty() && it->second.sichtbar;
    bild_->setVisible(mitBild_);
    // The attempt's lines stand apart; the other windows' lines run on.
    abstand_ = b.fenster == "frm9" ? 12 : (b.fenster == "frm96" ? 12 : 3);
    anordnen();
}

void frmEreignis::anordnen() {
    kopf_->setFixedHeight(std::max(30, Hoehe(kopf_)));
    // With a picture the column is 194..616 (width 422). Without one it starts at 44 and keeps 44
    // on the right, giving a width of 552.
    const int tx = mitBild_ ? kRand + kBildB + 20 : kRand + 20, tb = kBreite - tx - (mitBild_ ? kRand : kRand + 20);
    ueberschrift_->setFixedWidth(tb);
    ueberschrift_->move(tx, ueberschrift_->y());
    for (QLabel* t : texte_) {
        t->setFixedWidth(tb);
        t->move(tx, t->y());
    }
    // With the caption at y 18 and 30 high, bottom() is 47 and the picture and texts start at 63.
    const int y = kopf_->geometry().bottom() + 16;
    bild_->move(bild_->x(), y);
    int ty = y;
    // A blank heading takes no room; the texts start where it would have stood.
    if (!ueberschrift_->text().trimmed().isEmpty()) {
        ueberschrift_->setFixedHeight(Hoehe(ueberschrift_));
        ueberschrift_->move(ueberschrift_->x(), ty);
        ty += ueberschrift_->height() + 14;
    }
    for (QLabel* t : texte_) {
        if (t->text().isEmpty()) {
            t->hide();
            continue;
        }
        t->show();
        t->setFixedHeight(Hoehe(t));
        t->move(t->x(), ty);
        ty += t->height() + abstand_;
    }
    // The button goes 18 below whichever ends lower, the picture (y + 190) or the last text.
    // Example: y 63 gives a picture end of 253 and a button at 271 when the texts end above that,
    // and the window is then 271 + 36 + 22 = 329 high.
    const int unten = std::max(mitBild_ ? y + kBildH : y, ty) + 18;
    knopf_->move((kBreite - knopf_->width()) / 2, unten);
    setFixedSize(kBreite, unten + knopf_->height() + 22);
}

}  // namespace valdor
