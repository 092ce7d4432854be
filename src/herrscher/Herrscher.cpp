#include "herrscher/Herrscher.h"

#include "core/Bildschirm.h"
#include "model/Spiel.h"
#include "turn/Steuerung.h"

namespace valdor::herrscher {

namespace {

// Enough for every purchase a year can hold; a plan that keeps clicking
// beyond this is stuck and the page is left.
constexpr int kKlicksProSchirm = 160;

}  // namespace

bool Plan::kann(const std::string& name) const {
    return g.abgelehnt.count(name) == 0 && SteuerungVon(s).pruefe(s, name) == Steuerung::Ergebnis::Ok;
}

Zug Klick(const std::string& name, const std::string& bericht, long long menge) {
    Zug z;
    z.klick = name;
    z.bericht = bericht;
    z.menge = menge;
    return z;
}

Zug Klick(const std::string& name, const std::string& bericht, const std::string& wert) {
    Zug z = Klick(name, bericht);
    z.wert = wert;
    return z;
}

Zug Schalter(const std::string& name) {
    Zug z;
    z.klick = name;
    return z;
}

std::string Schirm(const Spiel& s) {
    const Bildschirm& b = s.aktuellerSchirm();
    if (b.fenster == "frmValdor") return "frmValdor/" + std::to_string(b.seite);
    // The fleet dialog belongs to the fleet page: what the ruler gave up
    // there stays given up when the dialog closes.
    if (b.fenster == "frmFlotte") return "frmValdor/" + std::to_string(SEITE_FLOTTE);
    return "";
}

Stil StilFuer(int staerke) {
    Stil st;
    st.staerke = staerke;
    switch (staerke) {
        case 0:
            st.titelplan = false;
            st.massnahmen = false;
            st.flotte = false;
            break;
        case 1:
            // A newcomer: grain to the last measure, roads and gendarmes
            // short, the rates as the game starts them, the upkeep cut,
            // credit for buildings, wars against lands only a little weaker.
            st.kornZuschlag = 0;
            st.kornVerkaufAb = 0;
            st.strassen = 0.75;
            st.polizei = 0.5;
            st.reserve = 0.3;
            st.baukredit = true;
            st.steuer = 15;
            st.zoll = 15;
            st.justiz = 3;
            st.stimmungZiel = 3;
            st.flotte = true;
            st.kriegsfaktor = 1.2;
            st.vollerUnterhalt = false;
            break;
        case 2:
            st.reserve = 1.2;
            st.kriegsfaktor = 3;
            break;
        default:
            st.staerke = 3;
            st.kornZuschlag = 0.03;
            st.reserve = 1.0;
            st.stimmungZiel = 6;
            st.kriegsfaktor = 2;
            break;
    }
    return st;
}

Zug Entscheide(const Spiel& s, const Stil& st, const Gedaechtnis& g) {
    const Bildschirm& b = s.aktuellerSchirm();
    const Plan p(s, st, g);
    if (b.fenster == "frmFlotte") {
        if (g.klicks < kKlicksProSchirm)
            if (auto z = Expeditionsplan(p)) return *z;
        Zug z = Schalter("Command1");
        z.sperrt = "cmdFlotte";
        return z;
    }
    std::optional<Zug> z;
    if (g.klicks < kKlicksProSchirm && !s.g.Aufgegeben) {
        // The baseline ruler plans nothing but what page 6 demands.
        switch (b.seite) {
            case 1: if (st.staerke > 0) z = Marktplan(p); break;
            case 2: if (st.staerke > 0) z = Bauplan(p); break;
            case 3: if (st.staerke > 0) z = Haushaltsplan(p); break;
            case 4: if (st.staerke > 0) z = Anleiheplan(p); break;
            case 5: z = Innenplan(p); break;
            case 6: z = Heerplan(p); break;
            case SEITE_FLOTTE: if (st.staerke > 0) z = Flottenplan(p); break;
            default: break;
        }
    }
    if (z) return *z;
    // An open panel of page 5 keeps WEITER disabled until it is closed.
    for (const char* zu : {"Zu5", "Zur5"})
        if (b.seite == 5 && p.kann(zu)) return Schalter(zu);
    return Schalter("cmdWeiter");
}

}  // namespace valdor::herrscher
