// Page 3, the expenses: the mills' and markets' upkeep paid in full (a cut
// costs more income than it saves; "Leicht" cuts it all the same), and the
// soldiers' pay set by their morale and the war.

#include <string>

#include "herrscher/Plan.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

std::optional<Zug> Haushaltsplan(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    const Ausgabenwerte& a = s.ausgaben;
    if (p.st.vollerUnterhalt) {
        if (a.MuehlenAnteil < 100 && p.kann("Mehr_KM")) return Klick("Mehr_KM");
        if (a.MaerkteAnteil < 100 && p.kann("Mehr_MP")) return Klick("Mehr_MP");
    } else {
        if (w.KM > 0 && a.MuehlenAnteil > 85 && p.kann("Wenig_KM")) return Klick("Wenig_KM", "Unterhalt der Mühlen", std::to_string(static_cast<int>(a.MuehlenAnteil) - 5) + " %");
        if (w.MP > 0 && a.MaerkteAnteil > 85 && p.kann("Wenig_MP")) return Klick("Wenig_MP", "Unterhalt der Märkte", std::to_string(static_cast<int>(a.MaerkteAnteil) - 5) + " %");
    }
    int sold = 6;
    if (w.SD + w.RT > 0) {
        if (w.Krieg && p.st.staerke >= 2) sold = 8;
        else if (w.Moral < 2.5) sold = 8;
        else if (w.Moral < 4) sold = 7;
    }
    if (w.Sold < sold && p.kann("SoldHoch")) return Klick("SoldHoch", "Sold", std::to_string(w.Sold + 1) + " Taler");
    if (w.Sold > sold && p.kann("SoldRunter")) return Klick("SoldRunter", "Sold", std::to_string(w.Sold - 1) + " Taler");
    return std::nullopt;
}

}  // namespace valdor::herrscher
