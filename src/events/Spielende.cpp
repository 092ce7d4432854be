#include "events/Spielende.h"

#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

void CheckGameEnd(Spiel& s, bool jahrFertig) {
    if (!jahrFertig) {
        Person& p = s.aktuell();
        if (!p.end_Sp && s.w.end_Sp) {
            // The ruler left the game during this turn.
            s.g.Aktive = static_cast<Integer>(s.g.Aktive - 1);
            p.AusJahre = s.z.j;
        }
        SpeichereSpieler(s, s.z.i);
        return;
    }
    // The year-end checks (last year, top title, everyone gone) come with the
    // rules of the game's end.
}

}  // namespace valdor
