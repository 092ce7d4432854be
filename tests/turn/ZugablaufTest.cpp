/*
 * Tests of the turn flow: each test starts a game through the fixture, clicks cmdWeiter page by
 * page and checks the fields of the Spiel s, the screen and the messages collected by the fake
 * dialog in t. The fixture's starte builds a game for up to four players, opens the main screen
 * and lets the page timers run out, so every test begins on a settled page 1. weiter is one click
 * plus the timers that follow it. Stand copies four fields of s.z so that one comparison checks
 * them together. A test must call starte, or set up and open a game itself, before it clicks.
 */
#include <gtest/gtest.h>

#include "model/Spiel.h"
#include "support/Spieltest.h"
#include "support/FakeDialog.h"
#include "model/Spiel.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

using namespace valdor;

namespace {

// Every test shares s and t from test::Spieltest; starte may be called again inside one test to
// start over on the same s.
struct Zug : test::Spieltest {
    // Fills only the first anzahl slots from the fixed lists, so anzahl must lie between 1 and 4;
    // the names checked later (Dora in slot 3) come from here.
    void starte(int anzahl) {
        Einrichtung e;
        e.anzahl = anzahl;
        const char* namen[] = {"Anna", "Bert", "Carl", "Dora"};
        const char* laender[] = {"Bayern", "Hessen", "Nassau", "Franken"};
        for (int k = 0; k < anzahl; ++k) {
            e.namen[k] = namen[k];
            e.laender[k] = laender[k];
        }
        NeuesSpiel(s, e);
        HauptschirmOeffnen(s);
        // Without this the timers of the freshly opened page 1 would still be running when the
        // first state check looks at it.
        laufeTimer();
    }

    // Page timers run to their end, as the player would wait for them.
    void laufeTimer() {
        // The cap of 1000 rounds ends the loop even if a timer keeps itself running; each round
        // ticks every timer that is on and has a tick function.
        for (int n = 0; n < 1000 && s.screen.timerLaeuft(); ++n)
            for (auto& [name, timer] : s.screen.timer)
                if (timer.an && timer.tick) timer.tick(s);
    }

    // Seven of these take a turn from page 1 to page 8, and an eighth closes it; the click counts
    // in the tests below come from this.
    void weiter() {
        ok("cmdWeiter");
        laufeTimer();
    }

    // Compared as a whole with the defaulted ==, so a failing check prints all four fields through
    // the operator<< below.
    struct Stand {
        int i, Form, Jahr, j;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() const { return {s.z.i, s.z.Form, s.z.Jahr, s.z.j}; }
};

// Lets gtest print a Stand in its failure messages instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Zug::Stand& st) {
    return o << "{i=" << st.i << " Form=" << st.Form << " Jahr=" << st.Jahr << " j=" << st.j << "}";
}

}  // namespace

// Three full rounds for each player count: seven clicks walk pages 2 to 8, and one more closes the
// turn.
TEST_F(Zug, SequenceOverSeveralYearsForOneTwoAndFourPlayers) {
    for (int anzahl : {1, 2, 4}) {
        SCOPED_TRACE("players " + std::to_string(anzahl));
        starte(anzahl);
        // A new game starts on page 1 of the first slot in 1399.
        EXPECT_EQ(stand(), (Stand{0, 1, 1399, 0}));
        for (int zug = 0; zug < 3 * anzahl; ++zug) {
            for (int seite = 2; seite <= 8; ++seite) {
                weiter();
                ASSERT_EQ(s.z.Form, seite);
                ASSERT_EQ(s.screen.seite, seite);
            }
            weiter();  // closes the turn and opens the next player's page 1
            const int naechster = zug + 1;
            // Example with two players after the third turn (zug 2): naechster is 3, so the state
            // is {1, 1, 1400, 1}, and the year rises by one each time all slots have played.
            EXPECT_EQ(stand(), (Stand{naechster % anzahl, 1, 1399 + naechster / anzahl, naechster / anzahl}))
                << "after turn " << zug;
        }
        // 3 * anzahl turns are exactly three rounds whatever anzahl is.
        EXPECT_EQ(s.z.RundenZaehler, 3);
    }
}

// With one player the rival fills the first free slot, 1; with four players no slot is free,
// OeSlot stays 0 and slot 3 keeps its own player.
TEST_F(Zug, RivalTakesTheFirstFreeSlot) {
    starte(1);
    EXPECT_EQ(s.g.OeSlot, 1);
    EXPECT_EQ(s.Spieler[1].Lan, "Österreich");
    EXPECT_EQ(s.Spieler[1].Nam, "Friedrich");
    EXPECT_TRUE(s.Spieler[1].Mann);
    starte(4);
    EXPECT_EQ(s.g.OeSlot, 0);
    EXPECT_EQ(s.Spieler[3].Nam, "Dora");
}

TEST_F(Zug, PlayerWhoLeftIsSkipped) {
    starte(3);
    // Set after starte, so it applies from the first turn; eight clicks close slot 0's turn and
    // pass over slot 1 in the same year.
    s.Spieler[1].end_Sp = true;
    for (int n = 0; n < 8; ++n) weiter();
    EXPECT_EQ(stand(), (Stand{2, 1, 1399, 0}));

    // When the last slot has left, the year still advances.
    starte(2);
    // Here the leaving slot is the last one, so passing it closes the round: slot 0 plays again in
    // 1400.
    s.Spieler[1].end_Sp = true;
    for (int n = 0; n < 8; ++n) weiter();
    EXPECT_EQ(stand(), (Stand{0, 1, 1400, 1}));
}

TEST_F(Zug, DebtorsTowerReleaseSkipsTheYear) {
    starte(2);
    // Eight clicks close slot 0's turn; the next eight close slot 1's, which ends the round.
    for (int n = 0; n < 8; ++n) weiter();  // Anna's turn
    ASSERT_EQ(s.z.i, 1);
    for (int n = 0; n < 8; ++n) weiter();  // Bert's turn; Anna sits in the tower next year
    // Tower, credit and negative money are set between turns, so the check runs when slot 0's next
    // turn opens.
    s.Spieler[0].Turm = true;
    s.Spieler[0].Kre = Currency(5000);
    s.Spieler[0].Gel = Currency(-300);
    t.ui.meldungen.clear();
    // Bert's turn closed already: set up before Anna's next turn begins.
    s.z.Form = 0;
    // With Form 0 the single click below begins the turn, so its tower message is the first
    // message recorded.
    s.z.i = 0;
    weiter();
    ASSERT_FALSE(t.ui.meldungen.empty());
    EXPECT_EQ(t.ui.meldungen[0].title, "Herr Anna");
    EXPECT_EQ(t.ui.meldungen[0].text, "Sie sitzen gerade Ihre Schulden ab ! \r\nNächstes Jahr sind sie wieder in Freiheit !");
    // The tower turn closes at once: it is Bert's turn now.
    EXPECT_EQ(s.z.i, 1);
    EXPECT_EQ(s.z.Form, 1);
    EXPECT_FALSE(s.Spieler[0].Turm);
    EXPECT_EQ(s.Spieler[0].Gel, Currency(1500));
    EXPECT_EQ(s.Spieler[0].Kre, Currency(0));
    // The money, credit and Schulden_Zeit values are checked as the rules leave them after the
    // release.
    EXPECT_EQ(s.Spieler[0].Schulden_Zeit, 2);
}

TEST_F(Zug, WarWithoutSoldiersAlternatesWarningsOnPageSix) {
    starte(1);
    // Five clicks reach page 6 of the first turn.
    for (int n = 0; n < 5; ++n) weiter();
    ASSERT_EQ(s.z.Form, 6);
    s.w.Krieg = true;
    s.w.SD = 0;
    s.w.RT = 0;
    t.ui.meldungen.clear();
    // Each click on page 6 warns again, and the two texts take turns: 0 and 2 match, and so do 1
    // and 3.
    for (int n = 0; n < 4; ++n) weiter();
    EXPECT_EQ(s.z.Form, 6) << "the page never advances";
    ASSERT_EQ(t.ui.meldungen.size(), 4u);
    // rfind at position 0 tests only that the text begins with this sentence.
    EXPECT_EQ(t.ui.meldungen[0].text.rfind("Sie haben keine Söldner mehr! ", 0), 0u);
    EXPECT_EQ(t.ui.meldungen[1].text, "Hallo?! \r\nSo kann man keinen Krieg führen! ");
    EXPECT_EQ(t.ui.meldungen[2].text, t.ui.meldungen[0].text);
    EXPECT_EQ(t.ui.meldungen[3].text, t.ui.meldungen[1].text);
    for (const auto& m : t.ui.meldungen) EXPECT_EQ(m.title, "Kriegsmeldung!");

    // Soldiers bought: the page can be left.
    s.w.SD = 4;
    s.w.Kraft = 5;
    weiter();
    EXPECT_EQ(s.z.Form, 7);
}

// In peace the same lack of soldiers warns only on the first click; the second click goes on to
// page 7.
TEST_F(Zug, NoSoldiersInPeaceWarnsOnceThenPasses) {
    starte(1);
    for (int n = 0; n < 5; ++n) weiter();
    s.w.SD = 0;
    s.w.RT = 0;
    t.ui.meldungen.clear();
    weiter();
    EXPECT_EQ(s.z.Form, 6);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].title, "Achtung!");
    weiter();
    EXPECT_EQ(s.z.Form, 7);
}

// Tit 5 puts the fleet page after page 6: Form stays 6 while screen.seite shows SEITE_FLOTTE, and
// the next click leads to page 7.
TEST_F(Zug, FleetPageFollowsPageSixAboveTitleFour) {
    starte(1);
    for (int n = 0; n < 5; ++n) weiter();
    ASSERT_EQ(s.z.Form, 6);
    s.w.Tit = 5;
    weiter();
    EXPECT_EQ(s.z.Form, 6);
    EXPECT_EQ(s.screen.seite, SEITE_FLOTTE);
    EXPECT_EQ(s.screen["lblUeberschrift"].text, "KOLONIALPOLITIK");
    weiter();
    EXPECT_EQ(s.z.Form, 7);
    EXPECT_EQ(s.screen.seite, 7);
}

// Two players: the caption and buttons of page 8 depend on whether the slot is the last of the
// round and on the year.
TEST_F(Zug, PageEightCaptionAndButtons) {
    starte(2);
    for (int n = 0; n < 7; ++n) weiter();
    EXPECT_EQ(s.screen["cmdWeiter"].text, "NÄCHSTER SPIELER");
    EXPECT_FALSE(s.screen["cmdSpeichern8"].sichtbar);
    EXPECT_TRUE(s.screen["cmdRang8"].sichtbar);
    weiter();
    // One click closes the first turn and seven more reach the second slot's page 8.
    for (int n = 0; n < 7; ++n) weiter();
    EXPECT_EQ(s.screen["cmdWeiter"].text, "NÄCHSTE RUNDE");
    EXPECT_TRUE(s.screen["cmdSpeichern8"].sichtbar);
    EXPECT_FALSE(s.screen["cmdAufgeben8"].sichtbar) << "not in the first year";
    weiter();
    // After the round, the button of page 1 has its normal caption again.
    EXPECT_EQ(s.screen["cmdWeiter"].text, "WEITER");
    for (int n = 0; n < 8; ++n) weiter();
    // Eight clicks for slot 0 in 1400, then seven to reach slot 1's page 8 in the second year.
    for (int n = 0; n < 7; ++n) weiter();
    EXPECT_TRUE(s.screen["cmdAufgeben8"].sichtbar) << "from the second year on";
    s.g.Endlos = true;
}

// Seven clicks reach page 8 for the first time, where the rank hint is shown and recorded as "1"
// under "Rang" in the fake config.
TEST_F(Zug, FirstTimeHintsAreShownOnce) {
    starte(1);
    for (int n = 0; n < 7; ++n) weiter();
    EXPECT_EQ(t.cfg.werte["Rang"], "1");
    int rang = 0;
    // The messages are never cleared, so a count still at 1 after the second turn shows the hint
    // did not come again.
    for (const auto& m : t.ui.meldungen) rang += m.text.find("Status/Rang") != std::string::npos;
    EXPECT_EQ(rang, 1);
    weiter();
    for (int n = 0; n < 7; ++n) weiter();
    rang = 0;
    for (const auto& m : t.ui.meldungen) rang += m.text.find("Status/Rang") != std::string::npos;
    EXPECT_EQ(rang, 1);
    EXPECT_EQ(t.cfg.werte["Auf"], "1");
}

// Seven clicks on Image1: the first question is declined and six are accepted, 6 × 1000 Taler, so
// 14000 becomes 20000 and z.Cheat reaches 6.
TEST_F(Zug, MoneyCheat) {
    starte(1);
    // The money panel of page 1 is written by the rules, for screen and
    // engine alike, and follows the money that changes under it.
    EXPECT_EQ(text("lblGeld").rfind("Sie besitzen : \r\n", 0), 0u);
    s.w.Gel = Currency(14000);
    const Currency vorher = s.w.Gel;
    // The fake dialog gives these answers in order, one for each question.
    t.ui.antworten = {false, true, true, true, true, true, true};
    ASSERT_EQ(Hauptsteuerung().klick(s, "Image1"), Steuerung::Ergebnis::Ok);
    // The 14000 set straight into s.w already shows after the first click, so the panel is
    // rewritten from the current money.
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n14000 Taler");
    for (int n = 1; n < 7; ++n) ASSERT_EQ(Hauptsteuerung().klick(s, "Image1"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(s.w.Gel, vorher + Currency(6000));  // the first question was declined
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n20000 Taler");
    EXPECT_TRUE(s.g.CheatsAn);
    ASSERT_EQ(t.ui.meldungen.size(), 7u);
    const std::string warnung =
        "1000 Taler gefällig ?\r\n\r\n(Aber Achtung: es erfolgt eine Abwertung Ihre Valdor II Punkte)";
    EXPECT_EQ(t.ui.meldungen[0].text, warnung);
    // The warning is dropped only once a cheat has been taken: messages 0 and 1 keep it, and from
    // message 2 on only the blank lines remain.
    EXPECT_EQ(t.ui.meldungen[1].text, warnung) << "still warned: no cheat taken yet";
    EXPECT_EQ(t.ui.meldungen[2].text, "1000 Taler gefällig ?\r\n\r\n") << "the warning goes, the blank lines stay";
    EXPECT_EQ(t.ui.meldungen[0].title, ":-)");
    EXPECT_TRUE(t.ui.meldungen[0].frage);
    EXPECT_EQ(s.z.Cheat, 6);
    // An eighth click after six cheats is refused.
    Hauptsteuerung().klick(s, "Image1");
    EXPECT_EQ(t.ui.meldungen.back().title, "Hallo !");
    EXPECT_EQ(t.ui.meldungen.back().text, "Das reicht doch erst einmal :-)");

    // Cheat set back to 0 so that the limit cannot be what refuses; only the Netz flag gives the
    // Info message, and the money stays as it was.
    s.z.Cheat = 0;
    s.g.Netz = true;
    Hauptsteuerung().klick(s, "Image1");
    EXPECT_EQ(t.ui.meldungen.back().title, "Info");
    EXPECT_EQ(t.ui.meldungen.back().text, "Im Netzwerkspiel leider nicht möglich :-)");
    EXPECT_EQ(s.w.Gel, vorher + Currency(6000));
}

// From 1479, eighty years after 1399, the first click of a turn moves each history row down by
// one: row 80 becomes 79 and row 2 becomes 1.
TEST_F(Zug, HistoriesShiftOncePerTurnAfterEightyYears) {
    starte(1);
    s.z.Jahr = 1479;
    s.h.H_Pkt[80][0] = 77;
    s.h.H_Pkt[2][0] = 5;
    weiter();
    EXPECT_EQ(s.h.H_Pkt[79][0], 77);
    EXPECT_EQ(s.h.H_Pkt[1][0], 5);
    weiter();
    EXPECT_EQ(s.h.H_Pkt[79][0], 77) << "only the first click of the turn shifts";
}

// The three refusals: a button known but not on page 1, an unknown name, and a disabled button.
TEST_F(Zug, ClicksAreCheckedAgainstTheCurrentPage) {
    starte(1);
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdSpeichern8"), Steuerung::Ergebnis::NichtAufSeite);
    EXPECT_EQ(Hauptsteuerung().klick(s, "gibtsNicht"), Steuerung::Ergebnis::Unbekannt);
    s.screen["cmdWeiter"].aktiv = false;
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::Inaktiv);
}

// Fifteen clicks with one player: eight close the 1399 turn and seven reach page 8 in 1400, where
// giving up is offered.
TEST_F(Zug, GivingUpEndsTheTurn) {
    starte(1);
    for (int n = 0; n < 8; ++n) weiter();
    for (int n = 0; n < 7; ++n) weiter();
    t.ui.antworten = {false};
    // The declined question leaves the game and the page as they were.
    ASSERT_EQ(Hauptsteuerung().klick(s, "cmdAufgeben8"), Steuerung::Ergebnis::Ok);
    EXPECT_FALSE(s.g.Aufgegeben);
    EXPECT_EQ(s.z.Form, 8);
    // Giving up throws the game away: Return must not do it.
    ASSERT_FALSE(t.ui.meldungen.empty());
    EXPECT_TRUE(t.ui.meldungen.back().neinVorgabe);
    // A yes sets both flags and leaves page 8.
    t.ui.antworten = {true};
    Hauptsteuerung().klick(s, "cmdAufgeben8");
    EXPECT_TRUE(s.g.Aufgegeben);
    EXPECT_TRUE(s.z.Norm_Ende);
    EXPECT_NE(s.z.Form, 8);
}

// Page values, the statistics, the land view, the fleet dialog and the
// working copy of the last game do not reach the next one.
TEST_F(Zug, ANewGameKeepsNothingOfTheLastOne) {
    // State is set in several parts of s, then NeuesSpiel runs with only slot 0 filled; every
    // field must come back as zero.
    starte(2);
    s.statistik.Stat_Spieler = 3;
    s.land.showLand = true;
    s.flotte.FlotteHS = 7;
    s.markt.Kornpreis = 99;
    s.w.HS_Hafen = 9;
    s.w.Gel = Currency(123456);
    Einrichtung e;
    e.namen[0] = "Egon";
    e.laender[0] = "Nassau";
    NeuesSpiel(s, e);
    EXPECT_EQ(s.statistik.Stat_Spieler, 0);
    EXPECT_FALSE(s.land.showLand);
    EXPECT_EQ(s.flotte.FlotteHS, 0);
    EXPECT_EQ(s.markt.Kornpreis, 0);
    EXPECT_EQ(s.w.HS_Hafen, 0);
    EXPECT_EQ(s.w.Gel, Currency(0));
}

// A person before a computer ruler is the last of his round for saving and
// giving up; the save waits for the next round, when every ruler has played.
TEST_F(Zug, TheLastPersonSavesWhenTheNextRoundBegins) {
    // Set up by hand because slot 1 is a computer ruler, which starte cannot make.
    Einrichtung e;
    e.anzahl = 2;
    e.namen = {"Anna", "Albrecht", "Spieler 3", "Spieler 4"};
    e.laender = {"Bayern", "Franken", "Land wählen", "Land wählen"};
    e.computer[1] = true;
    NeuesSpiel(s, e);
    HauptschirmOeffnen(s);
    laufeTimer();
    int gesichert = 0;
    // Each call adds 1 if it comes while s.z.i is 0 and 100 otherwise, so the total tells both how
    // often and when the dialog ran.
    s.spielstand.speicherdialog = [&](Spiel& sp) { gesichert += sp.z.i == 0 ? 1 : 100; };

    for (int n = 0; n < 7; ++n) weiter();
    EXPECT_EQ(s.screen["cmdWeiter"].text, "NÄCHSTER SPIELER");
    EXPECT_TRUE(s.screen["cmdSpeichern8"].sichtbar);
    // The save is only marked: Sicher is set, the turn passes to slot 1 and the dialog does not
    // run yet.
    ASSERT_EQ(Hauptsteuerung().klick(s, "cmdSpeichern8"), Steuerung::Ergebnis::Ok);
    laufeTimer();
    EXPECT_EQ(s.z.i, 1);
    EXPECT_TRUE(s.z.ZugLaeuft);
    EXPECT_EQ(gesichert, 0) << "not in the computer ruler's turn";
    EXPECT_TRUE(s.z.Sicher);

    // The computer ruler's turn (played here by hand): its page 8 offers no
    // saving; then the next round begins with the save.
    for (int n = 0; n < 7; ++n) weiter();
    EXPECT_FALSE(s.screen["cmdSpeichern8"].sichtbar);
    EXPECT_EQ(s.screen["cmdWeiter"].text, "NÄCHSTE RUNDE");
    weiter();
    // Cleared so that the lambda holding a reference to the local gesichert is never called after
    // the test.
    s.spielstand.speicherdialog = nullptr;
    EXPECT_EQ(gesichert, 1);
    EXPECT_FALSE(s.z.Sicher);
    // The single call and the year 1400 show the save ran as the round closed.
    EXPECT_EQ(s.z.Jahr, 1400);
}
