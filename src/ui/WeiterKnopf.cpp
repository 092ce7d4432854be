/*
 * Paints a wooden plaque as a button with a label and an arrow, in one of four looks: disabled,
 * hovered, pressed or normal. A hover flag set by the enter and leave events picks the hovered
 * look, and it is ignored while the button is held. Pressing shifts the plaque down into the room
 * kept below it and drops its shadow, so the plaque sinks.
 */
#include "ui/WeiterKnopf.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/Stil.h"

namespace valdor {

WeiterKnopf::WeiterKnopf(QWidget* parent) : QAbstractButton(parent) {
    // The button never takes keyboard focus, so it works only by mouse.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(stil::Zierschrift(17, false));
}

void WeiterKnopf::enterEvent(QEnterEvent*) {
    ueber_ = true;
    update();
}

void WeiterKnopf::leaveEvent(QEvent*) {
    ueber_ = false;
    update();
}

void WeiterKnopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool aktiv = isEnabled();
    const bool gedrueckt = isDown();
    // The plaque leaves 4 pixels at the bottom for the shadow. While pressed, it moves down 2
    // pixels into that room.
    QRectF r = QRectF(rect()).adjusted(2, 2, -2, -4);
    if (gedrueckt) r.translate(0, 2);

    // Shadow under the plaque.
    if (!gedrueckt) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(r.translated(0, 3), 10, 10);
    }

    QLinearGradient holz(r.topLeft(), r.bottomLeft());
    // A disabled button takes the grey look even under the mouse.
    if (!aktiv) {
        holz.setColorAt(0, QColor(0x8c, 0x84, 0x7a));
        holz.setColorAt(1, QColor(0x5e, 0x58, 0x50));
    } else if (ueber_ && !gedrueckt) {
        holz.setColorAt(0, QColor(0xa8, 0x4a, 0x30));
        holz.setColorAt(1, QColor(0x6c, 0x22, 0x16));
    } else {
        holz.setColorAt(0, QColor(0x94, 0x3a, 0x26));
        holz.setColorAt(1, QColor(0x5a, 0x1a, 0x10));
    }
    p.setBrush(holz);
    p.setPen(QPen(aktiv ? stil::Gold : QColor(0xb4, 0xac, 0x9c), 2));
    p.drawRoundedRect(r, 10, 10);
    p.setPen(QPen(aktiv ? QColor(0xf0, 0xd2, 0x86, 140) : QColor(0xd0, 0xc8, 0xb8, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 7, 7);

    // Small arrow heads either side of the label point the way on.
    QFont f = font();
    const QFontMetricsF fm(f);
    const QString t = text();
    const qreal breite = fm.horizontalAdvance(t);
    const QColor schrift = aktiv ? QColor(0xfb, 0xe6, 0xa8) : QColor(0xd6, 0xd0, 0xc4);
    p.setPen(Qt::NoPen);
    p.setBrush(schrift);
    const qreal my = r.center().y();
    // The arrow sits 14 pixels past the text's right edge but no nearer than 14 pixels to the
    // plaque's edge. With a 240-pixel plaque and 100-pixel text, min(184, 224) gives 184.
    const qreal rechts = qMin(r.center().x() + breite / 2 + 14, r.right() - 14);
    QPainterPath pfeil;
    pfeil.moveTo(rechts, my - 5);
    pfeil.lineTo(rechts + 7, my);
    pfeil.lineTo(rechts, my + 5);
    pfeil.closeSubpath();
    p.drawPath(pfeil);

    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 120));
    // A dark copy one pixel down and right gives the label its shadow. TextShowMnemonic underlines
    // the character after '&'.
    p.drawText(r.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, t);
    p.setPen(schrift);
    p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, t);
}

}  // namespace valdor
