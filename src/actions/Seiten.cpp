/*
 * Connects the turn's pages to their own units. On opening it sets the heading and clears the
 * money panel, then runs the page's computation and fills in the money panel. On leaving it runs
 * the page's closing step. It also collects the clickable controls and hover fields of every page
 * into single lists for the click and hover registries.
 */
#include "actions/Seiten.h"

#include <cstdlib>

#include "actions/Anleihen.h"
#include "actions/Armee.h"
#include "actions/Flotte.h"
#include "actions/Ausgaben.h"
#include "actions/Gebaeude.h"
#include "actions/Innenpolitik.h"
#include "actions/Jahresbericht.h"
#include "actions/Krieg.h"
#include "actions/Markt.h"
#include "events/Titel.h"
#include "model/Einnahmen.h"
#include "model/Jahresbilanz.h"
#include "core/Helfer.h"
#include "model/Spiel.h"
#include "model/Stimmung.h"

namespace valdor {

namespace {
// A control that is not bound to one page (the click registry's JEDE_SEITE).
constexpr int kJedeSeite = -1;
}  // namespace

// Page 1 and any unknown page get an empty heading.
std::string SeitenUeberschrift(int seite) {
    switch (seite) {
        case 2: return "STAATSEINKÄUFE";
        case 3: return "STAATSAUSGABEN";
        case 4: return "OBLIGATIONEN";
        case 5: return "INNENPOLITIK";
        case 6: return "AUSSENPOLITIK";
        case SEITE_FLOTTE: return "KOLONIALPOLITIK";
        case 7: return "JAHRESBERICHT";
        case 8: return "STAATSEINNAHMEN";
        default: return "";
    }
}

// Order matters: the panel is emptied before the page runs, so GeldanzeigeNachfuehren at the end
// writes the default text only if the page wrote none.
void SeiteOeffnen(Spiel& s, int seite) {
    s.screen.setText("lblUeberschrift", SeitenUeberschrift(seite));
    // The money panel shows the page's own text where a page writes one, the
    // plain amount elsewhere.
    s.screen.setText("lblGeld", "");
    HilfeflaechenVerbergen(s);
    switch (seite) {
        case 1:
            s.titel.HistorieGeschrieben = 0;
            SeiteEinsRechnen(s);
            break;
        case 2: SeiteZweiOeffnen(s); break;
        case 3: AusgabenSeiteOeffnen(s); break;
        case 4: SeiteVierOeffnen(s); break;
        case 5: SeiteFuenfOeffnen(s); break;
        case 6: SeiteSechsOeffnen(s); break;
        case SEITE_FLOTTE: FlottenseiteOeffnen(s); break;
        // The yearly report comes first, then the mood and the balance.
        case 7:
            Jahresbericht(s);
            Stimmung(s);
            Jahresbilanz(s);
            break;
        case 8: Einnahmen(s); break;
        default: break;
    }
    GeldanzeigeNachfuehren(s);
}

// Rewrites only a trailing amount. A text whose last line, after the last newline, is a number
// followed by " Taler" is updated when the rounded amount differs, for example "…\n1200 Taler"
// becomes "…\n1350 Taler". A one-line text, another ending or a non-number is left as the page
// wrote it.
void GeldanzeigeNachfuehren(Spiel& s) {
    Steuerelement& c = s.screen["lblGeld"];
    const std::string betrag = NumText(Round(s.w.Gel.toDouble())) + " Taler";
    if (c.text.empty()) {
        c.text = Zeilen({"Sie besitzen : ", betrag});
        return;
    }
    const std::size_t zeile = c.text.rfind('\n');
    if (zeile == std::string::npos) return;
    const std::string letzte = c.text.substr(zeile + 1);
    const std::string endung = " Taler";
    if (letzte.size() <= endung.size() || letzte.compare(letzte.size() - endung.size(), endung.size(), endung) != 0)
        return;
    const std::string zahl = letzte.substr(0, letzte.size() - endung.size());
    char* ende = nullptr;
    const double geschrieben = std::strtod(zahl.c_str(), &ende);
    // The whole part before " Taler" must parse as a number, with nothing left over.
    if (ende == zahl.c_str() || *ende != '\0') return;
    if (Round(geschrieben) == Round(s.w.Gel.toDouble())) return;
    c.text = c.text.substr(0, zeile + 1) + betrag;
}

// Pages without a case compute nothing when left.
void SeiteVerlassen(Spiel& s, int seite) {
    switch (seite) {
        case 1: Fuetterung(s); break;
        case 2: s.land.showLand = false; break;
        case 3: AusgabenBuchen(s); break;
        case 6: SeiteSechsVerlassen(s); break;
        case 8: EinnahmenVerlassen(s); break;
        default: break;
    }
}

Seitenknoepfe SeitenKnoepfe() {
    // Page 1's six trades are listed here; the other pages' lists follow in page order.
    Seitenknoepfe k = {
        {"cmdKkauf1", 1, KornKaufen},       {"cmdKverk1", 1, KornVerkaufen},
        {"cmdBkauf1", 1, LandKaufen},       {"cmdBverk1", 1, LandVerkaufen},
        {"cmdKredit1", 1, KreditAufnehmen}, {"cmdKreditZ1", 1, KreditZurueckzahlen},
    };
    for (const Seitenknoepfe& seite : {Seite2Knoepfe(), Seite3Knoepfe(), Seite4Knoepfe(), Seite5Knoepfe(), Seite6Knoepfe(),
                                          KriegKnoepfe()})
        k.insert(k.end(), seite.begin(), seite.end());
    // The fleet page and its dialog.
    for (const Seitenknopf& f : FlottenKnoepfe()) k.push_back(f);
    // The rank overview is a window of its own over any page.
    k.push_back({"Command1", kJedeSeite, RangUebersichtSchliessen, "frmRang"});
    return k;
}

// Concatenated in page order, with the fleet page last.
Schwebefelder SeitenSchweben() {
    Schwebefelder f;
    for (const Schwebefelder& seite : {Seite1Schweben(), Seite2Schweben(), Seite3Schweben(), Seite4Schweben(),
                                       Seite5Schweben(), Seite6Schweben(), FlotteSchweben()})
        f.insert(f.end(), seite.begin(), seite.end());
    return f;
}

}  // namespace valdor
