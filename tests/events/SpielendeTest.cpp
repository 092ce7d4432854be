/*
 * Tests for how a game of Valdor ends: the check after one ruler's turn, the retirement of a
 * ruler, death by old age, the checks at the end of the year and the network game's end. Each test
 * builds a test::TestSpiel whose fake dialog records the windows, messages and sounds. Scripted
 * draws fix every random choice. The year-end steps (war report, standings, record list, ending
 * the network game) are passed in as Jahresendeschritte seams, so a test can record the order in
 * which they run and check the game's state at each call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/Helfer.h"
#include "events/Spielende.h"
#include "model/Spielerwechsel.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

using namespace valdor;

// The check after a single ruler's turn: a ruler who left in this turn is
// counted out, and the last one to leave empties the game.
TEST(CheckGameEnd, RulerLeavingInHisTurn) {
    struct Fall {
        const char* was;
        int anzahl;
        int i;
        std::vector<int> schonAus;  // slots that left in earlier years
        bool stirbt;                // the working copy leaves in this turn
        // The game's year count z.j; CheckGameEnd stores it in the record's AusJahre when the
        // ruler leaves in this turn.
        int j;
        int aktiveDanach;
        bool alleAus;
        // Defaulted, so most rows of the table can leave the computer slots out.
        std::vector<int> computer = {};  // slots of computer rulers
    };
    const Fall faelle[] = {
        {"the only ruler dies", 1, 0, {}, true, 5, 0, true},
        {"one of two dies, the other plays on", 2, 0, {}, true, 5, 1, false},
        {"the second of two dies after the first", 2, 1, {0}, true, 5, 0, true},
        {"the last of three dies in year 80: Aktive still empties the game", 3, 2, {0, 1}, true, 80, 0, true},
        {"an ordinary turn counts nobody out", 2, 1, {0}, false, 5, 1, false},
        {"the last person dies: the computer rulers do not play on alone", 3, 0, {}, true, 5, 2, true, {1, 2}},
        {"a computer ruler dies: the person plays on", 2, 1, {}, true, 5, 1, false, {1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        test::TestSpiel t;
        Spiel& s = t.s;
        // Aktive starts at the number of rulers, and the loop below subtracts each earlier leaver.
        // It therefore counts the rulers still in the game when the check runs.
        s.z.Anzahl = static_cast<Integer>(f.anzahl);
        s.g.Aktive = static_cast<Integer>(f.anzahl);
        for (Person& p : s.Spieler) p.Startwerte(2);
        for (int k : f.computer) s.g.Computer[static_cast<std::size_t>(k)] = true;
        for (int k : f.schonAus) {
            s.Spieler[k].end_Sp = true;
            s.g.Aktive = static_cast<Integer>(s.g.Aktive - 1);
        }
        s.z.i = static_cast<Integer>(f.i);
        s.z.j = static_cast<Integer>(f.j);
        LadeSpieler(s, f.i);
        s.w.end_Sp = f.stirbt;

        // false selects the check after a single turn, with no year-end steps.
        CheckGameEnd(s, false);

        EXPECT_EQ(s.g.Aktive, f.aktiveDanach);
        EXPECT_EQ(s.z.AlleAus, f.alleAus);
        EXPECT_EQ(s.Spieler[f.i].end_Sp, f.stirbt) << "the working copy is stored";
        // A ruler leaving in this turn gets z.j as AusJahre; in the "year 80" row that is 80. Any
        // other record keeps 0.
        EXPECT_EQ(s.Spieler[f.i].AusJahre, f.stirbt ? f.j : 0);
    }
}

namespace {

// Only controls with non-empty text are kept. Comparing against an expected map therefore ignores
// blank labels but fails on any extra text.
std::map<std::string, std::string> Texte(const Bildschirm& f) {
    std::map<std::string, std::string> t;
    for (const auto& [name, c] : f.ctl)
        if (!c.text.empty()) t[name] = c.text;
    return t;
}

// The names of the windows the fake dialog opened, in the order they opened.
std::vector<std::string> Fensternamen(const test::FakeDialog& ui) {
    std::vector<std::string> n;
    for (const auto& f : ui.fenster) n.push_back(f.fenster);
    return n;
}

}  // namespace

TEST(RetireRuler, TakesTheRulerOutAndMarksHisHistory) {
    test::TestSpiel t;
    Spiel& s = t.s;
    s.z.i = 1;
    s.z.Jahr = 1440;  // slot 42
    s.w.AWert1 = 125;
    s.w.AL1 = 300;
    s.w.AL3 = 20;
    s.w.Gel = Currency(5000);
    s.w.Krieg = s.w.Krieg3 = s.w.AGr = true;
    s.v.i_K_sp = {false, false, true, true, true};
    s.w.Bod = 12000;
    s.w.Vol = 900;
    // Every history slot of all four rulers gets a marker (-1 and 7). The rows RetireRuler
    // rewrites then stand apart from the ones it must leave alone.
    for (auto& jahr : s.h.H_Aus) jahr = {-1, -1, -1, -1};
    for (auto& jahr : s.h.H_Pkt) jahr = {7, 7, 7, 7};

    // Works on the working copy s.w and on the history column of z.i = 1 only.
    RetireRuler(s);

    EXPECT_DOUBLE_EQ(s.w.AWert1, 12);  // 12.5 rounds to even
    EXPECT_EQ(s.w.AL1 + s.w.AL2 + s.w.AL3 + s.w.AL4, 0);
    EXPECT_EQ(s.w.Gel, Currency(-200000));
    EXPECT_TRUE(s.w.end_Sp);
    EXPECT_FALSE(s.w.Krieg || s.w.Krieg2 || s.w.Krieg3 || s.w.Krieg4 || s.w.AGr);
    EXPECT_TRUE(s.z.Change);
    EXPECT_TRUE(s.z.Knopf_Krieg1 && s.z.Knopf_Krieg2 && s.z.Knopf_Krieg3);
    EXPECT_FALSE(s.v.i_K_sp[2] || s.v.i_K_sp[3] || s.v.i_K_sp[4]);
    EXPECT_EQ(s.w.Bod, 5000);
    EXPECT_EQ(s.w.Vol, 5);
    // His rows from this year to the last slot; earlier years and the other
    // rulers keep theirs.
    EXPECT_EQ(s.h.H_Aus[41][1], -1);
    EXPECT_EQ(s.h.H_Pkt[41][1], 7);
    // Samples the current year's slot and later slots. Columns 0 and 2 in these slots must keep
    // their markers.
    for (int slot : {42, 80, 85}) {
        EXPECT_EQ(s.h.H_Aus[slot][1], -200000) << slot;
        EXPECT_EQ(s.h.H_Pkt[slot][1], 0) << slot;
        EXPECT_EQ(s.h.H_Aus[slot][0], -1) << slot;
        EXPECT_EQ(s.h.H_Pkt[slot][2], 7) << slot;
    }
}

TEST(AltersTod, TheDrawAndTheThreeWaysToDie) {
    const std::string schwaeche = "Ihre Tage neigen sich dem Ende. Sie sterben an Altersschwäche.";
    const std::string nachfolger =
        "Ein Nachfolge Ihres Adeltitels lässt Sie umbringen, um an den Thronsitz zu gelangen!";
    const std::string erbe = "Ein Erbe bemächtigt sich Ihres Throns, indem er Sie im Schlaf umbringen lässt!";
    const std::string leiden = "In Ihrem hohen Alter erliegen Sie einem schweren Leiden.";
    struct Fall {
        const char* was;
        int jahr, tit;
        bool netz, endlos, aufgegeben, valdor;
        // The first draw decides whether he dies this year, the next picks the way of dying, and
        // later ones settle the title and 80 % branches.
        std::vector<double> zuege;  // draws in order
        // Rows expecting 0 draws show that the year and the game-mode guards are checked before
        // anything is drawn.
        std::size_t gezogen;        // draws used
        std::string text;           // "" = he lives on
    };
    const Fall faelle[] = {
        {"before 1472 nobody dies of age", 1471, 3, false, false, false, false, {0.1}, 0, ""},
        {"1 in 11 in 1472: a miss", 1472, 3, false, false, false, false, {0.05}, 1, ""},
        {"1 in 11 in 1472: a = 1", 1472, 3, false, false, false, false, {0.1, 0.0}, 2, schwaeche},
        {"1 in 4 in 1479: a = 2 and a high title, the successor", 1479, 8, false, false, false, false,
         {0.3, 0.4, 0.9, 0.2}, 4, nachfolger},
        {"a = 3 with the 80 % draw, the heir", 1479, 9, false, false, false, false, {0.3, 0.8, 0.5, 0.7}, 4,
         erbe},
        {"a = 3 without the 80 % draw", 1479, 8, false, false, false, false, {0.3, 0.8, 0.9}, 3, leiden},
        {"a low title always suffers", 1479, 7, false, false, false, false, {0.3, 0.4, 0.5}, 3, leiden},
        {"not in a network game", 1479, 3, true, false, false, false, {0.3, 0.0}, 0, ""},
        {"not in an endless game", 1479, 3, false, true, false, false, {0.3, 0.0}, 0, ""},
        {"not after giving up", 1479, 3, false, false, true, false, {0.3, 0.0}, 0, ""},
        {"not for the top title", 1479, 10, false, false, false, true, {0.3, 0.0}, 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        test::TestSpiel t;
        Spiel& s = t.s;
        s.z.Jahr = static_cast<Integer>(f.jahr);
        s.w.Tit = static_cast<Integer>(f.tit);
        s.w.Nam = "Karl";
        s.w.Lan = "Franken";
        s.w.Mann = true;
        s.g.Netz = f.netz;
        s.g.Endlos = f.endlos;
        s.g.Aufgegeben = f.aufgegeben;
        s.Spieler[0].Valdor_Titel = f.valdor;
        t.draws(f.zuege);
        const auto vorher = t.zufall.drawsMade();

        const bool tot = AltersTod(s);

        EXPECT_EQ(t.zufall.drawsMade() - vorher, f.gezogen);
        EXPECT_EQ(tot, !f.text.empty());
        // A death marks the working copy as out of the game.
        EXPECT_EQ(s.w.end_Sp, tot);
        if (!tot) {
            EXPECT_TRUE(t.ui.fenster.empty());
            continue;
        }
        ASSERT_EQ(t.ui.fenster.size(), 1u);
        const Bildschirm& w = t.ui.fenster[0];
        EXPECT_EQ(w.fenster, "frmTotSp");
        EXPECT_EQ(w.knoepfe, std::vector<std::string>{"cmdBeerdigung"});
        const std::map<std::string, std::string> erwartet = {
            {"Caption", "Valdor II"},
            {"lblSchrift", TitleName(f.tit, true) + " Karl von Franken"},
            {"lblText1", f.text},
            {"lblText2", "Daher endet hier das Spiel für Sie! "},
            {"cmdBeerdigung", "&Beerdigung"},
        };
        EXPECT_EQ(Texte(w), erwartet);
        // Closing the window retired him.
        EXPECT_EQ(s.w.Gel, Currency(-200000));
        EXPECT_EQ(s.w.Vol, 5);
    }
}

// The checks when the whole year is over: which end screen opens, and what
// follows it. The war dialog opens whenever the regular end has not come,
// even in the year a ruler reached the top title or the last one left.
TEST(CheckGameEnd, TheYearEnd) {
    struct Fall {
        const char* was;
        int jahr, j;
        bool endlos, normEnde, valdorEnde, alleAus;
        // Expected.
        std::vector<std::string> fenster;
        // The seams that ran, in the order they ran. An empty list means none of them was called.
        std::vector<std::string> folgen;  // seams run, in order
        bool vorbei, normEndeDanach;
    };
    // The screens and steps of a regular end, shared by several rows.
    const std::vector<std::string> normal = {"frmEndeNormal", "frmSplashEnd"};
    const std::vector<std::string> rekorde = {"Endstand", "Rekordliste"};
    const Fall faelle[] = {
        {"an ordinary year: the war dialog, and the game goes on", 1420, 21, false, false, false, false, {},
         {"Kriegsbericht"}, false, false},
        {"after 80 years", 1479, 80, false, false, false, false, normal, rekorde, true, true},
        {"the year 1479 alone ends it too", 1479, 60, false, false, false, false, normal, rekorde, true, true},
        {"80 years of an endless game go on", 1479, 80, true, false, false, false, {}, {"Kriegsbericht"}, false,
         false},
        {"giving up", 1420, 21, false, true, false, false, normal, rekorde, true, true},
        {"the top title", 1450, 51, false, false, true, false, {"frmEndeValdor", "frmSplashEnd"},
         {"Kriegsbericht", "Endstand", "Rekordliste"}, true, false},
        {"the top title in the last year", 1479, 80, false, false, true, false, {"frmEndeValdor", "frmSplashEnd"},
         rekorde, true, true},
        {"everyone gone early: no record list", 1430, 31, false, false, false, true, {"frmTot", "frmSplashEnd"},
         {"Kriegsbericht", "Endstand"}, true, false},
        {"everyone gone after 1470 counts as a regular end", 1471, 72, false, false, false, true,
         {"frmTot", "frmSplashEnd"}, {"Kriegsbericht", "Endstand", "Rekordliste"}, true, true},
        {"everyone gone in an endless game: no standings", 1500, 101, true, false, false, true,
         {"frmTot", "frmSplashEnd"}, {"Kriegsbericht"}, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        test::TestSpiel t;
        Spiel& s = t.s;
        s.z.Anzahl = 2;
        s.z.Jahr = static_cast<Integer>(f.jahr);
        s.z.j = static_cast<Integer>(f.j);
        s.g.Endlos = f.endlos;
        s.z.Norm_Ende = f.normEnde;
        s.z.Valdor_Ende = f.valdorEnde;
        s.z.AlleAus = f.alleAus;
        // Set in every row, so the rows differ only in their end flags and years.
        s.z.Chk_Krieg = true;
        // The row's winner of the top title sits in slot 1.
        if (f.valdorEnde) s.Spieler[1].Valdor_Titel = true;
        std::vector<std::string> folgen;
        Jahresendeschritte schritte;
        schritte.Kriegsbericht = [&](Spiel& sp) {
            EXPECT_TRUE(sp.ende.JahrFertig);
            folgen.push_back("Kriegsbericht");
        };
        schritte.Endstand = [&](Spiel& sp) {
            EXPECT_TRUE(sp.ende.SpielVorbei) << "the music stops before the standings";
            folgen.push_back("Endstand");
        };
        // By the time the record list runs, its music has already been started.
        schritte.Rekordliste = [&](Spiel&) {
            EXPECT_EQ(t.ui.sounds, std::vector<std::string>{"valdor_rekorde:1"});
            folgen.push_back("Rekordliste");
        };

        // true selects the year-end check, using the recording seams.
        CheckGameEnd(s, true, schritte);

        EXPECT_EQ(Fensternamen(t.ui), f.fenster);
        EXPECT_EQ(folgen, f.folgen);
        EXPECT_EQ(s.ende.SpielVorbei, f.vorbei);
        EXPECT_EQ(s.z.Norm_Ende, f.normEndeDanach);
        EXPECT_FALSE(s.ende.JahrFertig);
        // The record music is started before the list and stopped after it. No sound plays in any
        // row without the list.
        const bool liste = std::find(f.folgen.begin(), f.folgen.end(), "Rekordliste") != f.folgen.end();
        const std::vector<std::string> musik =
            liste ? std::vector<std::string>{"valdor_rekorde:1", "valdor_rekorde:0"} : std::vector<std::string>{};
        EXPECT_EQ(t.ui.sounds, musik);
    }
}

TEST(CheckGameEnd, TheRecordMusicFollowsTheSoundOption) {
    test::TestSpiel t;
    // With sound off the record list still runs, but no sound is queued.
    t.cfg.werte["Sound"] = "off";
    t.s.z.Norm_Ende = true;
    bool liste = false;
    Jahresendeschritte schritte;
    schritte.Rekordliste = [&](Spiel&) { liste = true; };
    CheckGameEnd(t.s, true, schritte);
    EXPECT_TRUE(liste);
    EXPECT_TRUE(t.ui.sounds.empty());
}

// The maker's address comes from the setting "Webseite"; without one its
// label is hidden and the farewell line of frmTot ends without it.
TEST(CheckGameEnd, TheTextsOfTheEndScreens) {
    // Each screen is checked once with an address and once without one.
    for (const std::string adresse : {"www.beispiel.de", ""}) {
        SCOPED_TRACE("Webseite \"" + adresse + "\"");
        std::map<std::string, std::string> gemeinsam = {{"Caption", "Valdor II"}, {"cmdBeenden", "&Spiel beenden"}};
        if (!adresse.empty()) gemeinsam["lblAdresse"] = adresse;
        // Adds the labels all three screens share. emplace keeps a row's own value where a key is
        // already present, so frmEndeValdor's Caption wins.
        auto mit = [&](std::map<std::string, std::string> m) {
            for (const auto& [k, v] : gemeinsam) m.emplace(k, v);
            return m;
        };
        struct Fall {
            const char* fenster;
            bool norm, valdor, alle;
            std::map<std::string, std::string> texte;
        };
        const Fall faelle[] = {
            {"frmEndeNormal", true, false, false,
             mit({{"lblUeberschrift", "Die glorreiche Zeit ist vorbei !"},
                  {"lblText1", "Kein Valdor konnte in den letzten"},
                  {"lblText2", "Jahrzehnten geehrt werden!"},
                  {"lblText3", "Die Völker sind unglücklich, blicken aber"},
                  {"lblText4", "trotz alle dem mit gutem Gewissen in die Zukunft..."}})},
            {"frmTot", false, false, true,
             mit({{"lblText1", "Leider sind alle Spieler verstorben oder pleite gegangen."},
                  {"lblText2", "Daher endet das Spiel hier !"},
                  {"lblText3", "Hoffentlich hatten Sie Gefallen an Valdor II ! "},
                  {"lblText4", adresse.empty() ? "Auf Wiedersehen !" : "Auf Wiedersehen - " + adresse}})},
            {"frmEndeValdor", false, true, false,
             mit({{"Caption", "Valdor II  -  Greta"},
                  {"lblUeberschrift", "Ehrung zum Valdor !"},
                  {"lblText1", "Im Jahre 1551 ist es geschehen:"},
                  {"lblText2", "Ein Valdor wurde vom untergebenen Volk gekrönt!"},
                  {"lblText3", "Man bejubelt das Fest von allen Seiten!"},
                  {"lblText4", "Valdor Greta wird verehrt und gepriesen."},
                  {"lblText5", "Stolz, Ehre und Ruhm sind dem Valdor sicher!"},
                  {"lblText6", "( Punkte: 412 )"}})},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.fenster);
            test::TestSpiel t;
            // The setting is stored with spaces around it while the expected texts have none, so
            // the address is trimmed before use. A lone space counts as no address.
            t.cfg.werte["Webseite"] = adresse.empty() ? " " : " " + adresse + " ";
            Spiel& s = t.s;
            s.z.Anzahl = 3;
            s.z.Jahr = 1451;
            s.z.j = 52;
            s.z.Norm_Ende = f.norm;
            s.z.Valdor_Ende = f.valdor;
            s.z.AlleAus = f.alle;
            s.Spieler[2].Nam = "Greta";
            s.Spieler[2].Tit = 10;
            s.Spieler[2].Valdor_Titel = f.valdor;
            // The Valdor screen takes the winner's name and points from s.titel.
            if (f.valdor) {
                // The promotion to the top title stored the winner.
                s.titel.SiegerName = "Greta";
                s.titel.SiegerPunkte = 412;
            }

            CheckGameEnd(s, true);

            ASSERT_EQ(t.ui.fenster.size(), 2u);
            EXPECT_EQ(t.ui.fenster[0].fenster, f.fenster);
            EXPECT_EQ(Texte(t.ui.fenster[0]), f.texte);
            EXPECT_EQ(t.ui.fenster[0].knoepfe, std::vector<std::string>{"cmdBeenden"});
            // Every end screen has the address label; it is shown only when an address is set.
            EXPECT_EQ(t.ui.fenster[0].ctl.at("lblAdresse").sichtbar, !adresse.empty());

            // Every end screen is followed by the farewell splash, which shows the same address.
            const Bildschirm& abschied = t.ui.fenster[1];
            EXPECT_EQ(abschied.fenster, "frmSplashEnd");
            EXPECT_EQ(abschied.ctl.at("fraRahmen").text, "BYE BYE ...");
            EXPECT_EQ(abschied.ctl.at("lblTitel").text, " VALDOR II ");
            EXPECT_EQ(abschied.ctl.at("lblPresented").text, "presented by");
            EXPECT_EQ(abschied.ctl.at("lblGruss").text, "Schönen Tag noch !");
            EXPECT_EQ(abschied.ctl.at("lblAdresse").text, adresse);
            EXPECT_EQ(abschied.ctl.at("lblAdresse").sichtbar, !adresse.empty());
        }
    }
}

// The address and the logo of an end screen open the maker's page: only a web
// page, and only when the screen shows an address.
TEST(CheckGameEnd, TheAddressOpensOnlyAWebPage) {
    struct Fall {
        const char* webseite;
        const char* geoeffnet;  // "" for none
    };
    const Fall faelle[] = {
        {"www.beispiel.de", "https://www.beispiel.de"},
        {"http://spiele.example/valdor", "http://spiele.example/valdor"},
        {"", ""},
        {"file:///etc/passwd", ""},
        {"javascript://alert(1)", ""},
        {"https:///ohne-rechner", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.webseite);
        test::TestSpiel t;
        // As above, a lone space stands for an empty setting.
        t.cfg.werte["Webseite"] = f.webseite[0] ? f.webseite : " ";
        std::vector<std::string> geoeffnet;
        // The browser seam records each address it is asked to open and reports success.
        t.s.browser = [&](const std::string& a) {
            geoeffnet.push_back(a);
            return true;
        };
        t.s.z.Anzahl = 1;
        t.s.z.Norm_Ende = true;
        CheckGameEnd(t.s, true);
        ASSERT_FALSE(t.ui.fenster.empty());
        Bildschirm b = t.ui.fenster[0];
        // The screen's own click handler handles both the address label and the logo.
        ASSERT_TRUE(b.eigeneKlicks);
        for (const char* ziel : {"lblAdresse", "imgLogo"}) {
            geoeffnet.clear();
            b.eigeneKlicks(b, ziel);
            if (*f.geoeffnet)
                EXPECT_EQ(geoeffnet, std::vector<std::string>{f.geoeffnet}) << ziel;
            else
                EXPECT_TRUE(geoeffnet.empty()) << ziel;
        }
    }
}

// Giving up on page 8 ends the game at once through the end of the year: the
// regular end screen, the record list, the farewell; the year stays.
TEST(CheckGameEnd, GivingUpEndsTheGame) {
    test::TestSpiel t;
    Spiel& s = t.s;
    Einrichtung e;
    e.anzahl = 1;
    e.namen = {"Anna", "", "", ""};
    e.laender = {"Bayern", "", "", ""};
    NeuesSpiel(s, e);
    HauptschirmOeffnen(s);
    // Clicks cmdWeiter until page 8 of the year 1400 is reached, letting the display timer finish
    // before each click. The cap of 30 clicks stops the loop if that page never comes.
    for (int klick = 0; klick < 30 && !(s.z.Jahr == 1400 && s.z.Form == 8); ++klick) {
        while (s.screen.timer["timAnzeige1"].an) s.screen.timer["timAnzeige1"].tick(s);
        ASSERT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::Ok);
    }
    ASSERT_EQ(s.z.Jahr, 1400);
    ASSERT_EQ(s.z.Form, 8);
    EXPECT_EQ(s.screen["cmdAufgeben8"].text, "      &aufgeben");
    t.ui.fenster.clear();
    t.ui.meldungen.clear();
    // Answers yes to the confirmation question.
    t.ui.antworten = {true};

    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdAufgeben8"), Steuerung::Ergebnis::Ok);

    ASSERT_FALSE(t.ui.meldungen.empty());
    EXPECT_EQ(t.ui.meldungen[0].title, "Achtung!");
    EXPECT_EQ(t.ui.meldungen[0].text,
              "Wollen Sie wirklich das Spiel\r\nvorzeitig beenden!?\r\n[dadurch haben Sie die Möglichkeit,\r\nin die "
              "Rekordliste zu kommen]");
    EXPECT_TRUE(s.g.Aufgegeben);
    EXPECT_TRUE(s.ende.SpielVorbei);
    EXPECT_EQ(Fensternamen(t.ui),
              (std::vector<std::string>{"frmEndeNormal", "frmStatistikNetz", "frmSplashEnd"}));
    EXPECT_EQ(s.z.Jahr, 1400);
    // Nothing moves any more.
    Weiter(s);
    EXPECT_EQ(s.z.Jahr, 1400);
    EXPECT_EQ(t.ui.fenster.size(), 3u);
}

TEST(CheckGameEnd, AskingBeforeGivingUp) {
    test::TestSpiel t;
    // Answering no leaves the game and the page as they were.
    t.ui.antworten = {false};
    t.s.z.Form = 8;
    AufgebenKlick(t.s);
    EXPECT_FALSE(t.s.g.Aufgegeben);
    EXPECT_FALSE(t.s.z.Norm_Ende);
    EXPECT_EQ(t.s.z.Form, 8);
}

// A network game ends after the last year or with the top title; every
// computer shows its own ruler's final points.
TEST(NetzSpielende, FinalPointsAndTheEndScreen) {
    struct Fall {
        const char* was;
        int jahr;
        bool valdor;
        const char* fenster;  // nullptr: the game goes on
    };
    const Fall faelle[] = {
        {"the year before the last", 1479, false, nullptr},
        {"the last year is over", 1480, false, "frmEndeNormal"},
        {"the top title", 1460, true, "frmEndeValdor"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        test::TestSpiel t;
        Spiel& s = t.s;
        s.g.Netz = true;
        s.z.Anzahl = 2;
        s.z.i = 1;
        s.z.Jahr = static_cast<Integer>(f.jahr);
        s.z.Valdor_Ende = f.valdor;
        s.Spieler[0].Valdor_Titel = f.valdor;
        s.Spieler[0].Nam = "Otto";
        // The marker -1 shows which slots were rated.
        s.ende.EndPunkte = {-1, -1, -1, -1};
        std::vector<std::string> folgen;
        Jahresendeschritte schritte;
        schritte.Rekordliste = [&](Spiel&) { folgen.push_back("Rekordliste"); };
        schritte.NetzspielBeenden = [&](Spiel&) { folgen.push_back("NetzspielBeenden"); };

        const bool ende = NetzSpielende(s, schritte);

        EXPECT_EQ(ende, f.fenster != nullptr);
        EXPECT_EQ(s.ende.SpielVorbei, ende);
        if (!ende) {
            EXPECT_TRUE(t.ui.fenster.empty());
            EXPECT_TRUE(folgen.empty());
            continue;
        }
        EXPECT_EQ(Fensternamen(t.ui), (std::vector<std::string>{f.fenster, "frmSplashEnd"}));
        EXPECT_EQ(folgen, (std::vector<std::string>{"Rekordliste", "NetzspielBeenden"}));
        // The two human slots were rated; the others keep their values.
        EXPECT_NE(s.ende.EndPunkte[0], -1);
        EXPECT_NE(s.ende.EndPunkte[1], -1);
        // With Anzahl 2, slot 2 belongs to no human and keeps its marker.
        EXPECT_EQ(s.ende.EndPunkte[2], -1);
        // On the Valdor screen each computer shows the points of its own ruler, here z.i = 1, not
        // the winner's.
        if (f.valdor)
            EXPECT_EQ(t.ui.fenster[0].ctl.at("lblText6").text,
                      "( eigene Punkte: " + std::to_string(s.ende.EndPunkte[1]) + " )");
    }
}
