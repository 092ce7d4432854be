#include "actions/Anleihen.h"

#include "model/Spiel.h"

namespace valdor {

void SeiteVierOeffnen(Spiel& s) { SeiteVierZeichnen(s); }

void SeiteVierZeichnen(Spiel&) {}

Seitenknoepfe Seite4Knoepfe() { return {}; }

}  // namespace valdor
