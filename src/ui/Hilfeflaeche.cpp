/*
 * Draws a help label as white bold text on a rounded translucent plate, shrinking the face until
 * the text fits. gezeigterText drops leading line breaks and feeds all three steps:
 * passendeGroesse sizes the surface for its user, gezeigteSchrift picks the pixel size, and
 * paintEvent draws. paintEvent replaces QLabel's own drawing completely.
 */
#include "ui/Hilfeflaeche.h"

#include <QPainter>

#include "ui/Stil.h"

namespace valdor {

namespace {

constexpr int kRandX = 8;
constexpr int kRandY = 4;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

Hilfeflaeche::Hilfeflaeche(QWidget* parent, int pixel, int kleinst)
    : QLabel(parent), pixel_(pixel), kleinst_(kleinst) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFont(stil::Schrift(pixel, true));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette weiss = palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    setPalette(weiss);
    hide();
}

QString Hilfeflaeche::gezeigterText() const {
    QString t = text();
    while (t.startsWith(QLatin1Char('\n'))) t.remove(0, 1);
    return t;
}

QSize Hilfeflaeche::passendeGroesse(int breite) const {
    const QRect r = QFontMetrics(font()).boundingRect(QRect(0, 0, breite - 2 * kRandX, 10000), kFlags,
                                                      gezeigterText());
    // Adds the margins on both sides plus a few pixels of slack; the width is capped at breite.
    return {qMin(breite, r.width() + 2 * kRandX + 4), r.height() + 2 * kRandY + 2};
}

QFont Hilfeflaeche::gezeigteSchrift() const {
    QFont f = font();
    const QRect innen = rect().adjusted(kRandX, kRandY, -kRandX, -kRandY);
    // Steps down one pixel at a time, e.g. 14, 13, … 9. If even kleinst_ does not fit, the loop
    // ends with the face at kleinst_ and the text overflows the surface.
    for (int groesse = pixel_; groesse >= kleinst_; --groesse) {
        f.setPixelSize(groesse);
        if (QFontMetrics(f).boundingRect(QRect(0, 0, innen.width(), 10000), kFlags, gezeigterText()).height() <=
            innen.height())
            break;
    }
    return f;
}

void Hilfeflaeche::paintEvent(QPaintEvent*) {
    const QString t = gezeigterText();
    // Empty text draws nothing, not even the plate.
    if (t.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = gezeigteSchrift();
    p.setFont(f);
    const QRect innen = rect().adjusted(kRandX, kRandY, -kRandX, -kRandY);
    const QRect text = QFontMetrics(f).boundingRect(innen, kFlags, t);
    // The plate hugs the text, so a short remark does not darken the page.
    const QRectF platte = QRectF(text.adjusted(-kRandX + 2, -kRandY, kRandX - 2, kRandY))
                              .intersected(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(0xd6, 0xb0, 0x56, 150), 1));
    p.setBrush(QColor(0x2a, 0x17, 0x0e, 205));
    p.drawRoundedRect(platte, 6, 6);
    p.setPen(QColor(0, 0, 0, 170));
    // The dark copy offset by (1, 1) is drawn first and acts as a shadow under the white text.
    p.drawText(innen.translated(1, 1), kFlags, t);
    p.setPen(Qt::white);
    p.drawText(innen, kFlags, t);
}

}  // namespace valdor
