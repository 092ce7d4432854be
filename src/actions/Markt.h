#pragma once
// Page 1 of a turn, the market: the year's figures when it opens, their
// reveal one after the other, the trading buttons, and the feeding of the
// people when the page is left.
//
// Controls written into s.screen:
//   lblWetter1, imgWetter1 (picture "wetter1".."wetter5"), lblZinsen1,
//   lblErnte1, lblFaul1 — the four figures, revealed by the timer timAnzeige1;
//   fraBesitz1 ("Sie besitzen :") with lblGeld1, lblKredit1, lblBoden1, lblKorn1;
//   lblKpreis1, lblBpreis1, lblNkorn1, lblKornProzent1, imgKorn (picture
//   "korn0".."korn10", the grain cover), lblSJahre (years to repay);
//   buttons cmdKkauf1, cmdKverk1, cmdBkauf1, cmdBverk1, cmdKredit1, cmdKreditZ1.

#include <string>

#include "actions/Hilfeflaechen.h"

namespace valdor {

struct Spiel;

// Text colours of the pages.
extern const char* const FARBE_SCHWARZ;
extern const char* const FARBE_DUNKELROT;
extern const char* const FARBE_DUNKELGELB;

// Opening page 1: allowances, the year's figures once per turn, the labels,
// the credit reminder, the indicators; starts the reveal timer, which keeps
// WEITER disabled until its last step.
void SeiteEinsRechnen(Spiel& s);

// One tick of the reveal timer.
void AnzeigeSchritt(Spiel& s);

// True while the reveal timer runs (WEITER is disabled until it ends).
bool AnzeigeLaeuft(const Spiel& s);

// Finishes a running reveal at once: the figures not yet shown appear
// without the pauses, the timer stops and WEITER is enabled again. Does
// nothing when no reveal runs.
void AnzeigeBeenden(Spiel& s);

// Recolours the indicators of page 1 and shows the grain cover and the years
// left to repay; runs after every trade.
void MarktAnzeige(Spiel& s);

// Leaving page 1: the people are fed, land shortage and debts are handled.
void Fuetterung(Spiel& s);

// The panel labels in their page forms.
void GeldLabel(Spiel& s);
void KreditLabel(Spiel& s);
void BodenLabel(Spiel& s);
void KornLabel(Spiel& s);

// The six trades of the market page.
void KornKaufen(Spiel& s);
void KornVerkaufen(Spiel& s);
void LandKaufen(Spiel& s);
void LandVerkaufen(Spiel& s);
void KreditAufnehmen(Spiel& s);
void KreditZurueckzahlen(Spiel& s);

// The page's remarks in lblInfo1: prices, grain, people, land and debts.
Schwebefelder Seite1Schweben();

}  // namespace valdor
