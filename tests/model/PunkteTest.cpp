// The points formula and the terms built from a ruler's values.

#include <gtest/gtest.h>

#include "model/Punkte.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

// Terms with only the last-points term set: the sum over 79 is that term
// alone, so a term of (p + 5) × 79 gives p before the clamps.
Punkteterme Roh(long long p) {
    Punkteterme t;
    t.letzte = (p + 5) * 79;
    return t;
}

TEST(ComputePoints, Formula) {
    struct Fall {
        const char* was;
        Punkteterme t;
        int erleichterung;
        bool cheats;
        bool endlos;
        int punkte;
    };
    Punkteterme leer;
    leer.stimmung = -150;  // a ruler of mood 0 and nothing else
    Punkteterme grossbau;
    grossbau.gebaeude = 2500;  // counts as 2002: 25 - 5
    Punkteterme gewichtet;
    gewichtet.anteile = 200;   // × 1.1 = 220
    gewichtet.stimmung = 100;  // × 1.2 = 120
    gewichtet.titel = 1040;
    gewichtet.armee = 200;
    gewichtet.gebaeude = 8;  // 1588 / 79 = 20.1
    Punkteterme jahr1400;
    jahr1400.jahr = 1400;
    Punkteterme jahr1479 = Roh(100);
    jahr1479.jahr = 1479;
    Punkteterme spaet = Roh(100);
    spaet.jahr = 1478;  // the last year can still gain one point
    auto kolonie = [](long long groesse) {
        Punkteterme t = Roh(0);
        t.kolonien = groesse;
        return t;
    };
    const Fall faelle[] = {
        {"nothing at all: -8 clamped to 0", leer, 2, false, false, 0},
        {"a building term above 2000", grossbau, 2, false, false, 20},
        {"shares and mood weighted", gewichtet, 2, false, false, 15},
        {"251 drops to 250 and stays", Roh(251), 2, false, false, 250},
        {"451: each threshold sees the last result", Roh(451), 2, false, false, 446},
        {"460 loses one per threshold", Roh(460), 2, false, false, 454},
        {"Knifflig costs one", Roh(100), 1, false, false, 99},
        {"Schwer costs two", Roh(100), 0, false, false, 98},
        {"Schwer cannot go below 0", Roh(1), 0, false, false, 0},
        {"cheats halve, half to even: 21 -> 10 - 3", Roh(21), 2, true, false, 7},
        {"cheats halve, half to even: 23 -> 12 - 3", Roh(23), 2, true, false, 9},
        {"cheats below 0 clamp", Roh(4), 2, true, false, 0},
        {"top title in 1400: 85 bonus", jahr1400, 2, false, false, 85},
        {"no bonus in the endless game", jahr1400, 2, false, true, 0},
        {"top title in the last year costs", jahr1479, 2, false, false, 100},
        {"top title in 1478", spaet, 2, false, false, 101},
        {"colonies: k = 20 adds 20", kolonie(8850 * 20), 2, false, false, 20},
        {"colonies: k = 21 uses 9270", kolonie(8850 * 21), 2, false, false, 20},
        {"colonies: k = 40 uses 9690", kolonie(8850 * 40), 2, false, false, 36},
        {"colonies: k = 60 uses 9999 less one", kolonie(8850 * 60), 2, false, false, 52},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        test::TestSpiel t;
        t.s.g.Erleichterung = static_cast<Integer>(f.erleichterung);
        t.s.g.CheatsAn = f.cheats;
        t.s.g.Endlos = f.endlos;
        EXPECT_EQ(ComputePoints(t.s, f.t), f.punkte);
    }
}

TEST(PunkteTerme, FromWorkingCopy) {
    test::TestSpiel sp;
    Arbeitskopie& w = sp.s.w;
    w.Tit = 5;
    w.Bod = 9500;  // Int(126.7) = 126
    w.GH = 23;     // Int(2.875) = 2
    w.MP = 3;
    w.KM = 2;
    w.SD = 3;  // 22.5
    w.RT = 2;  // 22
    w.Ausb = 1;
    w.Ausr = 1;
    w.AWert1 = 101.7;
    w.Stim = 4;
    w.Kol_Am = 100;
    w.Kol_Af = 20;
    w.Kol_As = 3;
    const Punkteterme t = PunkteTerme(sp.s, 40, 0);
    EXPECT_EQ(t.titel, 1300);
    EXPECT_EQ(t.letzte, 120);
    EXPECT_EQ(t.gebaeude, 126 + 2 + 6 + 6);
    EXPECT_EQ(t.armee, 80) << "22.5 + 22 + 15 + 20 = 79.5, to the even 80";
    EXPECT_EQ(t.anteile, 203);
    EXPECT_EQ(t.stimmung, -50);
    EXPECT_EQ(t.jahr, 0);
    EXPECT_EQ(t.kolonien, 123);
}

// Below title 5 the fleet block is not loaded: the colonies in the working
// copy may be another ruler's, the record's are his own.
TEST(PunkteTerme, ColoniesOfALowTitleFromHisRecord) {
    test::TestSpiel sp;
    Spiel& s = sp.s;
    s.z.i = 1;
    s.Spieler[1].Kol_Af = 7;
    s.w.Kol_Am = 5000;  // left over from the ruler before him
    s.w.Tit = 4;
    EXPECT_EQ(PunkteTerme(s, 0, 0).kolonien, 7);
    s.w.Tit = 5;
    EXPECT_EQ(PunkteTerme(s, 0, 0).kolonien, 5000);
}

TEST(PunkteTerme, SixteenBitTermsHeldToTheirRange) {
    Punktewerte v;
    v.Punkte = 20000;     // 60000
    v.RT = 5000;          // 55000
    v.AWert = 20000;      // 40000
    const Punkteterme t = PunkteTerme(v);
    EXPECT_EQ(t.letzte, 32767);
    EXPECT_EQ(t.armee, 32767);
    EXPECT_EQ(t.anteile, 32767);
}

TEST(PunkteTerme, StartingRulerScoresTwo) {
    test::TestSpiel t;
    Person p;
    p.Startwerte(2);
    // 220 + 128 + 260 + 15 - 30 = 593; Int(7.5) - 5
    EXPECT_EQ(ComputePoints(t.s, PunkteTerme(p, 0)), 2);
}

}  // namespace
}  // namespace valdor
