#include "events/Spielende.h"

#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

void CheckGameEnd(Spiel& s, bool jahrFertig) {
    if (!jahrFertig) {
        Person& p = s.aktuell();
        const bool verlassen = !p.end_Sp && s.w.end_Sp;
        if (verlassen) {
            // The ruler left the game during this turn; his record is only
            // stored below, so he counts as out already.
            s.g.Aktive = I16(s.g.Aktive - 1);
            p.AusJahre = s.z.j;
            bool alle = true;
            for (int k = 0; k < s.z.Anzahl; ++k)
                if (k != s.z.i && !s.rec(k).end_Sp) alle = false;
            if (s.z.j < 80 && alle) s.z.AlleAus = true;
        }
        SpeichereSpieler(s, s.z.i);
        // Aktive only falls here, so only a departure can empty the game.
        if (verlassen && s.g.Aktive <= 0) s.z.AlleAus = true;
        return;
    }
    // The year-end checks (last year, top title, everyone gone) come with the
    // rules of the game's end.
}

}  // namespace valdor
