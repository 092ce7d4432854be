// The statistics: ranks, the rows and charts of the player statistics from a
// small prepared history, the reveal and the hover rules, the history shift
// seen in the chart, the final standings and the reign exported as CSV.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Bildschirm.h"
#include "model/Historie.h"
#include "records/Statistik.h"
#include "support/FakeDialog.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

std::string F(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

struct Statistik : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;

    void SetUp() override {
        s.z.Anzahl = 2;
        s.z.i = 0;
        s.z.Jahr = 1401;  // year slot 3
        s.z.Form = 7;
        s.screen.seite = 7;
        s.Spieler[0].Nam = "Anna";
        s.Spieler[0].Lan = "Bayern";
        s.Spieler[0].Mann = false;
        s.Spieler[0].Wappen = 2;
        s.Spieler[1].Nam = "Bert";
        s.Spieler[1].Lan = "Hessen";
        s.Spieler[2].Nam = "Österreich";
        s.Spieler[2].Lan = "Österreich";
        s.g.OeSlot = 2;
        s.w.Vol = 500;
        s.w.Gel = Currency(12000);
        s.w.Bod = 8000.5;
        s.w.SD = 40;
        s.w.RT = 10;
        s.w.Kraft = 70;
        s.w.Verl = 4.5;
        s.w.MP = 2;
        s.w.KM = 3;
        s.w.AL1 = 120;
        s.w.Stim = 7;
        s.Spieler[0].AWert = 130;
        // Slots 1..3 of player 0.
        for (int slot = 1; slot <= 3; ++slot) {
            const auto u = static_cast<std::size_t>(slot);
            s.h.H_Vol[u][0] = static_cast<Integer>(100 * slot);
            s.h.H_Pkt[u][0] = static_cast<Integer>(20 * slot);
            s.h.H_Aus[u][0] = -1000.0 * slot;
        }
        s.h.H_AWert[3][0] = 128;
        s.h.H_Ein[3][0] = 4321.5;
    }

    Bildschirm& Fenster() {
        Bildschirm* f = StatistikFenster(s);
        EXPECT_NE(f, nullptr);
        return *f;
    }

    void Schwebe(const std::string& name) {
        ASSERT_EQ(Schwebesteuerung().klick(s, name), Steuerung::Ergebnis::Ok) << name;
    }

    // Runs a timer of the window until it stops (or `max` ticks).
    int Ablaufen(const char* name, int max = 1000) {
        int n = 0;
        for (; n < max; ++n) {
            Bildschirm* f = StatistikFenster(s);
            if (!f || !f->timer[name].an) break;
            const auto tick = f->timer[name].tick;
            tick(s);
        }
        return n;
    }
};

TEST(Platzierung, CountsOnlyLargerValuesOfTheParticipants) {
    struct Fall {
        double eigen;
        std::array<double, 3> andere;
        int anzahl;
        int rang;
    } faelle[] = {
        {100, {200, 50, 300}, 3, 3},    // two greater
        {100, {100, 50, 20}, 3, 1},     // an equal value shares the rank
        {-500, {-600, -900, -700}, 3, 1},  // negative expenses still lead
        {100, {50, 200, 300}, 1, 1},    // only the first `anzahl` take part
        {100, {50, 200, 300}, 2, 2},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Platzierung(f.eigen, f.andere, f.anzahl), f.rang) << f.eigen;
}

TEST_F(Statistik, RowsAndRanksOnOpening) {
    s.v.SP_Werte[1][1] = 900;  // Bert has more people
    s.v.SP_Werte[2][1] = 500;  // the rival as many
    s.v.SP_Werte[3][1] = 5000; // slot 3 takes no part with two humans
    s.v.SP_Werte[1][4] = 90;   // soldiers + riders of the others
    s.v.AL[2][1] = 150;        // Bert's own shares (record of slot 1)
    s.v.AP[2] = 131;
    s.v.AP[3] = 129;
    s.v.E[2] = 4321.5;
    s.v.AG[2] = -5000;
    s.v.AG[3] = -2000;
    ASSERT_EQ(Hauptsteuerung().klick(s, "cmdStatistik"), Steuerung::Ergebnis::Ok);
    Bildschirm& f = Fenster();
    EXPECT_EQ(s.aktuellerSchirm().fenster, "frmStatistik");
    EXPECT_TRUE(s.statistik.Statistik_Offen);
    EXPECT_EQ(s.statistik.Stat_Balken, 3);

    const std::pair<const char*, const char*> zeilen[] = {
        {"Ihr Volk von 500 Mitbürgern", "2.Platz"},
        {"Ihr Geld von 12000 Talern", "1.Platz"},
        {"Ihr Land von 8000.5 Hektarn", "1.Platz"},
        // Soldiers and riders in the text, the effective strength in the rank.
        {"Ihre Streitmacht von 50 Söldnern", "1.Platz"},
        {"Ihre Gebäude von 5 Stück", "1.Platz"},
        {"Ihre Anleihen von 120 Stück", "2.Platz"},
        {"Ihr Aktienpreis von 128", "2.Platz"},
        {"Ihre Einnahmen von 4321.5", "1.Platz"},
        {"Ihre Ausgaben von -3000", "2.Platz"},
        {"Ihre Valdor II Punkte : 60", "1.Platz"},
    };
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(f[F("Label1", k)].text, zeilen[k].first) << k;
        EXPECT_EQ(f[F("Label3", k)].text, zeilen[k].second) << k;
    }
    EXPECT_FALSE(f["lblINFO"].sichtbar);
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(f[F("lbl1", k)].sichtbar);
    EXPECT_EQ(f["imgWappen"].bild, "wappen2");
}

TEST_F(Statistik, BarHeightColourAndCap) {
    struct Fall {
        int zeile;
        double wert, letztePunkte;
        long long hoehe;
        std::string farbe;
    } faelle[] = {
        {0, 4, 0, 15, statistikfarbe::Weiss},        // 10 twips still show one pixel
        {0, 0, 0, 0, statistikfarbe::Weiss},
        {0, 333, 0, 825, statistikfarbe::Weiss},     // 832.5 -> 832 -> 825
        {0, 2000, 0, 2970, statistikfarbe::Gelb},    // above the chart: capped, yellow
        {1, -1000, 0, 15, statistikfarbe::Rot},      // -20 -> -15: red, upright
        {1, -500000, 0, 2970, statistikfarbe::Rot},  // far below: capped red
        {3, 5, 0, 120, statistikfarbe::Schwarz},
        {3, 30000, 0, 2970, statistikfarbe::Schwarz},  // beyond 16 bits: capped, not wrapped
        {8, -2000, 0, 75, statistikfarbe::Rot},
        {9, 40, 70, 990, statistikfarbe::Gruen},     // more than 60 points: 25 per point
        {9, 40, 60, 1995, statistikfarbe::Gruen},    // 50 per point
    };
    for (const Fall& c : faelle) {
        const Balken b = StatistikBalken(c.zeile, StatistikRohhoehe(c.zeile, c.wert, c.letztePunkte));
        EXPECT_EQ(b.hoehe, c.hoehe) << c.zeile << " " << c.wert;
        EXPECT_EQ(b.farbe, c.farbe) << c.zeile << " " << c.wert;
    }
    EXPECT_EQ(StatistikSchritt(9, 61), 30);
    EXPECT_EQ(StatistikSchritt(9, 60), 15);
    EXPECT_EQ(StatistikSchritt(8, 0), -20000);
}

TEST_F(Statistik, HoverDrawsTheGraphAndRevealsItBarByBar) {
    s.h.H_Vol[2][0] = 0;  // a year without people leaves its bar hidden
    StatistikOeffnen(s);
    Schwebe("Label3(0)");
    Bildschirm& f = Fenster();
    EXPECT_TRUE(s.statistik.Stat_Zeichnet);
    EXPECT_FALSE(s.statistik.Stat_Bereit);
    EXPECT_EQ(f["lbl1(6)"].text, "Volk");
    EXPECT_EQ(f["lbl1(4)"].text, "1200");
    EXPECT_EQ(f["lbl1(11)"].text, "1200");
    EXPECT_TRUE(f["lbl1(0)"].sichtbar);
    EXPECT_EQ(f["lblINFO"].text, "Die Stimmung in der Bevölkerung ist \r\nzufrieden");
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(f[F("S", k)].sichtbar) << k;
    EXPECT_EQ(f["S(1)"].tooltip, "100");
    EXPECT_EQ(f["S(1)"].text, "240");  // 250 twips -> 240
    EXPECT_EQ(f["S(3)"].tooltip, "300");

    EXPECT_EQ(Ablaufen("Timer1"), 3);
    EXPECT_TRUE(f["S(1)"].sichtbar);
    EXPECT_FALSE(f["S(2)"].sichtbar);
    EXPECT_TRUE(f["S(3)"].sichtbar);
    EXPECT_TRUE(s.statistik.Stat_Fertig);
    EXPECT_FALSE(s.statistik.Stat_Zeichnet);
}

TEST_F(Statistik, AnotherRowClearsOnlyAfterTheReadyTime) {
    StatistikOeffnen(s);
    Schwebe("Label1(0)");
    Ablaufen("Timer1");
    // Within 850 ms of the start another row changes nothing but the text.
    Schwebe("Label1(3)");
    EXPECT_EQ(s.statistik.Stat_Zeile, 0);
    EXPECT_TRUE(Fenster().ctl.count("S(1)"));
    EXPECT_EQ(Fenster()["lblINFO"].text, "Mit einer effektiven Schlagkraft von 66");

    Ablaufen("Timer2");
    EXPECT_TRUE(s.statistik.Stat_Bereit);
    Schwebe("Label1(9)");  // clears the chart; the next move draws
    EXPECT_EQ(s.statistik.Stat_Zeile, -1);
    EXPECT_FALSE(Fenster().ctl.count("S(1)"));
    EXPECT_FALSE(Fenster()["lbl1(6)"].sichtbar);
    EXPECT_EQ(Fenster()["lblINFO"].text, "Valdor II Punkte\r\n(wichtig für Rekorde)");

    Schwebe("Label1(9)");
    EXPECT_EQ(s.statistik.Stat_Zeile, 9);
    // Points of the last slot (60) decide the scale of every bar.
    EXPECT_EQ(Fenster()["lbl1(1)"].text, "15");
    EXPECT_EQ(Fenster()["S(1)"].text, "990");  // 20 points x 50
    EXPECT_EQ(Fenster()["S(1)"].hintergrund, statistikfarbe::Gruen);

    Schwebe("Label1(4)");
    EXPECT_EQ(Fenster()["lblINFO"].text, "3 Kornmühlen und\r\n2 Marktplätze");
    Schwebe("frmStatistik");
    EXPECT_FALSE(Fenster()["lblINFO"].sichtbar);

    ASSERT_EQ(Hauptsteuerung().klick(s, "Command1"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(StatistikFenster(s), nullptr);
    EXPECT_FALSE(s.statistik.Statistik_Offen);
    EXPECT_EQ(s.aktuellerSchirm().fenster, "frmValdor");
}

TEST_F(Statistik, FirstYearOneBarFromTheEightiethEighty) {
    for (const auto& [jahr, balken] : {std::pair{1399, 1}, {1477, 79}, {1478, 80}, {1530, 80}}) {
        s.z.Jahr = static_cast<Integer>(jahr);
        StatistikOeffnen(s);
        Schwebe("Label1(1)");
        int n = 0;
        for (const auto& [name, c] : Fenster().ctl) n += name.rfind("S(", 0) == 0 && name != "S(0)";
        EXPECT_EQ(n, balken) << jahr;
        EXPECT_EQ(Ablaufen("Timer1"), balken) << jahr;
        StatistikSchliessen(s);
    }
}

TEST_F(Statistik, TheShiftOfTheEightyFirstYearInTheGraph) {
    // Eighty years written, one people count per year.
    for (int slot = 1; slot <= 80; ++slot) s.h.H_Vol[static_cast<std::size_t>(slot)][0] = static_cast<Integer>(slot);
    s.z.Jahr = 1479;
    HistorieVerschieben(s, 0);
    s.h.H_Vol[80][0] = 999;  // the new year

    StatistikOeffnen(s);
    Schwebe("Label1(0)");
    Bildschirm& f = Fenster();
    EXPECT_EQ(f["S(1)"].tooltip, "2");
    EXPECT_EQ(f["S(79)"].tooltip, "80");
    EXPECT_EQ(f["S(80)"].tooltip, "999");
    EXPECT_FALSE(f.ctl.count("S(81)"));

    // The dropped first year stays in the reign.
    const std::vector<Historienzeile> reihe = Reichsreihe(s, 0);
    ASSERT_EQ(reihe.size(), 81u);
    EXPECT_EQ(reihe.front()[0], 1);
    EXPECT_EQ(reihe[79][0], 80);
    EXPECT_EQ(reihe.back()[0], 999);
}

// The form German spreadsheets read: ";" between fields, a decimal comma,
// a field with ";" quoted; only the players and the rival.
TEST_F(Statistik, RealmAsCsv) {
    s.z.Jahr = 1400;  // two years
    s.Spieler[1].Nam = "Bert; der Zweite";
    s.Spieler[3].Nam = "Spieler 4";  // a slot nobody plays
    s.h.H_Gel[1][1] = Currency::FromDouble(1500.25);
    const std::string csv = ReichsCsv(s);
    const std::string kopf = csv.substr(0, csv.find("\r\n"));
    EXPECT_EQ(kopf.rfind("Jahr;Volk Anna;\"Volk Bert; der Zweite\";Volk Österreich;Land Anna", 0), 0u) << kopf;
    EXPECT_NE(kopf.find("Einnahmen Österreich"), std::string::npos);
    EXPECT_EQ(csv.find("Spieler 4"), std::string::npos);
    // Header and one line per year, each with 1 + 10 x 3 fields.
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, e; (e = csv.find("\r\n", a)) != std::string::npos; a = e + 2)
        zeilen.push_back(csv.substr(a, e - a));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1].rfind("1499;100;0;0;", 0), 0u) << zeilen[1];
    EXPECT_EQ(zeilen[2].rfind("1500;200;0;0;", 0), 0u) << zeilen[2];
    // Money of Bert in 1499: after the header's three people and three land columns.
    std::vector<std::string> felder;
    for (std::size_t a = 0, e;; a = e + 1) {
        e = zeilen[1].find(';', a);
        felder.push_back(zeilen[1].substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
    }
    ASSERT_EQ(felder.size(), 31u);
    EXPECT_EQ(felder[1 + 3 * 3 + 1], "1500,25");
    EXPECT_EQ(felder[1 + 3 * 8], "-1000");  // Anna's expenses
}

struct Endstand : Statistik {
    void SetUp() override {
        Statistik::SetUp();
        s.z.Jahr = 1420;  // slot 22
        s.Spieler[0].Tit = 1;
        s.Spieler[1].Tit = 1;
        s.Spieler[1].Mann = true;
        s.Spieler[2].Nam = "";  // no rival in this game
    }
    static const Steuerelement& C(const Bildschirm& f, const std::string& n) { return f.ctl.at(n); }
};

TEST_F(Endstand, FourBarsPerRulerFallingBackOnTheYearBefore) {
    auto& h = s.h;
    h.H_Pkt[22][0] = 100;  // 5300 twips: capped
    h.H_Pkt[22][1] = 0;    // no points this year: last year's
    h.H_Pkt[21][1] = 30;
    h.H_Vol[22][0] = 1000;
    h.H_Vol[22][1] = 2000;  // 5600 twips: capped
    s.g.MilStaerke = {10, -5, 0, 0};
    h.H_AL[21][0] = 100;  // shares of slot Jahr - 1399
    h.H_AWert[22][0] = 90;
    h.H_AL[20][1] = 10;  // nothing this year: the year before
    h.H_AWert[21][1] = 45;

    const Bildschirm f = EndstandAufbauen(s);
    EXPECT_EQ(s.statistik.Spieler_Anz, 2);
    EXPECT_EQ(C(f, "Caption").text, " VALDOR II  -  ENDSTAND - STATISTIK");
    EXPECT_EQ(C(f, "Label1(0)").text, "Frau Anna von Bayern");
    EXPECT_EQ(C(f, "Label1(1)").text, "Herr Bert von Hessen");
    EXPECT_EQ(C(f, "Label1(2)").text, "' außer Konkurrenz '");
    EXPECT_FALSE(f.ctl.count("S(3)"));

    struct Fall {
        int idx;
        const char* wert;
        const char* hoehe;
    } faelle[] = {
        {1, "100", "4200"}, {2, "30", "1590"},      // points
        {5, "1000", "2800"}, {6, "2000", "4200"},   // people
        {9, "10", "1620"}, {10, "0", "0"},          // strength; negative counts as none
        {13, "9000", "200"}, {14, "450", "10"},     // share value
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(C(f, F("lblPunkte", c.idx)).text, c.wert) << c.idx;
        EXPECT_EQ(C(f, F("S", c.idx)).text, c.hoehe) << c.idx;
        EXPECT_FALSE(C(f, F("lblPunkte", c.idx)).sichtbar) << c.idx;
    }
}

TEST_F(Endstand, TheValuesAppearGroupByGroup) {
    s.h.H_Pkt[22][0] = 10;
    s.h.H_Pkt[22][1] = 20;
    s.h.H_Vol[22][0] = 300;
    s.g.MilStaerke = {4, 0, 0, 0};
    s.fenster.push_back(EndstandAufbauen(s));
    Bildschirm& f = s.fenster.back();
    EXPECT_EQ(f.timer["timerPunkte"].intervallMs, 1800);
    std::vector<int> pausen;
    while (f.timer["timerPunkte"].an) {
        const auto tick = f.timer["timerPunkte"].tick;
        tick(s);
        pausen.push_back(f.timer["timerPunkte"].intervallMs);
    }
    ASSERT_EQ(pausen.size(), 17u);
    EXPECT_EQ(pausen[0], 330);
    EXPECT_EQ(pausen[3], 990);  // after the points of all four slots
    EXPECT_EQ(pausen[7], 990);
    EXPECT_TRUE(f.ctl.at("lblPunkte(1)").sichtbar);
    EXPECT_TRUE(f.ctl.at("lblPunkte(2)").sichtbar);
    EXPECT_TRUE(f.ctl.at("lblPunkte(5)").sichtbar);
    EXPECT_FALSE(f.ctl.at("lblPunkte(6)").sichtbar);  // reads 0
    EXPECT_TRUE(f.ctl.at("lblPunkte(9)").sichtbar);
}

TEST_F(Endstand, OnClosingThePageAndTheYearCount) {
    struct Fall {
        int jahr, form;
        bool gezeigt;
        int jahr0;
    } faelle[] = {{1401, 3, false, 1399}, {1402, 3, true, 1399}, {1402, 7, true, 1398}};
    for (const Fall& c : faelle) {
        t.ui.fenster.clear();
        s.z.Jahr = static_cast<Integer>(c.jahr);
        s.z.Form = static_cast<Integer>(c.form);
        EndstandBeimBeenden(s);
        EXPECT_EQ(t.ui.fenster.size(), c.gezeigt ? 1u : 0u) << c.jahr;
        EXPECT_EQ(s.statistik.Jahr0, c.jahr0);
    }
}

TEST_F(Endstand, EndlessGameAfter1480) {
    s.g.Endlos = true;
    s.z.Jahr = 1500;
    s.h.H_Pkt[80][0] = 40;
    s.h.H_Pkt[82][0] = 7;
    s.statistik.Jahr0 = 1398;
    // History of the year not yet written: year 1480, slot 82.
    s.titel.HistorieGeschrieben = 0;
    EXPECT_EQ(EndstandAufbauen(s).ctl.at("lblPunkte(1)").text, "7");
    // Written: year 1478, slot 80.
    s.titel.HistorieGeschrieben = 1;
    EXPECT_EQ(EndstandAufbauen(s).ctl.at("lblPunkte(1)").text, "40");
    EXPECT_EQ(s.z.Jahr, 1500);  // the game's own year is left alone
}

}  // namespace
}  // namespace valdor
