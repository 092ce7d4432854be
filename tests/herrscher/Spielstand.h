#pragma once
// A game of four computer rulers stopped on a page of slot 0's first turn,
// for the tests of their decisions: the working copy can be set up at will
// before the ruler is asked for its next click.

#include "actions/Markt.h"
#include "herrscher/Herrscher.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

namespace valdor::test {

struct Herrscherspiel : TestSpiel {
    // Slot 0 plays at strength `staerke`, the others "Mittel"; one person
    // takes slot 3 when `mensch`.
    explicit Herrscherspiel(int staerke = 3, bool mensch = false) {
        Einrichtung e;
        e.anzahl = 4;
        for (int k = 0; k < 4; ++k) {
            const auto n = static_cast<std::size_t>(k);
            e.namen[n] = "Herr " + std::to_string(k);
            e.laender[n] = std::array<const char*, 4>{"Bayern", "Franken", "Hessen", "Nassau"}[n];
            e.computer[n] = !(mensch && k == 3);
            e.staerke[n] = k == 0 ? staerke : 2;
        }
        NeuesSpiel(s, e);
        HauptschirmOeffnen(s);
        AnzeigeBeenden(s);
    }

    // WEITER until page `seite` of the turn is shown.
    void Seite(int seite) {
        for (int n = 0; n < 12 && s.screen.seite != seite; ++n) {
            Hauptsteuerung().klick(s, "cmdWeiter");
            AnzeigeBeenden(s);
        }
    }

    herrscher::Zug Naechster(int staerke, const herrscher::Gedaechtnis& g = {}) {
        return herrscher::Entscheide(s, herrscher::StilFuer(staerke), g);
    }
};

}  // namespace valdor::test
