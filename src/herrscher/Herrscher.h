#pragma once
// A computer ruler's decisions: on the screen shown during its turn, the next
// click. It reads only what a person at that screen sees (the page's controls,
// the page figures, its own working copy, the rank overview's requirements
// and the "Info" buttons), decides without a draw of its own, and acts
// through the same click registry a person's mouse goes through.

#include "herrscher/Plan.h"
#include "herrscher/Stil.h"
#include "herrscher/Zug.h"

namespace valdor {
struct Spiel;
}

namespace valdor::herrscher {

// The screen a computer ruler acts on: the main screen's page, or the fleet
// dialog it opened ("frmValdor/3", "frmFlotte"); empty when another window is
// on top (a window the ruler never opens, waiting for the person).
std::string Schirm(const Spiel& s);

// The next click on the screen shown: a page's action, or the page's way on
// (WEITER, or the fleet dialog's close button) once the ruler is done there.
// After too many clicks on one screen the ruler moves on whatever it planned.
Zug Entscheide(const Spiel& s, const Stil& st, const Gedaechtnis& g);

}  // namespace valdor::herrscher
