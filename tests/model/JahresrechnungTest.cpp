// The market figures of a year: every branch of weather, prices, interest,
// credit limit, harvest and rot with scripted draws and exact results.

#include <gtest/gtest.h>

#include <vector>

#include "model/Jahresrechnung.h"
#include "model/Spielerwechsel.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

// Inputs of one case, filled in declaration order from each row of kFaelle. setze copies them into
// the game: E into g, jahr into z, the rest into the working copy w.
struct Eingang {
    int E, jahr, tit;
    long long gel, kre, kor;
    double bod, gh, st, mp, km;
    Long vol;
    double al1;
};

// Expected figures after one JahrRechnen. In every row, gel is the input money plus zinsen and kor
// is the input grain plus ernte minus faul. In the debt row: -5000 + -800 = -5800.
struct Ergebnis {
    int wetter, kornpreis, landpreis;
    Long zinsen;
    long long gel;
    double kreditLimit, landBedarf;
    Long ernte, faul;
    long long kor;
};

// One scripted case. why labels the SCOPED_TRACE. The draws are consumed in order and must be used
// up exactly. Most rows need nine, the easy-level weather redraw needs ten, and the rows without
// an age draw need eight.
struct Fall {
    const char* why;
    Eingang ein;
    std::vector<double> draws;
    Ergebnis aus;
};

// Defaults of every case: E 2, first year, title 1, 14000 Taler, no credit,
// 12000 grain, 9500 ha, 20 farmsteads with 20 roads, 280 people, 230 shares.
const Fall kFaelle[] = {
        {"weather 1, first year, money below 16000, land band from 150",
         {2, 1399, 1, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {1, 161, 24, 452, 14452, 2374, 2000, 2610, 2058, 12552}},
        {"weather 2",
         {2, 1399, 1, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.2, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {2, 136, 22, 452, 14452, 2374, 2000, 2915, 2078, 12837}},
        {"weather 3, lowest land band",
         {2, 1399, 1, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 136, 22, 452, 14452, 2374, 2000, 3220, 2224, 12996}},
        {"weather 4",
         {2, 1399, 1, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.6, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {4, 136, 22, 452, 14452, 2374, 2000, 3525, 2244, 13281}},
        {"weather 5",
         {2, 1399, 1, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.99, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {5, 111, 21, 452, 14452, 2374, 2000, 3831, 2389, 13442}},
        {"easy level overshoots 5: second draw 0.5 rounds half to even to weather 2",
         {4, 1399, 1, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.9, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {2, 130, 21, 452, 14452, 2690, 2000, 3122, 2089, 13033}},
        {"money 16000 to below 40000",
         {2, 1399, 1, 20000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.3, 0.5, 0.1, 0.9, 0.2, 0.7, 0.3, 0.6},
         {3, 141, 22, 645, 20645, 2374, 2000, 3191, 2222, 12969}},
        {"money 40000 to below 99000, land band from 250",
         {2, 1399, 1, 50000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.0, 0.8, 0.5, 0.1, 0.9, 0.2, 0.7, 0.3, 0.6},
         {1, 266, 27, 1613, 51613, 2374, 2000, 2610, 2058, 12552}},
        {"money 99000 and more, land band from 350 late in the game",
         {2, 1479, 1, 120000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.0, 0.95, 0.5, 0.1, 0.9, 0.2, 0.7, 0.6},
         {1, 355, 46, 3871, 123871, 2374, 2000, 0, 1884, 10116}},
        {"land band from 150",
         {2, 1399, 1, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.7, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 156, 23, 452, 14452, 2374, 2000, 3220, 2224, 12996}},
        {"debts and negative money pay a tenth",
         {2, 1399, 1, -5000, 3000, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 136, 22, -800, -5800, 2374, 2000, 3220, 2224, 12996}},
        {"title 2 uses the second credit formula and band 1-2",
         {2, 1399, 2, 14000, 0, 12000, 9500, 20, 20, 1, 1, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 139, 23, 438, 14438, 3147, 2000, 3222, 2224, 12998}},
        {"title 3-4 harvest",
         {2, 1399, 3, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.99, 0.99, 0.5, 0.5, 0.5, 0.5},
         {3, 142, 24, 424, 14424, 2759, 2000, 3045, 2212, 12833}},
        {"title 5-6 harvest",
         {2, 1399, 5, 14000, 0, 12000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 148, 26, 400, 14400, 3165, 2000, 2613, 2183, 12430}},
        {"title 7-8 harvest",
         {2, 1399, 8, 14000, 0, 12000, 9500, 60, 60, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 157, 29, 368, 14368, 4418, 6000, 3893, 2269, 13624}},
        {"title 9-10 harvest",
         {2, 1399, 9, 14000, 0, 12000, 9500, 60, 60, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 160, 30, 359, 14359, 4824, 6000, 3371, 2234, 13137}},
        {"too few roads",
         {2, 1399, 1, 14000, 0, 12000, 9500, 20, 5, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 136, 22, 452, 14452, 2374, 2000, 2511, 2176, 12335}},
        {"realm aged 25 to 49",
         {2, 1429, 1, 14000, 0, 12000, 9500, 20, 20, 0, 2, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 146, 28, 452, 14452, 3468, 2000, 2099, 2149, 11950}},
        {"realm aged 50 and more: no age draw",
         {2, 1449, 1, 14000, 0, 12000, 9500, 500, 500, 2, 3, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 153, 33, 452, 14452, 16421, 50000, 19384, 3301, 28083}},
        {"no farmsteads, no harvest whatever the mills add",
         {2, 1399, 1, 14000, 0, 12000, 9500, 0, 20, 0, 3, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 136, 22, 452, 14452, 3521, 3000, 0, 2009, 9991}},
        {"stock above seven years' need rots fastest",
         {2, 1399, 1, 14000, 0, 50000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 136, 22, 452, 14452, 2374, 2000, 3220, 13944, 39276}},
        {"stock of six years",
         {2, 1399, 1, 14000, 0, 36000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 136, 22, 452, 14452, 2374, 2000, 3220, 8333, 30887}},
        {"stock of four years",
         {2, 1399, 1, 14000, 0, 25000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {3, 136, 22, 452, 14452, 2374, 2000, 3220, 4755, 23465}},
        {"stock below one and a half years",
         {2, 1399, 1, 14000, 0, 5000, 9500, 20, 20, 0, 0, 280, 230},
         {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.99},
         {3, 136, 22, 452, 14452, 2374, 2000, 3220, 1026, 7194}},
};

// Fixture shared by all cases in a loop, so anything setze does not overwrite carries over from
// the previous case.
class JahrRechnenTest : public ::testing::Test {
protected:
    test::TestSpiel t;
    // Declared after t, so it binds to an already constructed TestSpiel.
    Spiel& s = t.s;

    // Writes every Eingang field on each call, so each loop iteration starts these inputs from its
    // own row rather than from the previous case.
    void setze(const Eingang& e) {
        s.g.Erleichterung = static_cast<Integer>(e.E);
        s.z.Jahr = static_cast<Integer>(e.jahr);
        Arbeitskopie& w = s.w;
        w.Tit = static_cast<Integer>(e.tit);
        w.Gel = Currency(e.gel);
        w.Kre = Currency(e.kre);
        w.Kor = Currency(e.kor);
        w.Bod = e.bod;
        w.GH = e.gh;
        w.ST = e.st;
        w.MP = e.mp;
        w.KM = e.km;
        w.Vol = e.vol;
        w.AL1 = e.al1;
    }
};

TEST_F(JahrRechnenTest, EveryBranchGivesTheExactFigures) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.why);
        setze(f.ein);
        // Scripts the random source; JahrRechnen takes these values in order instead of real
        // draws.
        t.draws(f.draws);
        JahrRechnen(s);
        // Exactly the listed draws: one too many would have thrown.
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
        // The computed year figures land in s.markt, while money and grain are changed in the
        // working copy itself.
        const Marktwerte& m = s.markt;
        EXPECT_EQ(m.Wetter, f.aus.wetter);
        EXPECT_EQ(m.WetterText, WetterText(f.aus.wetter));
        EXPECT_EQ(m.Kornpreis, f.aus.kornpreis);
        EXPECT_EQ(m.Landpreis, f.aus.landpreis);
        EXPECT_EQ(m.Zinsen, f.aus.zinsen);
        // Interest is booked straight into the money, e.g. 14000 + 452 = 14452 in the first row.
        EXPECT_EQ(s.w.Gel, Currency(f.aus.gel));
        EXPECT_EQ(m.KreditLimit, f.aus.kreditLimit);
        EXPECT_EQ(m.LandBedarf, f.aus.landBedarf);
        EXPECT_EQ(m.Ernte, f.aus.ernte);
        EXPECT_EQ(m.Faul, f.aus.faul);
        // Harvest is added and rot removed from the stock, e.g. 12000 + 2610 - 2058 = 12552 in the
        // first row.
        EXPECT_EQ(s.w.Kor, Currency(f.aus.kor));
        // Grain need is 20 per head, so 280 people need 5600.
        EXPECT_EQ(m.KornBedarf, 20 * f.ein.vol);
    }
}

// Checks only the band limits, not exact prices, over every weather and both ends of the second
// draw.
TEST_F(JahrRechnenTest, FirstYearGrainPriceStaysInItsBand) {
    // 14000 Taler in the first year: base 71, so before the correction the
    // price lies in 89 .. 89 + 50k - 1, and the correction adds -6 + 3 Tit.
    setze(kFaelle[0].ein);
    // First draws that give weathers 2, 3, 4 and 5 in the table rows.
    for (double r : {0.2, 0.4, 0.6, 0.99}) {
        // The lowest and nearly highest second draw, so both ends of the band are reached.
        for (double rw : {0.0, 0.999999}) {
            t.draws({r, rw, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
            // Reset each pass, because JahrRechnen adds the interest to Gel and the base price
            // depends on the money.
            s.w.Gel = Currency(14000);
            JahrRechnen(s);
            // Band width factor: 150 wide for weather 1, 50 for weather 5, 100 otherwise.
            const int k = s.markt.Wetter == 1 ? 3 : s.markt.Wetter == 5 ? 1 : 2;
            // Undoes the correction of -6 + 3 × title for title 1. For the weather-2 row, 136
            // becomes 133, inside 89..188.
            const int roh = s.markt.Kornpreis + 6 - 3;
            EXPECT_GE(roh, 71 + 18);
            EXPECT_LE(roh, 71 + 18 + 50 * k - 1);
        }
    }
}

// Only the year is set before KaufRestSetzen. The table bears out 2000 more of each allowance per
// full decade after 1399: 1408 gives nothing extra, 1409 gives one step. Grain is capped at 50000
// and land at 20000.
TEST_F(JahrRechnenTest, AllowancesGrowByDecade) {
    struct {
        int jahr;
        Long korn, land;
    } const faelle[] = {
        {1399, 30000, 10000}, {1408, 30000, 10000}, {1409, 32000, 12000}, {1420, 34000, 14000},
        {1449, 40000, 20000}, {1498, 48000, 20000}, {1499, 50000, 20000}, {1700, 50000, 20000},
    };
    for (const auto& f : faelle) {
        s.z.Jahr = static_cast<Integer>(f.jahr);
        KaufRestSetzen(s);
        EXPECT_EQ(s.markt.KornKaufRest, f.korn) << f.jahr;
        EXPECT_EQ(s.markt.LandKaufRest, f.land) << f.jahr;
    }
}

// Loads slot 1 while the turn counter z.i still names slot 0.
TEST_F(JahrRechnenTest, DebtLimitReadsTheIncomeOfTheLoadedSlot) {
    // The rival's year loads its own slot; the limit must come from that
    // slot's income, whoever's turn the counter names.
    s.z.Jahr = 1410;
    s.z.i = 0;
    s.g.Erleichterung = 2;
    // JahrSlot turns the year into the history row holding the income LadeSpieler reads.
    const auto slot = static_cast<std::size_t>(JahrSlot(1410));
    // A smaller income for slot 0, so reading the counter's slot would give a limit other than
    // -10000.
    s.h.H_Ein[slot][0] = 3300;
    s.h.H_Ein[slot][1] = 33000;
    LadeSpieler(s, 1);
    EXPECT_EQ(s.w.Minus, -10000);
}

}  // namespace
}  // namespace valdor
