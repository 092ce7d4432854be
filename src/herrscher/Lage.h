#pragma once
// What a computer ruler works out from what it sees: its own working copy,
// the figures the pages show, the requirements the rank overview lists and
// what the "Info" buttons tell of the opponents. Nothing here reads another
// ruler's record or a draw to come.

#include <optional>

#include "events/Titel.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

struct Stil;

// The requirements of the next title (none at the top title). "Profi !"
// hides them on the rank overview; the ruler then aims at those of "Schwer",
// as a player who knows that level would.
std::optional<Anforderungen> NaechsterTitel(const Spiel& s);

// The grain the people eat when the market page is left.
double KornBedarf(const Spiel& s);

// The expenses page's total as the ruler expects it, before the page has
// drawn its amounts; 0 once the page has booked them this turn.
double Ausgabenschaetzung(const Spiel& s);

// Last year's income (the statistics' figure), which sets this year's
// overdraft limit; 0 in the first year.
double LetzteEinnahmen(const Spiel& s);

// What the next title still asks for on the pages after the current one
// (own bonds, soldiers), at their prices.
double Titelbedarf(const Spiel& s, const Stil& st);

// The money the ruler may spend on buildings, land, bonds and the army now,
// after what the rest of the year still takes (expenses not yet booked, the
// interest on its bonds) and the reserve its habits keep. May be negative.
double Verfuegbar(const Spiel& s, const Stil& st);

// The ruler's effective strength (what page 6 publishes).
int EigeneStaerke(const Spiel& s);

// The army the next title asks for: men, and effective strength.
int SoldatenZiel(const Spiel& s, const Stil& st);

}  // namespace valdor::herrscher
