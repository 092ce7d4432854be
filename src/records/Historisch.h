#pragma once
// The historical note shown at the end of a round of a local game: what
// happened in the real world in the year just played, in the window frm97.
//
// Controls of frm97: lblTT " HISTORISCHES GESCHEHEN ", lblJahr "im Jahre
// <year>", lbl1 the note (two notes of one year on two lines), imgHistorie the
// picture, the hidden pictures See, Gelehrte, Sabotage, Schatz, Schild,
// Feuer, and Command1 "&Weiter !", which closes it.

#include <string>
#include <vector>

namespace valdor {

struct Spiel;

// The note of a displayed year, "" for a year without one.
std::string HistorischerText(int jahr);
// The displayed years that have a note, in order.
std::vector<int> HistorischeJahre();

// At the end of a round (Jahr already advanced): shows the note of the year
// just played, when the "Historie" setting is on and the 92 % chance holds.
// Network games show none.
void HistorischeNotiz(Spiel& s);

}  // namespace valdor
