#include "actions/Innenpolitik.h"

#include "model/Spiel.h"

namespace valdor {

void SeiteFuenfOeffnen(Spiel& s) { SeiteFuenfZeichnen(s); }

void SeiteFuenfZeichnen(Spiel&) {}

Seitenknoepfe Seite5Knoepfe() { return {}; }

}  // namespace valdor
