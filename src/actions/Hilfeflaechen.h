#pragma once
// The three help surfaces of the main screen and what moving the mouse over
// the window does to them:
//   lblINFO   the help label in the lower left corner: the texts of every page;
//             moving from control to control changes it at once;
//   lblInfo1  the box of the page-1 remarks, at the top of the value it
//             explains; it keeps its first remark (InfoAn) until the mouse
//             passes over the bare window;
//   lblHilfe  the line of the page-2 remarks, on the row it explains; it
//             keeps its first remark (ErklaerungAn) likewise.
// The mouse over the bare window hides all three (lblINFO stays while the
// donation of page 5 is open) and puts the window's buttons back to their
// normal pictures; over WEITER it hides them and shows the label bold.
//
// Every page lists its hover controls as Schwebefelder; the hover registry
// of the turn layer (turn/Schweben.h) takes them all, so the texts are
// computed here, at the moment of the move, for the Qt window and the engine
// alike.

#include <functional>
#include <string>
#include <vector>

namespace valdor {

struct Spiel;

// What moving the mouse over one control does.
struct Schwebefeld {
    std::string name;
    int seite;  // the page it belongs to (1..8, SEITE_FLOTTE), or -1 any page
    std::function<void(Spiel&)> aktion;
};
using Schwebefelder = std::vector<Schwebefeld>;

using Hilfetext = std::function<std::string(const Spiel&)>;

// A control whose help text goes into lblINFO.
Schwebefeld InfoFeld(std::string name, int seite, Hilfetext text);
// A page-1 value whose remark goes into lblInfo1, placed at the top of the
// control `bei`, moved by `versatz` twips.
Schwebefeld BemerkungsFeld(std::string name, Hilfetext text, std::string bei, int versatz = 0);
// A cell of a page-2 building row whose remark goes into lblHilfe on the row
// of the cell `zeile`.
Schwebefeld ErklaerungsFeld(std::string name, std::string text, std::string zeile);
// A control that acts as the bare window.
Schwebefeld LeerFeld(std::string name, int seite);

// Writes the text into lblINFO and shows it.
void ZeigeInfo(Spiel& s, const std::string& text);
// The mouse over the bare window.
void FensterBeruehrt(Spiel& s);
// The window loses the focus: as the bare window, but the remarks' flags stay.
void FokusVerloren(Spiel& s);
// The mouse over WEITER: the surfaces go, the label turns bold while enabled.
void WeiterBeruehrt(Spiel& s);
// Hides the three surfaces (every page change); the flags stay.
void HilfeflaechenVerbergen(Spiel& s);
// Hides lblINFO only ("&Zurück" of the measures).
void InfoVerbergen(Spiel& s);
// The window's buttons: the help button, minimise and close show their hover
// pictures; the year label puts the two window buttons back to normal.
void HilfeknopfBeruehrt(Spiel& s);
void FensterknopfBeruehrt(Spiel& s, bool schliessen);
void JahrBeruehrt(Spiel& s);
// The normal pictures of the window's buttons (a new main screen).
void FensterknoepfeNormal(Spiel& s);

// The money label: from page 4 on, once its tool tip is emptied, it tells the
// year's overdraft limit or that it is used up; on page 3 it acts as the bare
// window; on pages 1 and 2 (it carries the limit as its tool tip) nothing.
void GeldBeruehrt(Spiel& s);

// The names of the pictures of the window's buttons, normal and under the mouse.
extern const char* const BILD_MINIMIEREN;
extern const char* const BILD_MINIMIEREN_HELL;
extern const char* const BILD_SCHLIESSEN;
extern const char* const BILD_SCHLIESSEN_HELL;
extern const char* const BILD_HILFE;
extern const char* const BILD_HILFE_HELL;

}  // namespace valdor
