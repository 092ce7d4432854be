// Page 2, the buildings: gendarmes up to what the people allow, then mills
// and market places (they earn most), the farms the next title asks for, and
// the roads that all of them need.

#include <algorithm>
#include <cmath>

#include "actions/Gebaeude.h"
#include "core/Zahlen.h"
#include "herrscher/Ertrag.h"
#include "herrscher/Lage.h"
#include "herrscher/Plan.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

namespace {

struct Reihe {
    const Gebaeudeknoepfe& knoepfe;
    const char* bericht;
};

const Reihe kMuehlen{kMuehlenKnoepfe, "Kornmühlen gebaut"};
const Reihe kMaerkte{kMaerkteKnoepfe, "Marktplätze gebaut"};
const Reihe kHoefe{kGehoefteKnoepfe, "Gehöfte gebaut"};
const Reihe kStrassen{kStrassenKnoepfe, "Strassen gebaut"};
const Reihe kPolizei{kPolizeiKnoepfe, "Gendarmen eingestellt"};

// One or five more of a row, as far as the limit, the wish and the money go.
std::optional<Zug> Mehr(const Plan& p, const Reihe& r, double anzahl, double grenze, double ziel, double preis,
                        double geld) {
    const double wunsch = std::min(grenze, ziel) - anzahl;
    if (wunsch < 1 || geld < preis) return std::nullopt;
    if (wunsch >= 5 && anzahl + 5 <= grenze && geld >= 5 * preis && p.kann(r.knoepfe.fuenf))
        return Klick(r.knoepfe.fuenf, r.bericht, 5);
    if (p.kann(r.knoepfe.plus)) return Klick(r.knoepfe.plus, r.bericht, 1);
    return std::nullopt;
}

}  // namespace

std::optional<Zug> Bauplan(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    const Bauwerte& b = s.bau;
    const double v = Verfuegbar(s, p.st);
    const double strasse = b.Strassenpreis;
    const auto titel = p.st.titelplan ? NaechsterTitel(s) : std::nullopt;

    if (auto z = Mehr(p, kPolizei, w.PZ, b.MaxPolizei, Int(b.MaxPolizei * p.st.polizei), b.Polizeipreis, v)) return z;
    // Each mill brings three roads with it, each market place two; they are
    // built while one more still pays within the years left.
    const int E = s.g.Erleichterung, jahr = s.z.Jahr;
    const int jahre = std::clamp(1479 - jahr, 6, 15);
    const double muehle = 2000 + 3 * strasse, markt = 1000 + 2 * strasse;
    const auto bis = [&](double n, bool m, double preis) {
        double k = n;
        while (k < n + 5 && (p.st.staerke < 2 || LohntSich(jahr, E, k, m, preis, jahre))) ++k;
        return k;
    };
    if (auto z = Mehr(p, kMuehlen, w.KM, b.MaxMuehlen, bis(w.KM, true, muehle), muehle, v)) return z;
    if (auto z = Mehr(p, kMaerkte, w.MP, b.MaxMaerkte, bis(w.MP, false, markt), markt, v)) return z;
    // The next title may ask for more of them than pay.
    if (titel) {
        const double fehlt = static_cast<double>(titel->Gebaeude) - w.KM - w.MP;
        if (fehlt > 0) {
            if (auto z = Mehr(p, kMaerkte, w.MP, b.MaxMaerkte, w.MP + fehlt, markt, v)) return z;
            if (auto z = Mehr(p, kMuehlen, w.KM, b.MaxMuehlen, w.KM + fehlt, muehle, v)) return z;
        }
    }
    double hoefe = titel ? static_cast<double>(titel->Gehoefte) + 2 : w.GH;
    // Money to spare: farms for the people's grain and the points.
    if (v > 3000 && p.st.staerke >= 2) hoefe = std::max(hoefe, std::min(b.MaxGehoefte, w.GH + 10));
    if (auto z = Mehr(p, kHoefe, w.GH, b.MaxGehoefte, hoefe, 100 + strasse, v)) return z;
    const double strassen = s.z.maxStr * p.st.strassen;
    // Roads are bought as long as there is money at all: without them the
    // buildings earn little.
    if (auto z = Mehr(p, kStrassen, w.ST, s.z.maxStr, Int(strassen), strasse, w.Gel.toDouble() - w.Minus))
        return z;
    return std::nullopt;
}

}  // namespace valdor::herrscher
