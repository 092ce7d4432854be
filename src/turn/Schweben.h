#pragma once
// What moving the mouse over a control does (its MouseMove), by control name.
// The Qt windows and the engine's "hover" step both go through here, so the
// hover texts of a window mean the same on screen and in a scenario.

#include <string>

#include "turn/Steuerung.h"

namespace valdor {

// The controls that react to the mouse moving over them; a window's bare
// ground is registered under the window's name ("frmValdor").
const Steuerung& Schwebesteuerung();

// The mouse moves over the control `name` of the current screen, or over the
// window's ground by the window's name: runs its MouseMove. A disabled control
// takes no mouse moves, so the move is the window's under it. A control of
// the screen without a MouseMove of its own takes the mouse without effect.
// Anything but Ok means the mouse cannot be there (an unknown or hidden
// control, one of another page or window) and nothing happened.
Steuerung::Ergebnis Schweben(Spiel& s, const std::string& name);

}  // namespace valdor
