// The mood of the people: the yearly step by score band with scripted draws,
// the uprising flags, the page-7 label and the page-5 label with its
// euphoria cap.

#include <gtest/gtest.h>

#include <vector>

#include "model/Stimmung.h"
#include "support/Spieltest.h"

namespace valdor {
namespace {

// A small land whose unrest is easy to steer: with no taxes, customs or
// justice, 50 people and 44 gendarmes the unrest base is exactly 1, so the
// score follows from the customs rate (5 points of customs for every 6 of
// the rate), the surplus grain and, for a lord of title 8, the debts (each
// 8000 Taler of debt add one point in 1500).
class Volksstimmung : public test::Spieltest {
protected:

    void SetUp() override {
        s.g.Erleichterung = 0;
        s.z.Jahr = 1500;
        s.w.Vol = 50;
        s.w.PZ = 44;
        s.w.Tit = 1;
        s.w.Stim = 5;
        s.w.Seu = 0;
        s.w.Zol = 0;
        s.w.JT = 0;
        s.z.Hunger_Tote = 0;
        s.z.Korn_Ueber = 0;
        s.z.Soz = 0;
    }
    // The first three draws (the two terms of the base and the sum's die)
    // are 0; the rest follow in the order the step takes them.
    void draws(std::vector<double> rest) {
        std::vector<double> d{0, 0, 0};
        d.insert(d.end(), rest.begin(), rest.end());
        t.draws(std::move(d));
    }
    void schulden(int punkte) {
        s.w.Tit = 8;
        s.w.Gel = Currency(-8000 * punkte);
    }
};

TEST_F(Volksstimmung, ScoreBandsMoveTheMood) {
    // Draws after the first three: the score's die, the small-score bonus
    // (below 2 × title + 180), the band's draws, the draw for Revo2.
    struct Fall {
        int p;  // the score the state leads to
        Integer jahr, tit, zol;
        double kornUeber;
        int schulden;
        std::vector<double> draws;
        int stim;
    };
    const Fall faelle[] = {
        {551, 1500, 8, 0, 0, 465, {0, 0.99}, 2},
        {550, 1500, 8, 0, 0, 464, {0, 0.17, 0.99}, 4},
        {550, 1500, 8, 0, 0, 464, {0, 0.18, 0.27, 0.99}, 2},
        {550, 1500, 8, 0, 0, 464, {0, 0.18, 0.28, 0.99}, 3},
        {520, 1500, 8, 0, 0, 434, {0, 0.75, 0.5, 0.99}, 3},
        {491, 1500, 8, 0, 0, 405, {0, 0.76, 0.5, 0.99}, 4},
        {490, 1500, 8, 0, 0, 404, {0, 0.60, 0.5, 0.99}, 3},
        {460, 1500, 8, 0, 0, 374, {0, 0.61, 0.5, 0.99}, 4},
        {459, 1500, 8, 0, 0, 373, {0, 0.45, 0.5, 0.99}, 3},
        {428, 1500, 8, 0, 0, 342, {0, 0.30, 0.5, 0.99}, 3},
        {397, 1500, 8, 0, 0, 311, {0, 0.31, 0.5, 0.99}, 4},
        {396, 1500, 8, 0, 0, 310, {0, 0.15, 0.5, 0.99}, 3},
        {367, 1500, 8, 0, 0, 281, {0, 0.16, 0.5, 0.99}, 4},
        {366, 1500, 8, 0, 0, 280, {0, 0.99}, 4},
        {337, 1500, 8, 0, 0, 251, {0, 0.99}, 4},
        {336, 1500, 8, 0, 0, 250, {0, 0.88, 0.5, 0.99}, 4},
        {336, 1500, 8, 0, 0, 250, {0, 0.89, 0.5, 0.99}, 5},
        // A chance of 0 % still comes true on a draw of exactly 0.
        {336, 1500, 8, 0, 0, 250, {0, 0.89, 0.0, 0.99}, 6},
        {311, 1500, 8, 0, 0, 225, {0, 0.88, 0.5, 0.99}, 4},
        {310, 1500, 8, 0, 0, 224, {0, 0.77, 0.5, 0.99}, 5},
        {287, 1500, 8, 0, 0, 201, {0, 0.76, 0.5, 0.99}, 4},
        {286, 1500, 8, 0, 0, 200, {0, 0.64, 0.5, 0.99}, 4},
        {265, 1500, 8, 0, 0, 179, {0, 0.65, 0.5, 0.99}, 5},
        {264, 1500, 8, 0, 0, 178, {0, 0.52, 0.5, 0.99}, 4},
        {242, 1500, 8, 0, 0, 156, {0, 0.53, 0.5, 0.99}, 5},
        {241, 1500, 8, 0, 0, 155, {0, 0.40, 0.5, 0.99}, 4},
        {219, 1500, 8, 0, 0, 133, {0, 0.41, 0.5, 0.99}, 5},
        {218, 1500, 8, 0, 0, 132, {0, 0.25, 0.5, 0.99}, 4},
        {218, 1500, 8, 0, 0, 132, {0, 0.25, 0.01, 0.99}, 5},
        {196, 1500, 8, 0, 0, 110, {0, 0.5, 0.01, 0.99}, 6},
        {195, 1500, 1, 94, 0, 0, {0, 0.16, 0.5, 0.99}, 4},
        {178, 1500, 1, 78, 0, 0, {0, 0.6, 0.5, 0.08, 0.99}, 6},
        {177, 1500, 1, 77, 0, 0, {0, 0.8, 0.10, 0.10, 0.99}, 5},
        {160, 1500, 1, 65, 0, 0, {0, 0.6, 0.5, 0.11, 0.99}, 5},
        {159, 1500, 1, 63, 0, 0, {0, 0.8, 0.5, 0.19, 0.99}, 6},
        {144, 1500, 1, 53, 0, 0, {0, 0.8, 0.09, 0.5, 0.99}, 4},
        {143, 1500, 1, 53, 0, 0, {0, 0.6, 0.5, 0.27, 0.99}, 6},
        {131, 1500, 1, 43, 0, 0, {0, 0.8, 0.5, 0.28, 0.99}, 5},
        {130, 1500, 1, 43, 0, 0, {0, 0.6, 0.5, 0.35, 0.99}, 6},
        {118, 1500, 1, 34, 0, 0, {0, 0.8, 0.5, 0.36, 0.99}, 5},
        {117, 1500, 1, 34, 0, 0, {0, 0.6, 0.5, 0.43, 0.99}, 6},
        {107, 1500, 1, 26, 0, 0, {0, 0.6, 0.06, 0.43, 0.99}, 5},
        {106, 1500, 1, 25, 0, 0, {0, 0.8, 0.5, 0.51, 0.99}, 6},
        {90, 1500, 1, 14, 0, 0, {0, 0.6, 0.5, 0.52, 0.99}, 5},
        {89, 1500, 1, 13, 0, 0, {0, 0.8, 0.5, 0.59, 0.99}, 6},
        {68, 1500, 1, 0, 0, 0, {0, 0.2, 0.5, 0.60, 0.99}, 5},
        {67, 1500, 1, 0, 0, 0, {0, 0, 0.5, 0.67, 0.99}, 6},
        // The early years have a score of their own; a negative one is
        // replaced by a fresh draw of 2..32.
        {3, 1399, 1, 0, 0, 0, {0, 0, 0.70, 0.99}, 6},
        {3, 1399, 1, 0, 0, 0, {0, 0, 0.71, 0.99}, 7},
        {30, 1399, 1, 0, 687 * 8, 0, {0, 0.9, 0, 0.5, 0.68, 0.99}, 5},
        {29, 1399, 1, 0, 687 * 8, 0, {0, 0.87, 0, 0.70, 0.99}, 6},
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.z.Jahr = f.jahr;
        s.w.Tit = f.tit;
        s.w.Zol = f.zol;
        s.z.Korn_Ueber = f.kornUeber;
        s.w.Gel = Currency(0);
        if (f.schulden) schulden(f.schulden);
        draws(f.draws);
        Stimmung(s);
        EXPECT_EQ(s.w.Stim, f.stim) << "score " << f.p;
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u) << "score " << f.p;
    }
}

TEST_F(Volksstimmung, WarAndTheEndlessGameShiftTheScore) {
    // 316 lies in the band of one random step; war makes it 341, which
    // always costs one point without a draw.
    schulden(230);
    s.aktuell().Krieg = true;
    draws({0, 0.99});
    Stimmung(s);
    EXPECT_EQ(s.w.Stim, 4);
    EXPECT_EQ(t.zufall.scriptedLeft(), 0u);

    // 376 costs a point unless a 15 % step saves it; in the endless game
    // the lord of title 8 takes 40 off, into the band of 311..336.
    for (bool endlos : {false, true}) {
        SetUp();
        s.aktuell().Krieg = false;
        schulden(290);
        s.g.Endlos = endlos;
        draws({0, 0.89, 0.5, 0.99});
        Stimmung(s);
        EXPECT_EQ(s.w.Stim, endlos ? 5 : 4) << endlos;
    }
}

TEST_F(Volksstimmung, StarvationCostsAPointFirst) {
    // 50 people: the point is lost when 12 or more starved.
    for (Integer tote : {11, 12}) {
        SetUp();
        schulden(1000);
        s.w.Stim = 5;
        s.z.Hunger_Tote = tote;
        draws({0, 0.99});
        Stimmung(s);
        EXPECT_EQ(s.w.Stim, tote == 12 ? 1 : 2) << tote;
    }
}

TEST_F(Volksstimmung, LowMoodsRaiseTheUprisingFlags) {
    struct Fall {
        Integer stim;
        double revoDraw;
        Integer ende, attentat, revo;
        bool revo2;
    } const faelle[] = {
        {1, 0.99, 0, -1, 0, false},  // cut at 0
        {3, 0.99, 0, -1, 0, false},
        {4, 0.0, 1, 0, -1, false},
        {5, 0.30, 2, 0, 0, true},
        {5, 0.31, 2, 0, 0, false},
        {6, 0.0, 3, 0, 0, false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        schulden(1000);  // a score far above 551: three points down
        s.w.Stim = f.stim;
        s.z.Revo = -1;
        s.z.Attentat = -1;
        s.z.Revo2 = true;
        draws({0, f.revoDraw});
        Stimmung(s);
        EXPECT_EQ(s.w.Stim, f.ende) << f.stim;
        EXPECT_EQ(s.z.Attentat, f.attentat) << f.stim;
        EXPECT_EQ(s.z.Revo, f.revo) << f.stim;
        EXPECT_EQ(s.z.Revo2, f.revo2) << f.stim << " " << f.revoDraw;
    }
}

TEST_F(Volksstimmung, AContentPeopleStopsAtEuphoria) {
    s.z.Jahr = 1399;
    s.w.Stim = 10;
    draws({0, 0, 0.71, 0.99});  // score 8: two points up
    Stimmung(s);
    EXPECT_EQ(s.w.Stim, 10);
}

TEST_F(Volksstimmung, PageSevenLabelAndColours) {
    struct Fall {
        Integer stim;
        const char* design;
        const char* text;
        const char* grund;
        const char* farbe;
    } const faelle[] = {
        {5, nullptr, "Stimmung im Volk : 2 (schlecht)", "#ffc080", ""},
        {6, nullptr, "Stimmung im Volk : 3 (unzufrieden)", "#ffffc0", ""},
        {6, "1", "Stimmung im Volk : 3 (unzufrieden)", "#ffffc0", "#000000"},
        {5, "1", "Stimmung im Volk : 2 (schlecht)", "#ffc080", "#c00000"},
        {5, "0", "Stimmung im Volk : 2 (schlecht)", "#ffc080", ""},
    };
    for (const Fall& f : faelle) {
        SetUp();
        t.cfg.werte.clear();
        if (f.design) t.cfg.werte["Design"] = f.design;
        schulden(1000);
        s.w.Stim = f.stim;
        draws({0, 0.99});
        Stimmung(s);
        const Steuerelement& c = s.screen["lblStimmung7"];
        EXPECT_EQ(c.text, f.text);
        EXPECT_EQ(c.hintergrund, f.grund) << f.text;
        EXPECT_EQ(c.farbe, f.farbe) << f.text;
    }
}

TEST_F(Volksstimmung, PageSevenLabelUsesTheCommonMoodWord) {
    s.z.Jahr = 1399;
    s.w.Stim = 4;
    draws({0, 0, 0.70, 0.99});
    Stimmung(s);
    EXPECT_EQ(s.screen["lblStimmung7"].text, "Stimmung im Volk : 5 (Normal)");
}

TEST_F(Volksstimmung, PageFiveLabelWithItsPrefixes) {
    const char* const texte[] = {
        "Stimmung im Volk: 0 (rebellisch)", "Stimmg. i. Volk: 1 (aufständisch)",
        "Stimmung im Volk: 2 (schlecht)",   "Stimmg. im Volk: 3 (unzufrieden)",
        "Stimmung im Volk: 4 (unruhig)",    "Stimmung im Volk: 5 (normal)",
        "Stimmung im Volk: 6 (ruhig)",      "Stimmg. im Volk: 7 (zufrieden)",
        "Stimmung im Volk: 8 (gut)",        "Stimmg. i. Volk: 9 (optimistisch)",
        "Stimmg. im Volk: 10 (euphorisch)",
    };
    for (Integer stim = 0; stim <= 10; ++stim) {
        s.w.Stim = stim;
        s.innen.EuphorieGeprueft = true;
        t.zufall.script({0.99});
        StimmungsAnzeige5(s);
        const Steuerelement& c = s.screen["lblStimmung5"];
        EXPECT_EQ(c.text, texte[stim]);
        EXPECT_EQ(c.hintergrund, stim > 2 ? "#ffffe0" : "#ffc080") << stim;
    }
}

TEST_F(Volksstimmung, EuphoriaSettlesOnPageFiveAtMostOncePerTurn) {
    // Ease 2: the chance is 60 %.
    s.g.Erleichterung = 2;
    struct Fall {
        Integer stim;
        bool geprueft;
        double draw;
        Integer ende;
    } const faelle[] = {
        {10, false, 0.60, 9},
        {10, false, 0.61, 10},
        {10, true, 0.0, 10},
        {9, false, 0.0, 9},
    };
    for (const Fall& f : faelle) {
        s.w.Stim = f.stim;
        s.innen.EuphorieGeprueft = f.geprueft;
        t.draws({f.draw});
        StimmungsAnzeige5(s);
        EXPECT_EQ(s.w.Stim, f.ende) << f.stim << " " << f.draw;
        EXPECT_TRUE(s.innen.EuphorieGeprueft);
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    }
}

TEST(Zufallsschritt, BothDrawsAreAlwaysTaken) {
    test::TestSpiel t;
    struct Fall {
        double d1, d2;
        int ergebnis;
    } const faelle[] = {{0.2, 0.9, -1}, {0.2, 0.5, 0}, {0.9, 0.5, 1}, {0.9, 0.9, 0}};
    for (const Fall& f : faelle) {
        t.draws({f.d1, f.d2});
        EXPECT_EQ(Zufallsschritt(t.s, 20, 50), f.ergebnis);
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    }
}

}  // namespace
}  // namespace valdor
