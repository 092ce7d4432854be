#pragma once
// The pages of a turn: what opening and leaving each page computes. The turn
// driver calls these in page order; every page's own unit fills them in.

#include <string>

#include "actions/Hilfeflaechen.h"
#include "actions/Seitenknopf.h"

namespace valdor {

struct Spiel;

// Heading of page n ("STAATSEINKÄUFE", …); page 1 shows the weather instead.
std::string SeitenUeberschrift(int seite);

// Runs the computation of page n when it opens (1..8, or SEITE_FLOTTE).
void SeiteOeffnen(Spiel& s, int seite);
// Runs what leaving page n computes (page 1: feeding, land and debts).
void SeiteVerlassen(Spiel& s, int seite);

// The money panel lblGeld: the page's own text, or "Sie besitzen : " and the
// amount. A text whose last line is an amount of Taler follows the money when
// it changed after the text was written (a cheat, an event); the click
// registry runs this after every click.
void GeldanzeigeNachfuehren(Spiel& s);

// The clickable controls of every page, for the click registry.
Seitenknoepfe SeitenKnoepfe();
// What moving the mouse over the controls of every page does, for the hover
// registry.
Schwebefelder SeitenSchweben();

}  // namespace valdor
