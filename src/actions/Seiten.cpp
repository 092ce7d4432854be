#include "actions/Seiten.h"

#include "actions/Jahresbericht.h"
#include "actions/Markt.h"
#include "model/Spiel.h"
#include "turn/Steuerung.h"

namespace valdor {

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

void SeiteOeffnen(Spiel& s, int seite) {
    s.screen.setText("lblUeberschrift", SeitenUeberschrift(seite));
    // The pages' own computations are added page by page.
    switch (seite) {
        case 1: SeiteEinsRechnen(s); break;
        case 7:
            Jahresbericht(s);
            // The mood of the people (Stimmung) and the year's valuation
            // into the history (Jahresbilanz) follow here, in this order.
            break;
        default: break;
    }
}

void SeiteVerlassen(Spiel& s, int seite) {
    if (seite == 1) Fuetterung(s);
}

void SeitenRegistrieren(Steuerung& st) {
    st.registriere("cmdKkauf1", "frmValdor", 1, KornKaufen);
    st.registriere("cmdKverk1", "frmValdor", 1, KornVerkaufen);
    st.registriere("cmdBkauf1", "frmValdor", 1, LandKaufen);
    st.registriere("cmdBverk1", "frmValdor", 1, LandVerkaufen);
    st.registriere("cmdKredit1", "frmValdor", 1, KreditAufnehmen);
    st.registriere("cmdKreditZ1", "frmValdor", 1, KreditZurueckzahlen);
}

}  // namespace valdor
