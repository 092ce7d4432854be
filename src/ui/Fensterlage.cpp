/*
 * Pulls a dragged window's top-left corner back onto the screen by the rules given in the header;
 * the negative checks come last, so a window larger than the screen ends at 0.
 */
#include "ui/Fensterlage.h"

namespace valdor {

QPoint Zurueckgezogen(const QRect& fenster, const QSize& bildschirm) {
    int oben = fenster.y();
    int links = fenster.x();
    if (oben + fenster.height() > bildschirm.height() - 440) oben = bildschirm.height() - fenster.height() - 500;
    if (links + fenster.width() > bildschirm.width()) links = bildschirm.width() - fenster.width();
    if (oben < 0) oben = 0;
    if (links < 0) links = 0;
    return {links, oben};
}

}  // namespace valdor
