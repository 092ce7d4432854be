/*
 * Builds the look the screens share: two typefaces, frame colours per background, the application
 * palette with its button style sheet, and painters for gilt frames, wood, parchment sheets and
 * dialog grounds. Pergamentblatt and DialogGrund both end with Goldrand, so each sheet they paint
 * gets the same double gilt edge. Holz paints with whatever Rahmen it is given, usually one chosen
 * by RahmenFarben.
 */
#include "ui/Stil.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QToolTip>
#include <cmath>

namespace valdor::stil {

namespace {
const char* const kSchrift = "DejaVu Sans";
const char* const kZierschrift = "DejaVu Serif";
}  // namespace

// Holz reads the hell and dunkel colours from the result. Backgrounds 2 and 3 have their own sets;
// any other number, including 0 or a negative one, gets the default.
Rahmen RahmenFarben(int hg) {
    switch (hg) {
        case 2: return {QColor(0x3c, 0x55, 0x3a), QColor(0x17, 0x26, 0x18), QColor(0x24, 0x38, 0x25)};
        case 3: return {QColor(0x36, 0x4a, 0x6e), QColor(0x14, 0x1c, 0x30), QColor(0x20, 0x2c, 0x48)};
        default: return {QColor(0x6a, 0x3e, 0x26), QColor(0x2a, 0x17, 0x0e), QColor(0x48, 0x26, 0x18)};
    }
}

QFont Schrift(int pixel, bool fett) {
    QFont f(kSchrift);
    f.setPixelSize(pixel);
    f.setBold(fett);
    // The style hint lets Qt fall back to some sans-serif face when the named family is not
    // installed.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont Zierschrift(int pixel, bool fett) {
    QFont f(kZierschrift);
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setStyleHint(QFont::Serif);
    return f;
}

void Anwenden(QApplication& app) {
    QPalette pal = app.palette();
    pal.setColor(QPalette::Window, Pergament);
    pal.setColor(QPalette::WindowText, Tinte);
    pal.setColor(QPalette::Base, QColor(0xff, 0xfb, 0xee));
    pal.setColor(QPalette::AlternateBase, PergamentDunkel);
    pal.setColor(QPalette::Text, Tinte);
    pal.setColor(QPalette::Button, Knopf);
    pal.setColor(QPalette::ButtonText, Tinte);
    pal.setColor(QPalette::Highlight, GoldDunkel);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xf6, 0xd8));
    pal.setColor(QPalette::ToolTipText, Tinte);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, TinteBlass);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, TinteBlass);
    pal.setColor(QPalette::Disabled, QPalette::Text, TinteBlass);
    app.setPalette(pal);
    QToolTip::setPalette(pal);
    app.setFont(Schrift(13));
    app.setStyleSheet(QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbea, stop:1 #f1e2b8);"
        "  border: 1px solid #8a6a3a; border-radius: 4px; padding: 3px 10px; color: #3a2a1a; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffdf2, stop:1 #f7ebc6);"
        "  border-color: #9a742a; }"
        "QPushButton:pressed { background: #e6d29e; }"
        "QPushButton:default { border: 2px solid #86221c; }"
        "QPushButton:disabled { color: #a89878; border-color: #c2b08a; background: #efe4c6; }"
        "QToolTip { border: 1px solid #9a742a; padding: 3px; }"));
}

void Goldrand(QPainter& p, const QRectF& r, qreal radius) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(GoldDunkel, 2));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(Gold, 1));
    // The inner line sits 3 pixels inside, with a radius 2 smaller and clamped at zero: a radius
    // of 7 gives 5, and a radius of 1 gives a square corner.
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), qMax<qreal>(0, radius - 2), qMax<qreal>(0, radius - 2));
    p.restore();
}

void Holz(QPainter& p, const QRect& r, const Rahmen& farben) {
    QLinearGradient holz(0, r.top(), 0, r.bottom());
    holz.setColorAt(0, farben.hell);
    holz.setColorAt(1, farben.dunkel);
    p.fillRect(r, holz);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 28), 1));
    for (int k = 0; k * 16 < r.height(); ++k) {
        QPainterPath maser;
        // There is one grain line per 16 pixels of height, each nudged by k*7%5 so the lines are
        // not evenly spaced: k=1 adds 2, k=2 adds 4, k=3 adds 1. Points come every 40 pixels and
        // swing up to 2.5 pixels on a sine.
        const qreal y = r.top() + 6 + k * 16 + (k * 7 % 5);
        maser.moveTo(r.left(), y);
        for (int x = 0; x <= r.width(); x += 40) maser.lineTo(r.left() + x, y + 2.5 * std::sin((x + k * 37) / 61.0));
        p.drawPath(maser);
    }
    p.restore();
}

void Pergamentblatt(QPainter& p, const QRectF& r, qreal radius) {
    p.save();
    // The gradient reaches out to 0.62 of the width from the centre, and past three quarters of
    // that radius it darkens from Pergament to PergamentDunkel.
    QRadialGradient pergament(r.center(), r.width() * 0.62);
    pergament.setColorAt(0, QColor(0xfb, 0xf2, 0xd8));
    pergament.setColorAt(0.75, Pergament);
    pergament.setColorAt(1, PergamentDunkel);
    p.setPen(Qt::NoPen);
    p.setBrush(pergament);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
    Goldrand(p, r, radius);
}

void DialogGrund(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, QColor(0xfb, 0xf3, 0xdc));
    g.setColorAt(1, Pergament.darker(104));
    p.fillRect(r, g);
    Goldrand(p, QRectF(r).adjusted(3, 3, -3, -3), 5);
}

}  // namespace valdor::stil
