#pragma once
// Running a scenario: the game is set up from "new_game", played step by step
// through the same click registry the screens use, and reported as one JSON
// document (see docs/engine.md).

#include <string>

#include "engine/Schalenstapel.h"

namespace valdor::engine {

struct Laufergebnis {
    // 0: the scenario ran to its end, `ausgabe` holds the JSON document.
    // 2: the scenario cannot run (bad file, unknown name, no answer left, …).
    // 1: the game failed while running it (a fault of the rules).
    // Otherwise `fehler` holds one line naming the step and the problem.
    int code = 0;
    std::string ausgabe;
    std::string fehler;
};

// Runs the scenario given as JSON text. `huebsch` indents the output.
// `fenster` replaces windows of the engine's table for this run (tests put
// stand-ins there).
Laufergebnis SzenarioAusfuehren(const std::string& json, bool huebsch = false, const Fenstertafel& fenster = {});

}  // namespace valdor::engine
