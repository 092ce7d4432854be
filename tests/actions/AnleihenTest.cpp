// The bonds page: the yearly change of the own bond value, the interest paid
// and received, the rows, buying and selling, and the help texts (with the
// money label's overdraft limit).

#include <gtest/gtest.h>

#include "actions/Anleihen.h"
#include "model/Spielerwechsel.h"
#include "support/Spieltest.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

// Two players and the rival: Bayern (slot 0), Franken (slot 1), Österreich
// (slot 2); slot 3 belongs to nobody.
class Anleihen : public test::Spieltest {
protected:

    // All four records start alike, with 230 own bonds each, value 100 and equal money and credit;
    // only the cross holdings (AL2) and the values of Franken (60) and Österreich (80) differ, so
    // each row and each interest direction can be told apart.
    void SetUp() override {
        s.z.Anzahl = 2;
        s.g.OeSlot = 2;
        // Erleichterung 4 is the level at which the 0.99 draw scripted in oeffnen leaves the value
        // without drift.
        s.g.Erleichterung = 4;
        // 1410 lies past the first two years, in which buying is refused (a buy in 1400 gets that
        // refusal below).
        s.z.Jahr = 1410;
        const char* const laender[4] = {"Bayern", "Franken", "Österreich", "Nassau"};
        for (int k = 0; k < 4; ++k) {
            Person& p = s.rec(k);
            p.Lan = laender[k];
            p.Tit = 1;
            p.Vol = 1000;
            p.Gel = Currency(5000);
            p.Kre = Currency(5000);  // no wealth term
            p.AWert = 100;
            p.AL1 = 230;
        }
        s.rec(0).AL2 = 10;  // of Franken
        s.rec(1).AL2 = 50;  // of Bayern
        s.rec(1).AWert = 60;
        s.rec(2).AWert = 80;
    }
    // Loads slot k and opens its page 4 with a draw that leaves the value
    // unchanged (r = 12 gives no drift at the easiest level).
    void oeffnen(int k) {
        // The current slot is set before loading, so the page puts this slot's land in the first
        // row and counts the others' holdings against it.
        s.z.i = static_cast<Integer>(k);
        LadeSpieler(s, k);
        // Opening page 4 takes one scripted draw for the yearly change of the own value; a missing
        // draw would leave the change unscripted.
        draws({0.99});
        s.screen.seite = 4;
        SeiteVierOeffnen(s);
    }
};

TEST_F(Anleihen, InterestBothWaysBetweenTwoPlayers) {
    oeffnen(0);
    // Bayern: 100.1 after the title bonus; 50 own bonds in Franken's hands pay
    // 5 % of 100.1 each; its 10 bonds of Franken (60) bring 5 % each.
    EXPECT_DOUBLE_EQ(s.w.AWert1, 100.1);
    // The shown price is the value rounded to a whole number: 100.1 gives 100.
    EXPECT_EQ(s.anleihen.EigenKurs, 100);
    // 50 bonds held by Franken × 5 % × 100.1 = 250.25, paid as 250.
    EXPECT_EQ(s.anleihen.AktienAus, 250);
    // 10 bonds of Franken × 5 % × Franken's stored 60 = 30.
    EXPECT_EQ(s.anleihen.AktienEin, 30);
    // 5000 − 250 + 30 = 4780.
    EXPECT_EQ(s.w.Gel, Currency(4780));
    EXPECT_EQ(text("lblAktienAus"), "Ausgaben : 250 Taler");
    EXPECT_EQ(text("lblAktienEin"), "Einnahmen : 30 Taler");
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n4780 Taler");
    // Writing slot 0 back stores Bayern's new value 100.1, which Franken's interest then uses.
    SpeichereSpieler(s, 0);

    // Franken, the other way round, sees Bayern's stored value.
    oeffnen(1);
    // Franken's value 60 plus the same title bonus of 0.1.
    EXPECT_DOUBLE_EQ(s.w.AWert1, 60.1);
    EXPECT_EQ(s.anleihen.AktienAus, 30);   // 10 × 5 % of 60.1 = 30.05
    EXPECT_EQ(s.anleihen.AktienEin, 250);  // 50 × 5 % of 100.1 = 250.25
    // 5000 − 30 + 250 = 5220.
    EXPECT_EQ(s.w.Gel, Currency(5220));
}

TEST_F(Anleihen, RowsOwnLandFirstThenTheOthersAndTheRival) {
    oeffnen(1);
    // Each free count is 1000 less the land's own bonds and the bonds held by others: Franken 1000
    // − 230 − 10 = 760, Bayern 1000 − 230 − 50 = 720, Österreich 1000 − 230 = 770. Prices are the
    // rounded values (60.1 → 60). The fourth slot has no land and shows a dash and zeros.
    const char* const erwartet[4][4] = {
        {"Franken", "230", "760", "60"},
        {"Bayern", "50", "720", "100"},
        {"Österreich", "0", "770", "80"},
        {"-", "0", "0", "0"},
    };
    // The labels are named "lbl", then the row, then the page number 4, then the column in
    // brackets.
    for (int zeile = 1; zeile <= 4; ++zeile)
        for (int spalte = 0; spalte < 4; ++spalte)
            EXPECT_EQ(text("lbl" + std::to_string(zeile) + "4(" + std::to_string(spalte) + ")"),
                      erwartet[zeile - 1][spalte])
                << zeile << "/" << spalte;
    EXPECT_EQ(text("lblSpalten4"), "      Land:       eigene Anteile:     übrige:      Preis:");

    // "-1"/"-5" only where bonds are held; "+1"/"+5" on the rows in use.
    EXPECT_TRUE(s.screen["Command14"].sichtbar);
    EXPECT_TRUE(s.screen["Command144"].sichtbar);
    EXPECT_FALSE(s.screen["Command34"].sichtbar);
    EXPECT_FALSE(s.screen["Command154"].sichtbar);
    EXPECT_TRUE(s.screen["Command74"].sichtbar);
    EXPECT_FALSE(s.screen["Command84"].sichtbar);
    EXPECT_FALSE(s.screen["Command124"].sichtbar);
}

TEST_F(Anleihen, HelpTexts) {
    oeffnen(0);
    const std::pair<const char*, const char*> faelle[] = {
        {"Command54", "\r\neigene Anleihen kaufen"},
        {"Command94", "\r\neigene Anleihen kaufen"},
        {"Command64", "\r\nAnleihen kaufen"},
        {"Command114", "\r\nAnleihen kaufen"},
        {"Command14", "\r\nAnleihen verkaufen:\r\n -5% des Preises"},
        {"Command144", "\r\nAnleihen verkaufen:\r\n -5% des Preises"},
        {"lbl14(0)", "\r\nIhre eigenen Staatsanleihen"},
        {"lbl14(3)", "\r\nIhre eigenen Staatsanleihen"},
        {"lbl24(1)", "\r\nAusländische Staatsanleihen"},
        {"lbl34(0)", "\r\nAusländische Staatsanleihen"},
        {"lblAktienEin", "\r\nEinnahmen aus Verzinsung von\r\nausl. Staatsanleihen"},
        {"lblAktienAus", "\r\nAusgaben an ausländische Besitzer Ihrer Staatsanleihen"},
    };
    // Hovering a control writes its help into lblINFO and shows it; the control's own tool tip
    // stays empty, so the help reaches the player only through the info label.
    for (const auto& [name, text] : faelle) {
        ASSERT_EQ(Schweben(s, name), Steuerung::Ergebnis::Ok) << name;
        EXPECT_EQ(s.screen["lblINFO"].text, text) << name;
        EXPECT_TRUE(s.screen["lblINFO"].sichtbar) << name;
        EXPECT_TRUE(s.screen[name].tooltip.empty()) << name;
    }
}

TEST_F(Anleihen, MoneyLabelTellsTheOverdraftLimit) {
    oeffnen(0);
    s.z.Form = 4;
    // The overdraft limit of this year, against which the money label's help is chosen.
    s.w.Minus = -5000;
    // Loading the player gave the money label the limit as its tool tip: it
    // says nothing more until the expenses page has emptied it.
    s.screen["lblINFO"].sichtbar = false;
    Schweben(s, "lblGeld");
    EXPECT_FALSE(s.screen["lblINFO"].sichtbar);
    // With the tool tip emptied, hovering the money label writes into lblINFO instead of saying
    // nothing.
    s.screen["lblGeld"].tooltip.clear();
    const struct {
        long long gel;
        const char* text;
    } faelle[] = {
        {-3000, "\r\nMan gewährt Ihnen dieses Jahr ein Limit von -5000 Talern !"},
        {-5000, "\r\nMan gewährt Ihnen dieses Jahr ein Limit von -5000 Talern !"},
        {-6000, "\r\nSie haben Ihr maximales Limit für dieses Jahr erschöpft!"},
    };
    for (const auto& f : faelle) {
        s.w.Gel = Currency(f.gel);
        Schweben(s, "lblGeld");
        EXPECT_EQ(s.screen["lblINFO"].text, f.text) << f.gel;
        EXPECT_TRUE(s.screen["lblINFO"].sichtbar) << f.gel;
    }
}

TEST_F(Anleihen, BuyButtonsOnlyAboveTheOverdraftLimit) {
    oeffnen(0);
    s.w.Minus = -4000;
    const struct {
        int gel;
        bool aktiv;
    } faelle[] = {{-3999, true}, {-4000, false}, {-4001, false}};
    for (const auto& f : faelle) {
        s.w.Gel = Currency(f.gel);
        // Money is changed directly in the working copy, so the page is redrawn to recompute which
        // buttons are enabled.
        SeiteVierZeichnen(s);
        for (const char* k : {"Command54", "Command94", "Command64", "Command104", "Command74", "Command114"})
            EXPECT_EQ(s.screen[k].aktiv, f.aktiv) << f.gel << " " << k;
    }
}

TEST_F(Anleihen, YearlyDriftByDraw) {
    // Tit 1 with many people adds 0.1; no wealth term. y = Jahr - 1399.
    const struct {
        int E, jahr;
        double zug, wert;
    } faelle[] = {
        {2, 1399, 0.0, 100 - 0.22 + 0.1},          // r 0
        {2, 1444, 0.1, 100 + 2 * 1.05 + 0.1},      // r 1, twice the drift after 45 years
        {0, 1489, 0.25, 100 - 3 * 1.05 + 0.1},     // r 2
        {2, 1399, 10.5 / 11, 100 + 0.26 + 0.1},    // r 10
        {4, 1399, 0.85, 100 + 0.1},                // r 11: no change
    };
    // Each case reloads slot 0 from its record, so the value starts again at 100 and gets one
    // drift from its own draw. The cases show that the draw picks the direction and the size, and
    // that the size grows with the years since 1399.
    for (const auto& f : faelle) {
        s.g.Erleichterung = static_cast<Integer>(f.E);
        s.z.Jahr = static_cast<Integer>(f.jahr);
        LadeSpieler(s, 0);
        draws({f.zug});
        SeiteVierOeffnen(s);
        EXPECT_NEAR(s.w.AWert1, f.wert, 1e-9) << f.E << " " << f.jahr << " " << f.zug;
    }
}

TEST_F(Anleihen, TitleBonusAndWealth) {
    const struct {
        int tit;
        long vol;
        int gel, kre;
        double wert;
    } faelle[] = {
        {3, 29, 0, 0, 100 - 3 + 0.1},             // 90 / 29.3 = 3.07
        {4, 100, 0, 0, 100 - 3 + 0.2},            // 270 / 100.5 = 2.69
        {7, 200, 0, 0, 100 - 3 + 0.4},            // 540 / 200.7 = 2.69
        {1, 1000, 110000, 0, 100 + 0.1 + 0.5},    // wealth 110000: + 0.5
        {1, 1000, 500000, 0, 100 + 0.1 + 1},      // above 220000: + 1
        {1, 1000, 0, 22000, 100 + 0.1 - 0.1},     // in debt: less
    };
    // Each case rewrites slot 0's record before oeffnen reloads it. The title bonus is 0.1 for
    // titles 1 and 3, 0.2 for 4 and 0.4 for 7. Few people under a high title take off about 3.
    // Money of 110000 adds 0.5 and 500000 adds 1, while credit above money (22000 against 0) takes
    // off 0.1.
    for (const auto& f : faelle) {
        Person& p = s.rec(0);
        p.Tit = static_cast<Integer>(f.tit);
        p.Vol = f.vol;
        p.Gel = Currency(f.gel);
        p.Kre = Currency(f.kre);
        oeffnen(0);
        EXPECT_NEAR(s.w.AWert1, f.wert, 1e-9) << f.tit << " " << f.vol;
    }
}

TEST_F(Anleihen, OwnPriceHalfToEvenAndInterestOnTheExactValue) {
    // 40 + 0.2 (title 4) + 0.3 (wealth 66000) = 40.5; 300 own bonds elsewhere.
    Person& p = s.rec(0);
    p.Tit = 4;
    p.AWert = 40;
    p.AL1 = 100;
    p.Gel = Currency(66000);
    p.Kre = Currency(0);
    s.rec(1).AL2 = 300;
    oeffnen(0);
    // 1000 − 100 own − 300 held by Franken leaves 600 free.
    EXPECT_EQ(s.v.AL_Rest[1], 600);
    EXPECT_DOUBLE_EQ(s.w.AWert1, 40.5);
    // The price rounds half to even, so 40.5 gives 40, while the interest below is figured on the
    // unrounded 40.5.
    EXPECT_EQ(s.anleihen.EigenKurs, 40);
    EXPECT_EQ(s.anleihen.AktienAus, 608);  // 607.5 to the even 608
    EXPECT_EQ(text("lbl14(3)"), "40");
}

TEST_F(Anleihen, ValueBelowOneIsResetToOne) {
    Person& p = s.rec(0);
    p.AWert = 2;
    p.Vol = 0;  // 90 / 0.3 = 300 taken off
    oeffnen(0);
    // 2 + 0.1 − 300 falls far below one; the value is set to 1 and the price follows it.
    EXPECT_EQ(s.w.AWert1, 1);
    EXPECT_EQ(s.anleihen.EigenKurs, 1);
}

TEST_F(Anleihen, BuyingUpToTheLastFreeBonds) {
    s.rec(1).AL1 = 985;  // Franken's bonds: 985 + 10 held, 5 free
    oeffnen(0);
    const Currency vorher = s.w.Gel;
    // 1000 − 985 − 10 leaves exactly 5 free bonds of Franken.
    ASSERT_EQ(s.v.AL_Rest[2], 5);
    ok("Command104");  // +5 of row 2
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_EQ(s.w.AL2, 15);
    EXPECT_EQ(s.v.AL_Rest[2], 0);
    // The five bonds cost the rounded price of 60 each, 300 in all.
    EXPECT_EQ(s.w.Gel, vorher - Currency(5 * 60));
    EXPECT_EQ(text("lbl24(1)"), "15");
    EXPECT_EQ(text("lbl24(2)"), "0");
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n" + s.w.Gel.toString() + " Taler");

    ok("Command64");  // +1: none left
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    // The refusal keeps the holding at 15 and charges nothing.
    EXPECT_EQ(t.ui.meldungen[0].title, "Hallo");
    EXPECT_EQ(t.ui.meldungen[0].text, "Es sind keine Anleihen mehr übrig!");
    EXPECT_EQ(s.w.AL2, 15);
}

TEST_F(Anleihen, BuyingOwnBondsAtThisYearsPrice) {
    oeffnen(0);
    const Currency vorher = s.w.Gel;
    ok("Command54");
    // One more own bond: the free count becomes 1000 − 231 − 50 = 719, and the charge is this
    // year's price of 100.
    EXPECT_EQ(s.w.AL1, 231);
    EXPECT_EQ(s.v.AL_Rest[1], 719);
    EXPECT_EQ(s.w.Gel, vorher - Currency(100));
}

TEST_F(Anleihen, SellingPaysTheValueLessFivePercent) {
    s.rec(1).AWert = 61.4;
    oeffnen(0);
    Currency gel = s.w.Gel;
    ok("Command24");  // one of Franken: 61 - 3
    // 5 % of 61.4 is 3.07, taken off as 3, so one bond of Franken sells for 61 − 3 = 58; the free
    // count grows by one to 761.
    EXPECT_EQ(s.w.Gel, gel + Currency(58));
    EXPECT_EQ(s.w.AL2, 9);
    EXPECT_EQ(s.v.AL_Rest[2], 761);
    gel = s.w.Gel;
    ok("Command144");  // five: 5 × nearest(61.4 - 3)
    // Five bonds at 58 each bring 290, and the free count rises from 761 to 766.
    EXPECT_EQ(s.w.Gel, gel + Currency(5 * 58));
    EXPECT_EQ(s.w.AL2, 4);
    EXPECT_EQ(s.v.AL_Rest[2], 766);

    // Own bonds sell at this year's price less 5 % of the value.
    gel = s.w.Gel;
    ok("Command14");
    // The own value 100.1 gives a price of 100 less 5 % (5), so one own bond brings 95.
    EXPECT_EQ(s.w.Gel, gel + Currency(100 - 5));
    EXPECT_EQ(s.w.AL1, 229);
    EXPECT_TRUE(t.ui.meldungen.empty());
}

TEST_F(Anleihen, SellingInTheFirstYearsIsAllowed) {
    // Selling is taken in 1399, while buying in 1400 is still refused as one of the first two
    // years.
    s.z.Jahr = 1399;
    oeffnen(0);
    ok("Command24");
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_EQ(s.w.AL2, 9);
}

TEST_F(Anleihen, RefusalsChangeNothing) {
    const struct {
        const char* name;
        int jahr;
        double wertFranken;
        int gel;
        int al2, al1Franken;
        const char* title;
        const char* text;
    } faelle[] = {
        {"Command64", 1400, 60, 5000, 10, 230, "Info", "Sie können die ersten 2 Jahre noch keine Anleihen kaufen!"},
        {"Command64", 1410, 24.9, 5000, 10, 230, "Info", "Leider ist der Spieler bereits ausgeschieden!"},
        // 5 × 60.2 + Minus (-1500) = -1199: -1200 is too little.
        {"Command104", 1410, 60.2, -1200, 10, 230, "Achtung!", "Keine Taler mehr zur Verfügung!"},
        {"Command64", 1410, 60, 5000, 10, 990, "Hallo", "Es sind keine Anleihen mehr übrig!"},
        {"Command104", 1410, 60, 5000, 10, 986, "Hallo", "So viele Anleihen sind nicht mehr übrig!"},
        {"Command144", 1410, 60, 5000, 4, 230, "Info", "Sie besitzen nicht mehr so viele Anleihen!"},
    };
    // Each case reloads slot 0 with its own year, holdings and Franken value. A Franken value of
    // 24.9 is refused as eliminated, 990 own bonds of Franken plus 10 held leave none free, 986
    // leave only 4 against a +5, and a holding of 4 cannot sell 5. Every refusal must give exactly
    // one message and leave the money, holding and free count as they were.
    for (const auto& f : faelle) {
        t.ui.meldungen.clear();
        s.z.Jahr = static_cast<Integer>(f.jahr);
        s.rec(0).AL2 = static_cast<Integer>(f.al2);
        s.rec(1).AL1 = static_cast<Integer>(f.al1Franken);
        s.rec(1).AWert = f.wertFranken;
        oeffnen(0);
        // The limit and money are set after oeffnen, because loading the player would overwrite
        // them; the redraw then enables the buttons for the new money.
        s.w.Minus = -1500;
        s.w.Gel = Currency(f.gel);
        SeiteVierZeichnen(s);
        const double al2 = s.w.AL2;
        const Integer rest = s.v.AL_Rest[2];
        ok(f.name);
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.text;
        EXPECT_EQ(t.ui.meldungen[0].title, f.title);
        EXPECT_EQ(t.ui.meldungen[0].text, f.text);
        EXPECT_EQ(s.w.Gel, Currency(f.gel)) << f.text;
        EXPECT_EQ(s.w.AL2, al2) << f.text;
        EXPECT_EQ(s.v.AL_Rest[2], rest) << f.text;
    }
}

TEST_F(Anleihen, BuyingWithMoneyExactlyAtTheLimit) {
    oeffnen(0);
    s.rec(1).AWert = 60.4;
    // The page has already taken Franken's value on opening, so its own copy for row 2 is set as
    // well.
    s.v.AWert[2] = 60.4;
    s.w.Minus = -1000;
    // −939.6 less the exact value 60.4 lands exactly on the limit of −1000, which is still
    // allowed; the charge is the whole price 60, leaving −999.6.
    s.w.Gel = Currency::FromDouble(-939.6);
    SeiteVierZeichnen(s);
    ASSERT_TRUE(s.screen["Command64"].aktiv);
    ok("Command64");
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_EQ(s.w.Gel, Currency::FromDouble(-999.6));
}

}  // namespace
}  // namespace valdor
