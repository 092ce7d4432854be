// Page 2, the state's purchases: limits fixed when the page opens, prices of
// roads and gendarmes by the year, refusals, what every button changes, and
// the remarks on the rows.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "actions/Gebaeude.h"
#include "support/Spieltest.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

// Drives page 2 of frmValdor, where the state buys and sells mills, markets, farms, roads and
// gendarmes, through the shared game s and fake UI t from test::Spieltest. SetUp fixes a start
// state. Each test, or each table row after calling SetUp() again, changes that state and then
// calls SeiteZweiOeffnen, which fixes the limits and prices in s.bau, trims surplus roads and
// gendarmes and clears the turn counts. Buttons are pressed by name with ok or klick, and hovers
// go through Schweben. The order matters: state changed after the page opens is judged against
// limits fixed before it.
class Gebaeude : public test::Spieltest {
protected:

    // 5000 hectares allow 5 mills, 5 markets and 50 farms; 1250 people 50
    // gendarmes; the buildings allow 3 + 2 + 10 = 15 roads.
    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 2;
        s.z.Jahr = 1399;
        s.w.Bod = 5000;
        s.w.Vol = 1250;
        // Money starts at 100000 with Minus at 0, so no overdraft is allowed unless a test lowers
        // Minus.
        s.w.Gel = Currency(100000);
        s.w.Minus = 0;
        s.w.KM = 1;
        s.w.MP = 1;
        s.w.GH = 10;
        s.w.ST = 5;
        s.w.PZ = 10;
        // AWert1 starts at 100, so PurchasesAndSales can read each button's effect as an offset,
        // e.g. 100.3 after one mill.
        s.w.AWert1 = 100;
    }
};

// The rows pin the rounding edges: 998 ha allow no mill and 9 farms, while 999 ha allow 1 mill and
// 10 farms. 1262 people allow 50 gendarmes and 1263 allow 51. Markets always share the mill limit.
TEST_F(Gebaeude, LimitsFollowLandAndPeople) {
    struct Fall {
        double bod;
        Long vol;
        double muehlen, gehoefte;
        Integer polizei;
    } const faelle[] = {
        {1999, 1250, 2, 20, 50},
        {998, 1262, 0, 9, 50},
        {999, 1263, 1, 10, 51},
        {5000, 0, 5, 50, 0},
        // More people than the limit field counts: the limit stays at its top.
        {5000, 2000000, 5, 50, 32767},
    };
    for (const Fall& f : faelle) {
        s.w.Bod = f.bod;
        s.w.Vol = f.vol;
        // Reopening the page is what recomputes the limits and rewrites the Max labels; changing
        // Bod or Vol alone would leave the old values.
        SeiteZweiOeffnen(s);
        EXPECT_EQ(s.bau.MaxMuehlen, f.muehlen) << f.bod;
        EXPECT_EQ(s.bau.MaxMaerkte, f.muehlen) << f.bod;
        EXPECT_EQ(s.bau.MaxGehoefte, f.gehoefte) << f.bod;
        EXPECT_EQ(s.bau.MaxPolizei, f.polizei) << f.vol;
        EXPECT_EQ(text("lblMaxKM2"), "Max. : " + NumText(f.muehlen));
        EXPECT_EQ(text("lblMaxGH2"), "Max. : " + NumText(f.gehoefte));
        EXPECT_EQ(text("lblMaxBullen2"), "Max. : " + std::to_string(f.polizei));
    }
}

// Prices hold from 1399 through 1400, rise by 5 at 1410 and hold through 1425, then rise 10 more
// at 1430. Tearing down a road costs 40 less than building one, e.g. 50 - 40 = 10 Taler in 1399,
// while dismissing a gendarme costs his full price.
TEST_F(Gebaeude, RoadAndGendarmePricesRiseEveryTenYears) {
    struct Fall {
        Integer jahr;
        Integer strasse, polizei;
    } const faelle[] = {
        {1399, 50, 20}, {1400, 50, 20}, {1410, 55, 25}, {1425, 55, 25}, {1430, 65, 35}, {1431, 65, 35},
    };
    for (const Fall& f : faelle) {
        s.z.Jahr = f.jahr;
        SeiteZweiOeffnen(s);
        EXPECT_EQ(s.bau.Strassenpreis, f.strasse) << f.jahr;
        EXPECT_EQ(s.bau.Polizeipreis, f.polizei) << f.jahr;
        EXPECT_EQ(text("lblPreisStr2"), " " + std::to_string(f.strasse) + " Taler");
        EXPECT_EQ(text("lblPreisBullen2"), " " + std::to_string(f.polizei) + " Taler");
        EXPECT_EQ(s.screen["Command72"].tooltip, "abreissen (" + std::to_string(f.strasse - 40) + " Taler)");
        EXPECT_EQ(s.screen["Command92"].tooltip, "entlassen (" + std::to_string(f.polizei) + " Taler)");
    }
}

// With room for 15 roads and 50 gendarmes, opening the page drops 20 roads to 15 and 60 gendarmes
// to 50. It pays nothing back and shows no message.
TEST_F(Gebaeude, OpeningCutsSurplusRoadsAndGendarmesWithoutRefund) {
    s.w.ST = 20;
    s.w.PZ = 60;
    SeiteZweiOeffnen(s);
    EXPECT_EQ(s.z.maxStr, 15);
    EXPECT_EQ(s.w.ST, 15);
    EXPECT_EQ(s.w.PZ, 50);
    EXPECT_EQ(s.w.Gel, Currency(100000));
    EXPECT_TRUE(t.ui.meldungen.empty());
}

// Both counts restart whenever the page opens, so the tenth-farm rule counts only purchases made
// since then.
TEST_F(Gebaeude, OpeningClearsTheTurnCounts) {
    s.bau.GehoefteGekauft = 7;
    s.z.Gebaude_Neu = 3;
    SeiteZweiOeffnen(s);
    EXPECT_EQ(s.bau.GehoefteGekauft, 0);
    EXPECT_EQ(s.z.Gebaude_Neu, 0);
}

// Mills and markets have no leading blank, and the gendarme row switches between "Gendarm" and
// "Gendarmen". Hiring one at the 1399 price of 20 turns 100000 into 99980. The "-20%" tooltip
// matches the 2000 Taler mill selling for 1600.
TEST_F(Gebaeude, RowsAndMoneyPanel) {
    s.w.PZ = 1;
    SeiteZweiOeffnen(s);
    EXPECT_EQ(text("txtKM2"), "1 Kornmühlen ");
    EXPECT_EQ(text("txtMP2"), "1 Marktplätze ");
    EXPECT_EQ(text("txtGH2"), " 10 Gehöfte ");
    EXPECT_EQ(text("txtStr2"), " 5 Strassen ");
    EXPECT_EQ(text("txtBullen2"), " 1 Gendarm ");
    EXPECT_EQ(text("lblMaxStr2"), "Max. : 15");
    EXPECT_EQ(text("lblPreisKM2"), " 2000 Taler");
    EXPECT_EQ(text("lblPreisMP2"), " 1000 Taler");
    EXPECT_EQ(text("lblPreisGH2"), " 100 Taler");
    EXPECT_EQ(text("lblGeld"), "Sie besitzen noch \r\n100000 Taler");
    EXPECT_EQ(s.screen["Command12"].tooltip, "verkaufen (-20%)");
    EXPECT_EQ(s.screen["Command112"].tooltip, "kaufen");
    EXPECT_EQ(s.screen["Command142"].tooltip, "bauen");
    EXPECT_EQ(s.screen["Command152"].tooltip, "einstellen");
    ok("Command102");
    EXPECT_EQ(text("txtBullen2"), " 2 Gendarmen ");
    EXPECT_EQ(text("lblGeld"), "Sie besitzen noch \r\n99980 Taler");
}

// Each row is hovered only after hovering the bare window, which takes down the previous remark;
// without that step the first remark would stay (see the next test). A row with a remark keeps an
// empty tooltip.
TEST_F(Gebaeude, RemarksOnTheRows) {
    const std::pair<const char*, const char*> zeilen[] = {
        {"txtKM2", "...sichern Ihre Einnahmen"},
        {"txtMP2", "...sichern Ihre Einnahmen"},
        {"txtGH2", "...sichern die Nahrung (Korn) für Ihr Volk"},
        {"txtStr2", "...sind notwendig, um alle Gebäude in Ihrem Land zu erreichen"},
        {"txtBullen2", "...sorgen für Ordnung in Ihrem Volk und halten Unruhen in Grenzen"},
    };
    SeiteZweiOeffnen(s);
    for (const auto& [zelle, text] : zeilen) {
        Schweben(s, "frmValdor");
        ASSERT_EQ(Schweben(s, zelle), Steuerung::Ergebnis::Ok);
        EXPECT_EQ(s.screen["lblHilfe"].text, text) << zelle;
        EXPECT_TRUE(s.screen["lblHilfe"].sichtbar) << zelle;
        EXPECT_EQ(s.hilfe.HilfeBei, zelle);
        EXPECT_TRUE(s.screen[zelle].tooltip.empty()) << zelle;
    }
}

// Once a remark shows, hovering another row keeps it. Only bare ground, including the remark label
// itself, hides it and clears ErklaerungAn, and then the next row hovered takes over.
TEST_F(Gebaeude, TheFirstRemarkStaysUntilTheBareWindow) {
    SeiteZweiOeffnen(s);
    Schweben(s, "txtKM2");
    Schweben(s, "txtBullen2");
    EXPECT_EQ(s.screen["lblHilfe"].text, "...sichern Ihre Einnahmen");
    EXPECT_EQ(s.hilfe.HilfeBei, "txtKM2");
    // The remark itself is bare ground.
    Schweben(s, "lblHilfe");
    EXPECT_FALSE(s.screen["lblHilfe"].sichtbar);
    EXPECT_FALSE(s.hilfe.ErklaerungAn);
    Schweben(s, "txtBullen2");
    EXPECT_EQ(s.hilfe.HilfeBei, "txtBullen2");
    EXPECT_TRUE(s.screen["lblHilfe"].sichtbar);
}

// The limits stay as opened from the fixture: 5 mills, 5 markets, 50 farms, 15 roads and 50
// gendarmes. The prices are 2000, 1000, 100, 50 and 20, so 1999 Taler fail one mill and 4999 fail
// five markets. Every refusal must show exactly one SORRY! message and change nothing.
TEST_F(Gebaeude, RefusalsChangeNothing) {
    struct Fall {
        const char* knopf;
        std::function<void(Spiel&)> lage;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Command22", [](Spiel& s) { s.w.Gel = Currency(1999); }, "Sie besitzen nicht genug Taler!"},
        {"Command122", [](Spiel& s) { s.w.Gel = Currency(4999); }, "Sie besitzen nicht genug Taler!"},
        {"Command82", [](Spiel& s) { s.w.Gel = Currency(49); }, "Sie besitzen nicht genug Taler!"},
        {"Command152", [](Spiel& s) { s.w.Gel = Currency(99); }, "Sie besitzen nicht genug Taler!"},
        // Money is checked before the limit.
        {"Command22", [](Spiel& s) { s.w.KM = 5; s.w.Gel = Currency(10); }, "Sie besitzen nicht genug Taler!"},
        {"Command22", [](Spiel& s) { s.w.KM = 5; }, "Sie besitzen nicht genug Hektar Land!"},
        // Four more would fit, but not five.
        {"Command112", [](Spiel& s) { s.w.KM = 1; }, "Sie besitzen nicht genug Hektar Land!"},
        {"Command42", [](Spiel& s) { s.w.MP = 5; }, "Sie besitzen nicht genug Hektar Land!"},
        {"Command122", [](Spiel& s) { s.w.MP = 1; }, "Sie besitzen nicht genug Hektar Land!"},
        {"Command62", [](Spiel& s) { s.w.GH = 50; }, "Sie besitzen nicht genug Hektar Land!"},
        {"Command132", [](Spiel& s) { s.w.GH = 46; }, "Sie besitzen nicht genug Hektar Land!"},
        {"Command82", [](Spiel& s) { s.w.ST = 15; }, "Sie können nicht mehr\r\nStrassen in Ihr Land bauen!"},
        {"Command142", [](Spiel& s) { s.w.ST = 11; },
         "Sie können nicht mehr als \r\n15 Strassen in Ihr Land bauen!"},
        {"Command102", [](Spiel& s) { s.w.PZ = 50; },
         "Sie können nicht mehr\r\nPolizisten für Ihr Volk einstellen!"},
        {"Command152", [](Spiel& s) { s.w.PZ = 46; },
         "Sie können nicht mehr als \r\n50 Polizisten für Ihr Volk einstellen!"},
    };
    for (const Fall& f : faelle) {
        // The fixture runs SetUp only once per test, and earlier rows have changed s, so each row
        // resets it here.
        SetUp();
        SeiteZweiOeffnen(s);
        // Applied after opening, so the change cannot move the limits fixed above.
        f.lage(s);
        // A copy of the working state, taken before the button, against which every field is
        // compared.
        const Arbeitskopie vorher = s.w;
        t.ui.meldungen.clear();
        ok(f.knopf);
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.knopf;
        EXPECT_EQ(t.ui.meldungen[0].text, f.meldung) << f.knopf;
        EXPECT_EQ(t.ui.meldungen[0].title, "SORRY!") << f.knopf;
        EXPECT_EQ(s.w.Gel, vorher.Gel) << f.knopf;
        EXPECT_EQ(s.w.KM, vorher.KM) << f.knopf;
        EXPECT_EQ(s.w.MP, vorher.MP) << f.knopf;
        EXPECT_EQ(s.w.GH, vorher.GH) << f.knopf;
        EXPECT_EQ(s.w.ST, vorher.ST) << f.knopf;
        EXPECT_EQ(s.w.PZ, vorher.PZ) << f.knopf;
        EXPECT_EQ(s.w.AWert1, vorher.AWert1) << f.knopf;
        EXPECT_EQ(s.z.Gebaude_Neu, 0) << f.knopf;
    }
}

TEST_F(Gebaeude, PurchasesAndSales) {
    // From 1 mill, 1 market, 10 farms, 5 roads and 10 gendarmes on 6000
    // hectares (6 mills or markets allowed).
    struct Fall {
        const char* knopf;
        double km, mp, gh, st;
        Long pz;
        // Change from 100000 Taler. Tearing down a road and dismissing a gendarme also cost money,
        // so they are negative too.
        int gel;
        // AWert1 afterwards: a mill adds 0.3, a market 0.2 and a farm 0.02, while roads and
        // gendarmes add nothing. A sale takes back 0.27, 0.18 or 0.01.
        double awert;
        // Gebaude_Neu afterwards: one per mill or market bought, and none for fewer than ten
        // farms.
        Long neu;
    } const faelle[] = {
        {"Command22", 2, 1, 10, 5, 10, -2000, 100.3, 1},
        {"Command112", 6, 1, 10, 5, 10, -10000, 101.5, 5},
        {"Command42", 1, 2, 10, 5, 10, -1000, 100.2, 1},
        {"Command122", 1, 6, 10, 5, 10, -5000, 101, 5},
        {"Command62", 1, 1, 11, 5, 10, -100, 100.02, 0},
        {"Command132", 1, 1, 15, 5, 10, -500, 100.1, 0},
        {"Command82", 1, 1, 10, 6, 10, -50, 100, 0},
        {"Command142", 1, 1, 10, 10, 10, -250, 100, 0},
        {"Command102", 1, 1, 10, 5, 11, -20, 100, 0},
        {"Command152", 1, 1, 10, 5, 15, -100, 100, 0},
        {"Command12", 0, 1, 10, 5, 10, 1600, 99.73, 0},
        {"Command32", 1, 0, 10, 5, 10, 800, 99.82, 0},
        {"Command52", 1, 1, 9, 5, 10, 80, 99.99, 0},
        {"Command72", 1, 1, 10, 4, 10, -10, 100, 0},
        {"Command92", 1, 1, 10, 5, 9, -20, 100, 0},
    };
    for (const Fall& f : faelle) {
        SetUp();
        // 6000 ha allow 6 mills or markets, so five more fit beside the one already built; at 5000
        // ha the five-piece buttons are refused.
        s.w.Bod = 6000;
        SeiteZweiOeffnen(s);
        t.ui.meldungen.clear();
        ok(f.knopf);
        EXPECT_TRUE(t.ui.meldungen.empty()) << f.knopf;
        EXPECT_EQ(s.w.KM, f.km) << f.knopf;
        EXPECT_EQ(s.w.MP, f.mp) << f.knopf;
        EXPECT_EQ(s.w.GH, f.gh) << f.knopf;
        EXPECT_EQ(s.w.ST, f.st) << f.knopf;
        EXPECT_EQ(s.w.PZ, f.pz) << f.knopf;
        EXPECT_EQ(s.w.Gel, Currency(100000 + f.gel)) << f.knopf;
        // AWert1 is a sum of fractions such as 100 + 0.02, so it is compared with a floating-point
        // tolerance.
        EXPECT_DOUBLE_EQ(s.w.AWert1, f.awert) << f.knopf;
        EXPECT_EQ(s.z.Gebaude_Neu, f.neu) << f.knopf;
    }
}

// Minus is the lowest balance a purchase may reach. 600 - 2000 = -1400 stays above -1500, and
// -1450 - 50 = -1500 lands exactly on it. A further road would reach -1550, so it is refused and
// ST stays at 6.
TEST_F(Gebaeude, PurchasesMayUseTheOverdraft) {
    s.w.Minus = -1500;
    s.w.Gel = Currency(600);
    SeiteZweiOeffnen(s);
    ok("Command22");
    EXPECT_EQ(s.w.KM, 2);
    EXPECT_EQ(s.w.Gel, Currency(-1400));
    // Exactly down to the limit is allowed, one Taler more is not.
    s.w.Gel = Currency(-1450);
    ok("Command82");
    EXPECT_EQ(s.w.Gel, Currency(-1500));
    ok("Command82");
    EXPECT_EQ(s.w.ST, 6);
    // titel() gives the title of every message shown; exactly one refusal is expected.
    EXPECT_EQ(t.ui.titel(), std::vector<std::string>{"SORRY!"});
}

// A purchase adds to Gebaude_Neu only when it leaves GehoefteGekauft exactly on a multiple of ten.
// 5 + 5 lands on 10 and adds 1, while 1 + 5 = 6 adds nothing. Four batches of five hit 10 and 20,
// adding 2. 1 + 5 + 5 jumps from 6 to 11, adding nothing.
TEST_F(Gebaeude, EveryTenthFarmOfTheTurnDrawsSettlers) {
    struct Fall {
        std::vector<const char*> knoepfe;
        double gekauft;
        Long neu;
    } const faelle[] = {
        {{"Command132", "Command132"}, 10, 1},
        {{"Command62", "Command132"}, 6, 0},
        {{"Command132", "Command132", "Command132", "Command132"}, 20, 2},
        // Passing ten without landing on it counts nothing.
        {{"Command62", "Command132", "Command132"}, 11, 0},
    };
    for (const Fall& f : faelle) {
        SetUp();
        SeiteZweiOeffnen(s);
        for (const char* k : f.knoepfe) ok(k);
        EXPECT_EQ(s.bau.GehoefteGekauft, f.gekauft);
        EXPECT_EQ(s.z.Gebaude_Neu, f.neu) << f.gekauft;
    }
    // Selling does not count back.
    SetUp();
    SeiteZweiOeffnen(s);
    ok("Command132");
    ok("Command52");
    ok("Command132");
    EXPECT_EQ(s.bau.GehoefteGekauft, 10);
    EXPECT_EQ(s.z.Gebaude_Neu, 1);
}

// At zero each of the five sale buttons does nothing at all: no money moves, AWert1 stays put, and
// no message appears. This includes tearing down a road, which otherwise costs money.
TEST_F(Gebaeude, SellingBelowZeroOnlyRedraws) {
    s.w.KM = 0;
    s.w.MP = 0;
    s.w.GH = 0;
    s.w.ST = 0;
    s.w.PZ = 0;
    SeiteZweiOeffnen(s);
    for (const char* k : {"Command12", "Command32", "Command52", "Command72", "Command92"}) ok(k);
    EXPECT_EQ(s.w.KM, 0);
    EXPECT_EQ(s.w.MP, 0);
    EXPECT_EQ(s.w.GH, 0);
    EXPECT_EQ(s.w.ST, 0);
    EXPECT_EQ(s.w.PZ, 0);
    EXPECT_EQ(s.w.Gel, Currency(100000));
    EXPECT_DOUBLE_EQ(s.w.AWert1, 100);
    EXPECT_TRUE(t.ui.meldungen.empty());
}

// Roads allowed are 3 per mill, 2 per market and 1 per farm, as in the fixture's 3 + 2 + 10. Two
// mills allow 6 roads; selling one cuts the limit to 3, and the roads are cut to match at once.
TEST_F(Gebaeude, SellingAMillCanCostRoads) {
    s.w.KM = 2;
    s.w.MP = 0;
    s.w.GH = 0;
    s.w.ST = 6;
    SeiteZweiOeffnen(s);
    ok("Command12");
    EXPECT_EQ(s.z.maxStr, 3);
    EXPECT_EQ(s.w.ST, 3);
    EXPECT_EQ(text("lblMaxStr2"), "Max. : 3");
    EXPECT_EQ(text("txtStr2"), " 3 Strassen ");
}

// In 1430 a road costs 65, so tearing one down costs 25. With 0 Taler and no overdraft it still
// goes ahead, to -25, without a message.
TEST_F(Gebaeude, TearingDownARoadIsNeverRefused) {
    s.z.Jahr = 1430;
    s.w.Gel = Currency(0);
    s.w.Minus = 0;
    SeiteZweiOeffnen(s);
    ok("Command72");
    EXPECT_EQ(s.w.ST, 4);
    EXPECT_EQ(s.w.Gel, Currency(-25));
    EXPECT_TRUE(t.ui.meldungen.empty());
}

// Dismissal costs 20 in 1399. With exactly 20 Taler nothing happens and no message appears. With
// 21 the gendarme goes and 1 Taler remains, so the money must exceed the pay.
TEST_F(Gebaeude, DismissingAGendarmeNeedsHisSeverancePay) {
    struct Fall {
        int gel;
        Long pz;
        int rest;
    } const faelle[] = {{20, 10, 20}, {21, 9, 1}};
    for (const Fall& f : faelle) {
        SetUp();
        s.w.Gel = Currency(f.gel);
        SeiteZweiOeffnen(s);
        ok("Command92");
        EXPECT_EQ(s.w.PZ, f.pz) << f.gel;
        EXPECT_EQ(s.w.Gel, Currency(f.rest)) << f.gel;
        EXPECT_TRUE(t.ui.meldungen.empty());
    }
}

// Hiring five from 46 would reach 51 and is refused with one message. Four single hires reach
// exactly 50 without a new message. The next single hire is refused, which adds a second message.
TEST_F(Gebaeude, GendarmesUpToTheLimitOneByOne) {
    s.w.PZ = 46;
    SeiteZweiOeffnen(s);
    ok("Command152");
    EXPECT_EQ(s.w.PZ, 46);
    for (int n = 0; n < 4; ++n) klick("Command102");
    EXPECT_EQ(s.w.PZ, 50);
    EXPECT_EQ(t.ui.meldungen.size(), 1u);
    ok("Command102");
    EXPECT_EQ(s.w.PZ, 50);
    EXPECT_EQ(t.ui.meldungen.size(), 2u);
}

}  // namespace
}  // namespace valdor
