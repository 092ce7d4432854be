#pragma once
// The look of every window of the game in one place: the palette, the two
// fonts and the conversion from the layout unit of the dialogs (twips) to
// pixels. Windows take their colours and fonts from here so that the whole
// game reads as one piece.

#include <QColor>
#include <QFont>
#include <QRect>

class QApplication;
class QPainter;

namespace valdor::stil {

// Fifteen twips make one pixel at the game's design resolution.
constexpr int TwipsProPixel = 15;
constexpr int px(int twips) { return (twips + TwipsProPixel / 2) / TwipsProPixel; }
inline QRect pxRect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

// Warm parchment and walnut with gilt lines.
inline const QColor Pergament{0xf4, 0xe8, 0xc8};
inline const QColor PergamentDunkel{0xe2, 0xcd, 0x9a};
inline const QColor Tinte{0x3a, 0x2a, 0x1a};
inline const QColor TinteBlass{0x7a, 0x66, 0x4c};
inline const QColor Siegelrot{0x86, 0x22, 0x1c};
inline const QColor Gold{0xd6, 0xb0, 0x56};
inline const QColor GoldDunkel{0x9a, 0x74, 0x2a};
inline const QColor Knopf{0xff, 0xf8, 0xe0};
inline const QColor KnopfRand{0x8a, 0x6a, 0x3a};

// The frame colours of the main screen; the setting "HG" picks one of three.
struct Rahmen {
    QColor hell, dunkel, band;
};
Rahmen RahmenFarben(int hg);

// Body text and the ornamental face of captions and headings, both sized in
// pixels so that a layout looks the same on every screen.
QFont Schrift(int pixel, bool fett = false);
QFont Zierschrift(int pixel, bool fett = true);

// Palette, default font and the button and tool-tip style for all windows.
void Anwenden(QApplication& app);

// A gilt double line around r, as on the frames of the pages and pictures.
void Goldrand(QPainter& p, const QRectF& r, qreal radius = 6);
// The wood of the main window's frame in the colours of "HG", with a quiet
// grain, over r.
void Holz(QPainter& p, const QRect& r, const Rahmen& farben);
// A sheet of parchment with a gilt edge (the page area of the main window).
void Pergamentblatt(QPainter& p, const QRectF& r, qreal radius);
// The parchment ground with a gilt frame that the small dialogs share.
void DialogGrund(QPainter& p, const QRect& r);
// The buttons of a small dialog that brings its own style sheet, so that the
// rules of the window opening it do not reach it (the tips, the short help).
inline constexpr const char* DialogKnopfStil = R"(
QPushButton {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbea, stop:1 #efdcae);
  border: 1px solid #8a6a3a; border-radius: 5px; padding: 4px 10px; color: #3a2a1a;
  font-family: "DejaVu Sans"; font-size: 13px; font-weight: bold; }
QPushButton:hover { border-color: #86221c; }
QPushButton:pressed { background: #e6d29e; }
QPushButton:default { border: 2px solid #9a742a; }
)";

}  // namespace valdor::stil
