#pragma once
// Checks of the start that need no window: the files an installation must
// have, and the scale the windows are drawn at.

#include <QString>
#include <string>
#include <vector>

namespace valdor {

// The files below the program folder without which the game does not start.
inline constexpr const char* PFLICHTDATEIEN[] = {"sounds/valdor2.wav", "hilfe/index.htm", "lesen.txt"};

// The required files missing in the folder, in the order above.
std::vector<std::string> FehlendeDateien(const QString& programmOrdner);

// Shown when the installation is incomplete (title "Achtung").
std::string FehlerBeimLaden();

// The window scale in percent. wert is the setting "Fenstergröße": "auto"
// picks the largest of 100, 125, 150, 175, 200, 250, 300 at which the 800×600
// main screen fits into the available screen area (breite × hoehe, in
// unscaled pixels); a number from 100 to 300 is taken as it is; anything else
// counts as "auto".
int Fensterskala(const std::string& wert, int breite, int hoehe);
// The percentage the user set, or 0 for "auto" (and for anything unusable).
int FesteFensterskala(const std::string& wert);

// The steps "auto" chooses from.
inline constexpr int SKALA_STUFEN[] = {100, 125, 150, 175, 200, 250, 300};

}  // namespace valdor
