/*
 * Lays out a fixed-width window with a heading, a picture, a year and a wrapping note, with a
 * centred button below, all placed in pixel coordinates. The constructor builds and colours the
 * widgets and places them once. aktualisieren lets the base class update first, then spaces out
 * the note's lines and calls anordnen again. anordnen measures the note's wrapped height and
 * derives the button position and the window height from it, so it must run after every change of
 * the note's text.
 */
#include "ui/frm97.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

constexpr int kBreite = 580;
constexpr int kBildB = 160;
constexpr int kBildH = 120;
// The text column starts right of the picture at 24 + 160 + 20 = 204 and is 580 - 204 - 24 = 352
// wide.
constexpr int kTextX = 24 + kBildB + 20;
constexpr int kTextB = kBreite - kTextX - 24;

// Only the WindowText role is changed, so the label's other palette colours stay as they were.
void Faerbe(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

}  // namespace

frm97::frm97(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    QLabel* kopf = label("lblTT", QRect(20, 18, kBreite - 40, 36), QStringLiteral(" HISTORISCHES GESCHEHEN "),
                         Qt::AlignCenter);
    kopf->setFont(stil::Zierschrift(26));
    Faerbe(kopf, stil::Siegelrot);

    BildFeld* bf = bild("imgHistorie", QRect(24, 70, kBildB, kBildH));
    bf->setBild(QStringLiteral("historie"));
    bild_ = bf;

    jahr_ = label("lblJahr", QRect(kTextX, 70, kTextB, 30), QStringLiteral("im Jahre "), Qt::AlignCenter);
    jahr_->setFont(stil::Zierschrift(20));
    Faerbe(jahr_, stil::Tinte);

    notiz_ = label("lbl1", QRect(kTextX, 108, kTextB, 20), {}, Qt::AlignHCenter | Qt::AlignTop);
    notiz_->setFont(stil::Schrift(16));
    notiz_->setWordWrap(true);
    Faerbe(notiz_, stil::Tinte);

    // The pictures of other windows of the same look; never shown here.
    for (const char* name : {"See", "Gelehrte", "Sabotage", "Schatz", "Schild", "Feuer"})
        bild(name, QRect(0, 0, 1, 1))->hide();

    QPushButton* k = knopf("Command1", QRect(0, 0, 180, 36), QStringLiteral("&Weiter !"));
    k->setFont(stil::Schrift(14, true));
    k->setDefault(true);
    knopf_ = k;
    // anordnen reads knopf_, so it can only run once the button exists.
    anordnen();
}

void frm97::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    // The two notes of a year, one on each line, read better with a little
    // room between them.
    QString text = notiz_->text();
    // For example "A\nB" becomes "A\n\nB", whatever text the base update left in the label.
    text.replace(QStringLiteral("\n"), QStringLiteral("\n\n"));
    notiz_->setText(text);
    anordnen();
}

void frm97::anordnen() {
    // Measured with the label's own font, width and wrap and centre flags so the height matches
    // what the label draws; 2000 only bounds the measuring rectangle.
    const int h = notiz_->fontMetrics()
                      .boundingRect(QRect(0, 0, kTextB, 2000), Qt::TextWordWrap | Qt::AlignHCenter, notiz_->text())
                      .height();
    // At least 24 px even for an empty note, plus 6 px of room under the wrapped text.
    notiz_->setFixedHeight(std::max(24, h + 6));
    // The button goes 22 px below whichever ends lower, the picture (bottom 190) or the note. For
    // example, a note 42 high at y 108 has bottom 149, so the button sits at 212 and the window is
    // 212 + 36 + 22 = 270 high.
    const int unten = std::max(70 + kBildH, notiz_->geometry().bottom()) + 22;
    // Centred horizontally: (580 - 180) / 2 = 200.
    knopf_->move((kBreite - knopf_->width()) / 2, unten);
    setFixedSize(kBreite, unten + knopf_->height() + 22);
}

}  // namespace valdor
