#include "model/Einnahmen.h"

#include "model/Spiel.h"

namespace valdor {

void Einnahmen(Spiel&) {}

void GeldTicker(Spiel&) {}

void EinnahmenVerlassen(Spiel&) {}

}  // namespace valdor
