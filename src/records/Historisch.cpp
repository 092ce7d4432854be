#include "records/Historisch.h"

#include "model/Spiel.h"

namespace valdor {

void HistorischeNotiz(Spiel&) {}

}  // namespace valdor
