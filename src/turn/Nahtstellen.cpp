/*
 * Restoring a snapshot here only clears s.g.Geladen; saving leaves the game untouched.
 */
#include "turn/Nahtstellen.h"

#include "model/Spiel.h"

namespace valdor {

void SchnappschussSichern(Spiel&) {}

void SchnappschussZurueck(Spiel& s) { s.g.Geladen = false; }

}  // namespace valdor
