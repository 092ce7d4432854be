#pragma once
// Moving a player's record into the working copy at the start of a turn and
// back at its end, and the comparison values about the other players.

namespace valdor {

struct Spiel;

void LadeSpieler(Spiel& s, int k);
void LadeVergleich(Spiel& s, int k);
void SpeichereSpieler(Spiel& s, int k);

// The year's overdraft limit (Minus) of slot k, whose title is in the working copy.
double Kreditlimit(const Spiel& s, int k);

// The other three slots of slot k in ascending order ("other slots 2, 3, 4").
struct AndereSlots {
    int slot[3];
};
AndereSlots Andere(int k);

// Round(Kraft - Verl) of a record as 16 bits, clamped.
int MilitaerStaerke(double kraft, double verl);

}  // namespace valdor
