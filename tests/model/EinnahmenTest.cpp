// The income of the year: every income line with scripted draws, the
// booking into the money and the history, the page labels, the road warning
// and the money ticker.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "model/Einnahmen.h"
#include "model/Spielerwechsel.h"
#include "support/Spieltest.h"

namespace valdor {
namespace {

class EinnahmenTest : public test::Spieltest {
protected:

    void SetUp() override {
        s.g.Erleichterung = 2;
        s.z.Jahr = 1420;
        s.z.Einw = 20;
        s.z.Ausw = 5;
        s.z.maxStr = 999;  // stale: the income reads the buildings
        Arbeitskopie& w = s.w;
        w.Tit = 1;
        w.Vol = 500;
        w.Seu = 15;
        w.Zol = 15;
        w.JT = 3;
        w.PZ = 2;
        w.Stim = 5;
        w.KM = 2;
        w.MP = 3;
        w.GH = 20;
        w.ST = 30;
        w.Gel = Currency(1000);
    }
    // Runs the money ticker until it stops, with at most 200 ticks so a ticker that never stops
    // cannot hang the test. It then returns the money line of the layout in use: lblGeld8 below
    // title 5, lblGeldK8 from title 5 on.
    std::string ticken() {
        ModellTimer& timer = s.screen.timer["timGeld"];
        int n = 0;
        while (timer.an && n++ < 200) timer.tick(s);
        return s.w.Tit < 5 ? text("lblGeld8") : text("lblGeldK8");
    }
};

// Expected income lines and their sum, in taler.
struct Soll {
    double steuern, zoelle, muehlen, maerkte, justiz, gesamt;
};

// The length of each draw list shows which lines draw. Mills and markets take one draw each only
// when present, and each road cut adds one draw. The totals are plain sums, e.g. 1793 + 1452 + 943
// + 818 + 1585 = 6591.
TEST_F(EinnahmenTest, IncomeLinesWithScriptedDraws) {
    struct Fall {
        const char* what;
        std::function<void(Spiel&)> setze;
        std::vector<double> zuege;
        Soll soll;
    };
    // Partly paid upkeep scales the line: 943 × 70 % = 660.1 gives 660, and 818 × 85 % = 695.3
    // gives 695.
    const Fall faelle[] = {
        {"a small land in 1420", [](Spiel&) {}, {0.5, 0.5, 0.5, 0.5, 0.5}, {1793, 1452, 943, 818, 1585, 6591}},
        {"taxes at 0 % bring nothing", [](Spiel& s) { s.w.Seu = 0; }, {0.5, 0.5, 0.5, 0.5, 0.5},
         {0, 1452, 943, 818, 1585, 4798}},
        {"customs at 0 % bring nothing", [](Spiel& s) { s.w.Zol = 0; }, {0.5, 0.5, 0.5, 0.5, 0.5},
         {1793, 0, 943, 818, 1585, 5139}},
        {"a negative tax becomes a small random amount (13 + E at most)",
         [](Spiel& s) {
             s.w.Seu = 1; s.w.Vol = 10000; s.w.PZ = 0; s.w.Stim = 0; s.w.KM = 0; s.w.MP = 0;
         },
         {0.0, 0.99, 0.5, 0.5}, {15, 0, 0, 0, 18520, 18535}},
        {"no mills and markets: no draws for them", [](Spiel& s) { s.w.KM = 0; s.w.MP = 0; }, {0.5, 0.5, 0.5},
         {1793, 1452, 0, 0, 1585, 4830}},
        {"the upkeep paid in part lowers mills and markets",
         [](Spiel& s) { s.ausgaben.MuehlenAnteil = 70; s.ausgaben.MaerkteAnteil = 85; },
         {0.5, 0.5, 0.5, 0.5, 0.5}, {1793, 1452, 660, 695, 1585, 6185}},
        {"too few roads: the mills factor collapses, the road check cuts the rest",
         [](Spiel& s) { s.z.Jahr = 1400; s.w.KM = 10; s.w.MP = 0; s.w.GH = 100; s.w.ST = 40; },
         {0.5, 0.5, 0.5, 0.5, 0.5}, {1400, 1027, 988, 0, 1003, 4418}},
        {"the same land with roads enough",
         [](Spiel& s) { s.z.Jahr = 1400; s.w.KM = 10; s.w.MP = 0; s.w.GH = 100; s.w.ST = 200; },
         {0.5, 0.5, 0.5, 0.5}, {1400, 1027, 6206, 0, 1003, 9636}},
        {"road check on both: markets first, then mills",
         [](Spiel& s) { s.w.KM = 10; s.w.MP = 4; s.w.GH = 100; s.w.ST = 40; },
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {1793, 1452, 60, 30, 1585, 4920}},
        {"a large land after 1500: the cuts of high taxes, the late year terms",
         [](Spiel& s) {
             s.z.Jahr = 1510; s.z.Einw = 200; s.z.Ausw = 10;
             s.w.Vol = 3000; s.w.Seu = 40; s.w.Zol = 30; s.w.JT = 5; s.w.PZ = 10; s.w.Stim = 8;
             s.w.KM = 20; s.w.MP = 30; s.w.GH = 200; s.w.ST = 300;
         },
         {0.5, 0.5, 0.5, 0.5, 0.5}, {78661, 107927, 16036, 14012, 45679, 262315}},
    };
    // SetUp runs again so that each case starts from the fixture's land and not from the previous
    // case's changes.
    for (const Fall& f : faelle) {
        SetUp();
        // The upkeep shares are reset, or the 70 and 85 % of one case would carry into the later
        // ones.
        s.ausgaben = Ausgabenwerte{};
        f.setze(s);
        draws(f.zuege);
        Einnahmen(s);
        const Einnahmewerte& e = s.einnahmen;
        // The expected draw counts only hold if exactly the listed draws were used.
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u) << f.what;
        EXPECT_EQ(e.EinSteuern, f.soll.steuern) << f.what;
        EXPECT_EQ(e.EinZoelle, f.soll.zoelle) << f.what;
        EXPECT_EQ(e.EinMuehlen, f.soll.muehlen) << f.what;
        EXPECT_EQ(e.EinMaerkte, f.soll.maerkte) << f.what;
        EXPECT_EQ(e.EinJustiz, f.soll.justiz) << f.what;
        EXPECT_EQ(e.EinGesamt, f.soll.gesamt) << f.what;
        // Below title 5 no colony line may bring anything.
        EXPECT_EQ(e.EinAmerika + e.EinAfrika + e.EinAsien, 0) << f.what;
    }
}

// The second draw sets the small tax from a low 1 % rate on 10000 people: 7 at draw 0 and 15 at
// draw 0.999, i.e. at most 13 + E.
TEST_F(EinnahmenTest, SmallRandomTaxRange) {
    s.w.Seu = 1; s.w.Vol = 10000; s.w.PZ = 0; s.w.Stim = 0; s.w.KM = 0; s.w.MP = 0;
    for (const auto& [zug, steuer] : {std::pair{0.0, 7.0}, {0.999, 15.0}}) {
        draws({0.0, zug, 0.5, 0.5});
        Einnahmen(s);
        EXPECT_EQ(s.einnahmen.EinSteuern, steuer) << zug;
    }
}

// Colony income by ship fleet in stage 3, title and colony size. Each case lists only the draws
// after the three base lines.
TEST_F(EinnahmenTest, Colonies) {
    struct Fall {
        const char* what;
        int tit;
        std::array<int, 3> schiffe;
        std::array<long, 3> kolonie;
        std::vector<double> zuege;  // after taxes, customs, justice
        std::array<double, 3> soll;
        bool maxAmerika;
    };
    const Fall faelle[] = {
        {"a colony too small for its fleet, lowest draw", 5, {2, 0, 0}, {100, 0, 0}, {0.5, 0.5, 0.0}, {2064, 0, 0},
         false},
        {"a colony too small for its fleet, highest draw", 5, {2, 0, 0}, {100, 0, 0}, {0.5, 0.5, 0.999},
         {2998, 0, 0}, false},
        {"ten ships bring at most 100000", 5, {10, 0, 0}, {200000, 0, 0}, {0.5, 0.5, 0.0}, {100000, 0, 0}, true},
        {"three regions; from title 8 the title costs", 8, {3, 2, 1}, {30000, 20000, 15000},
         {0.3, 0.7, 0.2, 0.4, 0.9, 0.1}, {21261, 12170, 6868}, false},
        {"no ships in stage 3: nothing, no draws", 5, {0, 0, 0}, {50000, 50000, 50000}, {}, {0, 0, 0}, false},
        {"below title 5 the fleet brings nothing", 4, {3, 0, 0}, {30000, 0, 0}, {}, {0, 0, 0}, false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Arbeitskopie& w = s.w;
        w.KM = 0; w.MP = 0;
        w.Tit = static_cast<Integer>(f.tit);
        w.HS3_Am = static_cast<Integer>(f.schiffe[0]);
        w.HS3_Af = static_cast<Integer>(f.schiffe[1]);
        w.HS3_As = static_cast<Integer>(f.schiffe[2]);
        w.Kol_Am = f.kolonie[0]; w.Kol_Af = f.kolonie[1]; w.Kol_As = f.kolonie[2];
        // Three leading draws of 0.5 reproduce the base taxes, customs and justice of 1793, 1452
        // and 1585. Mills and markets are set to zero so they draw nothing.
        std::vector<double> zuege{0.5, 0.5, 0.5};
        zuege.insert(zuege.end(), f.zuege.begin(), f.zuege.end());
        draws(zuege);
        Einnahmen(s);
        const Einnahmewerte& e = s.einnahmen;
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u) << f.what;
        EXPECT_EQ(e.EinAmerika, f.soll[0]) << f.what;
        EXPECT_EQ(e.EinAfrika, f.soll[1]) << f.what;
        EXPECT_EQ(e.EinAsien, f.soll[2]) << f.what;
        EXPECT_EQ(e.MaxLadung[0], f.maxAmerika) << f.what;
        // The total is the fixed 4830 of the base lines plus the three colony lines.
        EXPECT_EQ(e.EinGesamt, 1793 + 1452 + 1585 + f.soll[0] + f.soll[1] + f.soll[2]) << f.what;
    }
}

// Below title 5 the page shows six label pairs: mills, markets, justice, taxes, customs and total.
// The colonial set and its money line stay hidden.
TEST_F(EinnahmenTest, ShortLayoutLabels) {
    draws({0.5, 0.5, 0.5, 0.5, 0.5});
    Einnahmen(s);
    const char* const soll[6][2] = {
        {"Kornmühlen  :", "943  Taler "},        {"Marktplätze :", "818  Taler "},
        {"Justiz          :", "1585  Taler "},   {"Steuern       :", "1793  Taler "},
        {"Zölle            :", "1452  Taler "},  {"Gesamte Einnahmen :", "6591  Taler "},
    };
    for (int k = 0; k < 6; ++k) {
        // Labels are control arrays addressed by their index in parentheses.
        const std::string n = "(" + std::to_string(k) + ")";
        EXPECT_EQ(text("lblText8" + n), soll[k][0]);
        EXPECT_EQ(text("lblWert8" + n), soll[k][1]);
        EXPECT_TRUE(s.screen["lblWert8" + n].sichtbar);
    }
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(s.screen["lblWertK8(" + std::to_string(k) + ")"].sichtbar);
    EXPECT_TRUE(s.screen["lblGeld8"].sichtbar);
    EXPECT_FALSE(s.screen["lblGeldK8"].sichtbar);
}

// From title 5 the page uses eight pairs, with taxes and customs on one line. America's capped
// load of 100000 is marked "(Max. Ladung)", and the total is 1585 + 1793 + 1452 + 100000 = 104830.
TEST_F(EinnahmenTest, ColonialLayoutLabels) {
    Arbeitskopie& w = s.w;
    w.KM = 0; w.MP = 0; w.Tit = 5;
    w.HS3_Am = 10; w.Kol_Am = 200000;
    draws({0.5, 0.5, 0.5, 0.5, 0.5, 0.0});
    Einnahmen(s);
    const char* const soll[8][2] = {
        {"Kornmühlen       :", "0  Taler "},
        {"Marktplätze     :", "0  Taler "},
        {"Justiz              :", "1585  Taler "},
        {"Steuern + Zölle :", "1793 + 1452  Taler "},
        {"Gold aus Amerika       :", "100000  Taler (Max. Ladung)"},
        {"Rohstoffe aus Afrika :", "0  Taler "},
        {"Gewürze aus Asien     :", "0  Taler "},
        {"Gesamte Einnahmen    :", "104830  Taler "},
    };
    for (int k = 0; k < 8; ++k) {
        const std::string n = "(" + std::to_string(k) + ")";
        EXPECT_EQ(text("lblTextK8" + n), soll[k][0]);
        EXPECT_EQ(text("lblWertK8" + n), soll[k][1]);
        EXPECT_TRUE(s.screen["lblTextK8" + n].sichtbar);
    }
    // The total's label gets its own colour.
    EXPECT_EQ(s.screen["lblTextK8(7)"].farbe, "#808000");
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(s.screen["lblText8(" + std::to_string(k) + ")"].sichtbar);
    EXPECT_TRUE(s.screen["lblGeldK8"].sichtbar);
    EXPECT_FALSE(s.screen["lblGeld8"].sichtbar);
}

// The total goes into the money and into next year's history slot, in the player's column 1. The
// slot is the year less 1397 (1420 → 23), and from 1479 on it stays at 80.
TEST_F(EinnahmenTest, TotalGoesIntoMoneyAndNextYearsHistorySlot) {
    const struct {
        int jahr;
        std::size_t slot;
    } faelle[] = {{1399, 2}, {1420, 23}, {1478, 81}, {1479, 80}, {1500, 80}};
    for (const auto& f : faelle) {
        s.h = Historie{};
        s.z.Jahr = static_cast<Integer>(f.jahr);
        s.z.i = 1;
        s.w.Gel = Currency(1000);
        // With no scripted draws left, the fixed seed gives the same positive total on each run.
        t.zufall.script({});
        t.zufall.seed(7);
        Einnahmen(s);
        const double gesamt = s.einnahmen.EinGesamt;
        EXPECT_GT(gesamt, 0) << f.jahr;
        EXPECT_EQ(s.w.Gel, Currency(1000) + Currency::FromDouble(gesamt)) << f.jahr;
        EXPECT_EQ(s.h.H_Ein[f.slot][1], gesamt) << f.jahr;
        double summe = 0;
        for (const auto& jahr : s.h.H_Ein)
            for (double x : jahr) summe += x;
        // The whole income table summing to the one total shows that no other cell was written.
        EXPECT_EQ(summe, gesamt) << f.jahr << ": only one slot is written";
    }
}

// The income of 1478 is booked in slot 81, which is the slot the credit limit of 1479 reads.
TEST_F(EinnahmenTest, NextYearsCreditLimitReadsTheIncome) {
    // The income of 1478 lands in slot 81, where the limit of 1479 looks.
    s.z.Jahr = 1478;
    t.zufall.seed(11);
    Einnahmen(s);
    EXPECT_EQ(s.h.H_Ein[81][0], s.einnahmen.EinGesamt);
    s.h.H_Ein[81][0] = 33000;  // 33000 Taler of income allow 10000 of overdraft
    s.z.Jahr = 1479;
    EXPECT_EQ(Kreditlimit(s, 0), -10000);
}

// The road warning appears once per player and year. Repeating the same player and year is silent;
// another player or the next year warns again.
TEST_F(EinnahmenTest, RoadWarningOncePerYearAndPlayer) {
    const std::string warnung =
        "Sie haben zu wenig Strassen in Ihrem Land! \r\nDadurch können einige Marktplätze und Kornmühlen nicht "
        "erreicht werden!\r\nIhre Einnahmen sinken!";
    s.w.ST = 5;  // far below the need
    t.zufall.seed(3);
    const struct {
        int spieler, jahr;
        bool warnung;
    } schritte[] = {{0, 1420, true}, {0, 1420, false}, {1, 1420, true}, {0, 1421, true}};
    for (const auto& f : schritte) {
        t.ui.meldungen.clear();
        s.z.i = static_cast<Integer>(f.spieler);
        s.z.Jahr = static_cast<Integer>(f.jahr);
        Einnahmen(s);
        ASSERT_EQ(t.ui.meldungen.size(), f.warnung ? 1u : 0u) << f.spieler << " " << f.jahr;
        if (f.warnung) {
            EXPECT_EQ(t.ui.meldungen[0].title, "Achtung!");
            EXPECT_EQ(t.ui.meldungen[0].text, warnung);
        }
    }

    // Farms alone short of roads: no mills or markets to miss them.
    t.ui.meldungen.clear();
    // Farms alone with too few roads give no warning, since only mills and markets lose income to
    // missing roads.
    s.z.Jahr = 1422;
    s.w.KM = 0; s.w.MP = 0; s.w.GH = 100;
    Einnahmen(s);
    EXPECT_TRUE(t.ui.meldungen.empty());
}

// The ticker types the new money line one character per tick, every 80 ms, behind a "_" cursor.
// TickerZeichen counts the characters typed. At the end the line is whole, the timer is off and
// the count is back to zero, with 1000 + 6591 = 7591 shown.
TEST_F(EinnahmenTest, TickerTypesTheNewMoney) {
    draws({0.5, 0.5, 0.5, 0.5, 0.5});
    Einnahmen(s);  // 1000 + 6591
    ModellTimer& timer = s.screen.timer["timGeld"];
    ASSERT_TRUE(timer.an);
    EXPECT_EQ(timer.intervallMs, 80);
    EXPECT_EQ(text("lblGeld8"), "");
    timer.tick(s);
    EXPECT_EQ(text("lblGeld8"), "S_");
    timer.tick(s);
    EXPECT_EQ(text("lblGeld8"), "Si_");
    EXPECT_EQ(s.einnahmen.TickerZeichen, 2);
    EXPECT_EQ(ticken(), "Sie besitzen nun : 7591 Taler ! ");
    EXPECT_FALSE(timer.an);
    EXPECT_EQ(s.einnahmen.TickerZeichen, 0);
}

// At title 5 the ticks go to lblGeldK8. When Timer8_Achtung is set, the next tick writes the short
// line instead and clears the flag. The typing goes on from the count already reached.
TEST_F(EinnahmenTest, TickerLineByTitle) {
    s.w.KM = 0; s.w.MP = 0; s.w.Tit = 5;
    t.zufall.seed(5);
    Einnahmen(s);
    ModellTimer& timer = s.screen.timer["timGeld"];
    timer.tick(s);
    EXPECT_EQ(text("lblGeldK8"), "S_");
    EXPECT_EQ(text("lblGeld8"), "");

    // Title 5 reached this turn: the tick goes to the short line and clears the flag.
    s.einnahmen.Timer8_Achtung = true;
    timer.tick(s);
    EXPECT_EQ(text("lblGeld8"), "Si_");
    EXPECT_FALSE(s.einnahmen.Timer8_Achtung);
}

// Leaving the page turns the ticker off and resets its count, so a half-typed line is not carried
// on later.
TEST_F(EinnahmenTest, LeavingThePageStopsTheTicker) {
    t.zufall.seed(5);
    Einnahmen(s);
    s.screen.timer["timGeld"].tick(s);
    EinnahmenVerlassen(s);
    EXPECT_FALSE(s.screen.timer["timGeld"].an);
    EXPECT_EQ(s.einnahmen.TickerZeichen, 0);
}

}  // namespace
}  // namespace valdor
