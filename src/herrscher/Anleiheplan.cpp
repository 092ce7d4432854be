// Page 4, the bonds: the ruler buys back its own bonds as far as the next
// title asks for them, and more once it has money to spare (every own bond in
// other hands costs five percent of its value a year).

#include <algorithm>

#include "core/Zahlen.h"
#include "herrscher/Lage.h"
#include "herrscher/Plan.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

std::optional<Zug> Anleiheplan(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    if (!p.st.titelplan || s.z.Jahr <= 1400) return std::nullopt;
    const double preis = std::max(1.0, s.anleihen.EigenKurs);
    const double frei = s.v.AL_Rest[1];
    double ziel = w.AL1;
    if (auto a = NaechsterTitel(s)) ziel = std::max<double>(ziel, static_cast<double>(a->Anteile) + 5);
    const double v = Verfuegbar(s, p.st);
    if (v > 20000 && p.st.staerke >= 3) ziel = std::max(ziel, w.AL1 + Int((v - 20000) / preis / 2));
    const double wunsch = std::min(ziel - w.AL1, frei);
    if (wunsch >= 5 && v >= 5 * preis && p.kann("Command94")) return Klick("Command94", "eigene Anleihen gekauft", 5);
    if (wunsch >= 1 && v >= preis && p.kann("Command54")) return Klick("Command54", "eigene Anleihen gekauft", 1);
    return std::nullopt;
}

}  // namespace valdor::herrscher
