#pragma once
// The computer-run rival state "Österreich". With fewer than four humans it
// takes the first free slot (OeSlot = Anzahl). It plays no pages: once a year,
// after the last human turn, one step grows its land, buildings, people and
// army, lets its share value drift, trades shares, values it, promotes it
// silently and decides about war (only when it plays actively) and peace.

#include <functional>

#include "model/Jahresbilanz.h"  // RivalValuation

namespace valdor {

struct Spiel;

// The war page's steps the rival takes once it has decided. The turn driver,
// which sees the war page, hands them over.
struct Rivalenkrieg {
    // The war start: the rival (working copy) is at war as the attacker.
    std::function<void(Spiel&)> Kriegsbeginn;
    // The peace step for the rival's opponent row 1..3 (the human of that
    // row): the retreat or the defeat with its costs and losses.
    std::function<void(Spiel&, int gegner)> Friedensschluss;
};

// Gives the free slot to the rival, at the start of a game and after a
// savegame was loaded. A loaded game that does not start in the first year
// and whose rival record is not marked male yet (so never played by the
// rival) catches up with the years it missed.
void SetUpRival(Spiel& s, int slot, bool aktiv);

// The rival's year after the last human turn of the year, before the year-end
// checks. Runs while OeZug is set, so the promotion works silently.
void RivalYear(Spiel& s, const Rivalenkrieg& krieg);

// The war decision of the rival's year, on the working copy holding the
// rival: an active rival may declare war on a human, a rival at war may make
// peace with one.
void RivalWarAndPeace(Spiel& s, const Rivalenkrieg& krieg);

// The change of the rival's share value for the draw k of its yearly drift
// (no change beyond the table).
double RivalKursaenderung(int k);

}  // namespace valdor
