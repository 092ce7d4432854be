#include "events/Ereignisse.h"

#include "events/Spielende.h"
#include "events/Titel.h"
#include "model/Spiel.h"

namespace valdor {

void JahresEreignisse(Spiel& s) {
    // The promotion check: not while an assassination attempt, a revolution
    // or a military revolt is pending.
    s.titel.Bild = false;
    if (s.z.Attentat == 0 && s.z.Revo == 0 && !s.z.Revo2) {
        if (s.w.Tit < 10) PromotionRequirements(s, s.w.Tit, Anforderungsmodus::Pruefung);
        if (s.w.Tit == 10) s.aktuell().Valdor_Titel = true;
    }

    if (s.g.Aufgegeben) return;

    // Unrest, while the top title is not held (or the game is endless).
    if (!s.aktuell().Valdor_Titel || s.g.Endlos) {
        AltersTod(s);
        // The attempts, the flight, the revolution and the mutiny follow here
        // with the random events.
        if (s.w.end_Sp) return;
    }
    // The gifts, the family events, the fleet's mishaps and the news follow
    // here with the random events.
}

}  // namespace valdor
