#pragma once
// Saving and restoring the four records through the save snapshot.

namespace valdor {

struct Spiel;

// Has the savegame layer take the snapshot and open the save dialog.
void SchnappschussSichern(Spiel& s);
// Copies a loaded snapshot back into the records and restores what follows
// from them (prices, army strength, the rival's slot).
void SchnappschussZurueck(Spiel& s);

}  // namespace valdor
