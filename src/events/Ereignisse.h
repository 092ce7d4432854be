#pragma once
// The yearly random events that strike when a ruler closes his turn.

namespace valdor {

struct Spiel;

// Runs when page 8 is left by a ruler still in the game (filled in with the events).
void JahresEreignisse(Spiel& s);

}  // namespace valdor
