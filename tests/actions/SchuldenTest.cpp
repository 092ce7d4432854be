// The repayment deadline when the market page is left: the seizure of cash,
// buildings and land, the debt tower, and the way out of a network game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Markt.h"
#include "actions/Seiten.h"
#include "core/Helfer.h"
#include "events/Schulden.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

namespace valdor {
namespace {

// Starting state of one case, copied field by field before CheckDebts runs: into the player record
// s.w (Kre, Gel, KM, MP, GH, Bod, AWert1), into s.g.Erleichterung (E), s.markt.Landpreis and
// s.g.Netz.
struct Vorher {
    long long kre, gel;
    double km, mp, gh, bod;
    int E, landpreis;
    bool netz;
    double awert;
};
// Expected state after CheckDebts. zeit is the expected Schulden_Zeit. turm is checked on both
// s.w.Turm and Spieler[0].Turm, and it also decides the expected Form, Schon and window. titel
// lists the message titles in the order they appeared.
struct Nachher {
    long long kre, gel;
    double km, mp, gh, bod;
    int zeit;
    bool turm;
    double awert;
    std::vector<std::string> titel;
};
// One table row; why is passed to SCOPED_TRACE, so a failing expectation names its case.
struct Fall {
    const char* why;
    Vorher ein;
    Nachher aus;
};

// Titles expected when the credit ends at 0: the seizure message first, then the one that reports
// the escape from the debt tower.
const std::vector<std::string> kGlueck = {"Schlechte Aussichten!", "INFO !"};
// The tower is a window of its own, not a message.
const std::vector<std::string> kTurm = {"Schlechte Aussichten!"};

// Title 1 (two grace years); the deadline has passed (Schulden_Zeit 0).
const Fall kFaelle[] = {
        {"cash, a mill and the difficulty, then an empty round kept going by the land, then 1000 ha",
         // 1000 - 200 - 620 - 10 = 170; - 10 = 160; - 10 = 150, 1000 ha for (15 - 2) x 100
         {1000, 200, 1, 0, 0, 9000, 2, 30, false, 100},
         {0, 0, 0, 0, 0, 8000, 1, false, 100, kGlueck}},
        {"cash that covers the credit exactly still costs a building; the grace years restart",
         {1000, 1000, 0, 0, 3, 3000, 2, 30, false, 100},
         {0, 0, 0, 0, 2, 3000, 1, false, 100, kGlueck}},
        {"one of each building per round until the credit is covered",
         // 2000 - 954 - 10 = 1036; - 954 - 10 = 72; then farmsteads alone: 38, 4, below 0
         {2000, 0, 2, 2, 6, 3000, 2, 30, false, 100},
         {0, 0, 0, 0, 1, 3000, 1, false, 100, kGlueck}},
        {"land goes every second round while more than 5000 ha remain",
         {10000, 0, 0, 0, 0, 9000, 0, 30, false, 100},
         {4800, 0, 0, 0, 0, 5000, 0, true, 92.85, kTurm}},
        {"land so large that a thousand hectares change nothing, at a price that pays nothing: the tower",
         {10000, 0, 0, 0, 0, 1e300, 0, 4, false, 100},
         {10000, 0, 0, 0, 0, 1e300, 0, true, 92.85, kTurm}},
        {"land at a price below 4 pays nothing and does not add to the debt; the seizure stops there",
         {10000, 0, 0, 0, 0, 9000, 0, 2, false, 100},
         {10000, 0, 0, 0, 0, 8000, 0, true, 92.85, kTurm}},
        {"763359 rounds of land cover a credit of a thousand million, the last one as ever",
         // (15 - 2) x 100 + 2 x 5 = 1310 a round
         {1000000000, 0, 0, 0, 0, 1e12, 2, 30, false, 100},
         {0, 0, 0, 0, 0, 999236641000, 1, false, 100, kGlueck}},
        {"a land that a thousand hectares do not change pays off the largest credit in a moment",
         {900000000000000, 0, 0, 0, 0, 1e300, 0, 30, false, 100},
         {0, 0, 0, 0, 0, 1e300, 1, false, 100, kGlueck}},
        {"nothing left to take: the tower",
         {5000, 100, 0, 0, 0, 3000, 2, 30, false, 100},
         {4900, 0, 0, 0, 0, 3000, 0, true, 92.85, kTurm}},
        {"the tower takes the bonds' value down to 0 at most",
         {5000, 0, 0, 0, 0, 3000, 2, 30, false, 5},
         {5000, 0, 0, 0, 0, 3000, 0, true, 0, kTurm}},
        {"a network game writes the rest off instead",
         {5000, 100, 0, 0, 0, 3000, 2, 30, true, 100},
         {0, 0, 0, 0, 0, 3000, -1, false, 100, kGlueck}},
};

// t builds a test game whose ui records every message and window shown, and s refers to its Spiel.
// Every test here works on player 0.
class Schulden : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;

    // The loop test expects Form 2 and Schon true to come out unchanged when there is no tower.
    // Both must therefore hold before every call, together with title 1 and a passed deadline.
    void SetUp() override {
        s.z.i = 0;
        s.z.Form = 2;
        s.z.Schon = true;
        s.w.Tit = 1;
        s.w.Schulden_Zeit = 0;
    }
};

TEST_F(Schulden, SeizureWhenTheDeadlineHasPassed) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.why);
        // gtest runs SetUp once per TEST_F, not once per row. Calling it again undoes the Form,
        // Schon and Schulden_Zeit that the previous row changed.
        SetUp();
        // Clearing both records makes titel() and fenster show only what this row's CheckDebts
        // produced.
        t.ui.meldungen.clear();
        t.ui.fenster.clear();
        // Reset on its own because the row expects CheckDebts to set Spieler[0].Turm as well as
        // s.w.Turm.
        s.Spieler[0].Turm = false;
        const Vorher& e = f.ein;
        s.w.Kre = Currency(e.kre);
        s.w.Gel = Currency(e.gel);
        s.w.KM = e.km;
        s.w.MP = e.mp;
        s.w.GH = e.gh;
        s.w.Bod = e.bod;
        s.g.Erleichterung = static_cast<Integer>(e.E);
        s.markt.Landpreis = static_cast<Integer>(e.landpreis);
        s.g.Netz = e.netz;
        s.w.AWert1 = e.awert;
        s.w.Turm = false;

        // Worked row: in the fourth case, 9000 ha fall to 5000 ha, four lots of 1000. The credit
        // falls by 5200, from 10000 to 4800, before the tower is reached.
        CheckDebts(s);

        const Nachher& a = f.aus;
        EXPECT_EQ(s.w.Kre, Currency(a.kre));
        EXPECT_EQ(s.w.Gel, Currency(a.gel));
        EXPECT_EQ(s.w.KM, a.km);
        EXPECT_EQ(s.w.MP, a.mp);
        EXPECT_EQ(s.w.GH, a.gh);
        EXPECT_EQ(s.w.Bod, a.bod);
        EXPECT_EQ(s.w.Schulden_Zeit, a.zeit);
        EXPECT_EQ(s.w.Turm, a.turm);
        EXPECT_EQ(s.Spieler[0].Turm, a.turm);
        // Compared with a tolerance since AWert1 is a double such as 92.85. In the tenth row the
        // expected value is 0 rather than a value below it.
        EXPECT_DOUBLE_EQ(s.w.AWert1, a.awert);
        // The tower ends the turn after the market page.
        EXPECT_EQ(s.z.Form, a.turm ? 8 : 2);
        EXPECT_EQ(s.z.Schon, !a.turm);
        EXPECT_EQ(t.ui.titel(), a.titel);
        // An ASSERT ends the whole loop when a window is missing, so fenster[0] is never read out
        // of range.
        ASSERT_EQ(t.ui.fenster.size(), a.turm ? 1u : 0u);
        if (a.turm) EXPECT_EQ(t.ui.fenster[0].fenster, "frmSchulden");
    }
}

// 5000 of credit against 3000 ha, as in the tower rows of kFaelle, gives one seizure message and
// the frmSchulden window. Mann false puts "Frau" in the name line.
TEST_F(Schulden, TheMessagesOfTheSeizure) {
    s.w.Kre = Currency(5000);
    s.w.Bod = 3000;
    s.w.Nam = "Anna";
    s.w.Lan = "Bayern";
    s.w.Mann = false;
    CheckDebts(s);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].text,
              "Ihre Gläubiger wollen nun ihr Geld, das Sie ihnen schulden !\r\nMan pfändet teilweise Ihren Besitz!");
    ASSERT_EQ(t.ui.fenster.size(), 1u);
    const Bildschirm& turm = t.ui.fenster[0];
    EXPECT_EQ(turm.fenster, "frmSchulden");
    EXPECT_EQ(turm.ctl.at("lblSchrift").text, "Frau Anna von Bayern");
    EXPECT_EQ(turm.ctl.at("lblUeberschrift").text, " Schulden - Turm ");
    EXPECT_EQ(turm.ctl.at("lblText1").text,
              "Man steckt Sie in den Schulden-Turm, damit Sie dort über Ihre Schulden nachdenken können ! So sitzen "
              "Sie diese hier einsam ab!");
    EXPECT_EQ(turm.ctl.at("cmdWeiter").text, "&Weiter !");
    EXPECT_EQ(turm.knoepfe, std::vector<std::string>{"cmdWeiter"});

    // Only the messages are cleared. Schulden_Zeit is set to 0 again, so the deadline is still
    // passed. 500 of cash covers 100 of credit, so the escape message follows the seizure message.
    t.ui.meldungen.clear();
    s.w.Kre = Currency(100);
    s.w.Gel = Currency(500);
    s.w.Schulden_Zeit = 0;
    CheckDebts(s);
    ASSERT_EQ(t.ui.meldungen.size(), 2u);
    EXPECT_EQ(t.ui.meldungen[1].text, "Sie haben Glück gehabt und sind noch einmal\r\nvor dem Schuldenturm davon gekommen!");
}

// Before the deadline (Schulden_Zeit 1) the call only counts the deadline down to 0. With no
// credit, a passed deadline stays at 0. In both cases cash, buildings and messages stay untouched.
TEST_F(Schulden, NoSeizureBeforeTheDeadlineOrWithoutCredit) {
    struct {
        long long kre;
        int zeitVorher, zeitNachher;
    } const faelle[] = {{1000, 1, 0}, {0, 0, 0}};
    // The rows share one game without a reset. The second row sets every checked field again, and
    // meldungen is still empty from the first.
    for (const auto& f : faelle) {
        s.w.Kre = Currency(f.kre);
        s.w.Gel = Currency(500);
        s.w.KM = 1;
        s.w.Schulden_Zeit = static_cast<Integer>(f.zeitVorher);
        CheckDebts(s);
        EXPECT_EQ(s.w.Schulden_Zeit, f.zeitNachher);
        EXPECT_EQ(s.w.Gel, Currency(500));
        EXPECT_EQ(s.w.KM, 1);
        EXPECT_TRUE(t.ui.meldungen.empty());
    }
}

// Full turn flow with two players. Anna has 50000 of credit, no cash, no buildings and 3000 ha, so
// leaving her market page sends her to the tower.
TEST_F(Schulden, ATowerTurnEndsAfterTheMarketPage) {
    Einrichtung e;
    e.anzahl = 2;
    e.namen = {"Anna", "Bert", "", ""};
    e.laender = {"Bayern", "Hessen", "", ""};
    NeuesSpiel(s, e);
    Person& anna = s.rec(0);
    anna.Kre = Currency(50000);
    anna.Gel = Currency(0);
    anna.Schulden_Zeit = 0;
    anna.KM = anna.MP = anna.GH = 0;
    anna.Bod = 3000;
    // Opening the main screen at the start of Anna's turn gives Form 1 and the reminder about her
    // deadline.
    HauptschirmOeffnen(s);
    ASSERT_EQ(s.z.Form, 1);
    // The reminder says the time is up.
    ASSERT_FALSE(t.ui.meldungen.empty());
    EXPECT_EQ(t.ui.meldungen.back().title, "Achtung Herr Anna !");
    while (s.screen.timer["timAnzeige1"].an) s.screen.timer["timAnzeige1"].tick(s);

    // The credit is not cleared, so Anna stays in debt with Kre above 0, and play moves straight
    // on to Bert.
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::Ok);
    EXPECT_TRUE(s.rec(0).Turm);
    EXPECT_GT(s.rec(0).Kre, Currency(0));
    // Anna's pages 2 to 8 are skipped: Bert's turn has begun.
    EXPECT_EQ(s.z.i, 1);
    EXPECT_EQ(s.z.Form, 1);
    EXPECT_EQ(s.screen.seite, 1);
    ASSERT_EQ(t.ui.fenster.size(), 1u);
    EXPECT_EQ(t.ui.fenster[0].fenster, "frmSchulden");

    // Bert plays his year; next year Anna is released at the start of her
    // turn, has no pages, and Bert plays again.
    t.ui.meldungen.clear();
    // At most 20 clicks, each made after timAnzeige1 has run out, so a turn that never ends fails
    // the test instead of hanging. The loop stops as soon as the year or the active player
    // changes.
    for (int klick = 0; klick < 20 && s.z.i == 1 && s.z.Jahr == 1399; ++klick) {
        while (s.screen.timer["timAnzeige1"].an) s.screen.timer["timAnzeige1"].tick(s);
        ASSERT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::Ok);
    }
    // Year 1400 with z.i still 1 shows that Anna's turn passed without any page for her.
    EXPECT_EQ(s.z.Jahr, 1400);
    EXPECT_EQ(s.z.i, 1);
    const Person& frei = s.rec(0);
    EXPECT_FALSE(frei.Turm);
    // Release leaves her with no credit, 1500 of cash and a fresh deadline of DebtGraceYears(1),
    // which is 2 by the HelferTest table.
    EXPECT_EQ(frei.Kre, Currency(0));
    EXPECT_EQ(frei.Gel, Currency(1500));
    EXPECT_EQ(frei.Schulden_Zeit, DebtGraceYears(1));
    // The flag follows the last message titled "Herr Anna", so a later message with a different
    // text overrides an earlier match.
    bool entlassen = false;
    for (const auto& m : t.ui.meldungen)
        if (m.title == "Herr Anna")
            entlassen = m.text == "Sie sitzen gerade Ihre Schulden ab ! \r\nNächstes Jahr sind sie wieder in Freiheit !";
    EXPECT_TRUE(entlassen);
}

}  // namespace
}  // namespace valdor
