#pragma once
// The mood of the people: the yearly step when page 7 opens and the mood
// label of page 5.
//
// Controls written into s.screen: lblStimmung7 (page 7), lblStimmung5 (page 5).

#include "core/Zahlen.h"

namespace valdor {

struct Spiel;

// The people are close to rising: the mood labels turn orange (and, in the
// old style, their text dark red), and page 7 paints its mood band so.
inline bool Unruhig(Integer stim) { return stim <= 2; }

// One random step: -1, 0 or +1.
int Zufallsschritt(Spiel& s, Long f, Long u);
// The yearly mood step, after the population of page 7.
void Stimmung(Spiel& s);
// The page-5 mood label, with the cap of an euphoric mood once per turn.
void StimmungsAnzeige5(Spiel& s);

}  // namespace valdor
