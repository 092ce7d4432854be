#include "events/Schulden.h"

#include "model/Spiel.h"

namespace valdor {

void CheckDebts(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (!(w.Kre > Currency(0))) return;
    if (w.Schulden_Zeit == 0) {
        // The creditors' seizure of property (and the debt tower when it does
        // not cover the credit) comes here with the rules of the debts.
    }
    w.Schulden_Zeit = static_cast<Integer>(w.Schulden_Zeit - 1);
}

}  // namespace valdor
