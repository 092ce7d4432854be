#pragma once
// The historical note shown when a new year begins.

namespace valdor {

struct Spiel;

// Shows the note of the year, if any (filled in with the historical notes).
void HistorischeNotiz(Spiel& s);

}  // namespace valdor
