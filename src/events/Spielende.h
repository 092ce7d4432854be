#pragma once
// Leaving the game and the end checks after a turn and after a year.

namespace valdor {

struct Spiel;

// After a single ruler's turn (jahrFertig false) or after the whole year.
void CheckGameEnd(Spiel& s, bool jahrFertig);

}  // namespace valdor
