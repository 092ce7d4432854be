// The fleet page and the fleet dialog, from the fifth title on: a few
// merchant ships, warships as far as the next title counts ships, and every
// ship in port sent out — with money for colony land while the colonies are
// smaller than the next title asks, else to fetch goods from the largest.

#include <algorithm>

#include "actions/Flotte.h"
#include "core/Zahlen.h"
#include "herrscher/Lage.h"
#include "herrscher/Plan.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

namespace {

int E(const Spiel& s) { return std::clamp<int>(s.g.Erleichterung, 0, 4); }

long long Handelsschiffe(const Arbeitskopie& w) {
    return static_cast<long long>(w.HS_Hafen) + w.HS_Bau + w.HS1_Am + w.HS1_Af + w.HS1_As + w.HS2_Am + w.HS2_Af +
           w.HS2_As + w.HS3_Am + w.HS3_Af + w.HS3_As;
}

long long Kolonie(const Arbeitskopie& w, int region) {
    return region == 1 ? w.Kol_Am : region == 2 ? w.Kol_Af : w.Kol_As;
}

// The colony land the next titles ask for.
long long Kolonieziel(const Plan& p) {
    if (auto a = NaechsterTitel(p.s)) return std::max<long long>(a->nKolonien, 1);
    return 1;
}

bool Landkauf(const Plan& p) { return Koloniegroesse(p.s) < Kolonieziel(p) || Verfuegbar(p.s, p.st) > 40000; }

// The free region the expedition goes to (0: none): while colony land is
// bought, the smallest colony grows; else the largest sends its goods.
int Zielregion(const Plan& p) {
    const Arbeitskopie& w = p.s.w;
    const bool kaufen = Landkauf(p);
    int ziel = 0;
    for (int r = 1; r <= 3; ++r) {
        if (RegionBelegt(p.s, r)) continue;
        if (ziel == 0) {
            ziel = r;
            continue;
        }
        const bool besser = kaufen ? Kolonie(w, r) < Kolonie(w, ziel) : Kolonie(w, r) > Kolonie(w, ziel);
        if (besser) ziel = r;
    }
    return ziel;
}

}  // namespace

std::optional<Zug> Flottenplan(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    if (!p.st.flotte) return std::nullopt;
    const double v = Verfuegbar(s, p.st);
    const long long hs = Handelsschiffe(w);
    const long long schiffe = Schiffe(s);
    long long zielSchiffe = 0;
    if (p.st.titelplan)
        if (auto a = NaechsterTitel(s)) zielSchiffe = a->nSchiffe;
    const long long zielHS = v > 60000 ? 4 : 2;
    if (hs < zielHS && v >= HandelsschiffPreis(E(s)) + 3000 && p.kann("cmdKH"))
        return Klick("cmdKH", "Handelsschiffe gekauft", 1);
    if (schiffe < zielSchiffe && v >= KriegsschiffPreis(E(s)) + 3000 && p.kann("cmdKS"))
        return Klick("cmdKS", "Kriegsschiffe gekauft", 1);
    // A region without a colony takes an expedition only with money for land.
    const int ziel = Zielregion(p);
    const bool geld = v >= 1000.0 * std::min<int>(w.HS_Hafen, 12);
    if (w.HS_Hafen > 0 && ziel != 0 && (Kolonie(w, ziel) > 0 || geld) && p.kann("cmdFlotte"))
        return Schalter("cmdFlotte");
    return std::nullopt;
}

namespace {

// Closing the dialog without a fleet: it is not opened again this turn.
Zug Abbruch() {
    Zug z = Schalter("Command1");
    z.sperrt = "cmdFlotte";
    return z;
}

}  // namespace

std::optional<Zug> Expeditionsplan(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    const Flottenwerte& d = s.flotte;
    const int ziel = d.FlotteZiel != 0 ? d.FlotteZiel : Zielregion(p);
    if (ziel == 0) return Abbruch();
    if (w.HS_Hafen > 0 && d.FlotteHS < 12 && p.kann("Command3")) return Schalter("Command3");
    if (w.KS_Hafen > 0 && d.FlotteKS < d.FlotteHS && d.FlotteKS < 12 && p.kann("Command5")) return Schalter("Command5");
    const long long n = d.FlotteHS;
    if (n <= 0) return Abbruch();
    // Money for land: what the year can spare, at most what the ships carry.
    const double schritt = 1000.0 * n;
    const double geld = d.FlotteGeld.toDouble();
    double wunsch = 0;
    if (Landkauf(p) || Kolonie(w, ziel) == 0)
        wunsch = std::min(10000.0 * n, std::max(0.0, Verfuegbar(s, p.st) + geld));
    if (Kolonie(w, ziel) == 0 && wunsch < schritt) return Abbruch();
    if (geld + schritt <= wunsch && p.kann("Command8")) return Schalter("Command8");
    if (geld > wunsch && p.kann("Command7")) return Schalter("Command7");
    const std::string option = "Option" + std::to_string(ziel);
    if (d.FlotteZiel != ziel && p.kann(option)) return Schalter(option);
    if (p.kann("cmdSend")) return Klick("cmdSend", "Flotte entsandt nach " + RegionName(ziel));
    return Abbruch();
}

}  // namespace valdor::herrscher
