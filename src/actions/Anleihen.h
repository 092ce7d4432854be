#pragma once
// Page 4 of a turn, "OBLIGATIONEN": the bonds of every land, their yearly
// drift and interest, buying and selling.
//
// Controls written into s.screen:
//   lblSpalten4, the column heads;
//   rows k = 1..4 (own land first): lbl14(0..3), lbl24(0..3), lbl34(0..3),
//   lbl44(0..3) — name, holding, bonds left, price;
//   buttons per row "-1" / "-5" / "+1" / "+5": row 1 Command14 / Command134 /
//   Command54 / Command94, row 2 Command24 / Command144 / Command64 /
//   Command104, row 3 Command34 / Command154 / Command74 / Command114, row 4
//   Command44 / Command164 / Command84 / Command124;
//   lblAktienAus, lblAktienEin (interest paid and received this year);
//   lblGeld, the money panel of the window.

#include "actions/Hilfeflaechen.h"
#include "actions/Seitenknopf.h"

namespace valdor {

struct Spiel;

// Opening page 4 (once per turn): drift of the own bond value, title bonus
// and wealth, this year's own price, interest paid and received booked at
// once, then the redraw.
void SeiteVierOeffnen(Spiel& s);
// Redraw of page 4 after every trade.
void SeiteVierZeichnen(Spiel& s);

// Announces a completed trade of row 1..4 to the other computers; does
// nothing outside a network game.
void AnleihenhandelMelden(Spiel& s, int zeile);

Seitenknoepfe Seite4Knoepfe();
// The help texts of the page in lblINFO.
Schwebefelder Seite4Schweben();

}  // namespace valdor
