#pragma once
// A developer's aid for reviews: page through a game on its own and save a
// picture of the main screen (and of every message box met on the way).

#include <QString>

namespace valdor {

struct Spielsitzung;

// Closes every box as it comes, after saving it as <datei>.box<n>.png;
// presses WEITER `weiter` times, each time once it can be pressed; then saves
// the main screen to `datei` and ends the program (exit code 1 when the
// picture could not be written).
void BildschirmfotoAufnehmen(Spielsitzung& sitzung, int weiter, const QString& datei);

}  // namespace valdor
