#pragma once
// The points of a ruler: the yearly valuation, the record list, the end
// screens and the statistics all rate a ruler by this one formula.

#include "core/Zahlen.h"

namespace valdor {

struct Spiel;

// The eight terms built from one ruler's values (see PunkteTerme).
struct Punkteterme {
    long long titel = 0;       // Tit × 260
    long long letzte = 0;      // Punkte × 3
    long long gebaeude = 0;    // Int(Bod / 75) + Int(GH / 8) + 2 MP + 3 KM, rounded
    long long armee = 0;       // 7.5 SD + 11 RT + 15 Ausb + 20 Ausr, rounded
    long long anteile = 0;     // Int(2 AWert)
    long long stimmung = 0;    // 25 (Stim - 6)
    long long jahr = 0;        // 0, or Jahr for a ruler who holds the top title
    long long kolonien = 0;    // Kol_Am + Kol_Af + Kol_As
};

// The points (16-bit) for the terms, with the game's difficulty and cheats.
Integer ComputePoints(const Spiel& s, const Punkteterme& t);

}  // namespace valdor
