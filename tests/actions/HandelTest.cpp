// Grain, land and credit trading on the market page: limits, refusals,
// amounts and the labels they rewrite.

#include <gtest/gtest.h>

#include <functional>

#include "actions/Markt.h"
#include "actions/Zahleneingabe.h"
#include "core/Helfer.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

// Exercises the market page's trades in grain, land and credit against a fake UI. A test queues
// the player's answer in t.ui.eingaben before calling a trade, and each queued callback handles
// the next number-entry dialog. That callback records a loaded copy of the dialog in geoeffnet, so
// its caption, bounds and flags can be checked afterwards. Refusal cases queue nothing, so a trade
// must refuse before opening any dialog. Results are read from s.w, s.markt, the page labels and
// t.ui.meldungen.
class Handel : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    // What each number-entry dialog was opened with.
    std::vector<Zahleneingabe> geoeffnet;

    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 1;
        s.w.Tit = 4;
        s.w.Vol = 280;
        s.w.Gel = Currency(10000);
        s.w.Kor = Currency(12000);
        s.w.Bod = 9500;
        // Grain is priced per 1000 and land per 10 ha: 25000 grain at 40 cost 1000 Taler, and 100
        // ha at 22 cost 220.
        s.markt.Kornpreis = 40;
        s.markt.Landpreis = 22;
        // The grain percentage label divides stock by this need: 37000 / 5600 = 6.607, shown as
        // 661 %.
        s.markt.KornBedarf = 5600;
        s.markt.KreditLimit = 2374;
        s.markt.KornKaufRest = 30000;
        s.markt.LandKaufRest = 10000;
    }

    // The player types n and confirms.
    void tippe(double n) {
        // Laden runs before the copy is taken, so geoeffnet holds the bounds the dialog loaded for
        // this trade.
        t.ui.eingaben.push_back([this, n](Zahleneingabe& d) {
            d.Laden();
            geoeffnet.push_back(d);
            // Each character of NumText(n) is typed as one digit before Ok confirms the amount.
            for (char c : NumText(n)) d.Ziffer(c - '0', true, t.ui);
            d.Ok(t.ui);
        });
    }
    // The player cancels.
    void abbrechen() {
        t.ui.eingaben.push_back([this](Zahleneingabe& d) {
            d.Laden();
            geoeffnet.push_back(d);
            d.Abbrechen();
        });
    }
    const std::string& text(const char* name) { return s.screen[name].text; }
};

// Max is set by the money: 1000 Taler at 40 per 1000 grain buy 25000, below the 30000 allowance.
// The allowance then falls to 5000.
TEST_F(Handel, BuyingGrainForAllTheMoney) {
    s.w.Gel = Currency(1000);
    tippe(25000);
    KornKaufen(s);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0].caption, "Wieviel Korn kaufen ?");
    EXPECT_EQ(geoeffnet[0].Max, 25000);
    EXPECT_EQ(geoeffnet[0].Min, 100);
    EXPECT_EQ(geoeffnet[0].Texte, "Korn");
    EXPECT_TRUE(geoeffnet[0].Kaufen);
    EXPECT_FALSE(geoeffnet[0].Kred);
    EXPECT_EQ(s.w.Gel, Currency(0));
    EXPECT_EQ(s.w.Kor, Currency(37000));
    EXPECT_EQ(s.markt.KornKaufRest, 5000);
    EXPECT_EQ(text("lblKorn1"), " Korn    :  37000");
    EXPECT_EQ(text("lblGeld1"), " Taler   :  0");
    EXPECT_EQ(text("lblKornProzent1"), "661 %");
    EXPECT_TRUE(t.ui.meldungen.empty());
}

// Grain costs amount × price / 1000 and sells 10 below its price. Land costs amount × price / 10
// and sells 2 below. Exact halves go to the even neighbour.
TEST_F(Handel, PricesRoundHalfToEven) {
    struct {
        std::function<void(Spiel&)> handel;
        int preis;
        double menge;
        long long geldNachher;
        const char* why;
    } const faelle[] = {
        {KornKaufen, 45, 333, 10000 - 15, "333 grain at 45 cost 14.985, so 15"},
        {KornKaufen, 50, 130, 10000 - 6, "6.5 rounds down to the even 6"},
        {KornKaufen, 50, 150, 10000 - 8, "7.5 rounds up to the even 8"},
        {KornVerkaufen, 136, 1000, 10000 + 126, "grain sells 10 below its price"},
        {KornVerkaufen, 35, 100, 10000 + 2, "2.5 rounds down to 2"},
        {LandVerkaufen, 52, 15, 10000 + 75, "15 ha at 52 yield 15 x 50 / 10"},
        {LandKaufen, 23, 15, 10000 - 34, "34.5 rounds down to 34"},
    };
    for (const auto& f : faelle) {
        s.w.Gel = Currency(10000);
        // Each row sets both prices, so the same table serves grain and land trades.
        s.markt.Kornpreis = static_cast<Integer>(f.preis);
        s.markt.Landpreis = static_cast<Integer>(f.preis);
        tippe(f.menge);
        f.handel(s);
        EXPECT_EQ(s.w.Gel, Currency(f.geldNachher)) << f.why;
    }
}

// Each why string carries the numbers behind its refusal. Every case must show exactly one message
// and leave money, grain, land, credit and the grain allowance unchanged.
TEST_F(Handel, Refusals) {
    struct {
        std::function<void(Spiel&)> vorher;
        std::function<void(Spiel&)> handel;
        const char* title;
        const char* text;
        const char* why;
    } const faelle[] = {
        {[](Spiel& s) { s.w.Gel = Currency(41); }, KornKaufen, "SORRY!", "Sie besitzen nicht genug Taler!",
         "41 - 40 is not above nearest(40 / 20) = 2, though 100 grain cost 4"},
        {[](Spiel& s) { s.markt.KornKaufRest = 0; }, KornKaufen, "Achtung!",
         "Sie haben in diesem Jahr bereits das\r\nMaximum an Korn aufgekauft!", "grain allowance used up"},
        {[](Spiel& s) { s.markt.KornKaufRest = 99; }, KornKaufen, "SORRY!",
         "Sie können in diesem Jahr kein Korn mehr kaufen!", "allowance below the minimum"},
        {[](Spiel& s) { s.w.Kor = Currency(69); }, KornVerkaufen, "SORRY!", "Sie besitzen nicht genug Korn!",
         "20 grain stay back, 49 is below the minimum"},
        {[](Spiel& s) { s.markt.LandKaufRest = 0; }, LandKaufen, "Achtung!",
         "Sie haben in diesem Jahr bereits das\r\nMaximum an Land gekauft!", "land allowance used up"},
        {[](Spiel& s) { s.markt.LandKaufRest = 9; }, LandKaufen, "SORRY!",
         "Sie können in diesem Jahr kein Land mehr kaufen!", "land allowance below the minimum"},
        {[](Spiel& s) { s.w.Gel = Currency(21); }, LandKaufen, "SORRY!", "Sie besitzen nicht genug Taler!",
         "less than one lot of 10 ha"},
        {[](Spiel& s) { s.w.Bod = 2009; }, LandVerkaufen, "SORRY!", "Sie können kein Land mehr verkaufen!",
         "2009 ha cannot sell"},
        {[](Spiel& s) { s.w.Kre = Currency(2300); }, KreditAufnehmen, "SORRY!",
         "Sie haben bereits Ihr Kreditlimit erreicht!", "74 Taler left below the limit"},
        {[](Spiel& s) {
             s.w.Kre = Currency(5000);
             s.w.Gel = Currency(50);
         },
         KreditZurueckzahlen, "SORRY!", "Sie besitzen nicht genug Taler!", "50 Taler against 5000 credit"},
    };
    for (const auto& f : faelle) {
        SetUp();
        t.ui.meldungen.clear();
        f.vorher(s);
        const Arbeitskopie w = s.w;
        const Marktwerte m = s.markt;
        f.handel(s);  // no dialog is scripted: opening one would throw
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.why;
        EXPECT_EQ(t.ui.meldungen[0].title, f.title) << f.why;
        EXPECT_EQ(t.ui.meldungen[0].text, f.text) << f.why;
        EXPECT_EQ(s.w.Gel, w.Gel);
        EXPECT_EQ(s.w.Kor, w.Kor);
        EXPECT_EQ(s.w.Bod, w.Bod);
        EXPECT_EQ(s.w.Kre, w.Kre);
        EXPECT_EQ(s.markt.KornKaufRest, m.KornKaufRest);
    }
}

// The first purchase uses the whole allowance, so the second call is refused before any dialog
// opens; nothing is queued for it.
TEST_F(Handel, AllowanceRunsOutWithinTheTurn) {
    s.w.Gel = Currency(100000);
    tippe(30000);
    KornKaufen(s);
    EXPECT_EQ(s.markt.KornKaufRest, 0);
    KornKaufen(s);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].text, "Sie haben in diesem Jahr bereits das\r\nMaximum an Korn aufgekauft!");
}

// 100000 Taler would buy 2.5 million grain or 45454 ha, so each dialog's Max comes from the
// allowance instead. Both dialogs are cancelled, so no money moves.
TEST_F(Handel, AllowanceCapsTheDialog) {
    s.w.Gel = Currency(100000);
    s.markt.KornKaufRest = 1234;
    s.markt.LandKaufRest = 567;
    abbrechen();
    abbrechen();
    KornKaufen(s);
    LandKaufen(s);
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_EQ(geoeffnet[0].Max, 1234);
    EXPECT_EQ(geoeffnet[1].Max, 567);
    EXPECT_EQ(s.w.Gel, Currency(100000));
}

TEST_F(Handel, LandTrades) {
    s.w.Gel = Currency(1000);
    tippe(100);
    LandKaufen(s);
    // 10 x 1000 / 22 = 454.5: the dialog allows 455.
    EXPECT_EQ(geoeffnet.back().Max, 455);
    EXPECT_EQ(geoeffnet.back().caption, "Wieviel Hektar Land kaufen ?");
    EXPECT_EQ(geoeffnet.back().Texte, "Hektar Land");
    EXPECT_EQ(s.w.Gel, Currency(780));
    EXPECT_EQ(s.w.Bod, 9600);
    EXPECT_EQ(s.markt.LandKaufRest, 9900);
    EXPECT_EQ(text("lblBoden1"), " Hektar :  9600");
    EXPECT_EQ(text("lblGeld1"), " Taler   :  780");

    // At 2010 ha the dialog allows selling 1010. The sale price is 22 - 2 = 20 per 10 ha, giving
    // 1010 × 20 / 10 = 2020 Taler.
    s.w.Bod = 2010;
    tippe(1010);
    LandVerkaufen(s);
    EXPECT_EQ(geoeffnet.back().caption, "Wieviel Hektar Land verkaufen");
    EXPECT_EQ(geoeffnet.back().Max, 1010);
    EXPECT_EQ(geoeffnet.back().Min, 10);
    EXPECT_FALSE(geoeffnet.back().Kaufen);
    EXPECT_EQ(s.w.Bod, 1000);
    EXPECT_EQ(s.w.Gel, Currency(780 + 2020));
    // Selling writes the label with two blanks before the colon.
    EXPECT_EQ(text("lblBoden1"), " Hektar  :  1000");
    EXPECT_EQ(s.markt.LandKaufRest, 9900);  // sales do not raise the allowance
}

TEST_F(Handel, ProceedsBeyondTheMoneyRangeFailInsteadOfWrapping) {
    // 999999999999999 ha at 52 bring 5e15 Taler, more than money holds.
    s.w.Bod = 1e16;
    s.markt.Landpreis = 52;
    tippe(999999999999999);
    // After the throw, money and land must both be unchanged, so the failed sale leaves no partial
    // trade behind.
    EXPECT_THROW(LandVerkaufen(s), OverflowError);
    EXPECT_EQ(s.w.Gel, Currency(10000));
    EXPECT_EQ(s.w.Bod, 1e16);
}

// 20 grain stay back, so 1020 allow selling 1000. They sell at 40 - 10 = 30 per 1000, bringing 30
// Taler.
TEST_F(Handel, SellingGrainKeepsTwentyBack) {
    s.w.Kor = Currency(1020);
    tippe(1000);
    KornVerkaufen(s);
    EXPECT_EQ(geoeffnet.back().caption, "Wieviel Korn verkaufen ?");
    EXPECT_EQ(geoeffnet.back().Max, 1000);
    EXPECT_EQ(geoeffnet.back().Min, 50);
    EXPECT_EQ(s.w.Kor, Currency(20));
    EXPECT_EQ(s.w.Gel, Currency(10030));
    EXPECT_EQ(text("lblKorn1"), " Korn    :  20");
    EXPECT_EQ(s.markt.KornKaufRest, 30000);
}

// With no credit yet, the borrowing Max is KreditLimit, 2374. The loan goes straight into the
// money, and the repay button becomes active.
TEST_F(Handel, TakingAndRepayingCredit) {
    tippe(2000);
    KreditAufnehmen(s);
    EXPECT_EQ(geoeffnet.back().caption, "Wieviel Taler aufnehmen ?");
    EXPECT_EQ(geoeffnet.back().Max, 2374);
    EXPECT_TRUE(geoeffnet.back().Kred);
    EXPECT_TRUE(geoeffnet.back().Kaufen);
    EXPECT_EQ(s.w.Gel, Currency(12000));
    EXPECT_EQ(s.w.Kre, Currency(2000));
    EXPECT_EQ(text("lblKredit1"), " Kredit  :  2000");
    EXPECT_TRUE(s.screen["cmdKreditZ1"].aktiv);

    s.w.Schulden_Zeit = 1;
    tippe(500);
    KreditZurueckzahlen(s);
    EXPECT_EQ(geoeffnet.back().caption, "Wieviel Taler zurückzahlen ?");
    // The repayment Max is the outstanding credit.
    EXPECT_EQ(geoeffnet.back().Max, 2000);
    EXPECT_TRUE(geoeffnet.back().Kred);
    EXPECT_FALSE(geoeffnet.back().Kaufen);
    EXPECT_EQ(s.w.Kre, Currency(1500));
    EXPECT_EQ(s.w.Schulden_Zeit, 1);  // only a full repayment restarts the grace years

    tippe(1500);
    KreditZurueckzahlen(s);
    EXPECT_EQ(s.w.Kre, Currency(0));
    EXPECT_EQ(s.w.Gel, Currency(10000));
    // A full repayment resets the grace years, rewrites lblSJahre and disables the repay button.
    EXPECT_EQ(s.w.Schulden_Zeit, DebtGraceYears(4));
    EXPECT_FALSE(s.screen["cmdKreditZ1"].aktiv);
    EXPECT_EQ(text("lblSJahre"), "4 Jahre");
}

// With 80 Taler owed, repaying opens no dialog (none is queued). It settles the whole rest at once
// with an Info! message and resets the grace years.
TEST_F(Handel, RestCreditIsPaidAtOnce) {
    s.w.Kre = Currency(80);
    s.w.Gel = Currency(500);
    s.w.Schulden_Zeit = 0;
    KreditZurueckzahlen(s);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].title, "Info!");
    EXPECT_EQ(t.ui.meldungen[0].text, "Ihr Restkredit wird beglichen!");
    EXPECT_EQ(s.w.Gel, Currency(420));
    EXPECT_EQ(s.w.Kre, Currency(0));
    EXPECT_EQ(s.w.Schulden_Zeit, DebtGraceYears(4));
    EXPECT_EQ(text("lblKredit1"), " Kredit  :  0");
    EXPECT_EQ(text("lblGeld1"), " Taler   :  420");
}

// A cancelled dialog and an amount below the minimum both leave all values untouched. Only the
// first message, which states the minimum, is pinned.
TEST_F(Handel, CancelledOrTooSmallChangesNothing) {
    abbrechen();
    KornKaufen(s);
    tippe(50);  // below the minimum of 100
    KornKaufen(s);
    EXPECT_EQ(s.w.Gel, Currency(10000));
    EXPECT_EQ(s.w.Kor, Currency(12000));
    EXPECT_EQ(s.markt.KornKaufRest, 30000);
    ASSERT_GE(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].text, "Keine Transaktion durchgeführt!\r\n(Min : 100)");
}

// klick runs a button's handler by name and reports why it could not. Without credit, MarktAnzeige
// disables cmdKreditZ1, so clicking it gives Inaktiv. A page-1 button clicked while page 2 shows
// gives NichtAufSeite.
TEST_F(Handel, ButtonsAreClickableByName) {
    tippe(1000);
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdKkauf1"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(s.w.Kor, Currency(13000));
    for (const char* name : {"cmdKverk1", "cmdBkauf1", "cmdBverk1", "cmdKredit1", "cmdKreditZ1"})
        EXPECT_TRUE(Hauptsteuerung().kennt(name)) << name;

    MarktAnzeige(s);  // no credit: repaying is disabled
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdKreditZ1"), Steuerung::Ergebnis::Inaktiv);
    s.screen.seite = 2;
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdKkauf1"), Steuerung::Ergebnis::NichtAufSeite);
}

}  // namespace
}  // namespace valdor
