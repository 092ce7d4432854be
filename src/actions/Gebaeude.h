#pragma once
// Page 2 of a turn, "STAATSEINKÄUFE": buying and selling grain mills, market
// places and farms, building and tearing down roads, hiring and dismissing
// gendarmes.
//
// Controls written into s.screen, one row each for mills (KM), market places
// (MP), farms (GH), roads (Str) and gendarmes (Bullen):
//   count cells  txtKM2, txtMP2, txtGH2, txtStr2, txtBullen2
//   limit cells  lblMaxKM2, lblMaxMP2, lblMaxGH2, lblMaxStr2, lblMaxBullen2
//   price cells  lblPreisKM2, lblPreisMP2, lblPreisGH2, lblPreisStr2, lblPreisBullen2
//   buttons "-1" / "+1" / "+5":
//     mills Command12 / Command22 / Command112, markets Command32 / Command42 /
//     Command122, farms Command52 / Command62 / Command132, roads Command72 /
//     Command82 / Command142, gendarmes Command92 / Command102 / Command152
//   lblGeld, the money panel of the window ("Sie besitzen noch ", line break,
//   Gel, " Taler").

#include "actions/Hilfeflaechen.h"
#include "actions/Seitenknopf.h"

namespace valdor {

struct Spiel;

// Opening page 2 (once per turn): limits, prices, surplus roads and
// gendarmes cut, then the redraw.
void SeiteZweiOeffnen(Spiel& s);
// Redraw of page 2 after every click.
void SeiteZweiZeichnen(Spiel& s);

// The "-1" / "+1" / "+5" buttons of one row (the rules, the screen and the
// computer rulers name them from here).
struct Gebaeudeknoepfe {
    const char* minus;
    const char* plus;
    const char* fuenf;
};
inline constexpr Gebaeudeknoepfe kMuehlenKnoepfe{"Command12", "Command22", "Command112"};
inline constexpr Gebaeudeknoepfe kMaerkteKnoepfe{"Command32", "Command42", "Command122"};
inline constexpr Gebaeudeknoepfe kGehoefteKnoepfe{"Command52", "Command62", "Command132"};
inline constexpr Gebaeudeknoepfe kStrassenKnoepfe{"Command72", "Command82", "Command142"};
inline constexpr Gebaeudeknoepfe kPolizeiKnoepfe{"Command92", "Command102", "Command152"};

Seitenknoepfe Seite2Knoepfe();
// The rows' remarks in lblHilfe.
Schwebefelder Seite2Schweben();

}  // namespace valdor
