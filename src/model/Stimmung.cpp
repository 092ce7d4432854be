#include "model/Stimmung.h"

#include "model/Spiel.h"

namespace valdor {

int Zufallsschritt(Spiel&, Long, Long) { return 0; }

void Stimmung(Spiel&) {}

void StimmungsAnzeige5(Spiel&) {}

}  // namespace valdor
