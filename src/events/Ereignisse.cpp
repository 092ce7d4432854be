#include "events/Ereignisse.h"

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

    // ---- Death of old age and the other events of the year follow here. ----
}

}  // namespace valdor
