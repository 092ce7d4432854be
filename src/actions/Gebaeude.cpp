#include "actions/Gebaeude.h"

#include "model/Spiel.h"

namespace valdor {

void SeiteZweiOeffnen(Spiel& s) { SeiteZweiZeichnen(s); }

void SeiteZweiZeichnen(Spiel&) {}

Seitenknoepfe Seite2Knoepfe() { return {}; }

}  // namespace valdor
