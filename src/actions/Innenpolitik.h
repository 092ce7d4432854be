#pragma once
// Page 5 of a turn, "INNENPOLITIK": tax and customs rates, justice, the
// donation to the people and the three measures that lift the mood.
//
// Controls written into s.screen:
//   arrows c15 / c25 (taxes), c35 / c45 (customs), c55 / c65 (justice);
//   lblSeu5, lblZol5, lblJustiz5, lblSoz5, lblStimmung5 (the mood, written by
//   StimmungsAnzeige5);
//   Command85 (">>" of the measures) with Opp5, Hin5, Pro5 and Zu5;
//   Command175 (">>" of the donation) with Alles5, Halb5, Viertel5, Zehn5,
//   Zwanz5 and Zur5;
//   lblINFO, the help label of the window (the donation's text while the
//   donation is open);
//   lblGeld, the money panel of the window;
//   cmdWeiter, disabled while a measure or the donation is open.

#include "actions/Hilfeflaechen.h"
#include "actions/Seitenknopf.h"

namespace valdor {

struct Spiel;

void SeiteFuenfOeffnen(Spiel& s);
void SeiteFuenfZeichnen(Spiel& s);

Seitenknoepfe Seite5Knoepfe();
// The help texts of the page in lblINFO.
Schwebefelder Seite5Schweben();

}  // namespace valdor
