// Page 1, the market: the credit paid back as far as the year allows, the
// people's grain bought, a large surplus sold, and the land bought that the
// next title and the planned buildings need.

#include <algorithm>
#include <cmath>

#include "core/Helfer.h"
#include "core/Zahlen.h"
#include "herrscher/Ertrag.h"
#include "herrscher/Lage.h"
#include "herrscher/Plan.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

namespace {

long long Ganz(double x) { return static_cast<long long>(std::floor(x)); }

// What buying n grain costs.
double Kornkosten(const Spiel& s, double n) { return Round(n * s.markt.Kornpreis / 1000.0); }

// The grain still missing for the people, with the ruler's margin.
double Kornluecke(const Plan& p) {
    return KornBedarf(p.s) * (1 + p.st.kornZuschlag) - p.s.w.Kor.toDouble();
}

std::optional<Zug> Zurueckzahlen(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    const double kre = w.Kre.toDouble(), gel = w.Gel.toDouble();
    if (kre <= 0 || !p.kann("cmdKreditZ1")) return std::nullopt;
    // What the grain and the rest of the year take comes first, unless the
    // creditors want their money this year.
    double frei = gel - Kornkosten(s, std::max(0.0, Kornluecke(p))) - 200;
    if (w.Schulden_Zeit > 1) frei -= std::max(0.0, Ausgabenschaetzung(s) - LetzteEinnahmen(s) * 0.5);
    if (kre < 100) {
        if (gel >= kre && frei >= kre) return Klick("cmdKreditZ1", "Kredit getilgt", Ganz(kre));
        return std::nullopt;
    }
    const long long n = Ganz(std::min({kre, gel, frei}));
    if (n < 100) return std::nullopt;
    Zug z = Klick("cmdKreditZ1", "Kredit getilgt", n);
    z.betrag = n;
    return z;
}

// "Schwer" borrows only what the income of the years of grace pays back
// (with no income known yet, a small sum).
bool Tilgbar(const Plan& p, double betrag) {
    if (p.st.staerke < 3) return true;
    const double schuld = p.s.w.Kre.toDouble() + betrag;
    const double einnahmen = LetzteEinnahmen(p.s);
    if (einnahmen <= 0) return schuld <= 2000;
    return schuld <= einnahmen * 0.3 * std::max<int>(1, DebtGraceYears(p.s.w.Tit));
}

std::optional<Zug> KornKaufen(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    const double luecke = Kornluecke(p);
    if (luecke <= 0 || s.markt.Kornpreis <= 0) return std::nullopt;
    long long n = std::max<long long>(100, static_cast<long long>(std::ceil(luecke)));
    n = std::min<long long>(n, s.markt.KornKaufRest);
    const double gel = w.Gel.toDouble();
    const long long max = std::min<long long>(Ganz(Round(1000 * gel / s.markt.Kornpreis)), s.markt.KornKaufRest);
    if (n > max) {
        // Too little money: a ruler who cares borrows for his people's bread.
        const double fehlt = Kornkosten(s, static_cast<double>(n)) - gel + 200;
        const double spielraum = s.markt.KreditLimit - w.Kre.toDouble();
        const double kredit = std::min(spielraum, std::max(100.0, fehlt));
        if (p.st.staerke >= 2 && p.kann("cmdKredit1") && spielraum >= 100 && Tilgbar(p, kredit)) {
            Zug z = Klick("cmdKredit1", "Kredit aufgenommen", Ganz(kredit));
            z.betrag = z.menge;
            return z;
        }
        n = max;
    }
    if (n < 100 || !p.kann("cmdKkauf1")) return std::nullopt;
    if (gel - s.markt.Kornpreis <= Round(s.markt.Kornpreis / 20.0)) return std::nullopt;
    Zug z = Klick("cmdKkauf1", "Korn gekauft", n);
    z.betrag = n;
    return z;
}

std::optional<Zug> KornVerkaufen(const Plan& p) {
    const Spiel& s = p.s;
    const double bedarf = KornBedarf(s), kor = s.w.Kor.toDouble();
    if (p.st.kornVerkaufAb <= 0 || kor < bedarf * p.st.kornVerkaufAb + 1000) return std::nullopt;
    const double max = kor - Round(bedarf / std::max<Long>(1, s.w.Vol));
    const long long n = Ganz(std::min(kor - bedarf * p.st.kornBehalten, max));
    if (n < 50 || !p.kann("cmdKverk1")) return std::nullopt;
    Zug z = Klick("cmdKverk1", "Korn verkauft", n);
    z.betrag = n;
    return z;
}

// The hectares the ruler wants: the next title's, the farms' and room for
// the mills and market places its money can build this year.
double Landziel(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    double ziel = 0;
    const auto a = p.st.titelplan ? NaechsterTitel(s) : std::nullopt;
    if (a) ziel = std::max(static_cast<double>(a->nLand) + 50, static_cast<double>(a->Gehoefte) * 100 + 100);
    const double strasse = 50 + 5.0 * std::max(0, s.z.Jahr - 1400) / 10;
    double v = Verfuegbar(s, p.st) - Kornkosten(s, std::max(0.0, Kornluecke(p)));
    const double platz = Int((w.Bod + 1) / 1000);
    v -= std::max(0.0, platz - w.KM) * (2000 + 3 * strasse) + std::max(0.0, platz - w.MP) * (1000 + 2 * strasse);
    // A mill and a market place share each thousand hectares; land is bought
    // for as many as pay and the money allows.
    const int E = s.g.Erleichterung, jahr = s.z.Jahr, jahre = std::clamp(1479 - jahr, 6, 15);
    double lohnend = 0;
    while (lohnend < 20 && (p.st.staerke < 2 || LohntSich(jahr, E, w.KM + lohnend, true, 2000 + 3 * strasse, jahre)))
        ++lohnend;
    const double einheit = 3000 + 5 * strasse + 100.0 * s.markt.Landpreis;
    if (v > einheit && s.markt.Landpreis > 0) {
        const double neu = std::min(Int(v / einheit), w.KM + lohnend - platz);
        if (neu > 0) ziel = std::max(ziel, (platz + neu) * 1000 + 1);
    }
    // Room for the farms bought with money to spare.
    if (v > 3000 && p.st.staerke >= 2) ziel = std::max(ziel, (w.GH + 10) * 100 + 1);
    return ziel;
}

std::optional<Zug> LandKaufen(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    if (s.markt.Landpreis <= 0 || s.markt.LandKaufRest <= 0) return std::nullopt;
    const double fehlt = Landziel(p) - w.Bod;
    if (fehlt < 10) return std::nullopt;
    const double gel = w.Gel.toDouble();
    const double max = std::min<double>(Round(10 * gel / s.markt.Landpreis), s.markt.LandKaufRest);
    // Enough money is left for the grain still to buy.
    const double frei = gel - Kornkosten(s, std::max(0.0, Kornluecke(p)));
    const long long n = Ganz(std::min({std::ceil(fehlt / 10) * 10, max, 10 * frei / s.markt.Landpreis}));
    if (n < 10 || gel < s.markt.Landpreis || !p.kann("cmdBkauf1")) return std::nullopt;
    Zug z = Klick("cmdBkauf1", "Hektar Land gekauft", n);
    z.betrag = n;
    return z;
}

// "Leicht" borrows to build and pays it back when the creditors press.
std::optional<Zug> Baukredit(const Plan& p) {
    const Spiel& s = p.s;
    if (!p.st.baukredit || s.w.Kre.toDouble() > 0 || !p.kann("cmdKredit1")) return std::nullopt;
    const double spielraum = s.markt.KreditLimit - s.w.Kre.toDouble();
    const long long n = Ganz(std::min(spielraum, 4000.0));
    if (n < 1000 || Verfuegbar(s, p.st) > 4000) return std::nullopt;
    Zug z = Klick("cmdKredit1", "Kredit aufgenommen", n);
    z.betrag = n;
    return z;
}

}  // namespace

std::optional<Zug> Marktplan(const Plan& p) {
    if (auto z = Zurueckzahlen(p)) return z;
    if (auto z = KornKaufen(p)) return z;
    if (auto z = KornVerkaufen(p)) return z;
    if (auto z = Baukredit(p)) return z;
    if (auto z = LandKaufen(p)) return z;
    return std::nullopt;
}

}  // namespace valdor::herrscher
