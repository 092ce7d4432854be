/*
 * Draws the frame's window buttons and the coin. Fensterknopf tracks hovering through its enter
 * and leave events and picks its picture from zustand(), in which pressed beats hovered. Only its
 * ground colour in states 1 and 2 depends on its Art, and the glyph is a bar or a cross. Muenze is
 * a fixed 26-pixel coin that sends doppelgeklickt on a left double-click.
 */
#include "ui/Zierbilder.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/Stil.h"

namespace valdor {

Fensterknopf::Fensterknopf(Art art, QWidget* parent) : QAbstractButton(parent), art_(art) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(22, 22);
    setToolTip(art == Art::Minimieren ? QStringLiteral("Minimieren") : QStringLiteral("Beenden"));
}

// isDown() is checked first, so a button held while the mouse is over it counts as pressed (2).
int Fensterknopf::zustand() const { return isDown() ? 2 : (ueber_ ? 1 : 0); }

void Fensterknopf::enterEvent(QEnterEvent*) {
    ueber_ = true;
    update();
}

void Fensterknopf::leaveEvent(QEvent*) {
    ueber_ = false;
    update();
}

void Fensterknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int z = zustand();
    QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The pressed picture shifts half a pixel right and one down.
    if (z == 2) r.translate(0.5, 1);
    QColor grund = QColor(0x2a, 0x17, 0x0e);
    // State 0 shares one ground for both kinds. Only the highlighted and pressed grounds differ
    // between Schliessen and Minimieren.
    if (z == 1) grund = art_ == Art::Schliessen ? QColor(0x9a, 0x26, 0x1c) : QColor(0x6a, 0x4a, 0x26);
    if (z == 2) grund = art_ == Art::Schliessen ? QColor(0x62, 0x12, 0x0c) : QColor(0x42, 0x2a, 0x14);
    p.setBrush(grund);
    p.setPen(QPen(z == 0 ? stil::GoldDunkel : stil::Gold, 1.2));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(z == 0 ? stil::Gold : QColor(0xff, 0xf0, 0xc0), 2, Qt::SolidLine, Qt::RoundCap));
    // For the 22-pixel button, r runs from 1 to 21, and the glyph square is 7 pixels wide.
    const QRectF in = r.adjusted(6.5, 6.5, -6.5, -6.5);
    if (art_ == Art::Minimieren) {
        p.drawLine(QPointF(in.left(), in.bottom()), QPointF(in.right(), in.bottom()));
    } else {
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
    }
}

Muenze::Muenze(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(26, 26);
}

void Muenze::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    // The light spot sits 4 pixels up and left of the centre, and the gradient spans the coin's
    // full width.
    QRadialGradient g(r.center() - QPointF(4, 4), r.width());
    g.setColorAt(0, QColor(0xff, 0xec, 0xa0));
    g.setColorAt(0.6, stil::Gold);
    g.setColorAt(1, stil::GoldDunkel);
    p.setBrush(g);
    p.setPen(QPen(QColor(0x6e, 0x50, 0x1c), 1));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8a, 0x64, 0x22), 1));
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
    p.setFont(stil::Zierschrift(11));
    p.setPen(QColor(0x6e, 0x50, 0x1c));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("T"));
}

void Muenze::mouseDoubleClickEvent(QMouseEvent* e) {
    // Double-clicks with other buttons are ignored.
    if (e->button() == Qt::LeftButton) emit doppelgeklickt();
}

}  // namespace valdor
