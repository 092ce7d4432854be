#pragma once
// Where the chat and the information panel of a network game open: in a
// column beside the main window, the chat level with its top and the
// information panel level with its bottom. On a screen with room for the
// column on neither side the main window moves over so that the column fits;
// only on a screen too small for both side by side do the panels lie over the
// main window, the chat in the top left corner and the information panel at
// the left edge at the bottom.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace valdor {

struct Tafelorte {
    QPoint haupt;  // the main window (moved only to make room)
    QPoint chat;
    QPoint info;
};

// All in pixels, whole windows: bildschirm is the screen's available area,
// haupt the main window's rectangle.
Tafelorte TafelnAnordnen(const QRect& bildschirm, const QRect& haupt, const QSize& chat, const QSize& info);

// Places the two panels by TafelnAnordnen on the main window's screen (moving
// the main window where that makes room), keeps them above the main window
// and shows them.
void NetzTafelnZeigen(QWidget& chat, QWidget& info, QWidget& haupt);

}  // namespace valdor
