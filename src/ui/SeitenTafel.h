#pragma once
// Pieces the pages of the main screen share: the parchment boards with their
// gilt frame, the red captions on them, hairlines between rows and a picture
// that never changes.

#include <QLabel>
#include <QPainter>

#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor::tafel {

// A board of lighter parchment with a gilt frame; the page's parchment
// shows through a little unless the board is opaque.
inline void Zeichnen(QPainter& p, const QRect& r, QColor f = stil::Pergament.lighter(104), bool deckend = false) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!deckend) f.setAlpha(210);
    p.setPen(Qt::NoPen);
    p.setBrush(f);
    p.drawRoundedRect(QRectF(r), 7, 7);
    stil::Goldrand(p, QRectF(r), 7);
    p.restore();
}

// A faint gilt hairline from x0 to x1, as between the rows of a table.
inline void Haarlinie(QPainter& p, int x0, int x1, int y) {
    p.save();
    p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 90), 1));
    p.drawLine(x0, y, x1, y);
    p.restore();
}

// A caption in the ornamental face, red as the seals.
inline QLabel* Titel(QWidget* parent, const QString& text, const QRect& r, int pixel = 16,
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setFont(stil::Zierschrift(pixel));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, stil::Siegelrot);
    l->setPalette(pal);
    return l;
}

// A small column head in pale ink.
inline QLabel* Spaltenkopf(QWidget* parent, const QString& text, const QRect& r,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignBottom) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setFont(stil::Schrift(11, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, stil::TinteBlass);
    l->setPalette(pal);
    return l;
}

// Shrinks the label's face, down to minPixel, until its text fits its box
// (in one line, or in its height when it wraps); a short text gets the full
// size back.
inline void Einpassen(QLabel* l, int pixel, int minPixel = 10) {
    QFont f = l->font();
    auto passt = [&] {
        const QFontMetrics fm(f);
        if (!l->wordWrap()) return fm.horizontalAdvance(l->text()) <= l->width();
        return fm.boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text()).height() <= l->height();
    };
    f.setPixelSize(pixel);
    while (f.pixelSize() > minPixel && !passt()) f.setPixelSize(f.pixelSize() - 1);
    if (l->font().pixelSize() != f.pixelSize()) l->setFont(f);
}

// Makes a bound label with the face f. The binding takes a label's designed
// weight when it binds it, so the page lends the label its face for that
// moment.
template <class Mach>
QLabel* MitSchrift(QWidget* seite, const QFont& f, Mach&& mach) {
    const QFont alt = seite->font();
    seite->setFont(f);
    QLabel* l = mach();
    l->setFont(f);
    seite->setFont(alt);
    return l;
}

// A fixed picture of the page.
inline BildFeld* Emblem(QWidget* parent, const char* name, const QRect& r) {
    auto* b = new BildFeld(parent);
    b->setGeometry(r);
    b->setBild(QString::fromLatin1(name));
    return b;
}

}  // namespace valdor::tafel
