#pragma once
// Page 7 of a turn, the annual report: the year's births, deaths and
// migration with their rates.
//
// Controls written into s.screen:
//   lblHunger7, lblNeue7, lblTote7, lblEinw7, lblAusw7 — the year's counts;
//   lblVolk7 — the new population (dark yellow);
//   lblRate7_0 .. lblRate7_5 — the rates of hunger, births, deaths,
//   immigration, emigration and growth, each with its caption
//   lblRateText7_0 .. lblRateText7_5;
//   Command16 — the military button of the army page, enabled again.

namespace valdor {

struct Spiel;

// Opening page 7: the report labels and the population of the year.
void Jahresbericht(Spiel& s);

}  // namespace valdor
