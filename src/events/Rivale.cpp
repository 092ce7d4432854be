#include "events/Rivale.h"

#include "model/Spiel.h"

namespace valdor {

void SetUpRival(Spiel& s, int slot, bool aktiv) {
    s.g.OeSlot = static_cast<Integer>(slot);
    s.g.OeZug = true;
    s.g.OeAktiv = aktiv;
    Person& p = s.rec(slot);
    p.Nam = "Friedrich";
    p.Lan = "Österreich";
    // Catching up with missed years after loading comes with the rival's rules.
    s.g.OeZug = false;
    p.Mann = true;
}

void RivalYear(Spiel&) {}

}  // namespace valdor
