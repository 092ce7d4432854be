#pragma once
// Page 3 of a turn, "STAATSAUSGABEN": the upkeep of mills, market places and
// roads, the seed for the farms, the gendarmerie, the army's pay and, from
// the fifth title on, the ships. The amounts are drawn once when the page
// opens and taken from the money when it is left.
//
// Controls written into s.screen:
//   captions   Label13(1) .. Label13(7)
//   amounts    lblAusgaben3(0) .. lblAusgaben3(5), the total lblAusgaben3(6)
//   shares     Wenig_KM / lblKM / Mehr_KM (mills), Wenig_MP / lblMP / Mehr_MP
//              (market places)
//   pay        SoldRunter / lblSold / SoldHoch
//   ships      lblSchiffeAus and its cell lblSchiffeAusTaler (title 5 and up)
//   lblGeld    the money that would remain

#include "actions/Hilfeflaechen.h"
#include "actions/Seitenknopf.h"

namespace valdor {

struct Spiel;

// Opening page 3: the captions, then AusgabenRechnen.
void AusgabenSeiteOeffnen(Spiel& s);
// Draws the amounts (first call of a turn) or recomputes what the player can
// change (later calls), then redraws the page.
void AusgabenRechnen(Spiel& s);
// Leaving page 3: the total is paid and written to the history of expenses.
void AusgabenBuchen(Spiel& s);

Seitenknoepfe Seite3Knoepfe();
// The help texts of the page in lblINFO.
Schwebefelder Seite3Schweben();

}  // namespace valdor
