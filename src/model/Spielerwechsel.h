#pragma once
// Moving a player's record into the working copy at the start of a turn and
// back at its end, and the comparison values about the other players.

namespace valdor {

struct Spiel;

void LadeSpieler(Spiel& s, int k);
void LadeVergleich(Spiel& s, int k);
void SpeichereSpieler(Spiel& s, int k);

// The free shares of every land (AL_Rest) and the others' holdings as slot
// k sees them, from the records and k's working copy.
void FreieAnteile(Spiel& s, int k);
// Update_ALZ of a network game: slot k's holdings (whole numbers) into its
// record and back, the free shares counted anew.
void AnteileNeuZaehlen(Spiel& s, int k);
// Update_M_Power of a network game: the strengths of slot k's three others
// in the comparison values, from MilStaerke.
void UpdateMPower(Spiel& s, int k);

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
