#pragma once
// Where the main menu opens windows that live in other parts of the program:
// the options dialog (Image2), the tip of the day (the menu's Timer1) and the
// information window (Image11). Each is one function, called by the menu with
// what such a window needs.

#include <QWidget>

#include "turn/Hauptmenue.h"
#include "turn/Schalenfenster.h"

namespace valdor {

struct Menueumfeld {
    QWidget* besitzer;       // the menu window, owner of a modal dialog
    Schalendienste& dienste;  // player port, settings, random source, files, browser
    Hauptmenue& menue;        // for HintergrundWechsel after the options
};

void MenueOptionenOeffnen(Menueumfeld& u);
void MenueTippsOeffnen(Menueumfeld& u);
void MenueInfoOeffnen(Menueumfeld& u);

}  // namespace valdor
