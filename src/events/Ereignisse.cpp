#include "events/Ereignisse.h"

#include "model/Spiel.h"

namespace valdor {

void JahresEreignisse(Spiel&) {}

}  // namespace valdor
