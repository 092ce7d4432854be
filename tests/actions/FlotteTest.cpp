// The fleet page and the fleet dialog: prices, buying and selling with their
// refusals, the yearly advance of the expeditions and the colony growth, the
// dialog's limits on ships, escort and money, sending and closing, the help
// texts, and one expedition over its three years up to the income it brings
// home.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Flotte.h"
#include "actions/Seiten.h"
#include "model/Einnahmen.h"
#include "support/Spieltest.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

// Checks the fleet page and its dialog through the game state s and the harness t. Opening the
// page moves every expedition one stage (outbound, arrived, homeward) and grows a colony on
// arrival. The page's buttons buy and sell ships, and cmdFlotte pushes the dialog, which stays the
// current screen until cmdSend or Command1 closes it. In the dialog, Command3/Command4 move
// merchant ships, Command5/Command6 the escort and Command7/Command8 the money, each shifting
// amounts between the port or Gel and s.flotte. The options pick the region.
class Flotte : public test::Spieltest {
protected:

    // Also a fresh start for each row of a table.
    void SetUp() override {
        // The base fixture is not rebuilt between table rows, so everything a row may change is
        // replaced here, including the window stack and the recorded messages.
        s.w = Arbeitskopie{};
        s.fenster.clear();
        s.flotte = Flottenwerte{};
        s.ausgaben = Ausgabenwerte{};
        s.screen = Bildschirm{};
        t.ui.meldungen.clear();
        s.screen.fenster = "frmValdor";
        s.screen.seite = SEITE_FLOTTE;
        s.z.Jahr = 1420;
        s.g.Erleichterung = 2;
        Arbeitskopie& w = s.w;
        w.Tit = 5;
        // Enough money that no step runs short unless a test lowers it. Minus 0 puts the overdraft
        // limit at zero, and AWert1 100 is the value that buying moves away from and selling
        // restores.
        w.Gel = Currency(100000);
        w.Minus = 0;
        w.AWert1 = 100;
    }
    using test::Spieltest::ok;
    void ok(const char* name, int mal) {
        for (int k = 0; k < mal; ++k) ok(name);
    }
    // The current screen, which is the fleet dialog while that is open.
    Bildschirm& dialog() { return s.aktuellerSchirm(); }
    const std::string& dtext(const std::string& name) { return dialog()[name].text; }
    const test::Meldung& letzte() { return t.ui.meldungen.back(); }
    // Puts ships straight into port, bypassing construction and the page's yearly advance.
    void hafen(int hs, int ks) {
        s.w.HS_Hafen = static_cast<Integer>(hs);
        s.w.KS_Hafen = static_cast<Integer>(ks);
    }
};

// Prices fall by 1000 per ease step for each kind: merchant ships cost 12000, 10000 and 8000,
// warships 8000, 6000 and 4000. Resale brings 75 % of the price.
TEST_F(Flotte, PricesAndResaleByEase) {
    const struct {
        int E;
        Long handel, krieg, handelErloes, kriegErloes;
    } faelle[] = {{0, 12000, 8000, 9000, 6000}, {2, 10000, 6000, 7500, 4500}, {4, 8000, 4000, 6000, 3000}};
    for (const auto& f : faelle) {
        SetUp();
        s.g.Erleichterung = static_cast<Integer>(f.E);
        SeiteOeffnen(s, SEITE_FLOTTE);
        EXPECT_EQ(text("lblSchiff(4)"), std::to_string(f.handel) + " Taler") << f.E;
        EXPECT_EQ(text("lblSchiff(3)"), std::to_string(f.krieg) + " Taler") << f.E;

        ok("cmdKH");
        ok("cmdKS");
        EXPECT_EQ(s.w.Gel, Currency(100000 - f.handel - f.krieg)) << f.E;
        EXPECT_EQ(s.w.HS_Bau, 1);
        EXPECT_EQ(s.w.KS_Bau, 1);
        EXPECT_EQ(s.w.HS_Hafen, 0) << "new ships wait for next year";
        // Each purchase adds 0.04 to AWert1 (100 → 100.08 after two), and each sale takes it back.
        EXPECT_NEAR(s.w.AWert1, 100.08, 1e-9);

        // Ships go into port by hand because the bought ones are only under construction. Money is
        // set to 0 so that Gel equals the two proceeds.
        hafen(1, 1);
        s.w.Gel = Currency(0);
        ok("cmdVH");
        ok("cmdVS");
        EXPECT_EQ(s.w.Gel, Currency(static_cast<long long>(f.handelErloes) + f.kriegErloes)) << f.E;
        EXPECT_EQ(s.w.HS_Hafen, 0);
        EXPECT_EQ(s.w.KS_Hafen, 0);
        EXPECT_NEAR(s.w.AWert1, 100, 1e-9);
    }
    // No row was refused.
    EXPECT_TRUE(t.ui.meldungen.empty());
}

TEST_F(Flotte, BuyingNeedsThePriceAboveTheOverdraftLimit) {
    const struct {
        double gel, minus;
        bool kauft;
    } faelle[] = {{9999, 0, false}, {10000, 0, true}, {5000, -5000, true}, {4999, -5000, false}};
    for (const auto& f : faelle) {
        SetUp();
        t.ui.meldungen.clear();
        s.w.Gel = Currency::FromDouble(f.gel);
        s.w.Minus = f.minus;
        ok("cmdKH");
        EXPECT_EQ(s.w.HS_Bau, f.kauft ? 1 : 0) << f.gel << " " << f.minus;
        if (f.kauft) {
            EXPECT_TRUE(t.ui.meldungen.empty());
            EXPECT_EQ(s.w.Gel, Currency::FromDouble(f.gel - 10000));
        } else {
            // A refusal gives exactly one message and leaves the money and AWert1 unchanged.
            ASSERT_EQ(t.ui.meldungen.size(), 1u);
            EXPECT_EQ(letzte().title, "SORRY!");
            EXPECT_EQ(letzte().text, "Sie besitzen nicht genug Taler!");
            EXPECT_EQ(s.w.Gel, Currency::FromDouble(f.gel));
            EXPECT_EQ(s.w.AWert1, 100);
        }
    }
}

TEST_F(Flotte, SellingFromAnEmptyPortMarksTheCellAndTells) {
    const struct {
        const char* knopf;
        bool krieg;
        Long gesamt;
        const char* titel;
        // The title follows the total, not the port: "Sorry!" when ships of that kind exist
        // elsewhere, "Info!" when the total is zero.
        const char* text;
    } faelle[] = {
        {"cmdVH", false, 3, "Sorry!", "Es sind keine Handelssschiffe im Hafen!"},
        {"cmdVH", false, 0, "Info!", "Sie besitzen noch keine Handelssschiffe!"},
        {"cmdVS", true, 2, "Sorry!", "Es sind keine Kriegsschiffe im Hafen!"},
        {"cmdVS", true, 0, "Info!", "Sie besitzen noch keine Kriegsschiffe!"},
    };
    for (const auto& f : faelle) {
        SetUp();
        SeiteOeffnen(s, SEITE_FLOTTE);
        t.ui.meldungen.clear();
        (f.krieg ? s.ausgaben.KS_Gesamt : s.ausgaben.HS_Gesamt) = f.gesamt;
        ok(f.knopf);
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.text;
        EXPECT_EQ(letzte().title, f.titel);
        EXPECT_EQ(letzte().text, f.text);
        EXPECT_EQ(s.w.Gel, Currency(100000));
        const std::string zelle = f.krieg ? "lblKSchiff(1)" : "lblHSchiff(1)";
        const std::string andere = f.krieg ? "lblHSchiff(1)" : "lblKSchiff(1)";
        // Only the pressed kind's port cell turns orange.
        EXPECT_EQ(s.screen[zelle].hintergrund, "#ffe0c0");
        EXPECT_EQ(s.screen[andere].hintergrund, "");
        // The next opening of the page paints it plain again.
        SeiteOeffnen(s, SEITE_FLOTTE);
        EXPECT_EQ(s.screen[zelle].hintergrund, "");
    }
}

TEST_F(Flotte, OpeningThePageAdvancesEveryExpedition) {
    Arbeitskopie& w = s.w;
    w.HS_Bau = 2;
    w.KS_Bau = 1;
    // America arrives, Africa turns home, Asia's homecomers are gone (they
    // joined the port on the expenses page).
    w.HS2_Am = 2; w.KS2_Am = 1; w.Inv_Am = Currency(20000);
    w.HS1_Af = 3; w.KS1_Af = 2; w.Inv_Af = Currency(30000); w.Kol_Af = 5000;
    w.HS3_As = 4; w.KS3_As = 4; w.Kol_As = 700;
    SeiteOeffnen(s, SEITE_FLOTTE);

    EXPECT_EQ(w.HS_Bau, 0);
    EXPECT_EQ(w.KS_Bau, 0);
    EXPECT_EQ(w.HS1_Am, 2); EXPECT_EQ(w.KS1_Am, 1); EXPECT_EQ(w.HS2_Am, 0); EXPECT_EQ(w.KS2_Am, 0);
    EXPECT_EQ(w.HS3_Af, 3); EXPECT_EQ(w.KS3_Af, 2); EXPECT_EQ(w.HS1_Af, 0); EXPECT_EQ(w.KS1_Af, 0);
    EXPECT_EQ(w.HS3_As, 0); EXPECT_EQ(w.KS3_As, 0);
    // 20000 Taler, 2 ships, 1 escort at E = 2: 8439 + 2155.
    EXPECT_EQ(w.Kol_Am, 10594);
    EXPECT_EQ(w.Inv_Am, Currency(20000)) << "the money stays on record";
    EXPECT_EQ(w.Kol_Af, 5000) << "a homeward fleet buys nothing";
    EXPECT_EQ(w.Kol_As, 700);

    EXPECT_EQ(text("lblHSchiff(0)"), "5 (0 im Bau)");
    EXPECT_EQ(text("lblKSchiff(0)"), "3 (0 im Bau)");
    EXPECT_EQ(text("lblHSchiff(2)"), "2");
    EXPECT_EQ(text("lblHSchiff(3)"), "0");
    EXPECT_EQ(text("lblKolonie(0)"), "10594 qKM");
    EXPECT_EQ(text("lblKolonie(1)"), "5000 qKM");
    EXPECT_EQ(text("lblSchiffO(13)"), "Flotte angekommen");
    EXPECT_EQ(text("lblSchiffO(14)"), "Flotte auf Rückweg");
    EXPECT_EQ(text("lblSchiffO(15)"), "keine Flotte entsandt");
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n100000 Taler");
}

TEST_F(Flotte, HelpTexts) {
    Arbeitskopie& w = s.w;
    SeiteOeffnen(s, SEITE_FLOTTE);
    // The ships are set after opening, so the page's advance does not move them before the hovers.
    hafen(4, 1);
    w.HS2_Am = 2; w.KS2_Am = 1;
    w.HS1_Af = 1; w.HS3_Af = 2; w.KS3_Af = 2;
    w.HS3_As = 1;
    const std::string bau = "\r\nIm Bau: \r\n";
    const std::pair<const char*, std::string> faelle[] = {
        {"cmdKH", "\r\n1 Handelsschiff\r\nbauen:\r\nKosten: 10000 Taler"},
        {"cmdKS", "\r\n1 Kriegsschiff\r\nbauen:\r\nKosten: 6000 Taler"},
        {"cmdVH", "\r\n1 Handelsschiff\r\nverkaufen:\r\n-25 % des Neupreises"},
        {"cmdVS", "\r\n1 Kriegsschiff\r\nverkaufen:\r\n-25 % des Neupreises"},
        {"lblSchiffO(0)", bau + "0 Handelsschiffe\r\n0 Kriegsschiffe"},
        {"lblSchiffO(1)", "\r\nIm Hafen: \r\n4 Handelsschiffe\r\n1 Kriegsschiffe"},
        {"lblKSchiff(1)", "\r\nIm Hafen: \r\n4 Handelsschiffe\r\n1 Kriegsschiffe"},
        {"lblSchiffO(7)", "\r\nAmerika: \r\n2 Handelsschiffe\r\n1 Kriegsschiffe"},
        {"lblSchiffO(13)", "\r\nAmerika: \r\n2 Handelsschiffe\r\n1 Kriegsschiffe"},
        {"lblHSchiff(3)", "\r\nAfrika: \r\n3 Handelsschiffe\r\n2 Kriegsschiffe"},
        {"lblSchiffO(9)", "\r\nAsien: \r\n1 Handelsschiffe\r\n0 Kriegsschiffe"},
    };
    for (const auto& [name, text] : faelle) {
        // These are the same per-hover checks as on the expenses page.
        ASSERT_EQ(Schweben(s, name), Steuerung::Ergebnis::Ok) << name;
        EXPECT_EQ(s.screen["lblINFO"].text, text) << name;
        EXPECT_TRUE(s.screen[name].tooltip.empty()) << name;
    }
    // One ship under construction takes the singular.
    ok("cmdKH");
    ok("cmdKS");
    ok("cmdKS");
    Schweben(s, "lblHSchiff(0)");
    // Two warships keep the plural.
    EXPECT_EQ(s.screen["lblINFO"].text, bau + "1 Handelsschiff\r\n2 Kriegsschiffe");
    // The colonies say nothing.
    EXPECT_EQ(Schweben(s, "lblKolonie(0)"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(s.screen["lblINFO"].text, bau + "1 Handelsschiff\r\n2 Kriegsschiffe");
}

TEST_F(Flotte, ColonyGrowthByRegion) {
    // Kol + nearest(I / q) + nearest(I / 2 * W / (M + k) + 25 E)
    const struct {
        int region;
        double inv;
        int hs, ks, E;
        Long zuwachs;
    } faelle[] = {
        {1, 20000, 2, 1, 2, 8439 + 2155},
        {2, 10000, 1, 0, 0, 4608 + 0},
        {3, 0, 3, 3, 4, 0 + 100},  // fetching goods: only the ease term
        {3, 50000, 5, 5, 1, 24752 + 16581},
    };
    for (const auto& f : faelle) {
        SetUp();
        s.g.Erleichterung = static_cast<Integer>(f.E);
        Arbeitskopie& w = s.w;
        // These pointer tables pick the fields of the row's region by index region − 1. One table
        // row can therefore set a colony of 1000, an outbound fleet and its money in any region.
        Long* kol[] = {&w.Kol_Am, &w.Kol_Af, &w.Kol_As};
        Long* hs2[] = {&w.HS2_Am, &w.HS2_Af, &w.HS2_As};
        Integer* ks2[] = {&w.KS2_Am, &w.KS2_Af, &w.KS2_As};
        Currency* inv[] = {&w.Inv_Am, &w.Inv_Af, &w.Inv_As};
        *kol[f.region - 1] = 1000;
        *hs2[f.region - 1] = f.hs;
        *ks2[f.region - 1] = static_cast<Integer>(f.ks);
        *inv[f.region - 1] = Currency::FromDouble(f.inv);
        // Opening moves the outbound fleet to arrival, which adds the growth.
        SeiteOeffnen(s, SEITE_FLOTTE);
        EXPECT_EQ(*kol[f.region - 1], 1000 + f.zuwachs) << f.region << " " << f.inv;
    }
}

TEST_F(Flotte, OpeningTheDialogIsRefusedWithoutShipsOrFreeRegion) {
    struct Fall {
        const char* what;
        void (*setze)(Arbeitskopie&);
        const char* titel;
        const char* text;
        bool orange;
    };
    const Fall faelle[] = {
        {"no merchant ship at all", [](Arbeitskopie&) {}, "Info!",
         "Sie besitzen noch keine Handelsschiffe,\r\ndie sie losschicken könnten!", true},
        {"merchant ships only under construction", [](Arbeitskopie& w) { w.HS_Bau = 1; }, "Info!",
         "Es befinden sich im Moment\r\nkeine Handelsschiffe im Hafen!", true},
        {"merchant ships all at sea", [](Arbeitskopie& w) { w.HS2_Af = 2; }, "Info!",
         "Es befinden sich im Moment\r\nkeine Handelsschiffe im Hafen!", true},
        {"every region busy",
         [](Arbeitskopie& w) {
             w.HS_Hafen = 1;
             w.HS2_Am = 1;
             w.HS1_Af = 1;
             w.HS3_As = 1;
         },
         "Sorry!", "Flotten sind alle unterwegs!", false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        // Clears SetUp's money and ships, so each row starts with nothing before its own setter
        // adds ships.
        s.w = Arbeitskopie{};
        s.w.Tit = 5;
        f.setze(s.w);
        t.ui.meldungen.clear();
        ok("cmdFlotte");
        // A refused opening pushes no window and gives one message. It also marks the port
        // merchant cell orange, except when every region already has a fleet.
        EXPECT_TRUE(s.fenster.empty()) << f.what;
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.what;
        EXPECT_EQ(letzte().title, f.titel) << f.what;
        EXPECT_EQ(letzte().text, f.text) << f.what;
        EXPECT_EQ(s.screen["lblHSchiff(1)"].hintergrund, f.orange ? "#ffe0c0" : "") << f.what;
    }
}

TEST_F(Flotte, DialogOpensAsTheCurrentScreen) {
    hafen(3, 2);
    // Opening the page turns this fleet home, which disables Option2.
    s.w.HS1_Af = 1;  // arrived last year: on its way home once the page opens
    SeiteOeffnen(s, SEITE_FLOTTE);
    EXPECT_EQ(text("lblSchiffO(14)"), "Flotte auf Rückweg");
    ok("cmdFlotte");
    ASSERT_EQ(dialog().fenster, "frmFlotte");
    EXPECT_TRUE(s.flotte.FlotteOffen);
    EXPECT_EQ(dtext("lblHS"), "3 Schiffe verfügbar");
    EXPECT_EQ(dtext("lblKS"), "2 Schiffe verfügbar");
    EXPECT_EQ(dtext("lblTaler"), "100000 Taler verfügbar");
    EXPECT_EQ(dtext("Label2"), "0");
    EXPECT_EQ(dtext("Label4"), "0");
    EXPECT_EQ(dialog()["Command3"].tooltip, "max. 12");
    EXPECT_EQ(dialog()["Command4"].tooltip, "min. 1");
    EXPECT_EQ(dialog()["Command6"].tooltip, "min. 0");
    EXPECT_EQ(dtext("Option2"), "Afrika");
    // The homeward region cannot be chosen; send waits for a region.
    EXPECT_FALSE(dialog()["Option2"].aktiv);
    EXPECT_TRUE(dialog()["Option1"].aktiv);
    // klick reports Inaktiv for a disabled control.
    EXPECT_EQ(klick("Option2"), Steuerung::Ergebnis::Inaktiv);
    EXPECT_EQ(klick("cmdSend"), Steuerung::Ergebnis::Inaktiv);
    // The page behind it cannot be clicked while it is open.
    EXPECT_EQ(klick("cmdKH"), Steuerung::Ergebnis::FalschesFenster);
    // Choosing a region enables sending, bolds the choice and stores its 1-based number.
    ok("Option3");
    EXPECT_TRUE(dialog()["cmdSend"].aktiv);
    EXPECT_TRUE(dialog()["Option3"].fett);
    EXPECT_FALSE(dialog()["Option1"].fett);
    EXPECT_EQ(s.flotte.FlotteZiel, 3);
}

TEST_F(Flotte, MoneyFollowsTheMerchantShips) {
    hafen(5, 0);
    ok("cmdFlotte");
    // Each added merchant ship takes 5000 along while that much is free: 3 ships carry 15000 and
    // leave 85000.
    ok("Command3", 3);
    EXPECT_EQ(s.flotte.FlotteHS, 3);
    EXPECT_EQ(s.flotte.FlotteGeld, Currency(15000));
    EXPECT_EQ(s.w.Gel, Currency(85000));
    EXPECT_EQ(s.w.HS_Hafen, 2);
    EXPECT_EQ(dtext("Label4"), "15000");
    // One by one: only what exceeds 10000 a remaining ship comes back, and
    // everything with the last one.
    const struct {
        long long geld, gel;
    } danach[] = {{15000, 85000}, {10000, 90000}, {0, 100000}};
    for (const auto& d : danach) {
        ok("Command4");
        EXPECT_EQ(s.flotte.FlotteGeld, Currency(d.geld)) << s.flotte.FlotteHS;
        EXPECT_EQ(s.w.Gel, Currency(d.gel)) << s.flotte.FlotteHS;
    }
    EXPECT_EQ(s.w.HS_Hafen, 5);
    ok("Command4");  // nothing left to take back
    EXPECT_EQ(s.flotte.FlotteHS, 0);
    EXPECT_EQ(s.w.HS_Hafen, 5);
}

TEST_F(Flotte, MerchantShipsAreLimitedToTwelveAndToThePort) {
    hafen(14, 0);
    s.w.Gel = Currency(3000);  // too little to send money with them
    ok("cmdFlotte");
    // Thirteen presses stop at 12, which leaves 2 of 14 in port. 3000 is below the 5000 a ship
    // takes, so no money goes along.
    ok("Command3", 13);
    EXPECT_EQ(s.flotte.FlotteHS, 12);
    EXPECT_EQ(s.w.HS_Hafen, 2);
    EXPECT_EQ(s.flotte.FlotteGeld, Currency(0));
    EXPECT_EQ(dtext("lblTaler"), "3000 Taler verfügbar");
    // Closing returns the 12 ships; with only 2 in port afterwards, three presses stop at 2.
    ok("Command1");
    hafen(2, 0);
    ok("cmdFlotte");
    ok("Command3", 3);
    EXPECT_EQ(s.flotte.FlotteHS, 2);
    EXPECT_EQ(s.w.HS_Hafen, 0);
}

TEST_F(Flotte, EscortNeverOutnumbersTheMerchantShips) {
    hafen(6, 14);
    ok("cmdFlotte");
    // The escort is capped by the merchant ships taken.
    ok("Command5");
    EXPECT_EQ(s.flotte.FlotteKS, 0) << "no escort without merchant ships";
    ok("Command3", 3);
    ok("Command5", 4);
    EXPECT_EQ(s.flotte.FlotteKS, 3) << "an escort of 4 needs 4 merchant ships";
    ok("Command3");
    ok("Command5");
    EXPECT_EQ(s.flotte.FlotteKS, 4);
    EXPECT_EQ(s.w.KS_Hafen, 10);
    // Fewer merchant ships than escort: one escort goes back with each.
    ok("Command4");
    EXPECT_EQ(s.flotte.FlotteHS, 3);
    EXPECT_EQ(s.flotte.FlotteKS, 3);
    EXPECT_EQ(s.w.KS_Hafen, 11);
    // Four presses down from 3 stop at 0, and every escort ship is back in port.
    ok("Command6", 4);
    EXPECT_EQ(s.flotte.FlotteKS, 0);
    EXPECT_EQ(s.w.KS_Hafen, 14);
    EXPECT_EQ(dtext("lblKS"), "14 Schiffe verfügbar");
}

TEST_F(Flotte, EscortIsLimitedToTwelve) {
    hafen(12, 14);
    ok("cmdFlotte");
    // With 12 merchant ships taken, fourteen escort presses stop at 12 and leave 2 of 14 in port.
    ok("Command3", 12);
    ok("Command5", 14);
    EXPECT_EQ(s.flotte.FlotteKS, 12);
    EXPECT_EQ(s.w.KS_Hafen, 2);
}

// Each press of more adds 1000 per ship, up to 10000 per ship, and each press of less removes the
// same. With 3 ships and 2500 free, the 3000 step does not fit, so the whole thousands are taken:
// 17000. With 2 ships and 1800 free, one thousand fits (11000), and then 800 is left, which is not
// enough for another.
TEST_F(Flotte, MoneyButtonsStepByThousandAShipUpToTenThousand) {
    struct Fall {
        const char* what;
        int schiffe;
        double verfuegbar;  // Gel - Minus once the ships are on board
        std::vector<int> klicks;  // +1 more, -1 less
        long long geld;
    };
    const Fall faelle[] = {
        {"two ships: 10000 + 2000 steps up to the cap", 2, 90000, {1, 1, 1, 1, 1, 1}, 20000},
        {"one ship at the cap stays", 1, 95000, {1, 1, 1, 1, 1, 1, 1}, 10000},
        {"little money left: its whole thousands", 3, 2500, {1}, 17000},
        {"nothing to spare", 3, 999, {1}, 15000},
        {"less takes a thousand a ship", 3, 85000, {1, -1, -1}, 12000},
        {"less than a step left: all of it back", 2, 90000, {-1, -1, -1, -1, -1, -1}, 0},
        {"less than a step but a thousand: one thousand", 2, 1800, {1, 1}, 11000},
    };
    for (const Fall& f : faelle) {
        SetUp();
        hafen(f.schiffe, 0);
        // Gel is raised first so that the ships take their 5000 each, and is then replaced by the
        // amount the row leaves free.
        s.w.Gel = Currency(200000);
        ok("cmdFlotte");
        ok("Command3", f.schiffe);
        s.w.Gel = Currency::FromDouble(f.verfuegbar);
        const Currency vorher = s.w.Gel + s.flotte.FlotteGeld;
        for (int k : f.klicks) ok(k > 0 ? "Command8" : "Command7");
        EXPECT_EQ(s.flotte.FlotteGeld, Currency(f.geld)) << f.what;
        // Money only moves between Gel and the dialog.
        EXPECT_EQ(s.w.Gel + s.flotte.FlotteGeld, vorher) << f.what << ": no Taler lost or made";
        EXPECT_LE(s.flotte.FlotteGeld, Currency(10000LL * f.schiffe)) << f.what;
    }
}

TEST_F(Flotte, LastStepBelowTheCapTakesTheThousandsAndGivesBackTheRest) {
    hafen(2, 0);
    s.w.Gel = Currency(11000);
    ok("cmdFlotte");
    ok("Command3", 2);  // 10000
    ok("Command8");     // only 1000 left: 11000
    s.w.Gel = Currency(50500);
    ok("Command8", 4);  // 19000: a full step would pass the cap
    EXPECT_EQ(s.flotte.FlotteGeld, Currency(19000));
    // 19000 + 2000 would pass the 20000 cap, so only 1000 is taken: 50500 − 8000 − 1000 = 41500.
    ok("Command8");
    EXPECT_EQ(s.flotte.FlotteGeld, Currency(20000));
    EXPECT_EQ(s.w.Gel, Currency(41500));
}

TEST_F(Flotte, NoMoneyTakenWhileAtTheOverdraftLimit) {
    hafen(2, 0);
    s.w.Gel = Currency(-500);
    s.w.Minus = -1000;
    ok("cmdFlotte");
    // Being 500 above the limit of −1000 shows as nothing available. It is too little for the 5000
    // a ship takes or for the 2000 step.
    EXPECT_EQ(dtext("lblTaler"), "Keine Taler verfügbar");
    ok("Command3", 2);
    ok("Command8");
    EXPECT_EQ(s.flotte.FlotteGeld, Currency(0));
    EXPECT_EQ(s.w.Gel, Currency(-500));
    s.w.Gel = Currency(501);  // 1501 above the limit: shown
    // With nothing on board, the less press moves no money but refreshes the label: 501 − (−1000)
    // = 1501.
    ok("Command7");
    EXPECT_EQ(dtext("lblTaler"), "1501 Taler verfügbar");
}

TEST_F(Flotte, SendingChecksShipsAndMoney) {
    hafen(3, 3);
    ok("cmdFlotte");
    ok("Option1");
    // Sending without a merchant ship only warns; the dialog stays open.
    ok("cmdSend");
    EXPECT_EQ(letzte().title, "Achtung!");
    EXPECT_EQ(letzte().text, "Sie müssen schon mindestens ein Handelsschiff losschicken!");
    ASSERT_EQ(dialog().fenster, "frmFlotte");

    s.w.Gel = Currency(4000);  // ships without money
    ok("Command3");
    ok("Option2");
    // Africa has no colony and the ship carries no money, so sending is refused and nothing leaves
    // the port.
    ok("cmdSend");
    EXPECT_EQ(letzte().text,
              "Ohne Geld bringt das so nichts!\r\nSie haben nämlich noch keine Kolonie\r\nin Afrika aufgebaut!");
    ASSERT_EQ(dialog().fenster, "frmFlotte");
    EXPECT_EQ(s.w.HS2_Af, 0);
    EXPECT_EQ(s.flotte.FlotteHS, 1);
}

TEST_F(Flotte, SendingWithMoneyBuysLand) {
    hafen(3, 2);
    ok("cmdFlotte");
    ok("Command3", 2);
    // Two ships carry 10000, and five steps of 2000 reach the cap of 20000.
    ok("Command8", 5);
    ok("Command5");
    ok("Option1");
    ok("cmdSend");
    ASSERT_EQ(letzte().title, "Flotte entsandt!");
    EXPECT_EQ(letzte().text, "Ihre Flotte von \r\n2 Handelsschiff(en) und \r\n1 Kriegsschiff(en) bricht auf,\r\n"
                             " um Kolonien im Wert von \r\n20000 Taler zu erwerben!");
    EXPECT_TRUE(s.fenster.empty());
    // The ships are now outbound to America, with the money recorded as its investment: 100000 −
    // 20000 = 80000 is left.
    EXPECT_EQ(s.w.HS2_Am, 2);
    EXPECT_EQ(s.w.KS2_Am, 1);
    EXPECT_EQ(s.w.Inv_Am, Currency(20000));
    EXPECT_EQ(s.w.Gel, Currency(80000));
    EXPECT_EQ(s.w.HS_Hafen, 1);
    EXPECT_EQ(s.w.KS_Hafen, 1);
    // The dialog state is cleared; the page shows the fleet under way.
    EXPECT_EQ(s.flotte.FlotteHS, 0);
    EXPECT_EQ(s.flotte.FlotteGeld, Currency(0));
    EXPECT_FALSE(s.flotte.Entsandt);
    EXPECT_FALSE(s.flotte.FlotteOffen);
    EXPECT_EQ(text("lblSchiffO(13)"), "Flotte unterwegs");
    EXPECT_EQ(text("lblHSchiff(1)"), "1");
    EXPECT_EQ(text("lblHSchiff(0)"), "3 (0 im Bau)");
}

TEST_F(Flotte, SendingToAColonyWithoutMoneyFetchesGoods) {
    const struct {
        const char* option;
        const char* waren;
    } faelle[] = {{"Option1", "Gold aus Amerika"}, {"Option2", "Rohstoffe aus Afrika"}, {"Option3", "Gewürze aus Asien"}};
    for (const auto& f : faelle) {
        SetUp();
        // The reset world has no money, so the ship carries none. A colony of 100 in every region
        // turns each send into a goods trip.
        s.w = Arbeitskopie{};
        s.w.Tit = 5;
        s.w.Kol_Am = s.w.Kol_Af = s.w.Kol_As = 100;
        hafen(1, 0);
        ok("cmdFlotte");
        ok("Command3");
        ok(f.option);
        ok("cmdSend");
        EXPECT_EQ(letzte().text, std::string("Ihre Flotte von \r\n1 Handelsschiff(en) und \r\n0 Kriegsschiff(en) bricht auf,\r\n"
                                             " um ") + f.waren + " zu holen!");
        EXPECT_TRUE(s.fenster.empty());
    }
}

TEST_F(Flotte, ClosingWithoutSendingGivesEverythingBack) {
    hafen(4, 3);
    ok("cmdFlotte");
    ok("Command3", 3);
    ok("Command5", 2);
    ok("Command8", 2);
    ok("Option1");
    EXPECT_NE(s.w.Gel, Currency(100000));
    // Closing gives back the ships, the escort and the money, clears the chosen region and shows
    // no message.
    ok("Command1");
    EXPECT_TRUE(s.fenster.empty());
    EXPECT_EQ(s.w.Gel, Currency(100000));
    EXPECT_EQ(s.w.HS_Hafen, 4);
    EXPECT_EQ(s.w.KS_Hafen, 3);
    EXPECT_EQ(s.w.HS2_Am, 0);
    EXPECT_EQ(s.flotte.FlotteZiel, 0);
    EXPECT_EQ(s.flotte.FlotteHS, 0);
    EXPECT_FALSE(s.flotte.FlotteOffen);
    EXPECT_TRUE(t.ui.meldungen.empty());
}

// Sent in one year, it arrives and buys land the next, turns home the year
// after and brings its goods on page 8, and is back in port the third year.
TEST_F(Flotte, OneExpeditionOverItsThreeYears) {
    Arbeitskopie& w = s.w;
    hafen(2, 1);
    ok("cmdFlotte");
    ok("Command3", 2);
    ok("Command8", 5);
    ok("Command5");
    ok("Option1");
    ok("cmdSend");
    ASSERT_EQ(w.Inv_Am, Currency(20000));

    // Simulates one year. The flag is cleared so that page 3 computes again, and draws come from
    // seed 3 with an empty script. Page 3 opens before the fleet page; that is where the homeward
    // ships join the port (see year 3).
    auto jahr = [&] {
        s.ausgaben.AusgabenBerechnet = false;
        t.zufall.script({});
        t.zufall.seed(3);
        s.screen.seite = 3;
        SeiteOeffnen(s, 3);
        s.screen.seite = SEITE_FLOTTE;
        SeiteOeffnen(s, SEITE_FLOTTE);
    };

    // Year 1: arrival.
    jahr();
    // This is the same growth as the first row of ColonyGrowthByRegion.
    EXPECT_EQ(w.Kol_Am, 10594);
    EXPECT_EQ(w.HS1_Am, 2);
    EXPECT_EQ(text("lblSchiffO(13)"), "Flotte angekommen");
    EXPECT_EQ(s.ausgaben.Schiffskosten, 2 * 500 + 300) << "ships at sea cost half";

    // Year 2: homeward; the income of page 8 comes from these ships.
    jahr();
    EXPECT_EQ(w.HS3_Am, 2);
    EXPECT_EQ(w.KS3_Am, 1);
    EXPECT_EQ(text("lblSchiffO(13)"), "Flotte auf Rückweg");
    // Gives the world what the income computation reads; the five scripted draws are used up
    // exactly.
    w.Vol = 500; w.Seu = 15; w.Zol = 15; w.JT = 3; w.PZ = 2; w.Stim = 5;
    w.KM = 0; w.MP = 0; w.GH = 20; w.ST = 30;
    s.z.Einw = 20;
    s.z.Ausw = 5;
    t.draws({0.5, 0.5, 0.5, 0.5, 0.5});
    Einnahmen(s);
    EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    // g = 2 * 2300 + nearest(10594 * 9 / 18 + 450 - 40) = 10307;
    // 10307 - whole(5.5 * 10307 / 75 + 5) = 9547; whole(nearest(9547 * 1.069) * 44 / 42).
    EXPECT_EQ(s.einnahmen.EinAmerika, 10692);
    // No fleet went to Africa.
    EXPECT_EQ(s.einnahmen.EinAfrika, 0);

    // Year 3: back in port, the region free again.
    jahr();
    // The homeward ships joined the port on page 3, and the colony keeps its size.
    EXPECT_EQ(w.HS_Hafen, 2);
    EXPECT_EQ(w.KS_Hafen, 1);
    EXPECT_EQ(w.HS3_Am, 0);
    EXPECT_EQ(text("lblSchiffO(13)"), "keine Flotte entsandt");
    EXPECT_EQ(w.Kol_Am, 10594);
    ok("cmdFlotte");
    // America can be chosen again.
    EXPECT_TRUE(dialog()["Option1"].aktiv);
}

}  // namespace
}  // namespace valdor
