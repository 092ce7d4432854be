#include "model/Punkte.h"

#include "model/Spiel.h"

namespace valdor {

Integer ComputePoints(const Spiel&, const Punkteterme&) { return 0; }

}  // namespace valdor
