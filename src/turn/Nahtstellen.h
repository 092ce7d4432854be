#pragma once
// Saving and restoring the four records through the save snapshot.

#include <functional>

namespace valdor {

struct Spiel;

// Copies the records into the save snapshot and opens the save dialog.
void SchnappschussSichern(Spiel& s);
// Copies a loaded snapshot back into the records and restores what follows
// from them (prices, army strength, the rival's slot).
void SchnappschussZurueck(Spiel& s);

// The savegame layer sits above the turn driver and hooks in here: the save
// dialog opened after the snapshot, and the autosave at the start of every
// round. Unset, neither happens (the rules alone, the tests of the rules).
struct Spielstandhaken {
    std::function<void(Spiel&)> speicherdialog;
    std::function<void(Spiel&)> rundenbeginn;
};
Spielstandhaken& SpielstandHaken();

}  // namespace valdor
