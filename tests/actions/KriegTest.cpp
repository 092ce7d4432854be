// War and peace on page 6 and the yearly war report: the refusals of both
// buttons, declaring war and the flags on both sides once the turn ends, the
// peace step of the attacker, the defender and the rival, the balance of
// strength, the loss formula, a whole report with its booking and window, and
// the report's place at the end of the year.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actions/Krieg.h"
#include "actions/Seiten.h"
#include "model/Spielerwechsel.h"
#include "support/Spieltest.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

namespace valdor {
namespace {

class Krieg : public test::Spieltest {
protected:

    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 6;
        s.z.Jahr = 1420;
        s.z.i = 0;
        s.z.Anzahl = 2;
        s.g.Erleichterung = 2;
        const char* laender[] = {"Bayern", "Hessen", "Nassau", "Franken"};
        for (int k = 0; k < 4; ++k) {
            s.rec(k).Nam = "Herrscher" + std::to_string(k);
            s.rec(k).Lan = laender[k];
            s.rec(k).Tit = 3;
        }
        Arbeitskopie& w = s.w;
        w.Gel = Currency(10000);
        w.Tit = 3;
        w.SD = 30;
        w.RT = 10;
        w.Ausb = 5;
        w.Ausr = 5;
        w.Moral = 5;
        w.Bod = 900;
    }
    // Opens page 6 (one draw for the army's support base).
    void oeffnen() {
        draws({0.5});
        SeiteOeffnen(s, 6);
    }
    const test::Meldung& letzte() { return t.ui.meldungen.back(); }
};

TEST_F(Krieg, PageShowsTheOpponentsAndTheirButtons) {
    s.z.Anzahl = 1;
    s.rec(1).Tit = 2;
    s.w.Krieg2 = true;
    s.w.Krieg = true;
    oeffnen();
    EXPECT_EQ(text("Command26"), "&Kriegserklärung     ");
    EXPECT_EQ(text("Command36"), "&Friedensvertrag     ");
    EXPECT_EQ(text("Label26"), "Baron Herrscher1 von Hessen ");
    EXPECT_EQ(s.screen["Label26"].hintergrund, "#ffe0c0");
    EXPECT_EQ(s.screen["Label36"].hintergrund, "#ffffdd");
    EXPECT_EQ(text("Label36"), "kein Gegner vorhanden");
    EXPECT_FALSE(s.screen["Label36"].aktiv);
    for (const char* n : {"Command26", "Command36", "Command86"}) EXPECT_TRUE(s.screen[n].aktiv) << n;
    for (const char* n : {"Command96", "Command106"}) EXPECT_FALSE(s.screen[n].aktiv) << n;
    for (const char* n : {"Command86", "Command96", "Command106"}) EXPECT_EQ(text(n), "Info");

    // A ruler who left is named so, and his button stays off.
    s.z.Anzahl = 3;
    s.rec(2).end_Sp = true;
    oeffnen();
    EXPECT_EQ(text("Label36"), "Gegner bereits ausgeschieden");
    EXPECT_TRUE(s.screen["Label36"].aktiv);
    EXPECT_FALSE(s.screen["Command96"].aktiv);
}

TEST_F(Krieg, InfoOnAnOpponent) {
    oeffnen();
    s.v.La[2] = "Hessen";
    s.v.SP_Werte[1][4] = 42;
    s.g.MilStaerke[1] = 0;
    s.z.RundenZaehler = 1;
    ok("Command86");
    EXPECT_EQ(letzte().title, "Info über Hessen");
    EXPECT_EQ(letzte().text, "Heer besteht aus : 42 Mann\r\n\r\nSie befinden sich nicht im Krieg!");
    s.g.MilStaerke[1] = 7;
    s.w.Krieg2 = true;
    ok("Command86");
    EXPECT_EQ(letzte().text, "Heer besteht aus : 42 Mann\r\nStärke : 7\r\n\r\nSie befinden sich im Krieg!");
}

// Every refusal of "Kriegserklärung" in its order, and the one case that
// lets the player pick the opponent.
TEST_F(Krieg, DeclaringWarRefusals) {
    struct Fall {
        const char* was;
        std::function<void(Spiel&)> setze;
        const char* titel;  // nullptr: no refusal, the buttons offer "Krieg!"
        const char* text;
    };
    const Fall faelle[] = {
        {"a Baron", [](Spiel& s) { s.w.Tit = 2; }, "INFO!",
         "Sie können noch keinen Krieg führen! \r\nDies ist ihnen erst ab dem Status\r\n'Freiherr' möglich !"},
        {"a Baronin", [](Spiel& s) { s.w.Tit = 2; s.w.Mann = false; }, "INFO!",
         "Sie können noch keinen Krieg führen! \r\nDies ist ihnen erst ab dem Status\r\n'Freiherrin' möglich !"},
        {"a Freiherr", [](Spiel&) {}, nullptr, nullptr},
        {"peace made this turn", [](Spiel& s) { s.krieg.FriedenGeschlossen = true; s.w.Krieg = true; }, "INFO!",
         "Ihre Truppen sind noch unterwegs nach Hause, \r\ndaher ist im Moment kein Krieg möglich !"},
        {"attacking already", [](Spiel& s) { s.w.Krieg = true; s.w.AGr = true; }, "INFO!",
         "Ihre Truppen befinden sich bereits mitten in einem Angriff,  \r\nreicht das denn nicht !?"},
        {"defending already", [](Spiel& s) { s.w.Krieg = true; }, "INFO!",
         "Sie befinden sich bereits in einem Verteidigungs-Krieg,  \r\nreicht das denn nicht !?"},
        {"war begun this turn", [](Spiel& s) { s.krieg.KriegBegonnen = true; }, "SORRY!",
         "Diese Runde sind Sie bereits in den Krieg getreten!"},
        {"one soldier", [](Spiel& s) { s.w.SD = 1; s.w.RT = 0; }, "Leichter Irrtum!?",
         "Wie möchten Sie denn mit nur einem Söldner einen Krieg führen, geschweige denn gewinnen?!"},
        {"no soldier", [](Spiel& s) { s.w.SD = 0; s.w.RT = 0; }, "Leichter Irrtum!?",
         "Wie möchten Sie denn mit keinem einzigen Söldner einen Krieg führen, geschweige denn gewinnen?!"},
        {"all strength lost", [](Spiel& s) { s.w.Verl = s.w.Kraft; }, "Leichter Irrtum!?",
         "Ihr Heer hat keine Power, um einen Krieg zu führen, geschweige denn zu gewinnen?!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        s.w.Mann = true;
        s.w.Krieg = s.w.AGr = false;
        s.w.Verl = 0;
        oeffnen();
        ok("Command16");  // unlocks the army buttons, which the war buttons lock again
        f.setze(s);
        t.ui.meldungen.clear();
        ok("Command26");
        EXPECT_FALSE(s.screen["Command56"].aktiv);
        if (f.titel) {
            ASSERT_EQ(t.ui.meldungen.size(), 1u);
            EXPECT_EQ(letzte().title, f.titel);
            EXPECT_EQ(letzte().text, f.text);
            EXPECT_EQ(text("Command86"), "Info");
        } else {
            EXPECT_TRUE(t.ui.meldungen.empty());
            EXPECT_EQ(text("Command86"), "Krieg!");
            EXPECT_TRUE(s.screen["Command86"].aktiv);
            EXPECT_EQ(text("Command96"), "Krieg!");  // the rival's row
            EXPECT_EQ(text("Command106"), "Info");   // no opponent in that row
        }
        EXPECT_FALSE(s.z.Change);
    }
}

TEST_F(Krieg, MakingPeaceRefusals) {
    struct Fall {
        const char* was;
        std::function<void(Spiel&)> setze;
        const char* titel;
        const char* text;
    };
    const Fall faelle[] = {
        {"war begun this turn", [](Spiel& s) { s.krieg.KriegBegonnen = true; s.w.Krieg2 = true; }, "INFO!",
         "Sie haben doch eben erst einen Krieg begonnen,  \r\ndie Truppen sind bereits unterwegs! "},
        {"at peace", [](Spiel&) {}, "INFO!", "Sie befinden sich nicht im Krieg !"},
        {"peace made this turn", [](Spiel& s) { s.krieg.FriedenGeschlossen = true; s.w.Krieg3 = true; }, "SORRY!",
         "Diese Runde haben Sie bereits Frieden geschlossen!"},
        {"at war", [](Spiel& s) { s.w.Krieg2 = true; }, nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        s.w.Krieg2 = s.w.Krieg3 = s.w.Krieg4 = false;
        oeffnen();
        f.setze(s);
        t.ui.meldungen.clear();
        ok("Command36");
        if (f.titel) {
            ASSERT_EQ(t.ui.meldungen.size(), 1u);
            EXPECT_EQ(letzte().title, f.titel);
            EXPECT_EQ(letzte().text, f.text);
            EXPECT_EQ(text("Command86"), "Info");
        } else {
            EXPECT_TRUE(t.ui.meldungen.empty());
            EXPECT_EQ(text("Command86"), "Friede!");
        }
    }
}

TEST_F(Krieg, DeclaringWarThenPeaceInTheSameTurn) {
    oeffnen();
    ok("Command26");
    ok("Command86");
    EXPECT_EQ(letzte().title, "INFO!");
    EXPECT_EQ(letzte().text, "Die Kriegserklärung wurde ausgerufen!  \r\nIhre Truppen schwärmen aus!");
    EXPECT_TRUE(s.w.Krieg2);
    EXPECT_TRUE(s.w.Krieg);
    EXPECT_TRUE(s.w.AGr);
    EXPECT_TRUE(s.z.Chk_Krieg);
    EXPECT_TRUE(s.z.Change);
    EXPECT_TRUE(s.z.Knopf_Krieg1);
    EXPECT_TRUE(s.krieg.KriegBegonnen);
    EXPECT_EQ(s.krieg.Kriegswahl2, "K");
    EXPECT_TRUE(s.v.i_K_sp[2]);  // taken over at the redraw
    EXPECT_EQ(text("Command86"), "Info");
    EXPECT_EQ(s.screen["Label26"].hintergrund, "#ffe0c0");

    ok("Command36");
    EXPECT_EQ(letzte().text, "Sie haben doch eben erst einen Krieg begonnen,  \r\ndie Truppen sind bereits unterwegs! ");
    // "Krieg!" on a land already at war with.
    ok("Command26");
    EXPECT_EQ(letzte().text, "Ihre Truppen befinden sich bereits mitten in einem Angriff,  \r\nreicht das denn nicht !?");
}

TEST_F(Krieg, WarButtonOnALandAlreadyAtWarOrWithoutStrength) {
    oeffnen();
    ok("Command26");
    s.w.Krieg2 = true;  // as if set meanwhile
    ok("Command86");
    EXPECT_EQ(letzte().text, "Sie befinden Sich bereits im Krieg!");
    EXPECT_FALSE(s.krieg.KriegBegonnen);
    s.w.Krieg2 = false;
    ok("Command26");
    s.w.SD = 0;
    s.w.RT = 0;
    s.w.Kraft = 0;
    // The redraw after the click recomputes the strength; the check comes first.
    ok("Command86");
    EXPECT_EQ(letzte().text, "Ihr Militär besitzt überhaupt keine Stärke um einen Krieg zu führen!");
    EXPECT_FALSE(s.w.Krieg2);
}

// The flags reach both records when the turn is stored: the attacker's
// opponent 1 is slot 1, whose opponent 1 is slot 0.
TEST_F(Krieg, FlagsOnBothSidesAfterTheTurn) {
    s.z.Anzahl = 3;
    s.z.i = 1;
    oeffnen();
    ok("Command26");
    ok("Command96");  // opponent 2 of slot 1 is slot 2
    SpeichereSpieler(s, 1);
    EXPECT_TRUE(s.rec(1).Krieg3);
    EXPECT_TRUE(s.rec(1).Krieg);
    EXPECT_TRUE(s.rec(1).AGr);
    EXPECT_TRUE(s.rec(2).Krieg3);  // slot 2's others are 0, 1, 3
    EXPECT_TRUE(s.rec(2).Krieg);
    EXPECT_FALSE(s.rec(2).AGr);
    EXPECT_FALSE(s.rec(0).Krieg);

    // Slot 2 makes peace in its turn; both are at peace once it is stored.
    s.z.i = 2;
    LadeSpieler(s, 2);
    s.w.Tit = 3;
    s.w.Gel = Currency(900);
    s.w.SD = 10;
    s.w.RT = 0;
    s.w.Bod = 900;
    oeffnen();
    ok("Command36");
    EXPECT_EQ(text("Command96"), "Friede!");
    draws({0.0, 0.0, 0.0});
    ok("Command96");
    EXPECT_EQ(s.krieg.Kriegswahl3, "F");
    SpeichereSpieler(s, 2);
    for (int k : {1, 2}) {
        EXPECT_FALSE(s.rec(k).Krieg) << k;
        EXPECT_FALSE(s.rec(k).Krieg3) << k;
        EXPECT_FALSE(s.rec(k).AGr) << k;
    }
}

TEST_F(Krieg, AttackerRetreats) {
    s.w.Krieg2 = s.w.Krieg = s.w.AGr = true;
    s.w.Kraft = 5;
    s.w.Verl = 1;
    draws({0.5});
    FriedenSchliessen(s, 1);
    // 10000 / 1.32 = 7575.76 → 7576, and 0.5 × 2 × 1111 = 1111.
    EXPECT_EQ(letzte().title, "INFO!");
    EXPECT_EQ(letzte().text,
              "Rückzug! \r\nIhre Truppen ziehen sich mit leichten Verlusten aus dem feindlichen Gebiet zurück! \r\n"
              "Dies kann allerdings noch ein Jahr dauern...\r\n(Kosten: 8687 Taler)");
    EXPECT_EQ(s.w.Gel, Currency(10000 - 8687));
    EXPECT_EQ(s.w.SD, 21);  // 30 / 1.4 = 21.4
    EXPECT_EQ(s.w.RT, 8);   // 10 / 1.3 = 7.7
    EXPECT_DOUBLE_EQ(s.w.Verl, 2.2);
    EXPECT_FALSE(s.w.AGr);
    EXPECT_FALSE(s.w.Krieg);
    EXPECT_FALSE(s.w.Krieg2);
    EXPECT_EQ(s.krieg.Kriegswahl2, "F");
    EXPECT_TRUE(s.z.Knopf_Krieg1);
    EXPECT_TRUE(s.krieg.FriedenGeschlossen);
    EXPECT_TRUE(s.z.Change);

    // With no draw above 0 the cost is the plain share of the money; a
    // strength used up keeps one point short of it, and no loss goes below 0.
    SetUp();
    s.w.AGr = true;
    s.w.Kraft = 1;
    s.w.Verl = 0.5;
    draws({0.0});
    Friedensschluss(s, 1);
    EXPECT_EQ(s.w.Gel, Currency(10000 - 7576));
    EXPECT_DOUBLE_EQ(s.w.Verl, 0);
}

TEST_F(Krieg, DefenderFlees) {
    s.w.Krieg3 = s.w.Krieg = true;
    s.w.Kraft = 9;
    s.w.Verl = 0;
    s.w.SD = 22;
    s.w.RT = 9;
    s.w.Bod = 900;
    // Divisor whole(0.9 × 3) + 8 = 10; 0.5 × 2 × 1111 = 1111; land 100 + 65.5 → 66.
    draws({0.9, 0.5, 0.5});
    FriedenSchliessen(s, 2);
    EXPECT_EQ(letzte().text,
              "Rückzug! Sie flüchten mit vielen\r\nmilitärischen Verlusten!\r\nKriegsgefangene: 15\r\n"
              "Reparations-Zahlungen: 2111 Taler\r\nLandverluste: 166 Hektar");
    EXPECT_EQ(s.w.Gel, Currency(10000 - 2111));
    EXPECT_EQ(s.w.SD, 10);
    EXPECT_EQ(s.w.RT, 5);
    EXPECT_DOUBLE_EQ(s.w.Bod, 900 - 166);
    EXPECT_DOUBLE_EQ(s.w.Verl, 2.5);
    EXPECT_EQ(s.krieg.Kriegswahl3, "F");

    // A small land loses what it has, not more.
    SetUp();
    s.w.Bod = 40;
    draws({0.0, 0.0, 0.9});
    Friedensschluss(s, 1);
    EXPECT_DOUBLE_EQ(s.w.Bod, 0);
    EXPECT_NE(letzte().text.find("Landverluste: 40 Hektar"), std::string::npos);
}

TEST_F(Krieg, PeaceWithOnePlayerEndsTheWarCheck) {
    s.z.Anzahl = 1;
    s.z.Chk_Krieg = true;
    s.w.Krieg2 = s.w.Krieg = true;
    draws({0.0, 0.0, 0.0});
    FriedenSchliessen(s, 1);
    EXPECT_FALSE(s.z.Chk_Krieg);
}

// In the rival's year its losses go to the opponent, and a large bond
// holding of the rival shrinks.
TEST_F(Krieg, RivalMakesPeace) {
    s.z.Anzahl = 1;
    s.g.OeSlot = 1;
    s.g.OeZug = true;
    s.z.i = 1;
    Arbeitskopie& w = s.w;
    w.Krieg2 = w.Krieg = true;
    w.Tit = 4;
    w.AL1 = 300;
    w.SD = 22;
    w.RT = 9;
    w.Bod = 900;
    s.rec(0).Gel = Currency(500);
    s.rec(0).SD = 3;
    s.rec(0).RT = 1;
    s.rec(0).Bod = 1000;
    // Cost 1000 + 1111, land 166, then the bond draw 0.5: (1.5 × 2 × 10) = 30.
    draws({0.9, 0.5, 0.5, 0.5});
    FriedenSchliessen(s, 1);
    EXPECT_EQ(letzte().title, "INFO!");
    EXPECT_EQ(letzte().text,
              "Österreich erleidet dabei\r\ngroße militärische Verluste! \r\nKriegsgefangene: 15\r\n"
              "Reparations-Zahlungen: 2111 Taler\r\nLandverluste: 166");
    EXPECT_EQ(s.rec(0).Gel, Currency(500 + 2111));
    EXPECT_EQ(s.rec(0).SD, 13);
    EXPECT_EQ(s.rec(0).RT, 6);
    EXPECT_DOUBLE_EQ(s.rec(0).Bod, 1166);
    EXPECT_DOUBLE_EQ(w.AL1, 270);
    EXPECT_EQ(w.SD, 10);
    EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
}

TEST_F(Krieg, RivalDeclaresWarSilently) {
    s.g.OeZug = true;
    s.krieg.OeKriegsJahre = 4;
    KriegErklaeren(s, 2);
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_TRUE(s.w.Krieg3);
    EXPECT_TRUE(s.w.AGr);
    EXPECT_EQ(s.krieg.Kriegswahl3, "K");
    EXPECT_EQ(s.krieg.OeKriegsJahre, 0);
}

TEST(Kriegsbericht, BalanceOfStrength) {
    struct Fall {
        Long staerke, feinde, bilanz;
    };
    const Fall faelle[] = {
        {8, 5, 6},    {5, 8, -6},  // s = 13: 1.9
        {1, 2, -1},   {3, 0, 3},   // s < 4: the plain difference
        {10, 9, 2},                // s = 19: 1 × 2.5 rounds half to even
        {9, 9, 0},    {4, 0, 4},   // s = 4: 4 × 1.1 = 4.4
        {8, 9, -2},                // s = 17: -2.2
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Kraeftebilanz(f.staerke, f.feinde), f.bilanz) << f.staerke << " : " << f.feinde;
}

TEST(Kriegsbericht, LossFormula) {
    test::TestSpiel t;
    struct Fall {
        const char* was;
        double a, S, b;
        int n;
        std::vector<double> zuege;
        double L;
    };
    const Fall faelle[] = {
        // Strength 0 and 40 mills: r = 26 - 2 = 24, R = 12.
        {"even fight, one war", 40, 0, 0, 1, {0.5}, 1 + 12},
        {"even fight, two wars", 40, 0, 0, 2, {0.5, 0.5}, Int(1 * 1.2 + 12)},
        {"losing", 40, 0, -6, 1, {0.5}, Round((2 + 12) * 1.6 / 1.2 + 0.3)},
        {"winning, three wars", 40, 0, 6, 3, {0.5}, Round(((1 + 12) / 1.6 / 1.1 + 0.3) * 1.33)},
        // r below 2 is drawn afresh: nearest(0.5 × 3) + 2 = 4, R = 2.
        {"small count", 10, 8, 6, 1, {0.5, 0.5}, 1},
        {"nothing to lose", 0, 3, -2, 1, {}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        t.draws(f.zuege);
        EXPECT_DOUBLE_EQ(Kriegsverlustzahl(t.s, f.a, f.S, f.b, f.n), f.L);
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    }
}

// Three lands: 0 fights 1 and 2. Each land's enemies add up.
TEST(Kriegsbericht, ThreeLands) {
    test::TestSpiel t;
    Spiel& s = t.s;
    s.z.Anzahl = 3;
    const int kraft[] = {8, 5, 4};
    for (int k = 0; k < 3; ++k) {
        s.rec(k).Kraft = static_cast<Integer>(kraft[k]);
        s.rec(k).Krieg = true;
    }
    s.rec(0).Krieg2 = s.rec(0).Krieg3 = true;  // slots 1 and 2
    s.rec(1).Krieg2 = true;                    // slot 0
    s.rec(2).Krieg2 = true;                    // slot 0
    s.rec(0).Verl = 0.9;                       // whole(0.9) = 0 off the strength
    t.zufall.seed(3);
    const Kriegsberichtwerte k = KriegsberichtRechnen(s);
    EXPECT_EQ(k.zeile[0].Feinde, 9);
    EXPECT_EQ(k.zeile[0].Bilanz, -2);  // s = 17: nearest(-1 × 2.2)
    EXPECT_EQ(k.zeile[1].Bilanz, -6);  // s = 13
    EXPECT_EQ(k.zeile[2].Bilanz, -6);  // s = 12: nearest(-4 × 1.6)
    const std::vector<std::array<int, 2>> kaempfe = {{0, 1}, {0, 2}, {1, 0}, {2, 0}};
    EXPECT_EQ(k.kaempfe, kaempfe);
    EXPECT_FALSE(k.zelle[1][2].krieg);
    EXPECT_FALSE(k.zeile[3].dabei);
}

// Two lands at war, Bayern of strength 8 and Hessen of 5, every draw 0.5:
// the report is shown and booked.
void ZweiLaenderImKrieg(test::TestSpiel& t) {
    Spiel& s = t.s;
    s.z.Anzahl = 2;
    s.z.Jahr = 1420;
    Person& a = s.rec(0);
    Person& b = s.rec(1);
    a.Lan = "Bayern";
    b.Lan = "Hessen";
    a.Kraft = 8; a.Krieg = a.Krieg2 = true; a.AGr = true;
    a.KM = 10; a.MP = 0; a.GH = 0; a.SD = 20; a.RT = 0; a.Gel = Currency(1000); a.AWert = 100;
    b.Kraft = 5; b.Krieg = b.Krieg2 = true;
    b.KM = 0; b.MP = 30; b.GH = 0; b.SD = 0; b.RT = 10; b.Gel = Currency(-2000); b.AWert = 50;
    t.draws(std::vector<double>(10, 0.5));
    Kriegsbericht(s);
    EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
}

// The figures of both cells, the booking and the window.
TEST(Kriegsbericht, TwoLandsFightAndBook) {
    test::TestSpiel t;
    Spiel& s = t.s;
    ZweiLaenderImKrieg(t);
    const Person& a = s.rec(0);
    const Person& b = s.rec(1);

    // Bayern wins (balance 6): one mill, one soldier and 47 Taler
    // (whole(1100 / 22) + 32 = 82, / 1.6 / 1.1 + 0.3 → 47).
    EXPECT_DOUBLE_EQ(a.KM, 9);
    EXPECT_EQ(a.SD, 19);
    EXPECT_EQ(a.Gel, Currency(953));
    EXPECT_DOUBLE_EQ(a.AWert, 100 - 0.326);
    // Hessen loses (balance -6): three market places, three riders and, in
    // debt, 161 Taler more debt.
    EXPECT_DOUBLE_EQ(b.MP, 27);
    EXPECT_EQ(b.RT, 7);
    EXPECT_EQ(b.Gel, Currency(-2161));
    EXPECT_DOUBLE_EQ(b.AWert, 50 - 0.136 * 3);

    ASSERT_EQ(t.ui.fenster.size(), 1u);
    const Bildschirm& f = t.ui.fenster[0];
    auto tx = [&](const std::string& n) { return f.ctl.at(n).text; };
    EXPECT_EQ(f.fenster, "frmKrieg");
    EXPECT_EQ(tx("lblUeberschrift"), "Kriegsberichte für das Jahr");
    EXPECT_EQ(tx("lblJahr"), "1520");
    EXPECT_EQ(tx("Label2(0)"), "Bayern");
    EXPECT_EQ(tx("Label1(0)"), "Bayern\r\nStärke: \r\n8 : 5");
    EXPECT_EQ(tx("Label1(1)"), "Hessen\r\nStärke: \r\n5 : 8");
    EXPECT_EQ(f.ctl.at("Label1(1)").farbe, "#e00080");
    EXPECT_FALSE(f.ctl.at("Label1(2)").sichtbar);
    EXPECT_EQ(tx("txtKM(0)(1)"), "1");
    EXPECT_EQ(tx("txtSD(0)(1)"), "1");
    EXPECT_EQ(tx("txtGeld(0)(1)"), "47");
    EXPECT_EQ(tx("txtMP(1)(0)"), "3");
    EXPECT_EQ(tx("txtGeld(1)(0)"), "161");
    EXPECT_FALSE(f.ctl.at("txtSD(0)(0)").sichtbar);
    EXPECT_EQ(tx("cmdWeiter"), "&Weiter !");
    // The money of Bayern under the gain picture (1), of Hessen under the
    // loss picture (7); the other of each pair stays hidden.
    EXPECT_EQ(f.ctl.at("Picture3(1)").bild, "krieg_gewinn");
    EXPECT_TRUE(f.ctl.at("Picture3(1)").sichtbar);
    EXPECT_FALSE(f.ctl.at("Picture3(0)").sichtbar);
    EXPECT_EQ(f.ctl.at("Picture3(7)").bild, "krieg_verlust");
    EXPECT_TRUE(f.ctl.at("Picture3(7)").sichtbar);
    EXPECT_FALSE(f.ctl.at("Picture3(8)").sichtbar);
    EXPECT_EQ(f.ctl.at("Picture3(11)").bild, "gebaeude_markt");
    EXPECT_FALSE(f.ctl.at("Picture3(14)").sichtbar) << "Bayern fights no war with slot 2";
    EXPECT_FALSE(f.ctl.at("lblINFO").sichtbar);
}

// The help label of the report explains the strengths and the pictures and
// goes away over the ground and the numbers.
TEST(Kriegsbericht, HelpLabel) {
    test::TestSpiel t;
    ZweiLaenderImKrieg(t);
    ASSERT_EQ(t.ui.fenster.size(), 1u);
    Bildschirm f = t.ui.fenster[0];
    ASSERT_TRUE(f.eigenesSchweben);
    const std::pair<const char*, const char*> faelle[] = {
        {"Label1(0)", "Stärke von Bayern: 8"},
        {"Label1(1)", "Stärke von Hessen: 5"},
        {"Picture3(1)", "Gewinne von 47 Talern"},
        {"Picture3(3)", "Verluste von Bayern: 1 Kornmühle"},
        {"Picture3(6)", "Verluste von Bayern: 1 Soldat"},
        {"Picture3(4)", "Verluste von Bayern: 0 Marktplätze"},
        {"Picture3(7)", "Verluste von Hessen: 161 Taler"},
        {"Picture3(9)", "Verluste von Hessen: 3 Reiter"},
        {"Picture3(11)", "Verluste von Hessen: 3 Marktplätze"},
        {"Picture3(12)", "Verluste von Hessen: 0 Gehöfte"},
    };
    for (const auto& [name, text] : faelle) {
        f.eigenesSchweben(f, name);
        EXPECT_EQ(f["lblINFO"].text, text) << name;
        EXPECT_TRUE(f["lblINFO"].sichtbar) << name;
        EXPECT_TRUE(f[name].tooltip.empty()) << name;
    }
    for (const char* weg : {"txtGeld(0)(1)", "frmKrieg", "txtSD(1)(0)"}) {
        f.eigenesSchweben(f, "Label1(0)");
        f.eigenesSchweben(f, weg);
        EXPECT_FALSE(f["lblINFO"].sichtbar) << weg;
    }
    // The heading is no figure: the label stays.
    f.eigenesSchweben(f, "Label1(0)");
    f.eigenesSchweben(f, "lblUeberschrift");
    EXPECT_TRUE(f["lblINFO"].sichtbar);
}

// The pictures of the grid at the borders of their index ranges: the land
// by the range, the figure by the index modulo 7.
TEST(Kriegsbild, LandAndFigureByIndex) {
    using F = Kriegsfigur;
    const struct {
        int index, land, gegner;
        Kriegsfigur figur;
    } faelle[] = {
        {0, 0, 1, F::Verlust},   {6, 0, 1, F::Soldaten}, {7, 1, 0, F::Verlust},    {13, 1, 0, F::Soldaten},
        {14, 0, 2, F::Verlust},  {20, 0, 2, F::Soldaten}, {21, 2, 0, F::Verlust},  {27, 2, 0, F::Soldaten},
        {28, 1, 2, F::Verlust},  {34, 1, 2, F::Soldaten}, {35, 2, 1, F::Verlust},  {41, 2, 1, F::Soldaten},
        {42, 0, 3, F::Verlust},  {48, 0, 3, F::Soldaten}, {49, 3, 0, F::Verlust},  {55, 3, 0, F::Soldaten},
        {56, 1, 3, F::Verlust},  {62, 1, 3, F::Soldaten}, {63, 3, 1, F::Verlust},  {69, 3, 1, F::Soldaten},
        {70, 2, 3, F::Verlust},  {76, 2, 3, F::Soldaten}, {77, 2, 3, F::Verlust},  {78, 3, 2, F::Gewinn},
        {79, 3, 2, F::Reiter},   {83, 3, 2, F::Soldaten}, {84, 3, 2, F::Verlust},  {1, 0, 1, F::Gewinn},
        {3, 0, 1, F::Muehlen},   {4, 0, 1, F::Maerkte},   {5, 0, 1, F::Gehoefte},
    };
    for (const auto& f : faelle) {
        const Kriegsbild b = KriegsbildBei(f.index);
        EXPECT_EQ(b.land, f.land) << f.index;
        EXPECT_EQ(b.gegner, f.gegner) << f.index;
        EXPECT_EQ(b.figur, f.figur) << f.index;
    }
    // Every figure of every side has its picture; 77 repeats 70's and is not one.
    for (int i = 0; i < KRIEGSBILDER; ++i) {
        const Kriegsbild b = KriegsbildBei(i);
        EXPECT_EQ(KriegsbildIndex(b.land, b.gegner, b.figur), i == 77 ? 70 : i) << i;
    }
}

// Singular for exactly one, and the money gained.
TEST(Kriegsbild, Texts) {
    Kriegsverlust v;
    v.SD = 1; v.RT = 1; v.KM = 2; v.MP = 1; v.GH = 1; v.Geld = 1;
    EXPECT_EQ(KriegsbildText("Bayern", v, Kriegsfigur::Soldaten), "Verluste von Bayern: 1 Soldat");
    EXPECT_EQ(KriegsbildText("Bayern", v, Kriegsfigur::Reiter), "Verluste von Bayern: 1 Reiter");
    EXPECT_EQ(KriegsbildText("Bayern", v, Kriegsfigur::Muehlen), "Verluste von Bayern: 2 Kornmühlen");
    EXPECT_EQ(KriegsbildText("Bayern", v, Kriegsfigur::Maerkte), "Verluste von Bayern: 1 Marktplatz");
    EXPECT_EQ(KriegsbildText("Bayern", v, Kriegsfigur::Gehoefte), "Verluste von Bayern: 1 Gehöft");
    EXPECT_EQ(KriegsbildText("Bayern", v, Kriegsfigur::Verlust), "Verluste von Bayern: 1 Taler");
    EXPECT_EQ(KriegsbildText("Bayern", v, Kriegsfigur::Gewinn), "Gewinne von 1 Talern");
}

// The caps on a big land, and a clear winner in debt whose figure is added.
TEST(Kriegsbericht, CapsAndAWinnerInDebt) {
    test::TestSpiel t;
    Spiel& s = t.s;
    s.z.Anzahl = 2;
    Person& a = s.rec(0);
    Person& b = s.rec(1);
    a.Kraft = 20; a.Krieg = a.Krieg2 = true;
    a.Gel = Currency(-100000);
    b.Kraft = 0; b.Krieg = b.Krieg2 = true;
    b.KM = 400; b.MP = 400; b.GH = 4000; b.SD = 400; b.RT = 400; b.Gel = Currency(10000000);
    t.zufall.seed(9);
    const Kriegsberichtwerte k = KriegsberichtRechnen(s);
    const Kriegsverlust& v = k.zelle[1][0];
    EXPECT_GE(v.KM, 21); EXPECT_LE(v.KM, 26);
    EXPECT_GE(v.MP, 24); EXPECT_LE(v.MP, 29);
    EXPECT_GE(v.GH, 93); EXPECT_LE(v.GH, 99);
    EXPECT_GE(v.SD, 20); EXPECT_LE(v.SD, 24);
    EXPECT_GE(v.RT, 26); EXPECT_LE(v.RT, 30);
    EXPECT_GE(v.Geld, 14100); EXPECT_LE(v.Geld, 15999);
    EXPECT_EQ(k.zeile[1].Geld, 10000000 - v.Geld);
    // Bayern, balance 50, in debt: the figure is shown as a gain and added.
    const Kriegsverlust& g = k.zelle[0][1];
    EXPECT_TRUE(g.gewinn);
    EXPECT_GT(g.Geld, 0);
    EXPECT_EQ(k.zeile[0].Geld, -100000 + g.Geld);
}

// Over the end of the year: one report in a year at war, none in peace.
TEST(Kriegsbericht, ShownOncePerYearAtWar) {
    for (const bool krieg : {true, false}) {
        SCOPED_TRACE(krieg ? "at war" : "in peace");
        test::TestSpiel t;
        Spiel& s = t.s;
        Einrichtung e;
        e.anzahl = 2;
        e.namen = {"Anna", "Bert", "", ""};
        e.laender = {"Bayern", "Hessen", "", ""};
        NeuesSpiel(s, e);
        if (krieg) {
            s.rec(0).Krieg = s.rec(0).Krieg2 = s.rec(0).AGr = true;
            s.rec(1).Krieg = s.rec(1).Krieg2 = true;
        }
        HauptschirmOeffnen(s);
        auto laufe = [&] {
            for (int n = 0; n < 1000 && s.screen.timerLaeuft(); ++n)
                for (auto& [name, timer] : s.screen.timer)
                    if (timer.an && timer.tick) timer.tick(s);
        };
        laufe();
        // Two turns of eight pages (a warning on leaving the army page at
        // war may hold a page once).
        for (int n = 0; n < 40 && s.z.Jahr == 1399; ++n) {
            ASSERT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::Ok);
            laufe();
        }
        ASSERT_EQ(s.z.Jahr, 1400);
        const auto berichte = std::count_if(t.ui.fenster.begin(), t.ui.fenster.end(),
                                            [](const Bildschirm& f) { return f.fenster == "frmKrieg"; });
        EXPECT_EQ(berichte, krieg ? 1 : 0);
    }
}

}  // namespace
}  // namespace valdor
