#pragma once
// The people of a land: feeding them from the grain stock when the market
// page is left, the loss of buildings on too little land, and the year's
// births, deaths and migration on the annual report.

namespace valdor {

struct Spiel;

// Takes the people's grain from the stock; a shortage starves people and is
// reported. Sets Hunger_Tote, Korn_Ueber and the player's hunger counter.
void Fuettern(Spiel& s);

// Too little land for the buildings: mills, market places and farmsteads are
// cut to what the land carries (and the roads with them), with a message.
void Landmangel(Spiel& s);

// Births, natural deaths, immigrants and emigrants, the new population and
// the six rates of the report.
void Bevoelkerung(Spiel& s);

}  // namespace valdor
