#pragma once
// The points of a ruler: the yearly valuation, the record list, the end
// screens and the statistics all rate a ruler by this one formula.

#include "core/Zahlen.h"

namespace valdor {

struct Spiel;
struct Person;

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

// The values of one ruler the terms are built from.
struct Punktewerte {
    int Tit = 1;
    int Punkte = 0;  // the points stored the last time
    double Bod = 0, GH = 0, MP = 0, KM = 0;
    int SD = 0, RT = 0, Ausb = 0, Ausr = 0;
    double AWert = 100;
    int Stim = 5;
    int jahr = 0;
    long long kolonien = 0;
};

// The terms of a ruler. The 16-bit terms (title, last points, the army's
// products, shares, mood) are held to the 16-bit range.
Punkteterme PunkteTerme(const Punktewerte& v);
// The same for the current ruler from the working copy, with the points
// stored last and the year argument (0, or Jahr for a top title). His
// colonies come from his record while the fleet block is not loaded (title
// 4 or lower): the working copy may still hold another ruler's.
Punkteterme PunkteTerme(const Spiel& s, int punkte, int jahr);
// The same from a player's record (his own Punkte).
Punkteterme PunkteTerme(const Person& p, int jahr);
// A record's values for the terms, its colonies in all three regions.
Punktewerte PunktewerteVon(const Person& p, int jahr);

// The points (16-bit) for the terms, with the game's difficulty and cheats.
Integer ComputePoints(const Spiel& s, const Punkteterme& t);

}  // namespace valdor
