#include <gtest/gtest.h>

#include "events/Spielende.h"
#include "model/Spielerwechsel.h"
#include "support/FakeDialog.h"

using namespace valdor;

// The check after a single ruler's turn: a ruler who left in this turn is
// counted out, and the last one to leave empties the game.
TEST(CheckGameEnd, RulerLeavingInHisTurn) {
    struct Fall {
        const char* was;
        int anzahl;
        int i;
        std::vector<int> schonAus;  // slots that left in earlier years
        bool stirbt;                // the working copy leaves in this turn
        int j;
        int aktiveDanach;
        bool alleAus;
    };
    const Fall faelle[] = {
        {"the only ruler dies", 1, 0, {}, true, 5, 0, true},
        {"one of two dies, the other plays on", 2, 0, {}, true, 5, 1, false},
        {"the second of two dies after the first", 2, 1, {0}, true, 5, 0, true},
        {"the last of three dies in year 80: Aktive still empties the game", 3, 2, {0, 1}, true, 80, 0, true},
        {"an ordinary turn counts nobody out", 2, 1, {0}, false, 5, 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        test::TestSpiel t;
        Spiel& s = t.s;
        s.z.Anzahl = static_cast<Integer>(f.anzahl);
        s.g.Aktive = static_cast<Integer>(f.anzahl);
        for (Person& p : s.Spieler) p.Startwerte(2);
        for (int k : f.schonAus) {
            s.Spieler[k].end_Sp = true;
            s.g.Aktive = static_cast<Integer>(s.g.Aktive - 1);
        }
        s.z.i = static_cast<Integer>(f.i);
        s.z.j = static_cast<Integer>(f.j);
        LadeSpieler(s, f.i);
        s.w.end_Sp = f.stirbt;

        CheckGameEnd(s, false);

        EXPECT_EQ(s.g.Aktive, f.aktiveDanach);
        EXPECT_EQ(s.z.AlleAus, f.alleAus);
        EXPECT_EQ(s.Spieler[f.i].end_Sp, f.stirbt) << "the working copy is stored";
        EXPECT_EQ(s.Spieler[f.i].AusJahre, f.stirbt ? f.j : 0);
    }
}
