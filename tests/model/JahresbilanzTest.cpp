// The year's valuation on page 7: the history slots of the year, the last
// points in the record and this year's points.

#include <gtest/gtest.h>

#include "model/Historie.h"
#include "model/Jahresbilanz.h"
#include "model/Spielerwechsel.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

// Two rulers of start values on "Mittel"; the second one's turn. A ruler of
// start values scores 2 (a sum of 593 over 79, less 5); each point stored
// last adds 3 to the sum.
struct Bilanz : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;

    void Zug(int jahr) {
        s.z.Anzahl = 2;
        s.z.Jahr = static_cast<Integer>(jahr);
        for (Person& p : s.Spieler) p.Startwerte(2);
        s.z.i = 1;
        LadeSpieler(s, 1);
    }
};

TEST_F(Bilanz, FirstYearWritesSlotOneAndKeepsItsPoints) {
    Zug(1399);
    s.w.Vol = 301;
    s.w.Bod = 9500.5;  // to the even 9500
    s.w.Gel = Currency::FromDouble(12345.5);
    s.w.SD = 3;
    s.w.RT = 4;
    s.w.MP = 2;
    s.w.KM = 1.5;  // 3.5 to the even 4
    s.w.AL1 = 230.5;
    s.w.AWert1 = 104.5;

    Jahresbilanz(s);

    EXPECT_EQ(s.h.H_Vol[1][1], 301);
    EXPECT_EQ(s.h.H_Bod[1][1], 9500);
    EXPECT_EQ(s.h.H_Gel[1][1], Currency::FromDouble(12345.5));
    EXPECT_EQ(s.h.H_Mil[1][1], 7);
    EXPECT_EQ(s.h.H_Geb[1][1], 4);
    EXPECT_EQ(s.h.H_AL[1][1], 230);
    EXPECT_EQ(s.h.H_AWert[1][1], 104);
    // 209 × 1.1 + (126 + 2 + 4 + 4.5, to 136) + 260 + (22.5 + 44, to 66) - 30 = 661.9
    EXPECT_EQ(s.h.H_Pkt[1][1], 3);
    EXPECT_EQ(s.Spieler[1].Punkte, 3) << "the first year keeps its own points";
    EXPECT_EQ(s.h.H_Vol[1][0], 0) << "the other ruler's column is not touched";
    EXPECT_EQ(s.titel.HistorieGeschrieben, 1);
}

TEST_F(Bilanz, LaterYearRatesOnTheLastPoints) {
    Zug(1420);  // slot 22
    s.h.H_Pkt[21][1] = 50;
    s.h.H_Pkt[21][0] = 900;

    Jahresbilanz(s);

    EXPECT_EQ(s.Spieler[1].Punkte, 50) << "the last year's points";
    EXPECT_EQ(s.h.H_Pkt[22][1], 4) << "593 + 150 over 79, less 5";
}

TEST_F(Bilanz, EightyFirstYearWritesSlotEightyAfterTheShift) {
    Zug(1479);
    s.h.H_Pkt[80][1] = 50;  // the year 1478
    s.h.H_Pkt[79][1] = 10;
    s.h.H_Vol[80][1] = 999;
    s.h.H_Ein[81][1] = 4321;

    HistorieVerschieben(s, 1);
    Jahresbilanz(s);

    EXPECT_EQ(s.h.H_Pkt[79][1], 50);
    EXPECT_EQ(s.h.H_Vol[79][1], 999);
    EXPECT_EQ(s.Spieler[1].Punkte, 50) << "last points from slot 79";
    EXPECT_EQ(s.h.H_Pkt[80][1], 4);
    EXPECT_EQ(s.h.H_Vol[80][1], s.w.Vol);
    EXPECT_EQ(s.h.H_Ein[81][1], 4321) << "slot 81 is left alone";
    EXPECT_EQ(s.h.H_Vol[81][1], 0);
}

TEST_F(Bilanz, SixteenBitRowsHoldTheirLargestValue) {
    Zug(1430);
    s.w.Vol = 40000;
    s.w.AL1 = 1000;
    s.w.MP = 30000;
    s.w.KM = 30000;
    Jahresbilanz(s);
    EXPECT_EQ(s.h.H_Vol[32][1], 32767);
    EXPECT_EQ(s.h.H_Geb[32][1], 32767);
    EXPECT_EQ(s.h.H_AL[32][1], 1000);
}

}  // namespace
}  // namespace valdor
