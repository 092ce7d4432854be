#pragma once
// Shifting the history rows once the game runs past 80 years.

namespace valdor {

struct Spiel;

// Every history array of player k moves one year down (slot s takes s+1, s = 1..79).
void HistorieVerschieben(Spiel& s, int k);

}  // namespace valdor
