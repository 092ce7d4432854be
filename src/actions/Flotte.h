#pragma once
// The fleet page "KOLONIALPOLITIK" (from the fifth title on, between pages 6
// and 7) and the fleet dialog frmFlotte.
//
// Page controls written into s.screen:
//   cmdKH / cmdVH buy / sell a merchant ship, cmdKS / cmdVS a warship;
//   cmdFlotte and the ship picture imgFlotte beside it open frmFlotte;
//   lblHSchiff(0..4), lblKSchiff(0..4): merchant and warship rows (owned,
//     in port, in America, Africa, Asia) under the heads lblSchiffO(0..4)
//     and lblSchiffO(5..9);
//   lblKolonie(0..2): colony sizes; lblSchiffO(13..15): expedition states;
//   lblSchiff(4) / lblSchiff(3): merchant / warship price; lblGeld.
//
// frmFlotte ("FLOTTENZUSAMMENSTELLUNG"), a window the player opens:
//   Command3 / Command4 one merchant ship more / fewer, Command5 / Command6
//   one escort warship more / fewer, Command8 / Command7 more / less money;
//   Option1..Option3 choose America, Africa, Asia (the chosen one is bold);
//   cmdSend sends, Command1 closes without sending;
//   Label2, Label3, Label4 the ships and money taken; lblHS, lblKS, lblTaler
//   what is still available.

#include <string>

#include "actions/Hilfeflaechen.h"
#include "actions/Seitenknopf.h"
#include "core/Zahlen.h"

namespace valdor {

struct Spiel;

// Prices of a merchant ship and a warship at ease E.
Long HandelsschiffPreis(int E);
Long KriegsschiffPreis(int E);
// What a sold ship brings: its price less a quarter of it.
Long Verkaufserloes(Long preis);

// Opening the fleet page: homeward, new ships counted, arrivals, colony
// growth, prices; then the redraw.
void FlottenseiteOeffnen(Spiel& s);
void FlotteZeichnen(Spiel& s);

// The page's buttons.
void SchiffKaufen(Spiel& s, bool krieg);
void SchiffVerkaufen(Spiel& s, bool krieg);
void FlotteEntsenden(Spiel& s);  // cmdFlotte

// The dialog's buttons; region 1..3.
void DialogHandelsschiff(Spiel& s, int schritt);
void DialogKriegsschiff(Spiel& s, int schritt);
void DialogGeld(Spiel& s, int schritt);
void DialogZiel(Spiel& s, int region);
void DialogSenden(Spiel& s);
void DialogSchliessen(Spiel& s);

// A region's expedition is under way (out, arrived or homeward); region 1..3.
bool RegionBelegt(const Spiel& s, int region);
std::string RegionName(int region);

Seitenknoepfe FlottenKnoepfe();
// The help texts of the fleet page in lblINFO.
Schwebefelder FlotteSchweben();

}  // namespace valdor
