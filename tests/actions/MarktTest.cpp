// The market page: the year's figures when it opens, the labels, the reveal
// of the figures, the indicators, the remarks over the values, and what
// leaving the page does.

#include <gtest/gtest.h>
#include <map>

#include "actions/Markt.h"
#include "actions/Seiten.h"
#include "support/Spieltest.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

namespace valdor {
namespace {

// Fixture for the market page tests. The members s and t come from test::Spieltest. Anlegen is
// static so that tests that build a fresh game can give it the same stock as the fixture's own
// game.
class Markt : public test::Spieltest {
protected:

    // Runs before every test, so each case starts from the same player and year.
    void SetUp() override { Anlegen(s); }
    // The player of these tests, on the first turn of a game.
    static void Anlegen(Spiel& s) {
        s.screen.fenster = "frmValdor";
        // With Erleichterung 2 and year 1399, a page computation takes nine draws (see
        // DrawsOfOnePageOneComputation). That is why the tests script exactly nine.
        s.g.Erleichterung = 2;
        s.z.Jahr = 1399;
        Arbeitskopie& w = s.w;
        w.Nam = "Anna";
        w.Mann = false;
        w.Tit = 1;
        w.Gel = Currency(14000);
        w.Kor = Currency(12000);
        w.Bod = 9500;
        w.GH = 20;
        w.ST = 20;
        w.Vol = 280;
        w.AL1 = 230;
        // Kre is not set here; the tests that need a credit set it themselves.
        w.Schulden_Zeit = 2;
    }
    // Runs the reveal timer to its end, as the engine does; returns the ticks.
    int aufdecken() {
        // The 100-tick cap stops a timer that never switches off from hanging the test. The
        // returned count lets a caller check how long the reveal took.
        int ticks = 0;
        while (s.screen.timer["timAnzeige1"].an && ticks < 100) {
            s.screen.timer["timAnzeige1"].tick(s);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(Markt, OpeningComputesOnceAndWritesTheLabels) {
    // Nine scripted values: one per draw of a single page computation.
    draws({0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    SeiteEinsRechnen(s);
    // Every scripted draw is used up by the opening alone, before any reveal tick. So all figures
    // are computed when the page opens, not during the reveal.
    EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    EXPECT_TRUE(s.z.Schon);
    // 14000 plus the 452 interest shown in the reveal gives 14452 Taler.
    EXPECT_EQ(text("lblGeld1"), " Taler   :  14452");
    EXPECT_EQ(text("lblKredit1"), " Kredit  :  0");
    EXPECT_EQ(text("lblBoden1"), " Hektar :  9500");
    // 12000 plus the harvest of 3220 minus the 2224 rotten gives 12996.
    EXPECT_EQ(text("lblKorn1"), " Korn    :  12996");
    EXPECT_EQ(text("lblKpreis1"), " Kornpreis :   136       Verkauf : 126");
    EXPECT_EQ(text("lblBpreis1"), " Landpreis :   22       Verkauf : 20");
    // 5600 equals 280 × 20, with Vol at 280.
    EXPECT_EQ(text("lblNkorn1"), " Nötiges Korn für´s Volk :  5600");
    EXPECT_EQ(text("fraBesitz1"), "Sie besitzen :");
    EXPECT_EQ(text("cmdKreditZ1"), "Kredit &zurückzahlen");
    EXPECT_EQ(s.markt.KornKaufRest, 30000);
    EXPECT_EQ(s.markt.LandKaufRest, 10000);
    EXPECT_TRUE(t.ui.meldungen.empty());  // no credit, no reminder

    // A second opening in the same turn draws nothing and changes nothing.
    SeiteEinsRechnen(s);
    EXPECT_EQ(text("lblKorn1"), " Korn    :  12996");
    EXPECT_EQ(s.w.Gel, Currency(14452));
}

TEST_F(Markt, RevealShowsOneFigurePerTickThenReleasesWeiter) {
    draws({0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    // A stale label from an earlier turn, set so the test can check that opening blanks it.
    s.screen.setText("lblErnte1", " Ernte  : 999");  // last turn's figure
    SeiteEinsRechnen(s);
    // WEITER stays disabled until the reveal has finished.
    EXPECT_FALSE(s.screen["cmdWeiter"].aktiv);
    EXPECT_EQ(text("lblErnte1"), "");
    ModellTimer& timer = s.screen.timer["timAnzeige1"];
    ASSERT_TRUE(timer.an);
    EXPECT_EQ(timer.intervallMs, 10);

    // The figures in the order the ticks reveal them; each tick fills one label and leaves the
    // next one blank.
    const char* const erwartet[4][2] = {
        {"lblWetter1", " Es herrschte normales Wetter!"},
        {"lblZinsen1", " Zinsen  : 452 Taler"},
        {"lblErnte1", " Ernte  : 3220"},
        {"lblFaul1", " Verfaultes Korn :  2224"},
    };
    for (int schritt = 0; schritt < 4; ++schritt) {
        timer.tick(s);
        EXPECT_EQ(text(erwartet[schritt][0]), erwartet[schritt][1]);
        if (schritt < 3) {
            EXPECT_EQ(text(erwartet[schritt + 1][0]), "");
        }
        EXPECT_FALSE(s.screen["cmdWeiter"].aktiv);
    }
    EXPECT_EQ(s.screen["imgWetter1"].bild, "wetter3");
    // A fifth tick is needed after the four figures. It turns the timer off, enables WEITER and
    // sets Anzeigeschritt back to 0.
    timer.tick(s);
    EXPECT_FALSE(timer.an);
    EXPECT_TRUE(s.screen["cmdWeiter"].aktiv);
    EXPECT_EQ(s.markt.Anzeigeschritt, 0);
}

// A player's press finishes the reveal at once, from any step it has reached:
// the figures are those the full reveal shows, without its pauses.
TEST_F(Markt, RevealFinishedAtOnceShowsTheSameFigures) {
    // Counts Pause calls on the dialog port, so the test can show that finishing at once adds no
    // waits.
    struct PausenZaehler : test::FakeDialog {
        int pausen = 0;
        void Pause(int) override { ++pausen; }
    };
    const std::vector<double> ziehungen = {0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    const char* const figuren[] = {"lblWetter1", "lblZinsen1", "lblErnte1", "lblFaul1"};

    // Reference run on the fixture's game: the full reveal, whose labels and image the early
    // finish must match.
    draws(ziehungen);
    SeiteEinsRechnen(s);
    aufdecken();
    std::map<std::string, std::string> voll;
    for (const char* f : figuren) voll[f] = text(f);
    const std::string wetterBild = s.screen["imgWetter1"].bild;

    // vorher runs up to 4 inclusive. That covers the state where all four figures are shown but
    // the timer is still on, waiting for its fifth tick.
    for (int vorher = 0; vorher <= 4; ++vorher) {
        SCOPED_TRACE("Schritte vor dem Druck: " + std::to_string(vorher));
        // A fresh game for each step, with the same draws, so the figures match the reference and
        // no step sees another's state.
        test::TestSpiel frisch;
        Spiel& f = frisch.s;
        Anlegen(f);
        frisch.draws(ziehungen);
        PausenZaehler port;
        // port lives for the whole loop iteration, so the pointer stays valid while f uses it.
        f.ui = &port;
        SeiteEinsRechnen(f);
        for (int k = 0; k < vorher; ++k) f.screen.timer["timAnzeige1"].tick(f);
        const int pausenVorher = port.pausen;

        AnzeigeBeenden(f);
        EXPECT_EQ(port.pausen, pausenVorher);
        EXPECT_FALSE(AnzeigeLaeuft(f));
        EXPECT_TRUE(f.screen["cmdWeiter"].aktiv);
        EXPECT_EQ(f.markt.Anzeigeschritt, 0);
        for (const char* n : figuren) EXPECT_EQ(f.screen[n].text, voll[n]) << n;
        EXPECT_EQ(f.screen["imgWetter1"].bild, wetterBild);
    }
}

TEST_F(Markt, FinishingTheRevealWhenNoneRunsChangesNothing) {
    draws({0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    SeiteEinsRechnen(s);
    aufdecken();
    // WEITER is switched off by hand. This checks that finishing with no reveal running leaves the
    // button alone rather than enabling it.
    s.screen["cmdWeiter"].aktiv = false;  // held back by something else
    const std::string faul = text("lblFaul1");
    AnzeigeBeenden(s);
    EXPECT_FALSE(s.screen["cmdWeiter"].aktiv);
    EXPECT_EQ(text("lblFaul1"), faul);
    EXPECT_EQ(s.markt.Anzeigeschritt, 0);
}

TEST_F(Markt, DrawsOfOnePageOneComputation) {
    // How many draws one opening plus its reveal takes, by Erleichterung, year and the first
    // (weather) draw.
    struct {
        int E, jahr;
        double ersterZug;
        unsigned long long zuege;
        const char* why;
    } const faelle[] = {
        {2, 1399, 0.5, 9, "weather, grain price, land price, two crop draws, two harvest terms, age, rot"},
        {4, 1399, 0.9, 10, "an overshooting weather draws once more"},
        {4, 1399, 0.1, 9, "the easy bonus without overshoot"},
        {2, 1448, 0.5, 9, "the realm's 49th year still draws for its age"},
        {2, 1449, 0.5, 8, "from the 50th year the age takes no draw"},
    };
    for (const auto& f : faelle) {
        s.g.Erleichterung = static_cast<Integer>(f.E);
        s.z.Jahr = static_cast<Integer>(f.jahr);
        // Clearing Schon lets the page compute again for each case.
        s.z.Schon = false;
        t.zufall.script({f.ersterZug});  // then seeded draws
        // The difference counts the draws made across both the opening and the full reveal.
        const auto vorher = t.zufall.drawsMade();
        SeiteEinsRechnen(s);
        aufdecken();
        EXPECT_EQ(t.zufall.drawsMade() - vorher, f.zuege) << f.why;
    }
}

TEST_F(Markt, CreditReminder) {
    // The reminder title says "Frau" because Anlegen set Mann to false.
    struct {
        int zeit;
        const char* title;
        const char* text;
    } const faelle[] = {
        {2, "Erinnerung für Frau Anna",
         "Sie haben noch Kredit bei einigen Gläubigern zurück zu zahlen!\r\nMan gewährt ihnen noch 2 Jahr(e) Zeit, "
         "um die Schulden zu begleichen!"},
        {0, "Achtung Frau Anna !", " Ihre Zeit ist abgelaufen !\r\nDie Gläubiger wollen Ihr Geld zurück !"},
    };
    for (const auto& f : faelle) {
        t.ui.meldungen.clear();
        s.z.Schon = false;
        // Any nonzero credit gives exactly one reminder. Schulden_Zeit picks between the reminder
        // with years left and the expired warning.
        s.w.Kre = Currency(1000);
        s.w.Schulden_Zeit = static_cast<Integer>(f.zeit);
        SeiteEinsRechnen(s);
        ASSERT_EQ(t.ui.meldungen.size(), 1u);
        EXPECT_EQ(t.ui.meldungen[0].title, f.title);
        EXPECT_EQ(t.ui.meldungen[0].text, f.text);
    }
}

// Worked numbers against KornBedarf 5600: 2800 gives 50 %, 6000 gives 107 % (from 107.1), and 500
// gives 9 % (from 8.9). Exactly 5600 gives 100 % and is not red. Only the negative Taler case
// shows Geld in red. Boden is red at 1999 against LandBedarf 2000. A nonzero Kre makes lblSJahre
// red and enables repayment. One year reads "Jahr", more read "Jahre".
TEST_F(Markt, IndicatorsFollowTheStock) {
    struct {
        long long gel, kre, kor;
        double bod;
        int zeit;
        const char* prozent;
        const char* bild;
        bool kornRot, geldRot, bodenRot, rueckzahlung;
        const char* jahre;
    } const faelle[] = {
        {100, 0, 2800, 5000, 2, "50 %", "korn5", true, false, false, false, "2 Jahre"},
        {-5, 10, 5600, 1999, 1, "100 %", "korn10", false, true, true, true, "1 Jahr"},
        {0, 0, 6000, 2000, 7, "107 %", "korn10", false, false, false, false, "7 Jahre"},
        {0, 0, 500, 2000, 3, "9 %", "korn0", true, false, false, false, "3 Jahre"},
    };
    s.markt.KornBedarf = 5600;
    s.markt.LandBedarf = 2000;
    for (const auto& f : faelle) {
        s.w.Gel = Currency(f.gel);
        s.w.Kre = Currency(f.kre);
        s.w.Kor = Currency(f.kor);
        s.w.Bod = f.bod;
        s.w.Schulden_Zeit = static_cast<Integer>(f.zeit);
        MarktAnzeige(s);
        SCOPED_TRACE(f.prozent);
        EXPECT_EQ(text("lblKornProzent1"), f.prozent);
        EXPECT_EQ(s.screen["imgKorn"].bild, f.bild);
        // Each case checks every colour, so a label that should stay black is caught too.
        const char* rot = FARBE_DUNKELROT;
        const char* schwarz = FARBE_SCHWARZ;
        EXPECT_EQ(s.screen["lblKornProzent1"].farbe, f.kornRot ? rot : schwarz);
        EXPECT_EQ(s.screen["lblNkorn1"].farbe, f.kornRot ? rot : schwarz);
        EXPECT_EQ(s.screen["lblGeld1"].farbe, f.geldRot ? rot : schwarz);
        EXPECT_EQ(s.screen["lblBoden1"].farbe, f.bodenRot ? rot : schwarz);
        EXPECT_EQ(s.screen["lblSJahre"].farbe, f.rueckzahlung ? rot : schwarz);
        EXPECT_EQ(s.screen["cmdKreditZ1"].aktiv, f.rueckzahlung);
        EXPECT_EQ(text("lblSJahre"), f.jahre);
    }
}

// Worked numbers: 5000 is 600 short of 5600; 12000 is 6400 over it. Exactly 5600 already counts as
// a surplus on imgKorn. 4750 of 9500 hectares gives 50 %. With no land and no need, the share
// shows 0 %. Both price labels anchor the remark at lblKpreis1 with offset -150.
TEST_F(Markt, RemarksOverTheValues) {
    struct {
        const char* name;
        long long kor;
        double bod, landBedarf;
        long long kre;
        const char* text;
        const char* bei;
        int versatz;
    } const faelle[] = {
        {"lblKpreis1", 12000, 9500, 9000, 0, "Preis pro Maß \r\n(entspricht 1000 Korn)", "lblKpreis1", -150},
        {"lblBpreis1", 12000, 9500, 9000, 0, "Preis pro \r\n10 Hektar Land", "lblKpreis1", -150},
        {"lblKorn1", 5000, 9500, 9000, 0, "Ihnen fehlt \r\nes an Korn!", "lblKornProzent1", 0},
        {"imgKorn", 5600, 9500, 9000, 0, "Überschuss \r\nan Korn vorhanden", "lblKornProzent1", 0},
        {"lblKornProzent1", 5000, 9500, 9000, 0, "Sie besitzen \r\n600 Korn\r\nzu wenig!", "lblKornProzent1", 0},
        {"lblKornProzent1", 12000, 9500, 9000, 0, "Sie besitzen \r\n6400 Korn\r\nmehr als nötig", "lblKornProzent1", 0},
        {"lblNkorn1", 12000, 9500, 9000, 0, "280 Bürger in Ihrem Land", "lblNkorn1", 0},
        // 200.5 hectares too few: the nearest whole number, halves to even.
        {"lblBoden1", 12000, 9500, 9700.5, 0, "Achtung: Ihr\r\nLand ist um \r\n200 Hektar\r\nzu klein!", "lblBoden1", 0},
        {"lblBoden1", 12000, 9500, 4750, 0, "Ihr Land ist \r\n zu 50% bebaut!", "lblBoden1", 0},
        {"lblBoden1", 12000, 0, 0, 0, "Ihr Land ist \r\n zu 0% bebaut!", "lblBoden1", 0},
        {"lblSJahre", 12000, 9500, 9000, 0, "Zeit zum Begleichen eventueller Kredite", "lblSJahre", 0},
        {"lblSJahre", 12000, 9500, 9000, 500, "Zeit zum Begleichen Ihrer Schulden!", "lblSJahre", 0},
    };
    // The remarks belong to page 1.
    s.screen.seite = 1;
    s.markt.KornBedarf = 5600;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        s.w.Kor = Currency(f.kor);
        s.w.Bod = f.bod;
        s.markt.LandBedarf = f.landBedarf;
        s.w.Kre = Currency(f.kre);
        // Hovering the bare window first clears the previous remark. Otherwise the first remark
        // would stay, as the next test shows.
        ASSERT_EQ(Schweben(s, "frmValdor"), Steuerung::Ergebnis::Ok);
        ASSERT_EQ(Schweben(s, f.name), Steuerung::Ergebnis::Ok);
        EXPECT_EQ(text("lblInfo1"), f.text);
        EXPECT_TRUE(s.screen["lblInfo1"].sichtbar);
        EXPECT_EQ(s.hilfe.Info1Bei, f.bei);
        EXPECT_EQ(s.hilfe.Info1Versatz, f.versatz);
        // The general info label stays hidden while a page remark shows.
        EXPECT_FALSE(s.screen["lblINFO"].sichtbar);
    }
}

TEST_F(Markt, TheFirstRemarkStaysUntilTheBareWindow) {
    s.screen.seite = 1;
    Schweben(s, "lblKpreis1");
    // InfoAn marks that a remark is up. While it is set, hovering another label does not replace
    // the text.
    EXPECT_TRUE(s.hilfe.InfoAn);
    Schweben(s, "lblBpreis1");
    EXPECT_EQ(text("lblInfo1"), "Preis pro Maß \r\n(entspricht 1000 Korn)");
    // Only the bare window clears InfoAn and hides the remark; after that a new hover shows its
    // own text.
    Schweben(s, "frmValdor");
    EXPECT_FALSE(s.screen["lblInfo1"].sichtbar);
    EXPECT_FALSE(s.hilfe.InfoAn);
    Schweben(s, "lblBpreis1");
    EXPECT_EQ(text("lblInfo1"), "Preis pro \r\n10 Hektar Land");
    EXPECT_TRUE(s.screen["lblInfo1"].sichtbar);
}

TEST_F(Markt, LeavingFeedsThePeopleAndCountsDownTheDebt) {
    struct {
        long long kre;
        int zeitVorher, zeitNachher;
    } const faelle[] = {{1000, 2, 1}, {1000, 1, 0}, {0, 2, 2}};
    for (const auto& f : faelle) {
        s.z.Schon = true;
        s.markt.KornBedarf = 5600;
        s.markt.LandBedarf = 2000;
        s.w.Kor = Currency(6000);
        s.w.Kre = Currency(f.kre);
        s.w.Schulden_Zeit = static_cast<Integer>(f.zeitVorher);
        // One scripted draw is all that leaving the page takes here.
        draws({0.0});
        SeiteVerlassen(s, 1);
        // 6000 minus KornBedarf 5600 leaves 400.
        EXPECT_EQ(s.w.Kor, Currency(400));
        EXPECT_EQ(s.w.Schulden_Zeit, f.zeitNachher);
        // Leaving clears Schon, so the next turn's opening computes fresh figures.
        EXPECT_FALSE(s.z.Schon);
    }
}

TEST_F(Markt, ATurnThroughTheDriver) {
    // The driver opens page 1, WEITER waits for the reveal, and leaving the
    // page feeds the people.
    Einrichtung e;
    e.anzahl = 2;
    // Unused player slots are left as empty names and countries.
    e.namen = {"Anna", "Bert", "", ""};
    e.laender = {"Bayern", "Hessen", "", ""};
    NeuesSpiel(s, e);
    HauptschirmOeffnen(s);
    EXPECT_EQ(s.z.Form, 1);
    EXPECT_EQ(s.screen.seite, 1);
    EXPECT_FALSE(s.screen["cmdWeiter"].aktiv);
    // A click on the disabled WEITER is refused as Inaktiv and the page stays at Form 1.
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::Inaktiv);
    EXPECT_EQ(s.z.Form, 1);

    // Five ticks: four figures, then the one that releases WEITER.
    EXPECT_EQ(aufdecken(), 5);
    const Currency nachErnte = s.w.Kor;
    const Currency bedarf = Currency(static_cast<long long>(s.markt.KornBedarf));
    // Without this guard, the subtraction checked at the end could not be what leaving the page
    // does.
    ASSERT_GE(nachErnte, bedarf);
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(s.z.Form, 2);
    // Leaving through WEITER takes exactly the people's grain need from the stock.
    EXPECT_EQ(s.w.Kor, nachErnte - bedarf);
}

}  // namespace
}  // namespace valdor
