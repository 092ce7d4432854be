#pragma once
// The computer-run rival state "Österreich".

namespace valdor {

struct Spiel;

// Gives the free slot to the rival at the start of a game (and after loading).
void SetUpRival(Spiel& s, int slot, bool aktiv);
// The rival's year after the last human turn (filled in with the rival's rules).
void RivalYear(Spiel& s);

}  // namespace valdor
