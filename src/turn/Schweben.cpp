#include "turn/Schweben.h"

#include <string>

#include "records/Statistik.h"

namespace valdor {

const Steuerung& Schwebesteuerung() {
    static const Steuerung st = [] {
        Steuerung t;
        // The player statistics: a row (caption or rank) draws its chart and
        // tells its hover text; the ground and the close button take it away.
        for (int k = 0; k < 10; ++k)
            for (const char* feld : {"Label1", "Label3"})
                t.registriere(std::string(feld) + "(" + std::to_string(k) + ")", "frmStatistik",
                              Steuerung::JEDE_SEITE, [k](Spiel& s) { StatistikZeileBeruehrt(s, k); });
        for (const char* name : {"frmStatistik", "Command1"})
            t.registriere(name, "frmStatistik", Steuerung::JEDE_SEITE, StatistikInfoWeg);
        return t;
    }();
    return st;
}

}  // namespace valdor
