#include "actions/Seiten.h"

#include "model/Spiel.h"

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
}

void SeiteVerlassen(Spiel&, int) {}

void SeitenRegistrieren(Steuerung&) {}

}  // namespace valdor
