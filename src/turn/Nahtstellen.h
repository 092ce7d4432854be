#pragma once
// Saving and restoring the four records through the save snapshot.

namespace valdor {

struct Spiel;

// Copies the records into the save snapshot and opens the save dialog
// (filled in with savegames).
void SchnappschussSichern(Spiel& s);
// Copies a loaded snapshot back into the records (filled in with savegames).
void SchnappschussZurueck(Spiel& s);

}  // namespace valdor
