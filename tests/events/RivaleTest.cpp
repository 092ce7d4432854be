// The rival state "Österreich": its year with scripted draws, its war and
// peace, the catch-up of a loaded game and its valuation.

#include <gtest/gtest.h>

#include <vector>

#include "events/Rivale.h"
#include "model/Jahresbilanz.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"
#include "support/FakeDialog.h"
#include "turn/Zugablauf.h"

namespace valdor {
namespace {

struct Rivale : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;
    int oe = 0;
    Rivalenkrieg krieg = KriegsschritteDesRivalen();

    // A new game of `anzahl` humans; the rival's year follows the last of them.
    void Aufbauen(int anzahl, int jahr, int erleichterung = 2) {
        Einrichtung e;
        e.anzahl = anzahl;
        e.erleichterung = erleichterung;
        const char* namen[] = {"Anna", "Bert", "Carl", "Dora"};
        const char* laender[] = {"Bayern", "Hessen", "Nassau", "Franken"};
        for (int k = 0; k < 4; ++k) {
            e.namen[static_cast<std::size_t>(k)] = namen[k];
            e.laender[static_cast<std::size_t>(k)] = laender[k];
        }
        NeuesSpiel(s, e);
        s.z.Jahr = static_cast<Integer>(jahr);
        oe = s.g.OeSlot;
        s.z.i = static_cast<Integer>(anzahl);
        s.w.Tit = 1;
    }

    Person& r() { return s.rec(oe); }

    // The rival's year on exactly these draws.
    void Jahr(std::vector<double> draws) {
        const auto vorher = t.zufall.drawsMade();
        const auto n = draws.size();
        t.zufall.script(std::move(draws));
        RivalYear(s, krieg);
        EXPECT_EQ(t.zufall.drawsMade() - vorher, n) << "draws used";
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    }

    // Records of humans a and b at war with each other (a, b below the rival).
    void ImKrieg(int a, int b) {
        auto flag = [](Person& p, int eigen, int anderer) -> bool& {
            const AndereSlots o = Andere(eigen);
            const int n = anderer == o.slot[0] ? 0 : anderer == o.slot[1] ? 1 : 2;
            return n == 0 ? p.Krieg2 : n == 1 ? p.Krieg3 : p.Krieg4;
        };
        flag(s.rec(a), a, b) = true;
        flag(s.rec(b), b, a) = true;
        s.rec(a).Krieg = s.rec(b).Krieg = true;
    }
};

TEST_F(Rivale, NewGameGivesTheFreeSlotToFriedrichOfAustria) {
    Aufbauen(2, 1399);
    EXPECT_EQ(s.g.OeSlot, 2);
    EXPECT_EQ(r().Nam, "Friedrich");
    EXPECT_EQ(r().Lan, "Österreich");
    EXPECT_TRUE(r().Mann);
    EXPECT_FALSE(s.g.OeZug);
    // A new game starts in the first year: nothing to catch up.
    EXPECT_EQ(r().GH, 20);
    EXPECT_EQ(r().Tit, 1);
}

TEST_F(Rivale, FourHumansHaveNoRivalAndTheRoundEndLeavesSlotZeroAlone) {
    Aufbauen(4, 1405);
    EXPECT_EQ(s.g.OeSlot, 0);
    for (const Person& p : s.Spieler) EXPECT_NE(p.Nam, "Friedrich");
    const Person vorher = s.rec(0);
    s.z.i = 3;
    NaechsterSpieler(s);
    EXPECT_EQ(s.z.Jahr, 1406);
    EXPECT_EQ(s.rec(0).Bod, vorher.Bod);
    EXPECT_EQ(s.rec(0).Gel, vorher.Gel);
    EXPECT_EQ(s.rec(0).AWert, vorher.AWert);
    EXPECT_EQ(s.h.H_Pkt[7][0], 0);
}

// A passive rival of title 3 in its 22nd year: every step with its draws.
TEST_F(Rivale, PassiveYearGrowsByItsDraws) {
    Aufbauen(1, 1420);
    r().Tit = 3;
    r().SD = 20;
    r().RT = 4;
    r().Ausb = 3;
    r().Ausr = 2;
    s.w.Tit = 3;  // the last human's title sets the money of a year of peace
    Jahr({
        0.5, 0.5, 0.75,         // soldiers: s = 1, 50 <= 85, +2 + 2
        0.25, 0.1, 0.2,         // riders: r = 1, 10 <= 83, +2 + 0
        0.25, 0.9, 0.15, 0.5,   // training fails (90 > 81), equipment: u = 1, 50 <= 79
        0.375,                  // money: 400 + 2900 + 1500 * 3
        0.5,                    // no settlers (50 > 45)
        0.5, 0.1,               // share value: +0.91, k = 1
        0.25,                   // strength: the 50 % chance, but Tit + 1 is not below 4
        0.0, 0.5, 0.7,          // shares: j = 0, p = 4, q = 2: own + 8
    });
    EXPECT_EQ(r().SD, 24);
    EXPECT_EQ(r().RT, 6);
    EXPECT_EQ(r().Ausb, 3);
    EXPECT_EQ(r().Ausr, 3);
    EXPECT_EQ(r().Bod, 9500 + 850 + 800 + 60);
    EXPECT_EQ(r().ST, 20);
    EXPECT_EQ(r().GH, 30);
    EXPECT_EQ(r().MP, 1);
    EXPECT_EQ(r().KM, 1);
    EXPECT_EQ(r().Vol, 282);
    EXPECT_EQ(r().Gel, Currency(7800));
    const double awert = 100 + 0.5 / 3 + 0.91 + 1.17 * (21 / 45.0 + 1);
    EXPECT_DOUBLE_EQ(r().AWert, awert);
    // Int((Int(33 / 13) + Int(3 / 1.8 + 3 / 2.8)) * 1.1 + 0.25) = 4, less Round(4 / 12) = 0.
    EXPECT_EQ(r().Kraft, 4);
    EXPECT_EQ(r().AL1, 238);
    EXPECT_EQ(r().Tit, 3);
    // The valuation comes before the share trade.
    EXPECT_EQ(s.h.H_Vol[22][1], 282);
    EXPECT_EQ(s.h.H_AL[22][1], 230);
    EXPECT_EQ(s.h.H_AWert[22][1], 103);
    EXPECT_EQ(s.h.H_Pkt[22][1], r().Punkte);
    EXPECT_GT(r().Punkte, 0);
    // Below title 4 and at peace there is no war decision.
    EXPECT_EQ(s.krieg.OeKriegsJahre, 0);
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_TRUE(t.ui.fenster.empty());
    EXPECT_FALSE(s.g.OeZug);
    EXPECT_TRUE(s.ende.JahrFertig);
}

// An active rival of title 4 with a large army, early in the game.
struct AktiverRivale : Rivale {
    void SetUp() override {
        Aufbauen(2, 1402);
        s.g.OeAktiv = true;
        r().Tit = 4;
        r().SD = 30;
        r().RT = 6;
        r().Ausb = 2;
        r().Ausr = 2;
    }
    // The draws of a year of peace before the war decision (y <= 5).
    static std::vector<double> Friedensjahr() { return {0.375, 0.9, 0.9, 0.95, 0.9, 0.5}; }
};

TEST_F(AktiverRivale, DeclaresWarOnTheDrawnHuman) {
    std::vector<double> d = Friedensjahr();
    d.insert(d.end(), {0.05, 0.7});  // Int(0.05 * 13) = 0: war; n = Int(0.7 * 2) + 1 = 2
    Jahr(d);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].text, "Österreich beginnt einen Krieg gegen Hessen!");
    EXPECT_EQ(t.ui.meldungen[0].title, "Achtung!");
    // The rival (slot 2) names Hessen (slot 1) as its second opponent, Hessen
    // names the rival as its second, too; both are at war, Bayern is not.
    EXPECT_TRUE(r().Krieg3);
    EXPECT_TRUE(r().Krieg);
    EXPECT_TRUE(r().AGr);
    EXPECT_TRUE(s.rec(1).Krieg3);
    EXPECT_TRUE(s.rec(1).Krieg);
    EXPECT_FALSE(s.rec(0).Krieg);
    EXPECT_FALSE(r().Krieg2);
    EXPECT_TRUE(s.z.Chk_Krieg);
    EXPECT_EQ(s.krieg.Kriegswahl3, "K");
    EXPECT_EQ(s.krieg.OeKriegsJahre, 1);
}

TEST_F(AktiverRivale, WarDecisionThatComesToNothing) {
    struct Fall {
        const char* was;
        std::vector<double> krieg;
        bool aktiv;
        int sd;
    };
    const Fall faelle[] = {
        {"the first draw is not 0", {0.1}, true, 30},
        {"the target has left the game", {0.05, 0.2}, true, 30},
        {"a passive rival never starts a war", {}, false, 30},
        {"an army not above title + 15", {}, true, 13},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        t.ui.meldungen.clear();
        s.g.OeAktiv = f.aktiv;
        r().SD = static_cast<Integer>(f.sd);
        s.rec(0).end_Sp = true;
        std::vector<double> d = Friedensjahr();
        d.insert(d.end(), f.krieg.begin(), f.krieg.end());
        Jahr(d);
        EXPECT_TRUE(t.ui.meldungen.empty());
        EXPECT_FALSE(r().Krieg);
        EXPECT_FALSE(r().Krieg2 || r().Krieg3 || r().Krieg4);
        EXPECT_FALSE(s.rec(1).Krieg);
        // The decision was reached all the same.
        EXPECT_EQ(s.krieg.OeKriegsJahre, 1);
    }
}

TEST_F(AktiverRivale, TargetAlreadyAtWarGetsNoNewWar) {
    ImKrieg(0, 1);
    std::vector<double> d = Friedensjahr();
    d.insert(d.end(), {0.05, 0.7});
    Jahr(d);
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_FALSE(r().Krieg3);
    EXPECT_FALSE(s.rec(1).Krieg3);
    // The war between the humans goes on.
    EXPECT_TRUE(s.rec(0).Krieg2);
    EXPECT_TRUE(s.rec(1).Krieg2);
    EXPECT_EQ(s.krieg.OeKriegsJahre, 1);
}

// The rival at war with Hessen (slot 1), as the attacker, a year after the war began.
struct RivaleImKrieg : AktiverRivale {
    void SetUp() override {
        AktiverRivale::SetUp();
        ImKrieg(1, oe);
        r().AGr = true;
        s.krieg.OeKriegsJahre = 1;
    }
    // The draws of a year at war before the war decision (y <= 5).
    static std::vector<double> Kriegsjahr() {
        return {0.9, 0.9, 0.9, 0.375, 0.9, 0.9, 0.95, 0.9, 0.5};
    }
};

TEST_F(RivaleImKrieg, MakesPeaceByEachOfItsRules) {
    struct Fall {
        const char* was;
        int sd, rt, ausb;  // training and equipment alike
        std::vector<double> drei;  // w, ChancePercent(92), ChancePercent(66)
        bool aktiv;
        bool frieden;
    };
    const Fall faelle[] = {
        // Strength 8 from training and equipment alone.
        {"fewer than 3 men and the 66 % chance", 2, 0, 10, {0.5, 0.99, 0.5}, true, true},
        {"few men but the 66 % chance fails", 2, 0, 10, {0.5, 0.99, 0.9}, true, false},
        // Int(12 / 13) = 0.
        {"no strength left", 12, 0, 0, {0.5, 0.99, 0.9}, true, true},
        // Strength 3; Int(0.15 * 7) = 1.
        {"w = 1 and the 92 % chance", 30, 6, 0, {0.15, 0.9, 0.9}, true, true},
        {"a passive rival still makes peace", 30, 6, 0, {0.15, 0.9, 0.9}, false, true},
        {"w = 1 but the chance fails", 30, 6, 0, {0.15, 0.95, 0.5}, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        t.ui.meldungen.clear();
        s.g.OeAktiv = f.aktiv;
        r().SD = static_cast<Integer>(f.sd);
        r().RT = static_cast<Integer>(f.rt);
        r().Ausb = r().Ausr = static_cast<Integer>(f.ausb);
        std::vector<double> d = Kriegsjahr();
        d.insert(d.end(), f.drei.begin(), f.drei.end());
        if (f.frieden) d.push_back(0.0);  // the attacker's retreat: no extra cost
        Jahr(d);
        EXPECT_EQ(r().Krieg, !f.frieden);
        // Money of a year at war, less Round(2375 / 1.32) for the retreat.
        EXPECT_EQ(r().Gel, Currency(f.frieden ? 2375 - 1799 : 2375));
        EXPECT_EQ(r().Krieg3, !f.frieden);
        EXPECT_EQ(s.rec(1).Krieg, !f.frieden);
        EXPECT_EQ(s.rec(1).Krieg3, !f.frieden);
        if (f.frieden) {
            ASSERT_EQ(t.ui.meldungen.size(), 1u);
            EXPECT_EQ(t.ui.meldungen[0].text, "Österreich schließt Frieden mit Hessen!");
            EXPECT_EQ(t.ui.meldungen[0].title, "Achtung!");
            EXPECT_EQ(s.krieg.Kriegswahl3, "F");
        } else {
            EXPECT_TRUE(t.ui.meldungen.empty());
        }
        EXPECT_EQ(s.krieg.OeKriegsJahre, 2);
    }
}

TEST_F(RivaleImKrieg, NoPeaceInTheYearTheWarBegan) {
    s.krieg.OeKriegsJahre = 0;
    r().SD = 2;
    r().RT = 0;
    Jahr(Kriegsjahr());
    EXPECT_TRUE(r().Krieg3);
    EXPECT_TRUE(s.rec(1).Krieg);
    EXPECT_EQ(s.krieg.OeKriegsJahre, 1);
}

// Hessen attacked the rival: making peace, the rival pays Hessen reparations
// and loses prisoners and land to it.
TEST_F(RivaleImKrieg, AsTheDefenderItPaysTheOpponent) {
    r().AGr = false;
    s.rec(1).AGr = true;
    r().SD = 2;
    r().RT = 0;
    r().Ausb = r().Ausr = 10;
    std::vector<double> d = Kriegsjahr();
    // Peace by the 66 % chance; the costs: Int(0 * 3) + 8, no extra, no extra land.
    d.insert(d.end(), {0.5, 0.99, 0.5, 0.0, 0.0, 0.0});
    Jahr(d);
    ASSERT_EQ(t.ui.meldungen.size(), 2u);
    EXPECT_EQ(t.ui.meldungen[0].text, "Österreich schließt Frieden mit Hessen!");
    EXPECT_EQ(t.ui.meldungen[1].title, "INFO!");
    EXPECT_EQ(t.ui.meldungen[1].text.rfind("Österreich erleidet dabei", 0), 0u);
    // Round(2375 / 8) = 297 Taler, Round(2 / 2.2) = 1 soldier, Round(9500 / 9) = 1056 ha.
    EXPECT_EQ(s.rec(1).Gel, Currency(14000 + 297));
    EXPECT_EQ(s.rec(1).SD, 3);
    EXPECT_EQ(s.rec(1).Bod, 9500 + 1056);
    EXPECT_EQ(r().Gel, Currency(2375 - 297));
    EXPECT_EQ(r().Bod, 9500 - 1056);
    EXPECT_FALSE(r().Krieg);
    EXPECT_FALSE(s.rec(1).Krieg);
}

// Bayern and Hessen fight each other; the rival fights Hessen only. Peace is
// made with Hessen, not with Bayern, who is at war but not with the rival.
TEST_F(RivaleImKrieg, PeaceWithItsOwnOpponent) {
    ImKrieg(0, 1);
    r().SD = 2;
    r().RT = 0;
    std::vector<double> d = Kriegsjahr();
    d.insert(d.end(), {0.5, 0.99, 0.5, 0.0});
    Jahr(d);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].text, "Österreich schließt Frieden mit Hessen!");
    EXPECT_FALSE(r().Krieg);
    EXPECT_FALSE(s.rec(1).Krieg3);
    EXPECT_TRUE(s.rec(0).Krieg2);
    EXPECT_TRUE(s.rec(1).Krieg2);
    EXPECT_TRUE(s.rec(1).Krieg);
}

// From the sixth year the army grows; above 12 men per title it is cut back
// to 9 soldiers and 3 riders per title.
TEST_F(Rivale, ArmyCappedAtTwelvePerTitle) {
    struct Fall {
        int tit, sd, rt;
        int sdNach, rtNach;
    };
    const Fall faelle[] = {
        {1, 10, 2, 9, 3},   // 14 + 6 > 12
        {2, 20, 4, 18, 6},  // 24 + 8 > 24
        {3, 20, 4, 24, 8},  // 32 fits 36
        {1, 0, 0, 4, 4},    // 8 fits 12
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("title " + std::to_string(f.tit) + ", " + std::to_string(f.sd) + " + " + std::to_string(f.rt));
        Aufbauen(1, 1405);
        r().Tit = static_cast<Integer>(f.tit);
        r().SD = static_cast<Integer>(f.sd);
        r().RT = static_cast<Integer>(f.rt);
        Jahr({0.5, 0.5, 0.75, 0.25, 0.1, 0.75,  // +4 soldiers, +4 riders
              0.375, 0.9, 0.9, 0.95, 0.9, 0.4});  // j = 1: no shares
        EXPECT_EQ(r().SD, f.sdNach);
        EXPECT_EQ(r().RT, f.rtNach);
        EXPECT_LE(r().SD + r().RT, 12 * r().Tit);
    }
}

TEST_F(Rivale, StrengthHeldDownAndNeverNegative) {
    struct Fall {
        const char* was;
        int anzahl, tit, sd, rt, ausb, ausr;
        std::vector<int> menschen;  // the humans' Kraft
        double chance50;
        int kraft;
    };
    const Fall faelle[] = {
        // Int((11 + 9) * 1.1 + 0.25) = 22, less Round(22 / 12) = 20.
        {"alone", 1, 9, 100, 30, 10, 10, {}, 0.9, 20},
        {"the 50 % chance with Tit + 1 below", 1, 1, 100, 30, 10, 10, {}, 0.25, 19},
        {"a weaker first human", 2, 9, 100, 30, 10, 10, {0, 50}, 0.9, 18},
        {"a stronger first human", 2, 9, 100, 30, 10, 10, {20, 0}, 0.9, 20},
        {"three humans weaker than twice the rival", 3, 9, 100, 30, 10, 10, {15, 20, 0}, 0.9, 18},
        {"three humans as strong as twice the rival", 3, 9, 100, 30, 10, 10, {20, 20, 0}, 0.9, 20},
        {"equipment below zero", 1, 9, 1, 0, 0, -40, {}, 0.9, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Aufbauen(f.anzahl, 1402);
        r().Tit = static_cast<Integer>(f.tit);
        r().SD = static_cast<Integer>(f.sd);
        r().RT = static_cast<Integer>(f.rt);
        r().Ausb = static_cast<Integer>(f.ausb);
        r().Ausr = static_cast<Integer>(f.ausr);
        for (std::size_t k = 0; k < f.menschen.size(); ++k) s.rec(static_cast<int>(k)).Kraft = static_cast<Integer>(f.menschen[k]);
        Jahr({0.375, 0.9, 0.9, 0.95, f.chance50, 0.5});
        EXPECT_EQ(r().Kraft, f.kraft);
    }
}

TEST_F(Rivale, WithoutAnArmyItRaisesOneOrTwoSoldiers) {
    for (const auto& [zug, sd] : {std::pair{0.5, 1}, std::pair{0.7, 2}}) {
        Aufbauen(1, 1402);
        r().SD = 0;
        r().RT = 0;
        Jahr({0.375, 0.9, 0.9, 0.95, zug, 0.9, 0.5});
        EXPECT_EQ(r().SD, sd);
        EXPECT_GE(r().Kraft, 0);
    }
}

// On "Leicht" the share drift draws k from 13 values; 11 and 12 change nothing.
TEST_F(Rivale, ShareDriftOnLeicht) {
    struct Fall {
        double zug;
        double d;
    };
    const Fall faelle[] = {{11.5 / 13, 0}, {0.99, 0}, {10.5 / 13, 0.39}, {0.5 / 13, -0.12}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zug);
        Aufbauen(1, 1402, 4);
        Jahr({0.375, 0.9, 0.9, f.zug, 0.9, 0.5});
        EXPECT_DOUBLE_EQ(r().AWert, 100 + 0.5 / 5 + f.d * (3 / 45.0 + 1));
    }
    EXPECT_EQ(RivalKursaenderung(11), 0);
    EXPECT_EQ(RivalKursaenderung(12), 0);
}

TEST_F(Rivale, AtWarTheShareValueFalls) {
    Aufbauen(1, 1402);
    ImKrieg(0, oe);
    // Economy at war: three 45 % chances, money, settlers; then the drift.
    Jahr({0.9, 0.9, 0.9, 0.375, 0.9, 0.9, 0.95, 0.9, 0.5});
    EXPECT_DOUBLE_EQ(r().AWert, 100 + 0.5 / 3 + 0.39 * (3 / 45.0 + 1) - 0.72);
    // Int(0.375 * 1100 / 3 * 2) + 2100
    EXPECT_EQ(r().Gel, Currency(2375));
}

// A loaded game in its 22nd year whose rival never played catches up.
TEST_F(Rivale, CatchUpOfALoadedGame) {
    Aufbauen(1, 1399);
    r().Mann = false;
    r().Nam = "Spieler 2";
    s.z.Jahr = 1420;
    s.z.i = 0;
    SetUpRival(s, 1, true);
    EXPECT_TRUE(r().Mann);
    EXPECT_EQ(r().Nam, "Friedrich");
    EXPECT_TRUE(s.g.OeAktiv);
    EXPECT_EQ(r().GH, 281);
    EXPECT_EQ(r().MP, 28);
    EXPECT_EQ(r().KM, 26);
    EXPECT_EQ(r().ST, 26 * 3 + 28 * 2 + 281);
    EXPECT_EQ(r().Vol, 280 + 42 + 60);
    EXPECT_EQ(r().Bod, 28867);  // Int((9500 + 4620 + 6500) * 1.4), the product just below 28868
    EXPECT_EQ(r().AL1, 230 + 56 + 55);
    EXPECT_EQ(r().SD, 16);
    EXPECT_EQ(r().RT, 9);
    EXPECT_EQ(r().Ausr, 0);
    EXPECT_EQ(r().Ausb, 0);
    EXPECT_EQ(r().Kraft, 2);  // Int((0 + Int(32.2 / 16)) * 1.25 + 0.25)
    // Three silent promotions; the people are too few for the fourth.
    EXPECT_EQ(r().Tit, 4);
    EXPECT_TRUE(t.ui.fenster.empty());
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_FALSE(s.g.OeZug);
}

TEST_F(Rivale, CatchUpCapsAndTheFleetOfALateGame) {
    Aufbauen(1, 1399);
    r().Mann = false;
    r().Vol = 1300;
    r().AL1 = 450;
    s.z.Jahr = 1460;  // y = 61
    SetUpRival(s, 1, false);
    EXPECT_EQ(r().Vol, 1350);
    EXPECT_EQ(r().AL1, 470);
    EXPECT_EQ(r().SD, 40);  // (Int(9.15) + 1) * 4
    EXPECT_EQ(r().RT, 21);  // (Int(6.1) + 1) * 3
    EXPECT_EQ(r().Ausr, 3);
    EXPECT_EQ(r().Ausb, 4);
    EXPECT_EQ(r().HS_Hafen, 9);
    EXPECT_EQ(r().Kol_Af, 13 * 915 + 1000);
    EXPECT_GT(r().Tit, 4);
    EXPECT_TRUE(r().Mann);
}

TEST_F(Rivale, NoCatchUpInTheFirstYearOrForARivalThatPlayed) {
    for (const auto& [jahr, mann] : {std::pair{1399, false}, std::pair{1420, true}}) {
        Aufbauen(1, 1399);
        r().Mann = mann;
        s.z.Jahr = static_cast<Integer>(jahr);
        const Person vorher = r();
        SetUpRival(s, 1, false);
        EXPECT_EQ(r().GH, vorher.GH);
        EXPECT_EQ(r().Bod, vorher.Bod);
        EXPECT_EQ(r().Tit, vorher.Tit);
        EXPECT_TRUE(r().Mann);
    }
}

// A rival rising above title 4 keeps its own ships and colonies, not those
// the working copy still holds from the last ruler loaded.
TEST_F(Rivale, PromotionAboveTitleFourKeepsItsOwnFleet) {
    Aufbauen(1, 1402);
    Person& p = r();
    p.Tit = 4;
    p.AL1 = 400;
    p.Vol = 800;
    p.SD = 30;
    p.RT = 6;
    p.Ausb = p.Ausr = 3;
    p.MP = p.KM = 40;
    p.GH = 300;
    p.ST = 100;
    p.Bod = 50000;
    p.HS_Hafen = 3;
    s.w.KS_Hafen = 50;
    s.w.Kol_Am = 9999;
    Jahr({0.375, 0.9, 0.9, 0.95, 0.9, 0.5});
    // Title 5, but without the ships and colonies for title 6.
    EXPECT_EQ(p.Tit, 5);
    EXPECT_EQ(p.HS_Hafen, 3);
    EXPECT_EQ(p.KS_Hafen, 0);
    EXPECT_EQ(p.Kol_Am, 0);
    EXPECT_TRUE(t.ui.fenster.empty());
}

// The valuation at the end of every page 7 refreshes the rival's history and
// points; its colonies count by the African ones alone.
TEST_F(Rivale, ValuationFromItsRecord) {
    struct Fall {
        long kolAf;
        int punkte;
    };
    // Terms: shares Int(203), buildings 126 + 2, title 260, army 15, mood -25:
    // Int((223.3 + 128 + 260 + 15 - 30) / 79) - 5 = 2; 88500 in Africa adds 10.
    const Fall faelle[] = {{0, 2}, {88500, 12}};
    for (const Fall& f : faelle) {
        Aufbauen(1, 1403);
        s.z.i = 0;
        LadeSpieler(s, 0);
        r().Kol_Af = f.kolAf;
        r().Kol_Am = 500000;
        r().Kol_As = 500000;
        r().Vol = 333;
        r().AL1 = 250;
        r().AWert = 101.5;
        Jahresbilanz(s);
        EXPECT_EQ(s.h.H_Vol[5][1], 333);
        EXPECT_EQ(s.h.H_AL[5][1], 250);
        EXPECT_EQ(s.h.H_AWert[5][1], 102);
        EXPECT_EQ(s.h.H_Pkt[5][1], f.punkte);
        EXPECT_EQ(r().Punkte, f.punkte);
    }
}

}  // namespace
}  // namespace valdor
