#pragma once
// What moving the mouse over a control does (its MouseMove), by control name.
// The Qt windows and the engine's "hover" step both go through here, so the
// hover texts of a window mean the same on screen and in a scenario.

#include "turn/Steuerung.h"

namespace valdor {

// The controls that react to the mouse moving over them. A control of the
// current screen that is not listed here takes the mouse without effect.
const Steuerung& Schwebesteuerung();

}  // namespace valdor
