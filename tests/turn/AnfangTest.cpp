/*
 * Drives the Anfang setup screen through a FakeDialog and a MemorySettings store. The FakeDialog
 * records every message and sound and hands out queued yes/no answers; the store supplies settings
 * such as HG_Spiel and Webseite. Each test calls the screen's handlers in the order a user would:
 * player count, names, lands, portraits, arms, slider and check buttons. It then reads the control
 * states from screen(), the messages from the fake, and the values that StartKlick hands over
 * through einrichtung(). The later tests pass that Einrichtung to NeuesSpiel and check the
 * resulting Spiel for difficulty, the rival's slot and computer rows. Cases that need an untouched
 * dialog or screen build their own Anfang.
 */
#include <gtest/gtest.h>

#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "turn/Anfang.h"
#include "turn/Zugablauf.h"

using namespace valdor;

namespace {

// Members are built in declaration order, so ui and cfg already exist when a is constructed with
// them.
struct AnfangTest : ::testing::Test {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Anfang a{ui, &cfg};

    // A screen filled in correctly for n players.
    void fuelle(int n) {
        a.SpielerZahl(n);
        const char* namen[] = {"Anna", "Bert", "Carl", "Dora"};
        const char* laender[] = {"Bayern", "Hessen", "Nassau", "Franken"};
        // Rows count from 1, so row r takes namen[r - 1]; n must lie between 1 and 4 to stay
        // inside the arrays.
        for (int r = 1; r <= n; ++r) {
            a.NameGesetzt(r, namen[r - 1]);
            a.LandWaehlen(r, laender[r - 1]);
        }
    }
    // Returns the most recent message. The dialog must already hold one, since back() on an empty
    // vector is undefined.
    const test::Meldung& letzte() const { return ui.meldungen.back(); }
};

// Title of the message shown when a game begins; several tests compare ui.titel() against it.
const std::string kLetsPlay = "LETS PLAY :-)";

// Indices in parentheses count from 0 while rows count from 1: Kopf(2) is row 3's portrait.
// Shield(k) starts with wappen k + 1, so Shield(3) shows wappen4.
TEST_F(AnfangTest, OpeningStateOnlyFirstRowEnabled) {
    EXPECT_EQ(a.screen().fenster, "frmAnfang");
    EXPECT_EQ(a.anzahl(), 1);
    EXPECT_EQ(a.screen().ctl.at("Label3").text, "Mittel");
    EXPECT_TRUE(a.screen().ctl.at("Text1").aktiv);
    EXPECT_TRUE(a.screen().ctl.at("Combo1").aktiv);
    EXPECT_FALSE(a.screen().ctl.at("Text2").aktiv);
    EXPECT_FALSE(a.screen().ctl.at("MW1(2)").aktiv);
    EXPECT_EQ(a.screen().ctl.at("Combo3").text, "Land wählen");
    EXPECT_EQ(a.screen().ctl.at("Kopf(2)").bild, "kopf2");
    EXPECT_EQ(a.screen().ctl.at("Shield(3)").bild, "wappen4");
    EXPECT_EQ(a.screen().ctl.at("MW1(5)").tooltip, "Weiblich");
    // Nothing is chosen yet, so row 4's list still holds all seven lands.
    EXPECT_EQ(a.liste(4).size(), 7u);
}

// Rows up to the count become active, and rows above it are disabled again when the count drops.
TEST_F(AnfangTest, PlayerCountEnablesRowsAndFourClearsTheRival) {
    a.SpielerZahl(3);
    EXPECT_TRUE(a.screen().ctl.at("Text3").aktiv);
    EXPECT_TRUE(a.screen().ctl.at("MW1(5)").aktiv);
    EXPECT_FALSE(a.screen().ctl.at("Combo4").aktiv);

    // Checking the rival shows a warning titled Vorsicht! and changes the caption. Four players
    // then uncheck it and disable the box, matching NewGameFromTheSetupScreen, where four players
    // leave OeAktiv false.
    a.GegnerKlick();
    EXPECT_EQ(letzte().title, "Vorsicht!");
    EXPECT_EQ(a.screen().ctl.at("chkGegner").text, "Gegner aktiv");
    a.SpielerZahl(4);
    EXPECT_FALSE(a.gegner());
    EXPECT_EQ(a.screen().ctl.at("chkGegner").text, "Gegner passiv");
    EXPECT_FALSE(a.screen().ctl.at("chkGegner").aktiv);
    // Dropping back to two players enables the box again and disables row 3 once more.
    a.SpielerZahl(2);
    EXPECT_TRUE(a.screen().ctl.at("chkGegner").aktiv);
    EXPECT_FALSE(a.screen().ctl.at("Text3").aktiv);
}

TEST_F(AnfangTest, NameBoxClearingAndTheThirteenCharacterKeyRule) {
    // A row still holding its default name is emptied on focus, so untouched row 2 reads empty.
    a.NameFokus(2);
    EXPECT_EQ(a.name(2), "");
    a.NameGesetzt(1, "Kurt");
    a.NameFokus(1);  // focus keeps a typed name, a click does not
    EXPECT_EQ(a.name(1), "Kurt");
    a.NameKlick(1);
    EXPECT_EQ(a.name(1), "");

    a.NameGesetzt(3, "Großherzögin");  // 12 characters, more bytes
    // NameTaste returns whether a key may go in. The limit is 13 characters counted as characters,
    // not UTF-8 bytes, so this 12-character name with ß and ö still takes one more.
    EXPECT_TRUE(a.NameTaste(3, false));
    a.NameGesetzt(3, "Großherzögins");
    EXPECT_FALSE(a.NameTaste(3, false));
    // With the second argument true the key is let through even at the limit.
    EXPECT_TRUE(a.NameTaste(3, true));
    a.NameGesetzt(3, "Großherzöginnen");  // pasted past the limit
    // A name already past the limit is refused and cut to its first 13 characters.
    EXPECT_FALSE(a.NameTaste(3, false));
    EXPECT_EQ(a.name(3), "Großherzöginn");
}

TEST_F(AnfangTest, SexSetsThePortraitAndTheChooserOverridesIt) {
    // Choosing woman for row 3 selects portrait 6, shows it in Kopf(2) and makes KopfWahlWeiblich
    // report true. KopfGewaehlt overrides that portrait, but setting the sex again resets it: man
    // gives 2 in row 3. The woman's portrait depends on the row, so row 1 gets 4.
    a.Geschlecht(3, false);
    EXPECT_EQ(a.kopf(3), 6);
    EXPECT_TRUE(a.KopfWahlWeiblich(3));
    EXPECT_EQ(a.screen().ctl.at("Kopf(2)").bild, "kopf6");
    a.KopfGewaehlt(3, 4);
    EXPECT_EQ(a.kopf(3), 4);
    a.Geschlecht(3, true);
    EXPECT_EQ(a.kopf(3), 2);
    a.Geschlecht(1, false);
    EXPECT_EQ(a.kopf(1), 4);
}

// Clicking shield k rotates positions k to 3 one step left. From {1, 2, 3, 4}, a click on 1 gives
// {1, 3, 4, 2}; a following click on 2 rotates {4, 2} and yields {1, 3, 2, 4}. Four clicks on 0
// come back to the start.
TEST_F(AnfangTest, ArmsRotateFromTheClickedPosition) {
    struct Fall {
        std::vector<int> klicks;
        std::array<int, 4> erwartet;
    };
    const Fall faelle[] = {
        {{0}, {2, 3, 4, 1}},
        {{1}, {1, 3, 4, 2}},
        {{2}, {1, 2, 4, 3}},
        {{3}, {1, 2, 3, 4}},  // the last picture does nothing
        {{0, 0, 0, 0}, {1, 2, 3, 4}},
        {{1, 2}, {1, 3, 2, 4}},
    };
    for (const Fall& f : faelle) {
        // A fresh screen for each case, because clicks accumulate in the order.
        Anfang b{ui, &cfg};
        for (int k : f.klicks) b.ShieldKlick(k);
        EXPECT_EQ(b.wappen(), f.erwartet);
        // Shield(0) shows wappen followed by the number now at position 0.
        EXPECT_EQ(b.screen().ctl.at("Shield(0)").bild, "wappen" + std::to_string(f.erwartet[0]));
    }
}

TEST_F(AnfangTest, ChosenLandLeavesEveryOtherUnlockedList) {
    // Choosing a land locks that row's list and removes the land from every other row's list,
    // including unused row 4. The locked list keeps all seven entries, and the others keep six in
    // their own order.
    a.SpielerZahl(3);
    a.LandWaehlen(2, "Preußen");
    EXPECT_TRUE(a.gesperrt(2));
    EXPECT_EQ(a.land(2), "Preußen");
    EXPECT_EQ(a.liste(2).size(), 7u);
    for (int r : {1, 3, 4}) {
        EXPECT_EQ(a.liste(r), (std::vector<std::string>{"Bayern", "Franken", "Hessen", "Nassau", "Mähren", "Kärnten"}));
    }
    a.LandWaehlen(1, 0);  // "Bayern" by position
    EXPECT_EQ(a.land(1), "Bayern");
    // With Bayern taken by row 1, Franken heads row 3's list.
    EXPECT_EQ(a.liste(3).front(), "Franken");
    EXPECT_EQ(a.liste(2).size(), 7u) << "a locked list keeps its items";

    // A locked list cannot change, and a land gone from a list cannot be taken.
    a.LandWaehlen(2, "Hessen");
    // A locked row ignores the new choice without any message.
    EXPECT_EQ(a.land(2), "Preußen");
    EXPECT_TRUE(ui.meldungen.empty());
    // Bayern is gone from row 3's list, so the choice is refused with a message, focus is
    // requested for Combo3 and the row stays unlocked.
    a.LandWaehlen(3, "Bayern");
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(letzte().text, "Sie müssen ein Land auswählen!");
    EXPECT_EQ(letzte().title, "Hallo");
    // FokusNehmen hands out the pending focus target once, then returns an empty string.
    EXPECT_EQ(a.FokusNehmen(), "Combo3");
    EXPECT_EQ(a.FokusNehmen(), "");
    EXPECT_FALSE(a.gesperrt(3));
}

TEST_F(AnfangTest, SliderAndCheckButtonsShowTheirWordsAndMessages) {
    const char* worte[] = {"Leicht", "Einfach", "Mittel", "Knifflig", "Schwer", "Profi !"};
    // Slider values 0 to 5 map one to one onto the six words.
    for (int v = 0; v <= 5; ++v) {
        a.SchiebeRegler(v);
        EXPECT_EQ(a.screen().ctl.at("Label3").text, worte[v]);
    }

    // Checking a box changes its caption and shows an explanation.
    a.EndlosKlick();
    EXPECT_EQ(a.screen().ctl.at("chkENDLOS").text, "Endlosspiel ein");
    EXPECT_EQ(letzte().text,
              "Dadurch haben Sie zwar keine\r\nZeitbegrenzung im Spiel,\r\nallerdings kommen Sie auch nicht in die "
              "Rekordliste!");
    EXPECT_EQ(letzte().title, "Info");
    a.HilfeKlick();
    EXPECT_EQ(a.screen().ctl.at("Option5").text, "Hilfemodus aktiviert");
    EXPECT_EQ(letzte().text,
              "Dadurch erscheint während des Spieles\r\nrechts oben ein Fragezeichen, \r\nbei dem es 'auf Klick' "
              "\r\neine kurze Hilfe gibt!");
    a.GegnerKlick();
    EXPECT_EQ(letzte().text,
              "Dadurch spielt Österreich aktiv mit und kann\r\nselbst einen Krieg gegen menschliche Mitspieler "
              "beginnen!");

    // Unchecking restores the captions without a message.
    const auto vorher = ui.meldungen.size();
    a.EndlosKlick();
    a.GegnerKlick();
    a.HilfeKlick();
    EXPECT_EQ(ui.meldungen.size(), vorher);
    EXPECT_EQ(a.screen().ctl.at("chkENDLOS").text, "Endlosspiel aus");
    EXPECT_EQ(a.screen().ctl.at("chkGegner").text, "Gegner passiv");
    EXPECT_EQ(a.screen().ctl.at("Option5").text, "Hilfemodus deaktiviert");
}

// Every refusal of the start button: its message, its title, and what it
// leaves behind.
TEST_F(AnfangTest, StartButtonChecksInOrder) {
    // Each case starts from a valid screen for its player count, leaves out the land of row
    // ohneLand and then lets aendern break it. The start must be refused with exactly one plain
    // message, not a question, with the given focus target, the screen still visible and no sound.
    struct Fall {
        const char* was;
        int spieler;
        int ohneLand;  // row left without a land, 0 for none
        std::function<void(Anfang&)> aendern;
        std::string text, titel;
        // Empty means no control is to take focus; only the one-player cases name one.
        std::string fokus = "";
    };
    // Shared start of every too-long message; the row number and the rest follow.
    const std::string zuLang = "Bitte überprüfen sie nochmals den Namen!\r\nDer Name von Spieler ";
    const auto nichts = [](Anfang&) {};
    // The checks run in this order, as the cases show. Over-long names come first, searched in all
    // four rows from the lowest. Then come default or one-letter names in the used rows, then
    // missing lands. With one player the message names player 1 and focus goes to Text1 or Combo1;
    // with more players the message is general and no focus is set.
    const Fall faelle[] = {
        {"too long name in an unused row is still checked", 1, 0,
         [](Anfang& b) { b.NameGesetzt(4, "Abcdefghijklmn"); }, zuLang + "4 war leider zu lang!", "Achtung"},
        {"the first too-long row is reported", 3, 0,
         [](Anfang& b) {
             b.NameGesetzt(2, "Abcdefghijklmno");
             b.NameGesetzt(3, "Abcdefghijklmno");
         },
         zuLang + "2 war leider zu lang!", "Achtung"},
        {"too long comes before special characters and lands", 1, 1,
         [](Anfang& b) { b.NameGesetzt(1, "Wilhelmine-Charlotte"); }, zuLang + "1 war leider zu lang!", "Achtung"},
        {"default name, one player", 1, 0, [](Anfang& b) { b.NameGesetzt(1, "Spieler 1"); },
         "Sie sollten noch einen richtigen Namen für Spieler 1 angeben!", "HALLO", "Text1"},
        {"one letter, one player", 1, 0, [](Anfang& b) { b.NameGesetzt(1, "X"); },
         "Sie sollten noch einen richtigen Namen für Spieler 1 angeben!", "HALLO", "Text1"},
        {"name before land", 1, 1, [](Anfang& b) { b.NameGesetzt(1, ""); },
         "Sie sollten noch einen richtigen Namen für Spieler 1 angeben!", "HALLO", "Text1"},
        {"default name of row 3, three players", 3, 0, [](Anfang& b) { b.NameGesetzt(3, "Spieler 3"); },
         "Sie sollten noch einen richtigen Namen für die Spieler angeben!", "HALLO"},
        {"one letter of row 2, two players", 2, 0, [](Anfang& b) { b.NameGesetzt(2, "Ö"); },
         "Sie sollten noch einen richtigen Namen für die Spieler angeben!", "HALLO"},
        {"missing land, one player", 1, 1, nichts, "Sie sollten noch ein Land für Spieler 1 angeben!", "HALLO",
         "Combo1"},
        {"missing land of row 4, four players", 4, 4, nichts, "Sie sollten noch ein Land für die Spieler angeben!",
         "HALLO"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Its own dialog per case, so each case sees only its own message.
        test::FakeDialog d;
        Anfang b{d, &cfg};
        b.SpielerZahl(f.spieler);
        const char* namen[] = {"Anna", "Bert", "Carl", "Dora"};
        const char* laender[] = {"Bayern", "Hessen", "Nassau", "Franken"};
        for (int r = 1; r <= f.spieler; ++r) {
            b.NameGesetzt(r, namen[r - 1]);
            if (r != f.ohneLand) b.LandWaehlen(r, laender[r - 1]);
        }
        f.aendern(b);

        EXPECT_EQ(b.StartKlick(), Anfang::Ergebnis::Abgewiesen);
        ASSERT_EQ(d.meldungen.size(), 1u);
        EXPECT_EQ(d.meldungen[0].text, f.text);
        EXPECT_EQ(d.meldungen[0].title, f.titel);
        EXPECT_FALSE(d.meldungen[0].frage);
        EXPECT_EQ(b.FokusNehmen(), f.fokus);
        EXPECT_TRUE(b.sichtbar());
        EXPECT_TRUE(d.sounds.empty());
    }
}

TEST_F(AnfangTest, TooLongNameIsCutAndTheNextPressGoesOn) {
    // The refusal cuts the 14-character name to 13, so the next press passes this check. Unused
    // row 4 is checked and handed over like any other.
    fuelle(1);
    a.NameGesetzt(4, "Maximilianeumx");
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Abgewiesen);
    EXPECT_EQ(a.name(4), "Maximilianeum");
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Begonnen);
    EXPECT_EQ(a.einrichtung().namen[3], "Maximilianeum");
}

TEST_F(AnfangTest, OneLetterNameWithOnePlayerIsCleared) {
    fuelle(1);
    a.NameGesetzt(1, "X");
    // Refusing a one-letter name also empties the box.
    a.StartKlick();
    EXPECT_EQ(a.name(1), "");
}

// Names holding characters such as -, *, _ or ! raise one yes/no question per row, in row order,
// and a no refuses the start at once.
TEST_F(AnfangTest, SpecialCharactersAskedUntilAccepted) {
    fuelle(3);
    a.NameGesetzt(1, "Anna-Lena");
    a.NameGesetzt(3, "Carl*");
    const std::string frage1 =
        "Der Name von Spieler 1 enthält Sonderzeichen!\r\nDamit kann ein evtl. Rekord nicht im Internet "
        "veröffentlicht werden!\r\nDennoch spielen?";

    ui.antworten = {false};
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Abgewiesen);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, frage1);
    EXPECT_EQ(ui.meldungen[0].title, "Info");
    EXPECT_TRUE(ui.meldungen[0].frage);

    // No stopped the start: the next press asks again, for every such name.
    ui.meldungen.clear();
    // After two yeses the name check still runs. With three players, row 3's one-letter name gets
    // the general HALLO refusal.
    ui.antworten = {true, true};
    a.NameGesetzt(2, "B_rt");
    a.NameGesetzt(3, "X");
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Abgewiesen);
    ASSERT_EQ(ui.meldungen.size(), 3u);
    EXPECT_EQ(ui.meldungen[0].text, frage1);
    EXPECT_EQ(ui.meldungen[1].text.rfind("Der Name von Spieler 2 enthält Sonderzeichen!\r\n", 0), 0u);
    EXPECT_EQ(ui.meldungen[2].title, "HALLO");

    // Accepted once, never asked again on this screen.
    ui.meldungen.clear();
    // Once the questions were answered yes, this press asks none, although row 3 now holds a name
    // with ! that was never asked about.
    a.NameGesetzt(3, "Carl!");
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Begonnen);
    EXPECT_EQ(ui.titel(), std::vector<std::string>{kLetsPlay});
}

TEST_F(AnfangTest, ProfiDeclinedThenAcceptedStartsWithProfi) {
    // At slider 5 the start shows two warnings titled Aaaachtung!. With answers {false, false} it
    // returns Zurueck and leaves the screen and the slider as they were; with {false, true} it
    // begins.
    fuelle(1);
    a.SchiebeRegler(5);
    ui.antworten = {false, false};
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Zurueck);
    EXPECT_EQ(ui.titel(), (std::vector<std::string>{"Aaaachtung!", "Aaaachtung!"}));
    EXPECT_EQ(ui.meldungen[0].text,
              "Sie haben\r\nSchwierigkeitsgrad: Profi gewählt!\r\nHoffentlich wissen sie genau,\r\nwas sie tun :-)");
    EXPECT_EQ(ui.meldungen[1].text,
              "Dieser Modus ist 'nur' für Spieler gedacht, die die wirkliche Herausvorderung suchen!\r\n(die "
              "Rangübersicht kann hier\r\nnicht mehr eingesehen werden)\r\nSpiel trotzdem beginnen?");
    EXPECT_TRUE(a.sichtbar());
    EXPECT_TRUE(a.screen().ctl.at("Slider1").sichtbar);

    ui.meldungen.clear();
    ui.antworten = {false, true};
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Begonnen);
    EXPECT_EQ(ui.titel(), (std::vector<std::string>{"Aaaachtung!", "Aaaachtung!", kLetsPlay}));
    // A Profi start hands over erleichterung 0 and profi 1 and hides the slider.
    EXPECT_EQ(a.einrichtung().erleichterung, 0);
    EXPECT_EQ(a.einrichtung().profi, 1);
    EXPECT_FALSE(a.screen().ctl.at("Slider1").sichtbar);
}

TEST_F(AnfangTest, BeginneHandsEverythingOver) {
    // Everything set on the screen reaches einrichtung(). Unused rows keep their defaults: the
    // name Spieler n, man, and the default portrait. One click on shield 0 gives {2, 3, 4, 1}, and
    // slider 0 gives erleichterung 4.
    a.SpielerZahl(2);
    a.NameGesetzt(1, "Anna");
    a.NameGesetzt(2, "Bert");
    a.Geschlecht(1, false);
    a.KopfGewaehlt(2, 3);
    a.LandWaehlen(1, "Mähren");
    a.LandWaehlen(2, "Kärnten");
    a.ShieldKlick(0);
    a.SchiebeRegler(0);
    a.EndlosKlick();
    a.GegnerKlick();
    a.HilfeKlick();
    // HG_Spiel set to 0 makes mitHintergrund() false after the start.
    cfg.werte["HG_Spiel"] = "0";
    int geschlossen = 0;
    // The close callback must run exactly once when the game begins.
    a.fensterSchliessen = [&] { ++geschlossen; };
    // Drops the check-button explanations so that only the start message is counted.
    ui.meldungen.clear();

    ASSERT_EQ(a.StartKlick(), Anfang::Ergebnis::Begonnen);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(letzte().title, kLetsPlay);
    EXPECT_EQ(letzte().text,
              "Lasst das Spiel beginnen!\r\nEin kleines Anwesen sowie ein paar Taler \r\nstehen jedem Spieler zur "
              "Verfügung!\r\nWir befinden uns im Jahre 1499 des Herrn...");
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"valdor2.wav:1"});
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(a.sichtbar());
    EXPECT_FALSE(a.mitHintergrund());

    const Einrichtung& e = a.einrichtung();
    EXPECT_EQ(e.anzahl, 2);
    EXPECT_EQ(e.namen, (std::array<std::string, 4>{"Anna", "Bert", "Spieler 3", "Spieler 4"}));
    EXPECT_EQ(e.laender[0], "Mähren");
    EXPECT_EQ(e.laender[1], "Kärnten");
    EXPECT_EQ(e.mann, (std::array<bool, 4>{false, true, true, true}));
    EXPECT_EQ(e.kopf, (std::array<int, 4>{4, 3, 2, 3}));
    EXPECT_EQ(e.wappen, (std::array<int, 4>{2, 3, 4, 1}));
    EXPECT_EQ(e.erleichterung, 4);
    EXPECT_EQ(e.profi, 0);
    EXPECT_TRUE(e.endlos);
    EXPECT_TRUE(e.gegnerAktiv);
    EXPECT_TRUE(e.hilfe);
}

// The setup through to the records: start values follow the difficulty and
// the rival takes the first free slot unless four play.
TEST_F(AnfangTest, NewGameFromTheSetupScreen) {
    // Slider position to Erleichterung: 0 gives 4, 1 gives 3, 2 gives 2, 3 gives 1, and 4 and 5
    // both give 0; only 5 also sets Profi to 1.
    const int erleichterung[] = {4, 3, 2, 1, 0, 0};
    for (int stufe = 0; stufe <= 5; ++stufe) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE("slider " + std::to_string(stufe) + ", players " + std::to_string(n));
            // TestSpiel bundles its own dialog, settings and Spiel, so each of the 6 × 4 = 24
            // combinations starts clean.
            test::TestSpiel t;
            Anfang b{t.ui, &t.cfg};
            b.SpielerZahl(n);
            const char* namen[] = {"Anna", "Bert", "Carl", "Dora"};
            const char* laender[] = {"Bayern", "Hessen", "Nassau", "Franken"};
            for (int r = 1; r <= n; ++r) {
                b.NameGesetzt(r, namen[r - 1]);
                b.LandWaehlen(r, laender[r - 1]);
            }
            b.GegnerKlick();
            b.SchiebeRegler(stufe);
            // The queued yes is for the Profi warnings at slider 5.
            t.ui.antworten = {true};
            ASSERT_EQ(b.StartKlick(), Anfang::Ergebnis::Begonnen);
            NeuesSpiel(t.s, b.einrichtung());

            EXPECT_EQ(t.s.g.Erleichterung, erleichterung[stufe]);
            EXPECT_EQ(t.s.g.Profi, stufe == 5 ? 1 : 0);
            EXPECT_EQ(t.s.z.Anzahl, n);
            EXPECT_EQ(t.s.Spieler[0].Nam, "Anna");
            EXPECT_EQ(t.s.Spieler[n - 1].Lan, laender[n - 1]);
            // Start values are compared with a Person given the same Erleichterung, so the test
            // follows Startwerte instead of fixing numbers.
            Person erwartet;
            erwartet.Startwerte(static_cast<Integer>(erleichterung[stufe]));
            EXPECT_EQ(t.s.Spieler[0].Gel, erwartet.Gel);
            EXPECT_EQ(t.s.Spieler[0].Bod, erwartet.Bod);
            if (n < 4) {
                // For example, two players put the rival at Spieler[2], right after the humans.
                EXPECT_EQ(t.s.g.OeSlot, n);
                EXPECT_TRUE(t.s.g.OeAktiv);
                EXPECT_EQ(t.s.Spieler[n].Lan, "Österreich");
            } else {
                EXPECT_EQ(t.s.g.OeSlot, 0);
                EXPECT_FALSE(t.s.g.OeAktiv);
            }
        }
    }
}

TEST_F(AnfangTest, CaptionTickerTypesTheTitle) {
    // The title is typed one character per step with an underscore as cursor. It begins with three
    // blanks, so four steps show three blanks and S.
    EXPECT_EQ(a.screen().ctl.at("frmAnfang").text, "");
    a.TickerSchritt();
    EXPECT_EQ(a.screen().ctl.at("frmAnfang").text, " _");
    a.TickerSchritt();
    a.TickerSchritt();
    a.TickerSchritt();
    EXPECT_EQ(a.screen().ctl.at("frmAnfang").text, "   S_");
}

// The ticker ends with the maker's web address in parentheses when one is
// set, and without address or parentheses when none is; one step per
// character, also for a character of several bytes.
TEST(AnfangTicker, TheWebAddressFollowsTheSetting) {
    struct Fall {
        const char* webseite;  // nullptr: never written
        const char* text;
        int schritte;
    };
    // Blanks, tabs and line ends around the setting are dropped; when nothing is left, no
    // parentheses follow. The title part is 3 + 19 + 3 = 25 characters. The parenthesised name
    // with ü adds 15 more, giving 40, because ü counts as one step though it takes two bytes.
    const Fall faelle[] = {
        {nullptr, "   SPIEL-EINSTELLUNGEN   ", 25},
        {"  \t", "   SPIEL-EINSTELLUNGEN   ", 25},
        {"www.beispiel.de", "   SPIEL-EINSTELLUNGEN   (www.beispiel.de)", 42},
        {" spiele.de\r\n", "   SPIEL-EINSTELLUNGEN   (spiele.de)", 36},
        {"www.müller.de", "   SPIEL-EINSTELLUNGEN   (www.müller.de)", 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        test::FakeDialog ui;
        test::MemorySettings cfg;
        if (f.webseite) cfg.werte["Webseite"] = f.webseite;
        Anfang a{ui, &cfg};
        // Collects each intermediate caption for the check below. A byte of 0xC0 or above just
        // before the underscore would be the lead byte of a UTF-8 character whose rest is still
        // missing.
        std::vector<std::string> zwischen;
        // Starting at 1 counts the last call, which types the final character and returns false:
        // 25 characters take 24 true returns plus that call.
        int schritte = 1;
        while (a.TickerSchritt()) {
            zwischen.push_back(a.screen().ctl.at("frmAnfang").text);
            ++schritte;
        }
        EXPECT_EQ(a.screen().ctl.at("frmAnfang").text, std::string(f.text) + "_");
        EXPECT_EQ(schritte, f.schritte);
        // Once finished, further steps stay false.
        EXPECT_FALSE(a.TickerSchritt());
        // No caption between two steps ends in half a character.
        for (const std::string& c : zwischen) EXPECT_LT(static_cast<unsigned char>(c[c.size() - 2]), 0xC0) << c;
    }
}

TEST_F(AnfangTest, ClosingAsksFirst) {
    // Closing before a game asks first. A no returns false and plays nothing; a yes returns true
    // and plays the sound. Both questions carry the same title.
    ui.antworten = {false, true};
    EXPECT_FALSE(a.SchliessenFrage());
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_TRUE(a.SchliessenFrage());
    EXPECT_EQ(ui.titel(), (std::vector<std::string>{"OCH NÖ!", "OCH NÖ!"}));
    EXPECT_EQ(ui.meldungen[0].text, "Hiermit beenden Sie das Spiel bevor es begonnen hat !");
    EXPECT_EQ(ui.sounds, std::vector<std::string>{"valdor2.wav:1"});
}

}  // namespace

namespace {

// Computer rows: the filled-in name and land, changeable, kept apart from the
// persons' lands, given back when the row becomes a person's again.
TEST_F(AnfangTest, ComputerZeilenBekommenNameUndFreiesLand) {
    // Marking rows 2 and 3 as computers shows their strength box set to Mittel and fills in a free
    // name and a land not held by a person. A filled-in land leaves the row unlocked.
    a.SpielerZahl(3);
    a.NameGesetzt(1, "Anna");
    a.LandWaehlen(1, "Bayern");
    a.ArtWaehlen(2, true);
    a.ArtWaehlen(3, true);
    EXPECT_EQ(a.screen().ctl.at("Art2").text, "Computer");
    EXPECT_EQ(a.screen().ctl.at("Art1").text, "Mensch");
    EXPECT_TRUE(a.screen().ctl.at("Staerke2").sichtbar);
    EXPECT_FALSE(a.screen().ctl.at("Staerke1").sichtbar);
    EXPECT_EQ(a.screen().ctl.at("Staerke2").text, "Mittel");
    EXPECT_EQ(a.name(2), "Albrecht");
    EXPECT_EQ(a.name(3), "Friedrich");
    EXPECT_EQ(a.land(2), "Franken");
    EXPECT_EQ(a.land(3), "Preußen");
    EXPECT_FALSE(a.gesperrt(2));

    // A woman's name for a woman.
    a.Geschlecht(3, false);
    EXPECT_EQ(a.name(3), "Barbara") << "the first free woman's name: row 1 is Anna";
    a.NameGesetzt(3, "Kunigunde");

    // A person taking a computer's land: the computer gets the next free one.
    a.SpielerZahl(4);
    a.NameGesetzt(4, "Dora");
    a.LandWaehlen(4, "Franken");
    // Row 4 took Franken from row 2, so row 2 moves on to the next free land, Hessen, while row 3
    // keeps its own.
    EXPECT_EQ(a.land(2), "Hessen");
    EXPECT_EQ(a.land(3), "Preußen");

    // The strength; the computer's own choice of land locks it as a person's does.
    a.StaerkeWaehlen(2, 3);
    EXPECT_EQ(a.screen().ctl.at("Staerke2").text, "Schwer");
    a.LandWaehlen(3, "Kärnten");
    EXPECT_TRUE(a.gesperrt(3));

    // Back to a person: the filled-in name and land go, the changed name stays.
    a.ArtWaehlen(2, false);
    EXPECT_EQ(a.name(2), "Spieler 2");
    EXPECT_EQ(a.land(2), Anfang::LAND_WAEHLEN);
    a.ArtWaehlen(3, false);
    EXPECT_EQ(a.name(3), "Kunigunde");
    EXPECT_EQ(a.land(3), "Kärnten");
}

TEST_F(AnfangTest, OhneMenschenBeginntKeinSpiel) {
    // A start needs at least one person among the used rows; two computer rows are refused with
    // the HALLO message.
    a.SpielerZahl(2);
    a.ArtWaehlen(1, true);
    a.ArtWaehlen(2, true);
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Abgewiesen);
    EXPECT_EQ(letzte().text, "Mindestens ein Spieler muss ein Mensch sein!");
    EXPECT_EQ(letzte().title, "HALLO");

    // A row beyond the player count does not count; a person in row 2 does.
    a.ArtWaehlen(2, false);
    a.NameGesetzt(2, "Bert");
    a.LandWaehlen(2, "Nassau");
    EXPECT_EQ(a.StartKlick(), Anfang::Ergebnis::Begonnen);
    // Computer row 1 hands over its filled-in name and land and the default strength 2, which its
    // box shows as Mittel.
    const Einrichtung& e = a.einrichtung();
    EXPECT_TRUE(e.computer[0]);
    EXPECT_FALSE(e.computer[1]);
    EXPECT_EQ(e.staerke[0], 2);
    EXPECT_EQ(e.namen[0], "Albrecht");
    EXPECT_EQ(e.laender[0], "Bayern");

    Spiel s;
    // NeuesSpiel copies the computer flags and strengths into s.g; slot 2 holds the rival.
    NeuesSpiel(s, e);
    EXPECT_TRUE(s.g.Computer[0]);
    EXPECT_EQ(s.g.Staerke[0], 2);
    EXPECT_FALSE(s.g.Computer[1]);
    EXPECT_FALSE(s.g.Computer[2]) << "the rival is no computer ruler";
}

}  // namespace
