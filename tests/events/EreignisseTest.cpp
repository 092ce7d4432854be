// The event pass at the end of a turn: which windows scripted draws open, in
// which order, and what their effects leave behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/Ereignisse.h"
#include "support/FakeDialog.h"

using namespace valdor;

namespace {

// A draw that fails every chance below 99.9 % and picks the last entry of
// every range.
constexpr double kNein = 0.999;

std::vector<double> Leise(std::size_t n) { return std::vector<double>(n, kNein); }

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A Baron of 1420 ("Mittel") with a calm people, in slot 0.
struct Pass {
    test::TestSpiel t;
    Spiel& s = t.s;
    Pass() {
        s.z.i = 0;
        s.z.Anzahl = 1;
        s.z.Jahr = 1420;
        s.g.Erleichterung = 2;
        s.Spieler[0].Startwerte(2);
        Arbeitskopie& w = s.w;
        w.Nam = "Anna";
        w.Lan = "Bayern";
        w.Mann = false;
        w.Tit = 2;
        w.Gel = Currency(10000);
        w.Kor = Currency(5000);
        w.Vol = 1000;
        w.Bod = 9000;
        w.KM = 10;
        w.MP = 8;
        w.GH = 31;
        w.ST = 23;
        w.SD = 10;
        w.Stim = 5;
        w.Moral = 5;
        w.Kraft = 2;
    }
    void laufen(std::vector<double> draws) {
        t.draws(std::move(draws));
        JahresEreignisse(s);
    }
    std::vector<std::string> fenster() const {
        std::vector<std::string> n;
        for (const auto& f : t.ui.fenster) n.push_back(f.fenster);
        return n;
    }
    Integer& ereignisse() { return s.ereignisse.Ereignisse[0]; }
};

using Namen = std::vector<std::string>;
using V = std::vector<double>;

}  // namespace

// The unrest in its order: the attempt, the mutiny and the murder in one
// pass; after the murder nothing more is drawn.
TEST(JahresEreignisse, UnrestInOrderEndsWithTheRuler) {
    struct Fall {
        const char* was;
        Integer revo, attentat, brande;
        bool revo2;
        double moral;
        V draws;
        Namen fenster;
        bool tot;
        int ereignisse;  // damper afterwards (started at 0)
    };
    const Fall faelle[] = {
        // Revo: ChancePercent(22) hits; morale: d = 5 mutiny; attempt: d = 2 murder.
        {"attempt, mutiny, murder", 1, 1, 0, false, 0.3, {0.10, 0.72, 0.30}, {"frm9", "frm91", "frm99"}, true, 10},
        // Morale 0.3 rounds to 0 and d = 3: the military coup.
        {"military coup", 0, 0, 0, false, 0.3, {0.45}, {"frm99"}, true, 4},
        // d = 6 burns the town; Brande is then 1 and 7 - 1 = 6: murdered at once.
        {"revolution by d = 6, then the murder", 0, 1, 0, false, 5, {0.76, 0.5}, {"frm92", "frm99"}, true, 6},
        // A drawn 2 would be the murder; two older riots make it d = 0, a
        // revolution only (Brande 3, and 7 - 3 is not 0).
        {"older riots shift d", 0, 1, 2, false, 5, V{0.3, 0.5} + Leise(6), {"frm92"}, false, 1},
        // d = 4: the people flee.
        {"flight", 0, 1, 0, false, 5, V{0.55, 0.5} + Leise(6), {"frm91"}, false, 2},
        // Revo2: the attempt of the unrest; Revo: the flight after 22 % failed.
        {"Revo2 and Revo", 1, 0, 0, true, 5, V{0.5, 0.2, 0.5} + Leise(6), {"frm9", "frm91"}, false, 4},
        // Revo, every chance failed: nothing.
        {"Revo without luck", 1, 0, 0, false, 5, Leise(3) + Leise(6), {}, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Pass p;
        p.s.z.Revo = f.revo;
        p.s.z.Attentat = f.attentat;
        p.s.z.Revo2 = f.revo2;
        p.s.w.Moral = f.moral;
        p.s.ereignisse.Brande[0] = f.brande;
        p.laufen(f.draws);
        EXPECT_EQ(p.fenster(), f.fenster);
        EXPECT_EQ(p.s.w.end_Sp, f.tot);
        EXPECT_EQ(p.ereignisse(), f.ereignisse);
        EXPECT_EQ(p.t.zufall.scriptedLeft(), 0u) << "every draw used, none more";
    }
}

TEST(JahresEreignisse, MurderWindowsNameTheirCause) {
    Pass p;
    p.s.w.Moral = 0.3;
    p.laufen({0.45});
    ASSERT_EQ(p.t.ui.fenster.size(), 1u);
    Bildschirm f = p.t.ui.fenster[0];
    EXPECT_EQ(f["lblUeberschrift"].text, "MILITÄRPUTSCH");
    EXPECT_EQ(f["lblSchrift"].text, "Baronin Anna von Bayern");
    EXPECT_EQ(f["lblText4"].text, "man tötet Sie auf grausame Weise !");
    EXPECT_EQ(f["cmdWeiter"].text, "&Weiter !");
    EXPECT_EQ(p.s.w.Gel, Currency(-200000)) << "the ruler is out of the game";
}

TEST(JahresEreignisse, RevolutionDemotesAndEmptiesTheGranary) {
    Pass p;
    p.s.w.Tit = 4;
    p.s.z.Attentat = 1;
    // d = 0: revolution; 0.5 for the dead (Int(15) = 15).
    p.laufen(V{0.05, 0.5} + Leise(6));
    ASSERT_EQ(p.fenster(), (Namen{"frm92"}));
    const Arbeitskopie& w = p.s.w;
    EXPECT_EQ(w.Tit, 3);
    EXPECT_EQ(w.Kor, Currency(0));
    EXPECT_EQ(w.Vol, 1000 - 15 - 83);  // round(1000 / 12) = 83
    EXPECT_EQ(w.Gel, Currency(5000));
    EXPECT_EQ(w.KM, 8);
    EXPECT_EQ(w.MP, 6);
    EXPECT_EQ(w.GH, 21);  // 31 - round(10)
    EXPECT_EQ(w.ST, 13);  // 23 - round(10)
    EXPECT_DOUBLE_EQ(w.AWert1, 100 - 5.4);
    EXPECT_EQ(p.s.ereignisse.Brande[0], 0) << "raised by the riot, lowered again while the mood is above 0";
}

// A high damper drives the chances below zero: they count as 1 %.
TEST(JahresEreignisse, NegativePercentsCountAsOne) {
    struct Fall {
        double draw;
        bool geschenk;
    };
    for (const Fall& f : {Fall{0.009, true}, Fall{0.011, false}}) {
        SCOPED_TRACE(f.draw);
        Pass p;
        p.ereignisse() = 40;  // 99 - 120 < 0
        p.s.w.Stim = 8;
        // The gift chance, d = 3 (grain), k = 23 + 3 × round(0.77) = 26.
        p.laufen(f.geschenk ? V{f.draw, 0.2828, 0.0} + Leise(5)
                            : V{f.draw} + Leise(5));
        EXPECT_EQ(p.fenster(), f.geschenk ? Namen{"frm93"} : Namen{});
        EXPECT_EQ(p.s.w.Kor, Currency(f.geschenk ? 5000 + 26 * 1100 + 720 : 5000));
    }
}

TEST(JahresEreignisse, TheStarvingRiseAboveEightYearsOfHunger) {
    Pass p;
    p.s.volk.HungerZaehler[0] = 9;
    p.laufen(Leise(6));
    ASSERT_EQ(p.fenster(), (Namen{"frm9"}));
    Bildschirm f = p.t.ui.fenster[0];
    EXPECT_EQ(f["lblText1"].text, "In Ihrem Volk herrscht großer Hunger! ");
    EXPECT_EQ(f["lblText4"].text, "den ausgehungerten Bürgern!");
    EXPECT_EQ(p.s.volk.HungerZaehler[0], 0);
    EXPECT_EQ(p.s.w.Vol, 1000 - 42);  // round(1000 / 24) = 42
    EXPECT_DOUBLE_EQ(p.s.w.AWert1, 100 - 0.89);
}

TEST(FamilyEvents, PlagueDividesThePeopleBy117To123) {
    struct Fall {
        double draw;
        Long vol;
    };
    for (const Fall& f : {Fall{0.0, 10512}, Fall{0.999, 10000}}) {
        Pass p;
        p.s.w.Vol = 12300;
        // Family chance, marriage a and its chance, c = 1 (odd), plague chance,
        // the divisor, birthday e and chance.
        p.t.draws({0.1, kNein, kNein, 0.05, 0.1, f.draw, kNein, kNein});
        FamilyEvents(p.s);
        EXPECT_EQ(p.fenster(), (Namen{"frmPest"}));
        EXPECT_EQ(p.s.w.Vol, f.vol);
        EXPECT_EQ(p.s.ereignisse.PestRuhe, 2);
        EXPECT_EQ(p.ereignisse(), 3);
        EXPECT_FALSE(p.s.ereignisse.PestOffen);
    }
}

// News from home: the code chosen by the draws, shown or not; the damper
// only rises when a news is shown.
TEST(JahresEreignisse, NewsFromHome) {
    struct Fall {
        const char* was;
        Integer tit;
        int gel;
        V wahl;  // draws of the choice of the code
        int code;                  // 0: nothing shown
        int ereignisse;            // damper afterwards
    };
    // Before the news: no gift, no family event, no fleet; the news chance hits.
    // Choice for a Baron with 10000 Taler: two money thresholds, the third
    // below him (Int(Rnd × 22)).
    const Fall faelle[] = {
        {"statue", 2, 100, {0.5, 0.5, 0.5, 0.885}, 14, 2},
        {"quiet code 4", 2, 100, {0.5, 0.5, 0.5, 0.26}, 0, 0},
        {"quiet code 15", 2, 100, {0.5, 0.5, 0.5, 0.95}, 0, 0},
        {"quiet code 21", 2, 10000, {0.5, 0.5, 0.5, 0.96}, 0, 0},
        {"19 stays without the 10 %", 2, 10000, {0.5, 0.5, 0.5, 0.87, 0.5}, 0, 0},
        {"0 drawn twice", 2, 100, {0.5, 0.5, 0.5, 0.01, 0.01}, 0, 0},
        {"quiet code 25", 4, 100000 - 1, {0.5, 0.5, 0.5, 0.9}, 0, 0},
        {"quiet code 27", 4, 100000 - 1, {0.5, 0.5, 0.5, 0.97}, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Pass p;
        p.s.w.Tit = f.tit;
        p.s.w.Gel = Currency(f.gel);
        p.laufen(Leise(3) + V{0.1} + f.wahl + Leise(1));
        EXPECT_EQ(p.fenster(), f.code ? Namen{"frm96"} : Namen{});
        EXPECT_EQ(p.s.ereignisse.Ereignis, f.code);
        EXPECT_EQ(p.ereignisse(), f.ereignisse);
        EXPECT_EQ(p.t.zufall.scriptedLeft(), 0u);
    }
}

TEST(JahresEreignisse, NewsStatueRaisesTheMoodAndShowsItsTexts) {
    Pass p;
    p.s.w.Gel = Currency(100);
    p.laufen(Leise(3) + V{0.1, 0.5, 0.5, 0.5, 0.885} + Leise(1));
    ASSERT_EQ(p.t.ui.fenster.size(), 1u);
    Bildschirm f = p.t.ui.fenster[0];
    EXPECT_EQ(f["lblUeberschrift"].text, "  AKTUELLES GESCHEHEN   ");
    EXPECT_EQ(f["lbl1"].text, "Zum Zeichen Ihrer Größe lassen Sie eine prachtvolle Statue mitten in Ihrer Stadt errichten.");
    EXPECT_EQ(f["lblFazit"].text, "FAZIT: Ihre Bürger sind begeistert und verehren Sie - die Moral im Volk steigt!");
    EXPECT_EQ(p.s.w.Stim, 6);
}

// A news that leaves the ruler without money gives him 2000 to 2250 Taler.
TEST(JahresEreignisse, NewsMoneyFloor) {
    struct Fall {
        double draw;
        int gel;
    };
    for (const Fall& f : {Fall{0.0, 2000}, Fall{0.999, 2249}}) {
        Pass p;
        p.s.w.Gel = Currency(100);
        // Code 3, the inherited debts; its amount; then the floor.
        p.laufen(Leise(3) + V{0.1, 0.5, 0.5, 0.5, 0.1975, 0.5, f.draw} + Leise(1));
        EXPECT_EQ(p.s.ereignisse.Ereignis, 3);
        EXPECT_EQ(p.s.w.Gel, Currency(f.gel));
    }
}

TEST(JahresEreignisse, BuildingDecayWhenTheNewsChanceFails) {
    Pass p;
    p.s.w.Tit = 4;
    // News chance fails, decay chance hits, u = 4: several mills (1 + round(0.5 + 0.5)).
    p.laufen(Leise(4) + V{0.1, 0.7, 0.5} + Leise(1));
    ASSERT_EQ(p.fenster(), (Namen{"frm96"}));
    Bildschirm f = p.t.ui.fenster[0];
    EXPECT_EQ(f["lbl1"].text, "\r\nMehrere alte Kornmühlen brechen in sich zusammen.");
    EXPECT_EQ(f["imgBild"].bild, "K_KM");
    EXPECT_EQ(p.s.w.KM, 10 - 1 - 1);  // round(0.5 + 0.5) = 1
    EXPECT_EQ(p.ereignisse(), 1);
}

TEST(JahresEreignisse, StormCostsTheFleetShipsOnly) {
    Pass p;
    Arbeitskopie& w = p.s.w;
    w.Tit = 5;
    w.HS2_Af = 4;
    w.KS2_Af = 2;
    w.Inv_Af = Currency(40000);
    // No gift, no family event; fleet chance and an odd die; s = 1 storm, the
    // pirates' 66 % fails; the colony draw; then no news.
    p.laufen(Leise(2) + V{0.1, 0.2, 0.1, kNein, 0.5} + Leise(3));
    ASSERT_EQ(p.fenster(), (Namen{"frm96"}));
    Bildschirm f = p.t.ui.fenster[0];
    EXPECT_EQ(f["lbl1"].text, "Ihre Afrika-Flotte kommt in einen großen Sturm! Man versucht, ohne Schaden hindurch zu "
                              "steuern! Dies gelingt allerdings nicht.");
    EXPECT_EQ(f["imgBild"].bild, "sturm");
    EXPECT_EQ(w.HS2_Af, 3);  // 4 - round(1.25)
    EXPECT_EQ(w.KS2_Af, 1);  // 2 - round(0.75)
    EXPECT_EQ(w.Inv_Af, Currency(30000)) << "the money follows the ships left";
    EXPECT_EQ(p.s.ereignisse.Ereignis, 51);
    EXPECT_EQ(w.KM, 10) << "a storm at sea leaves the mills at home standing";
}

TEST(NachrichtenBild, PicturesByText) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Üble Seebeuter kreuzen", "seeschlacht"},
        {"Durch Zufall entdecken Bauern", "schatz"},
        {"Durch einen Sabotage-Akt", "sabotage"},
        {"Durch Sabotage wird", "sabotage"},
        {"\r\nEine alte Kornmühle bricht", "K_KM"},
        {"Eine alte Kornmühle bricht", ""},
        {"\r\nEiner Ihrer Marktplätze hat", "K_MP"},
        {"\r\nEinige heruntergekommene Gehöfte", "K_GH"},
        {"Durch eine großflächig angelegte", "schild"},
        {"Ein großer Waldbrand", "brand"},
        {"Ein großes Feuer in", "brand"},
        {"Große Gelehrte Ihres", "gelehrte"},
        {"Zum Zeichen Ihrer Größe", ""},
    };
    for (const auto& [text, bild] : faelle) EXPECT_EQ(NachrichtenBild(text), bild) << text;
}

TEST(EreignisseNachLaden, DamperByTheYear) {
    const std::pair<int, int> faelle[] = {{1399, 1}, {1420, 1}, {1421, 2}, {1449, 2}, {1450, 3}, {1478, 3}};
    for (const auto& [jahr, wert] : faelle) {
        Pass p;
        p.s.z.Jahr = static_cast<Integer>(jahr);
        EreignisseNachLaden(p.s);
        for (Integer e : p.s.ereignisse.Ereignisse) EXPECT_EQ(e, wert) << jahr;
    }
}
