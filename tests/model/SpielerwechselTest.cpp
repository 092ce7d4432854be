/*
 * Covers moving a ruler's record between the four entries of s.Spieler and the working copy s.w
 * with LadeSpieler and SpeichereSpieler, and filling the comparison view s.v with LadeVergleich.
 * Storing writes back what an earlier load put into w, so most tests load, change w, then store.
 * The war flags are mirrored into another slot's record only when z.Change is set. The fleet
 * fields move only above title 4. Loading also derives the credit limit Minus from the history's
 * income for the year, and resets the grace years when there is no credit.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "model/Spielerwechsel.h"
#include "support/FakeDialog.h"
#include "turn/Zugablauf.h"

using namespace valdor;

namespace {
// Every slot gets a distinct name and land and level-2 start values, so the expectations can tell
// slots apart.
struct Wechsel : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;
    void SetUp() override {
        for (int k = 0; k < 4; ++k) {
            s.Spieler[k].Nam = "N" + std::to_string(k);
            s.Spieler[k].Lan = "L" + std::to_string(k);
            s.Spieler[k].Startwerte(2);
        }
    }
};
}  // namespace

// For slot k, the three other names go to v.Sp[2..4] in ascending slot order, e.g. k = 1 gives N0,
// N2, N3.
TEST_F(Wechsel, LadeVergleichListsTheOtherSlotsAscending) {
    struct Fall {
        int k;
        const char* erwartet[3];
    };
    const Fall faelle[] = {{0, {"N1", "N2", "N3"}}, {1, {"N0", "N2", "N3"}}, {2, {"N0", "N1", "N3"}}, {3, {"N0", "N1", "N2"}}};
    for (const auto& f : faelle) {
        LadeVergleich(s, f.k);
        for (int o = 0; o < 3; ++o) EXPECT_EQ(s.v.Sp[o + 2], f.erwartet[o]) << "slot " << f.k;
    }
}

// Losses round half to even: 2.5 becomes 2, so 5 - 2 = 3.
TEST_F(Wechsel, StrengthOfTheOthersIsStrengthMinusRoundedLosses) {
    s.Spieler[1].Kraft = 5;
    s.Spieler[1].Verl = 2.5;
    LadeVergleich(s, 0);
    EXPECT_EQ(s.v.SP_Werte[1][6], 3);
    // 5 + 3e9 does not fit a Long: an overflow, not a wrapped strength.
    s.Spieler[1].Verl = -3e9;
    EXPECT_THROW(LadeVergleich(s, 0), OverflowError);
}

TEST_F(Wechsel, FreeSharesCountEveryHolder) {
    // Slot 1 holds 30 shares of land 1 (slot 0's) in its AL2; slot 0 holds 220 own.
    s.Spieler[0].AL1 = 220;
    s.Spieler[1].AL2 = 30;
    s.Spieler[2].AL3 = 5;  // slot 2's AL3 is land 2 (slot 1)
    LadeSpieler(s, 0);
    // Land 1 belongs to slot 0. Its own 220 shares and slot 1's 30 leave 750.
    EXPECT_EQ(s.v.AL_Rest[1], 1000 - 220 - 30);
    // Land 2 belongs to slot 1, so its AL1 and slot 2's 5 count against it.
    EXPECT_EQ(s.v.AL_Rest[2], 1000 - s.Spieler[1].AL1 - 5);
    EXPECT_EQ(s.v.AL_Rest[4], 1000 - s.Spieler[3].AL1);
}

// With Change set, storing slot 1 writes its own Krieg3, sets Krieg, and mirrors the flag into
// slot 2. Slots 0 and 3 stay at peace.
TEST_F(Wechsel, StoreMirrorsWarFlagsWhenChanged) {
    LadeSpieler(s, 1);
    s.w.Krieg3 = true;  // slot 1's second other slot is slot 2
    s.z.Change = true;
    SpeichereSpieler(s, 1);
    EXPECT_TRUE(s.Spieler[1].Krieg3);
    EXPECT_TRUE(s.Spieler[1].Krieg);
    // Slot 2's others are 0, 1, 3: slot 1 is its Krieg3.
    EXPECT_TRUE(s.Spieler[2].Krieg3);
    EXPECT_TRUE(s.Spieler[2].Krieg);
    EXPECT_FALSE(s.Spieler[0].Krieg);
    EXPECT_FALSE(s.Spieler[3].Krieg);

    // Peace again: the flags and the attack flag are cleared on both sides.
    s.Spieler[2].AGr = true;
    LadeSpieler(s, 1);
    s.w.Krieg3 = false;
    s.z.Change = true;
    SpeichereSpieler(s, 1);
    EXPECT_FALSE(s.Spieler[2].Krieg3);
    EXPECT_FALSE(s.Spieler[2].Krieg);
    EXPECT_FALSE(s.Spieler[2].AGr);
}

// Change is not set. The record still takes Krieg3 from w, but its Krieg stays false.
TEST_F(Wechsel, StoreWithoutChangeLeavesOthersAlone) {
    s.Spieler[2].Krieg = true;
    s.Spieler[2].Krieg3 = true;
    LadeSpieler(s, 1);
    s.w.Krieg3 = true;
    SpeichereSpieler(s, 1);
    EXPECT_FALSE(s.Spieler[1].Krieg) << "Krieg is owned by the war rules, not written back";
    EXPECT_TRUE(s.Spieler[1].Krieg3);
}

// Strength minus half-to-even rounded losses, stored into g.MilStaerke by SpeichereSpieler: 10 -
// 2.5 gives 8, 10 - 3.5 gives 6, and 5 - 7.2 gives -2, so negatives stay.
TEST_F(Wechsel, MilStaerkeIsRoundedStrengthMinusLosses) {
    struct Fall {
        int kraft;
        double verl;
        int erwartet;
    };
    const Fall faelle[] = {{10, 2.5, 8}, {10, 3.5, 6}, {0, 0, 0}, {5, 7.2, -2}};
    for (const auto& f : faelle) {
        // Reloaded each pass, so w starts from the record before Kraft and Verl are overwritten.
        LadeSpieler(s, 0);
        s.w.Kraft = static_cast<Integer>(f.kraft);
        s.w.Verl = f.verl;
        SpeichereSpieler(s, 0);
        EXPECT_EQ(s.g.MilStaerke[0], f.erwartet) << f.kraft << " - " << f.verl;
    }
}

TEST_F(Wechsel, FleetFieldsOnlyTravelAboveTitleFour) {
    s.Spieler[0].HS_Hafen = 7;
    s.Spieler[0].Tit = 4;
    LadeSpieler(s, 0);
    s.w.HS_Hafen = 99;
    SpeichereSpieler(s, 0);
    EXPECT_EQ(s.Spieler[0].HS_Hafen, 7) << "stale fleet values stay in the record";
    s.Spieler[0].Tit = 5;
    LadeSpieler(s, 0);
    EXPECT_EQ(s.w.HS_Hafen, 7);
    // Stored into a 16-bit field, so 40000 is held at 32767.
    s.w.HS2_Am = 40000;  // a Long working count is clamped into its 16-bit field
    SpeichereSpieler(s, 0);
    EXPECT_EQ(s.Spieler[0].HS2_Am, 32767);
}

// Each of the 28 fleet fields goes into the working copy and back, none
// mixed up with another.
TEST_F(Wechsel, EveryFleetFieldTravelsBothWays) {
    // Gives each fleet field a distinct number start+1, start+2, … in the order flotte visits
    // them. Currency fields need explicit construction.
    const auto nummerieren = [](auto& halter, int start) {
        int n = start;
        halter.flotte([&](const char*, auto& f) {
            using T = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<T, Currency>) f = Currency(++n);
            else f = static_cast<T>(++n);
        });
    };
    // Walks the same order and expects the same numbers. The count of 28 catches a field left out
    // of flotte.
    const auto pruefen = [](const auto& halter, int start, const char* wo) {
        int n = start;
        halter.flotte([&](const char* name, const auto& f) {
            using T = std::decay_t<decltype(f)>;
            ++n;
            if constexpr (std::is_same_v<T, Currency>) EXPECT_EQ(f, Currency(n)) << wo << " " << name;
            else EXPECT_EQ(f, n) << wo << " " << name;
        });
        EXPECT_EQ(n - start, 28) << wo;
    };
    s.Spieler[0].Tit = 5;
    nummerieren(s.Spieler[0], 0);
    LadeSpieler(s, 0);
    pruefen(s.w, 0, "loaded");
    // Numbers from 101 differ from the loaded 1..28, so a field that is not stored keeps its old
    // value and fails.
    nummerieren(s.w, 100);
    SpeichereSpieler(s, 0);
    pruefen(s.Spieler[0], 100, "stored");
}

// Without credit, loading sets five grace years whatever the record holds. With credit 100, the
// record's 1 is kept.
TEST_F(Wechsel, LoadResetsGraceYearsWithoutCredit) {
    s.Spieler[0].Tit = 6;
    s.Spieler[0].Schulden_Zeit = 0;
    LadeSpieler(s, 0);
    EXPECT_EQ(s.w.Schulden_Zeit, 5);
    s.Spieler[0].Kre = Currency(100);
    s.Spieler[0].Schulden_Zeit = 1;
    LadeSpieler(s, 0);
    EXPECT_EQ(s.w.Schulden_Zeit, 1);
}

TEST_F(Wechsel, LoadTakesTheRecordsShareValue) {
    // A skipped turn stores without visiting the bond page; the value must be the player's own.
    s.Spieler[0].AWert = 140;
    s.Spieler[1].AWert = 90;
    // Slot 0 is loaded but never stored, so w.AWert must be replaced by slot 1's 90 rather than
    // keep 140.
    LadeSpieler(s, 0);
    LadeSpieler(s, 1);
    SpeichereSpieler(s, 1);
    EXPECT_EQ(s.Spieler[1].AWert, 90);
}

// The floor rows follow 250 × E - 1500 × title: 500 - 1500 = -1000, and 1000 - 4500 = -3500.
TEST_F(Wechsel, CreditLimitFromLastYearsIncome) {
    struct Fall {
        int jahr, E, tit;
        double einkommen;
        double erwartet;
        const char* why;
    };
    const Fall faelle[] = {
        {1405, 2, 1, 33000, -10000, "a third of the income, floored"},
        {1405, 2, 1, 0, -1000, "no income: the title floor 250E - 1500 Tit"},
        {1405, 4, 3, 3300, -3500, "floor uses 250E - 1500*Tit"},
        {1485, 2, 1, 3300, -9500, "late years: at most -9500"},
        {1485, 2, 1, 66000, -20000, "late years, large income"},
    };
    for (const auto& f : faelle) {
        s.g.Erleichterung = static_cast<Integer>(f.E);
        s.Spieler[0].Tit = static_cast<Integer>(f.tit);
        s.z.Jahr = static_cast<Integer>(f.jahr);
        // History is cleared each pass, so only the single income entry of the case exists.
        s.h = Historie{};
        s.h.H_Ein[static_cast<std::size_t>(JahrSlot(f.jahr))][0] = f.einkommen;
        LadeSpieler(s, 0);
        EXPECT_EQ(s.w.Minus, f.erwartet) << f.why;
    }
    // The money label's tooltip reports the limit of the last loaded case, -20000.
    EXPECT_EQ(s.screen["lblGeld"].tooltip, "Man gewährt Ihnen dieses Jahr ein Limit von -20000 Talern !");
    // In internal year 1479 last year's income stands one slot beyond 80,
    // where the year-end wrote it.
    s.g.Erleichterung = 2;
    s.Spieler[0].Tit = 1;
    s.z.Jahr = 1479;
    s.h = Historie{};
    // Row 80 holds a smaller income, so reading it instead of row 81 would not give -10000.
    s.h.H_Ein[80][0] = 3300;
    s.h.H_Ein[81][0] = 33000;
    LadeSpieler(s, 0);
    EXPECT_EQ(s.w.Minus, -10000);
}
