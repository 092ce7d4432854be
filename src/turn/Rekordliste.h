#pragma once
// The record list at the end of a game: every human ruler becomes a
// candidate with his points, and the list of the game's difficulty opens in
// entry mode.

#include <string>
#include <vector>

#include "records/Rekorde.h"

namespace valdor {

struct Spiel;

// One candidate per human slot 0..Anzahl-1, in slot order, dated heute.
std::vector<Rekord> RekordKandidaten(const Spiel& s, const std::string& heute);

// Sorts the candidates into the list of the game's difficulty and shows it
// (window RekordForm); nothing when the game has no record lists.
void RekordlisteEintragen(Spiel& s);

}  // namespace valdor
