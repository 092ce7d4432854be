#pragma once
// Where the borderless main screen lands after the player dragged it: it is
// pulled back onto the screen. All values in twips, relative to the screen's
// top left corner.

#include <QPoint>
#include <QRect>

namespace valdor {

// fenster: the window's rectangle; bildschirm: the screen's width and height.
// A bottom edge below screen height − 440 puts the top at screen height −
// window height − 500; a right edge beyond the screen width puts the left at
// width − window width; a negative top or left becomes 0.
QPoint Zurueckgezogen(const QRect& fenster, const QSize& bildschirm);

}  // namespace valdor
