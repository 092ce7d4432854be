#pragma once
// Checks of the start that need no window: the files an installation must
// have. (The scale the windows are drawn at: ui/Dialogfenster.h.)

#include <QString>
#include <string>
#include <vector>

#include "ui/Dialogfenster.h"

namespace valdor {

// The files below the program folder without which the game does not start.
inline constexpr const char* PFLICHTDATEIEN[] = {"sounds/valdor2.wav", "hilfe/index.htm", "lesen.txt"};

// The required files missing in the folder, in the order above.
std::vector<std::string> FehlendeDateien(const QString& programmOrdner);

// Shown when the installation is incomplete (title "Achtung").
std::string FehlerBeimLaden();

}  // namespace valdor
