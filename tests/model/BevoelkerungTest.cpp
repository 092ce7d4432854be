// The people: feeding, land shortage, and the year's births, deaths and
// migration with scripted draws.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/Bevoelkerung.h"
#include "support/Spieltest.h"

namespace valdor {
namespace {

// Fixture for the feeding and population tests: easement 2, 280 people and a grain need of 20 per
// head, so 5600 grain is exactly enough.
class Volk : public test::Spieltest {
protected:

    // Each test begins from these values; a test changes only the fields its case needs.
    void SetUp() override {
        s.g.Erleichterung = 2;
        s.w.Vol = 280;
        s.markt.KornBedarf = 20 * s.w.Vol;
    }
};

// With the stock exactly at the need, the hunger deaths come from one scripted draw alone. Matched
// with E = 2, the case notes read: four less E is 2 and five less E is 3.
TEST_F(Volk, ExactlyEnoughGrainStarvesOnlyByChance) {
    struct {
        double draw;
        int hunger;
        const char* why;
    } const faelle[] = {
        {0.0, 0, "nobody"},
        {0.5, 3, "three stay three"},
        {0.7, 2, "four lose E"},
        {0.9, 3, "five lose E"},
    };
    for (const auto& f : faelle) {
        // The stock is reset on each pass because the previous feeding emptied it.
        s.w.Kor = Currency(5600);
        draws({f.draw});
        Fuettern(s);
        EXPECT_EQ(s.z.Hunger_Tote, f.hunger) << f.why;
        EXPECT_EQ(s.w.Kor, Currency(0));
        EXPECT_EQ(s.z.Korn_Ueber, 0);
        EXPECT_TRUE(t.ui.meldungen.empty());
        // Exactly one draw is used per feeding at full cover.
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    }
    // Deaths by chance alone leave the hunger counter of slot 0 at zero.
    EXPECT_EQ(s.volk.HungerZaehler[0], 0);
}

// Grain above the need stays in stock: 12001 - 5600 = 6401. Half of that surplus is booked as the
// birth bonus.
TEST_F(Volk, SurplusIsHalvedIntoTheBirthBonus) {
    s.w.Kor = Currency(12001);
    draws({0.0});
    Fuettern(s);
    EXPECT_EQ(s.w.Kor, Currency(6401));
    EXPECT_EQ(s.z.Korn_Ueber, 3200);  // 3200.5 rounds to even
}

// With only three people and a small surplus, the high draw of 0.9 still kills nobody.
TEST_F(Volk, ChanceDeathsNeverExceedAFewPeople) {
    s.w.Vol = 3;
    s.markt.KornBedarf = 60;
    s.w.Kor = Currency(100);
    draws({0.9});
    Fuettern(s);
    EXPECT_EQ(s.z.Hunger_Tote, 0);
}

// Each row gives the stock (its cover of the 5600 need in the trailing note), the expected title,
// an optional third line of text, and what the message itself adds to the hunger counter.
TEST_F(Volk, ShortageMessageByCover) {
    struct {
        long long kor;
        const char* title;
        const char* dritteZeile;
        int zaehler;
    } const faelle[] = {
        {4536, "Ihr Volk hungert!", nullptr, 0},                       // 81 %
        {4480, "Ihr Volk hungert!", nullptr, 0},                       // 80 %
        {3360, "Achtung! Ihr Volk hungert!", nullptr, 0},              // 60 %
        {2240, "Achtung! Ihr Volk verhungert!", "Einige Bürger sind entsetzt!", 0},  // 40 %
        {1120, "Achtung! Ihre Bürger verhungern!", "Ihre Bürger sind zu tiefst von Ihnen enttäuscht!", 1},  // 20 %
    };
    // The messages and the counter are cleared on each pass, so each row is checked on its own.
    for (const auto& f : faelle) {
        t.ui.meldungen.clear();
        s.volk.HungerZaehler[0] = 0;
        s.w.Kor = Currency(f.kor);
        Fuettern(s);
        ASSERT_EQ(t.ui.meldungen.size(), 1u);
        EXPECT_EQ(t.ui.meldungen[0].title, f.title);
        const std::string& text = t.ui.meldungen[0].text;
        // A third line must follow "Volk verteilt !" directly. Without one, the text has no second
        // line break at all.
        if (f.dritteZeile)
            EXPECT_NE(text.find(std::string("Volk verteilt !\r\n") + f.dritteZeile), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("\r\n", text.find("\r\n") + 2), std::string::npos) << text;
        // 5600 - Kor over 46, plus one, less E: below 49 only for the mildest rows.
        const int hunger = 1 + static_cast<int>(Round((5600.0 - f.kor) / 46)) - 2;
        EXPECT_EQ(s.z.Hunger_Tote, hunger);
        // The counter grows by the message's own step plus one per whole 49 starved. At 20 % that
        // is 1 + 96 / 49 = 2.
        EXPECT_EQ(s.volk.HungerZaehler[0], f.zaehler + hunger / 49) << f.title;
    }
    // After the loop the single message left is the one from the last, 20 % row.
    EXPECT_EQ(t.ui.meldungen[0].text,
              "Sie haben viel zu wenig Korn für Ihr \r\nVolk verteilt !\r\nIhre Bürger sind zu tiefst von Ihnen enttäuscht!");
}

// 840 grain is 15 % of the need. The player index is 2, so only slot 2 of the counter may change.
TEST_F(Volk, FifteenPercentCoverEmptiesTheStock) {
    s.z.i = 2;
    s.w.Kor = Currency(840);
    Fuettern(s);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].title, "Achtung! Ihre Bürger verhungern!");
    EXPECT_EQ(s.w.Kor, Currency(0));
    EXPECT_EQ(s.z.Korn_Ueber, 0);
    EXPECT_EQ(s.z.Hunger_Tote, 102);  // 1 + Round(4760 / 46) - E
    // One for the message, two for 102 starved.
    EXPECT_EQ(s.volk.HungerZaehler[2], 3);
    EXPECT_EQ(s.volk.HungerZaehler[0], 0);
    // Deep shortage uses no random draws at all.
    EXPECT_EQ(t.zufall.drawsMade(), 0u);
}

// 2500 ha against a need of 4000: mills fall from 4 to 2, farms from 40 to 25, and the single
// market is kept. The roads drop from 50 to the value built from what remains.
TEST_F(Volk, LandShortageAt2500Hectares) {
    s.w.Bod = 2500;
    s.w.KM = 4;
    s.w.MP = 1;
    s.w.GH = 40;
    s.w.ST = 50;
    s.markt.LandBedarf = 4000;
    Landmangel(s);
    EXPECT_EQ(s.w.KM, 2);
    EXPECT_EQ(s.w.MP, 1);
    EXPECT_EQ(s.w.GH, 25);
    EXPECT_EQ(s.w.ST, 2 * 1 + 25 + 3 * 2);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].title, "Landmangel !");
    // The message lists the losses per kind, zero markets included.
    EXPECT_EQ(t.ui.meldungen[0].text,
              "Aufgrund von zu wenig Hektar Land \r\nverlieren Sie : \r\n2 Kornmühlen\r\n0 Marktplätze\r\n15 Gehöfte");
}

// Land equal to the need counts as enough: nothing is lost and no message appears.
TEST_F(Volk, EnoughLandKeepsEverything) {
    s.w.Bod = 4000;
    s.w.KM = 4;
    s.w.ST = 50;
    s.markt.LandBedarf = 4000;
    Landmangel(s);
    EXPECT_EQ(s.w.KM, 4);
    EXPECT_EQ(s.w.ST, 50);
    EXPECT_TRUE(t.ui.meldungen.empty());
}

// Inputs of one population year, in the order the brace rows give them. The test copies them field
// by field into the game.
struct Eingang {
    int E, jahr;
    Long vol;
    double kornUeber;
    Long soz;
    int zol, jt, seu;
    Long gebaeude;
    int hunger;
};
// Expected results: new, dead, immigrants and emigrants, the final people, and the six rates in
// the order hunger, births, deaths, immigration, emigration, growth.
struct Ergebnis {
    double neue;
    int tote;
    double einw, ausw;
    Long vol;
    double raten[6];
};
// The draw list differs in length per case. The check on leftover draws makes each list exactly
// what one run consumes.
struct Fall {
    const char* why;
    Eingang ein;
    std::vector<double> draws;
    Ergebnis aus;
};

// Every row keeps the balance vol + neue - tote + einw - ausw - hunger. For example 300 + 30 - 25
// + 32 - 12 - 2 = 323. The rates are percentages of the starting people cut to two places: 2
// hungry of 300 gives 0.66, and 323 of 300 gives growth 107.66.
const Fall kJahre[] = {
        {"an ordinary year",
         {2, 1405, 300, 0, 0, 15, 3, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {30, 25, 32, 12, 323, {0.66, 10.0, 8.33, 10.66, 4.0, 107.66}}},
        {"first year: births cut by 1.25 and five immigrants fewer",
         {2, 1399, 300, 0, 0, 15, 3, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {24, 25, 27, 12, 312, {0.66, 8.0, 8.33, 9.0, 4.0, 104.0}}},
        {"second year: births still cut, immigrants not",
         {2, 1401, 300, 0, 0, 15, 3, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {24, 25, 32, 12, 317, {0.66, 8.0, 8.33, 10.66, 4.0, 105.66}}},
        {"band 1421-1440",
         {2, 1421, 300, 0, 0, 15, 3, 15, 0, 2},
         {0.9, 0.1, 0.9, 0.1, 0.9, 0.1, 0.9, 0.1},
         {38, 39, 30, 10, 317, {0.66, 12.66, 13.0, 10.0, 3.33, 105.66}}},
        {"band 1441-1460",
         {2, 1460, 300, 0, 0, 15, 3, 15, 0, 2},
         {0.9, 0.1, 0.9, 0.1, 0.9, 0.1, 0.9, 0.1},
         {36, 41, 30, 10, 313, {0.66, 12.0, 13.66, 10.0, 3.33, 104.33}}},
        {"band 1461-1480, high taxes",
         {2, 1470, 300, 0, 0, 15, 4, 40, 0, 2},
         {0.9, 0.1, 0.9, 0.1, 0.9, 0.1, 0.9, 0.1},
         {34, 43, 30, 25, 294, {0.66, 11.33, 14.33, 10.0, 8.33, 98.0}}},
        {"band from 1481",
         {2, 1490, 300, 0, 0, 15, 3, 15, 0, 2},
         {0.9, 0.1, 0.9, 0.1, 0.9, 0.1, 0.9, 0.1},
         {32, 46, 30, 10, 304, {0.66, 10.66, 15.33, 10.0, 3.33, 101.33}}},
        {"a large grain surplus raises births and lowers deaths",
         {2, 1405, 300, 200000, 0, 15, 3, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {115, 18, 32, 12, 415, {0.66, 38.33, 6.0, 10.66, 4.0, 138.33}}},
        {"social spending of 6000",
         {2, 1405, 300, 0, 6000, 15, 3, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {30, 24, 36, 8, 332, {0.66, 10.0, 8.0, 12.0, 2.66, 110.66}}},
        {"social spending of 5000",
         {2, 1405, 300, 0, 5000, 15, 3, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {30, 25, 35, 9, 329, {0.66, 10.0, 8.33, 11.66, 3.0, 109.66}}},
        {"buildings bought draw immigrants",
         {2, 1405, 300, 0, 0, 15, 3, 15, 7, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {30, 25, 39, 12, 330, {0.66, 10.0, 8.33, 13.0, 4.0, 110.0}}},
        {"harshest justice drives people out",
         {2, 1405, 300, 0, 0, 15, 5, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {30, 25, 31, 29, 305, {0.66, 10.0, 8.33, 10.33, 9.66, 101.66}}},
        {"births capped at 999 less a draw",
         {2, 1500, 30000, 0, 0, 15, 3, 15, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.25, 0.5, 0.5, 0.5, 0.5},
         {952, 2534, 32, 1850, 26598, {0.0, 3.17, 8.44, 0.1, 6.16, 88.66}}},
        {"births capped at half the people",
         {2, 1405, 10, 2000000, 0, 15, 3, 15, 0, 0},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.3},
         {6, 1, 32, 12, 35, {0.0, 60.0, 10.0, 320.0, 120.0, 350.0}}},
        {"negative emigration replaced by a draw",
         {4, 1405, 300, 0, 0, 15, 1, 0, 0, 0},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.9, 0.0, 0.7},
         {30, 26, 48, 18, 334, {0.0, 10.0, 8.66, 16.0, 6.0, 111.33}}},
        {"negative immigration replaced by a draw",
         {0, 1399, 300, 0, 0, 1000, 5, 100, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.9, 0.0, 0.5, 0.5, 0.2},
         {24, 24, 11, 64, 245, {0.66, 8.0, 8.0, 3.66, 21.33, 81.66}}},
        {"more leaving than living: both migrations drawn anew",
         {2, 1405, 100, 0, 0, 15, 3, 2000, 0, 2},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.6, 0.2},
         {11, 10, 6, 4, 101, {2.0, 11.0, 10.0, 6.0, 4.0, 101.0}}},
        {"more dying than living: deaths become births",
         {4, 1450, 2, 0, 0, 100, 5, 80, 0, 1},
         {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
         {11, 8, 10, 5, 9, {50.0, 550.0, 400.0, 500.0, 250.0, 450.0}}},
};

// Doubles are compared with exact equality, so each cut rate must produce the very double its
// literal denotes.
TEST_F(Volk, BirthsDeathsAndMigration) {
    for (const Fall& f : kJahre) {
        // The case's note is attached to any failure inside this pass.
        SCOPED_TRACE(f.why);
        const Eingang& e = f.ein;
        s.g.Erleichterung = static_cast<Integer>(e.E);
        s.z.Jahr = static_cast<Integer>(e.jahr);
        s.w.Vol = e.vol;
        s.z.Korn_Ueber = e.kornUeber;
        s.z.Soz = e.soz;
        s.w.Zol = static_cast<Integer>(e.zol);
        s.w.JT = static_cast<Integer>(e.jt);
        s.w.Seu = static_cast<Integer>(e.seu);
        s.z.Gebaude_Neu = e.gebaeude;
        s.z.Hunger_Tote = static_cast<Integer>(e.hunger);
        draws(f.draws);
        Bevoelkerung(s);
        // A draw left over, or one taken beyond the script, means the run took another path than
        // the case describes.
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
        EXPECT_EQ(s.z.Neue, f.aus.neue);
        EXPECT_EQ(s.z.Tote, f.aus.tote);
        EXPECT_EQ(s.z.Einw, f.aus.einw);
        EXPECT_EQ(s.z.Ausw, f.aus.ausw);
        EXPECT_EQ(s.w.Vol, f.aus.vol);
        const Volkswerte& v = s.volk;
        const double raten[6] = {v.Hungerrate, v.Geburtenrate, v.Sterberate, v.Einwanderungsrate,
                                 v.Auswanderungsrate, v.Wachstum};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(raten[k], f.aus.raten[k]) << "rate " << k;
    }
}

// With no people or an epidemic value of -1, every rate and the immigration must stay finite. At
// least one inhabitant must remain.
TEST_F(Volk, RatesStayNumbersForAnEmptyLandOrANegativeEpidemic) {
    struct Fall {
        const char* why;
        Long vol;
        int seu;
    };
    // This local Fall hides the table type of the same name for the rest of this test.
    const Fall faelle[] = {{"no people", 0, 15}, {"epidemic at -1", 280, -1}, {"both", 0, -1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.why);
        s.w.Vol = f.vol;
        s.w.Seu = static_cast<Integer>(f.seu);
        s.w.JT = 3;
        Bevoelkerung(s);
        const Volkswerte& v = s.volk;
        for (double r : {v.Hungerrate, v.Geburtenrate, v.Sterberate, v.Einwanderungsrate, v.Auswanderungsrate,
                         v.Wachstum})
            EXPECT_TRUE(std::isfinite(r)) << r;
        EXPECT_TRUE(std::isfinite(s.z.Einw));
        // The population never ends below one.
        EXPECT_GE(s.w.Vol, 1);
    }
}

}  // namespace
}  // namespace valdor
