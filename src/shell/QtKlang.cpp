#include "shell/QtKlang.h"

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Pfade.h"
#include "shell/Medien.h"

namespace valdor {

void SpieleSound(const QString& name, int mode) {
    Einstellungsspeicher cfg;
    // While sound is off nothing is played, so the back end is not even loaded.
    if (!SoundAn(cfg)) return;
    Medienausgabe* m = Medien();
    if (!m) return;
    Klangsteuerung(cfg, m->Klaenge(), ProgrammOrdner().toStdString()).SpieleSound(name.toStdString(), mode);
}

void StoppeAlleKlaenge() {
    // Nothing plays before the back end was loaded.
    if (Medienausgabe* m = Medien(false)) m->KlaengeStoppen();
}

}  // namespace valdor
