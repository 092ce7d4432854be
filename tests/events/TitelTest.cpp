// Titles: the requirement table, the promotion points, the check with its
// conditions in the year's events, the promotion window and the rank overview.

#include <gtest/gtest.h>

#include <functional>

#include "events/Ereignisse.h"
#include "events/Titel.h"
#include "model/Punkte.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

namespace valdor {
namespace {

// Each test in this fixture starts from a fresh Spiel wired to the TestSpiel's fake dialog, random
// source and config. The state has two players with player 0 to move, the year 1420, and a ruler
// Otto of Bayern.
struct Titel : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;

    void SetUp() override {
        // Assigning a default Spiel also drops the ui, zufall and cfg pointers, so they are
        // attached again after it. CheckInTheYearsEvents calls SetUp once per case, and clearing
        // the recorded windows keeps one case's windows out of the next.
        s = Spiel{};
        s.ui = &t.ui;
        s.zufall = &t.zufall;
        s.cfg = &t.cfg;
        t.ui.fenster.clear();
        s.z.Anzahl = 2;
        s.z.i = 0;
        s.z.Jahr = 1420;
        s.w.Nam = "Otto";
        s.w.Lan = "Bayern";
    }

    // A ruler of title `titel` who meets every requirement of the next one
    // exactly; his promotion points are set, not computed.
    void GenauErfuellt(int titel, int erleichterung, int profi) {
        // Ease and Profi are set before Haerte(s) is called, because Haerte reads them to pick the
        // table column.
        s.g.Erleichterung = static_cast<Integer>(erleichterung);
        s.g.Profi = static_cast<Integer>(profi);
        const Anforderungen a = TitelAnforderungen(titel, Haerte(s));
        Arbeitskopie& w = s.w;
        w.Tit = static_cast<Integer>(titel);
        // The promotion points sit exactly on the threshold; AufstiegBerechnen is not called here.
        s.z.Aufstieg = a.Aufst;
        w.AL1 = a.Anteile;
        w.Vol = a.Buerger;
        // Soldiers are one short and one rider makes up the difference, so SD + RT equals the
        // requirement exactly; the "soldiers and riders" deviation then takes the rider away.
        w.SD = static_cast<Integer>(a.Mili - 1);
        w.RT = 1;
        // Market places and mills add up to exactly the building requirement. Lowering KM by 0.5
        // in the "buildings" deviation leaves the total half a building short.
        w.MP = static_cast<double>(a.Gebaeude) - 0.5;
        w.KM = 0.5;
        w.GH = a.Gehoefte;
        w.Bod = a.nLand;
        // Strength equals the requirement with no losses. ThresholdsJustBelowAndAt shows that
        // losses of 0.9 still pass and a loss of 1 fails.
        w.Kraft = static_cast<Integer>(a.nStaerke);
        w.Verl = 0;
        w.KS_Hafen = a.nSchiffe;
        w.Stim = static_cast<Integer>(a.VolkStimmung);
        w.Kol_As = a.nKolonien;
    }

    // A ruler who meets every requirement of his title, with points computed
    // from his values: many people and shares carry the promotion points.
    void Tuechtig(int titel) {
        // Ease 2 is the level the overview test calls "Mittel". People and shares go far above the
        // table values, so points computed from the holdings clear the threshold while every other
        // value stays exactly at its requirement.
        GenauErfuellt(titel, 2, 0);
        s.w.Vol = 30000;
        s.w.AL1 = 900;
    }
};

// Each case pins one cell of the requirement table by title and hardness. Anforderungen is
// compared as a whole, so the initializer must follow the struct's field order. For title 1,
// hardness 0 to 7 (and hardness 2, quoted above OverviewRowsOfARulerWhoMissesSome) grow per step
// by 5 points, 5 shares, 5 people, 1 soldier, 1 building, 5 farmsteads and 1250 ha, e.g. 120 + 7×5
// = 155.
TEST(TitelAnforderungen, TableCells) {
    struct Fall {
        int titel, h;
        Anforderungen a;
    };
    const Fall faelle[] = {
        {1, 0, {120, 160, 150, 1, 9, 30, 8000, 0, 0, 1, 0}},
        {1, 7, {155, 195, 185, 8, 16, 65, 16750, 0, 0, 1, 0}},
        {4, 2, {490, 310, 430, 20, 62, 210, 38500, 1, 0, 3, 0}},
        {5, 2, {610, 350, 520, 28, 82, 310, 50500, 2, 4, 3, 3500}},
        {9, 4, {1320, 521, 900, 88, 164, 720, 101000, 5, 16, 6, 23000}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "title " << f.titel << ", h " << f.h);
        EXPECT_EQ(TitelAnforderungen(f.titel, f.h), f.a);
    }
}

// For ease levels 4 down to 0 the hardness is 4 − ease. Profi at ease 0 gives 7, beyond that
// range, which is the column the table's second row uses.
TEST_F(Titel, HardnessOfEveryLevel) {
    const std::pair<int, int> stufen[] = {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}};
    for (auto [e, h] : stufen) {
        s.g.Erleichterung = static_cast<Integer>(e);
        EXPECT_EQ(Haerte(s), h);
    }
    s.g.Erleichterung = 0;
    s.g.Profi = 1;
    EXPECT_EQ(Haerte(s), 7);
}

// 6 mills, 5 market places, 40 farmsteads: a = round(25.8 + 17.5 + 12.06) = 55;
// 5 roads, 10500 ha: b = round(0.6 + 17.5) = 18; c = 2 soldiers; d =
// round(160/16 + 150/30) = 15; 500 Taler credit: e = 3. In 1400 f = 100/94:
// round(73 + 14 f) = 88, and 3 per ease level on top.
TEST_F(Titel, PromotionPoints) {
    s.z.Jahr = 1400;
    Arbeitskopie& w = s.w;
    w.KM = 6;
    w.MP = 5;
    w.GH = 40;
    w.ST = 5;
    w.Bod = 10500;
    w.SD = 2;
    w.RT = 0;
    w.AL1 = 160;
    w.Vol = 150;
    w.Kre = Currency(500);
    // Each ease level adds 3 points to the 88 of ease 0: ease 2 gives 94 and ease 4 gives 100.
    const std::pair<int, Long> faelle[] = {{4, 100}, {2, 94}, {0, 88}};
    for (auto [e, punkte] : faelle) {
        s.g.Erleichterung = static_cast<Integer>(e);
        EXPECT_EQ(AufstiegBerechnen(s), punkte);
        // AufstiegBerechnen returns the points and also stores them in s.z.Aufstieg; both are
        // checked.
        EXPECT_EQ(s.z.Aufstieg, punkte);
    }
}

// Exactly at every threshold the ruler rises; one short of any one he stays.
TEST_F(Titel, ThresholdsJustBelowAndAt) {
    struct Stufe {
        int titel, erleichterung, profi;
    };
    // The levels cover the easiest column, Profi, a middle title, title 5 and title 9, the last
    // title checked against the table.
    const Stufe stufen[] = {{1, 4, 0}, {1, 0, 1}, {3, 2, 0}, {5, 1, 0}, {9, 0, 0}};
    struct Abweichung {
        const char* was;
        std::function<void(Spiel&)> aendern;
        bool steigt;
    };
    // Each deviation either moves one value below its requirement by the smallest step used for
    // it, or changes something that must not block the rise (credit, losses under one).
    const Abweichung abweichungen[] = {
        {"all exactly met", [](Spiel&) {}, true},
        {"with credit", [](Spiel& s) { s.w.Kre = Currency(20000); }, true},
        {"losses below one", [](Spiel& s) { s.w.Verl = 0.9; }, true},
        {"promotion points", [](Spiel& s) { s.z.Aufstieg -= 1; }, false},
        {"shares", [](Spiel& s) { s.w.AL1 -= 0.5; }, false},
        {"people", [](Spiel& s) { s.w.Vol -= 1; }, false},
        {"soldiers and riders", [](Spiel& s) { s.w.RT -= 1; }, false},
        {"buildings", [](Spiel& s) { s.w.KM -= 0.5; }, false},
        {"farmsteads", [](Spiel& s) { s.w.GH -= 1; }, false},
        {"land", [](Spiel& s) { s.w.Bod -= 0.5; }, false},
        {"strength after a whole loss", [](Spiel& s) { s.w.Verl = 1; }, false},
        {"ships", [](Spiel& s) { s.w.KS_Hafen -= 1; }, false},
        {"mood", [](Spiel& s) { s.w.Stim -= 1; }, false},
        {"colonies", [](Spiel& s) { s.w.Kol_As -= 1; }, false},
    };
    for (const Stufe& st : stufen) {
        for (const Abweichung& ab : abweichungen) {
            SCOPED_TRACE(testing::Message() << "title " << st.titel << ", ease " << st.erleichterung << ", profi "
                                            << st.profi << ": " << ab.was);
            // The ruler is rebuilt for every pair, because each deviation changes the state in
            // place.
            GenauErfuellt(st.titel, st.erleichterung, st.profi);
            // Below title 5 ships and colonies count from the record.
            if (st.titel <= 4) {
                s.w.KS_Hafen = 0;
                s.w.Kol_As = 0;
                if (std::string(ab.was) == "ships" || std::string(ab.was) == "colonies") continue;
            }
            ab.aendern(s);
            // The requirements are read again after the deviation, at the same hardness that
            // CheckPromotion is judged against.
            const Anforderungen a = TitelAnforderungen(st.titel, Haerte(s));
            CheckPromotion(s, a);
            EXPECT_EQ(s.w.Tit, ab.steigt ? st.titel + 1 : st.titel);
            EXPECT_EQ(s.titel.Bild, ab.steigt);
            // GenauErfuellt does not reset the picture flag, so it is cleared here for the next
            // pair's check.
            s.titel.Bild = false;
        }
    }
}

TEST_F(Titel, PromotionWindowAndItsEffects) {
    struct Fall {
        const char* was;
        int titel;
        bool mann;
        int burg;
        int bild;
        int burgDanach;
        bool achtung;
    };
    const Fall faelle[] = {
        {"a lord becomes baron", 1, true, 1, 0, 2, false},
        {"a baroness becomes Freiherrin", 2, false, 2, 3, 2, false},
        {"Landgraf to Markgraf", 4, true, 3, 6, 3, true},
        {"Markgräfin to Fürstin: the castle stays at 5", 5, false, 5, 9, 5, false},
        {"König to Valdor", 9, true, 5, 16, 5, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case gets its own TestSpiel, since windows and sounds accumulate in the fake
        // dialog.
        test::TestSpiel tt;
        Spiel& sp = tt.s;
        sp.z.Jahr = 1420;
        // In the endless game, reaching title 10 does not set Valdor_Ende, as
        // CheckInTheYearsEvents shows.
        sp.g.Endlos = true;
        sp.w.Tit = static_cast<Integer>(f.titel);
        sp.w.Mann = f.mann;
        sp.w.Castle = static_cast<Integer>(f.burg);
        sp.w.AWert1 = 120;

        Befoerdern(sp);

        EXPECT_EQ(sp.w.Tit, f.titel + 1);
        // Every case adds the same 2.3 to AWert1, whatever the title.
        EXPECT_DOUBLE_EQ(sp.w.AWert1, 122.3);
        // Only the castle of 1 rises, to 2; castles of 2, 3 and 5 stay as they are.
        EXPECT_EQ(sp.w.Castle, f.burgDanach);
        // The warning timer is set only in the case that rises from 4 to 5.
        EXPECT_EQ(sp.einnahmen.Timer8_Achtung, f.achtung);
        EXPECT_EQ(sp.Spieler[0].Punkte, sp.h.H_Pkt[22][0]);
        ASSERT_EQ(tt.ui.fenster.size(), 1u);
        const Bildschirm& w = tt.ui.fenster[0];
        EXPECT_EQ(w.fenster, "frm95");
        EXPECT_EQ(w.knoepfe, std::vector<std::string>{"cmdWeiter"});
        EXPECT_EQ(w.ctl.at("lblWeiter").text, "Weiter...");
        // Exactly one of the 18 rank pictures is visible, picked by the new title and the ruler's
        // sex as the cases list.
        for (int k = 0; k < 18; ++k)
            EXPECT_EQ(w.ctl.at("Rang(" + std::to_string(k) + ")").sichtbar, k == f.bild) << k;
        EXPECT_EQ(tt.ui.sounds, (std::vector<std::string>{"valdor2a.wav:1", "valdor2a.wav:0"}));
        // The fake dialog answers cmdWeiter, so the window is closed again and no screen is left
        // on the stack.
        EXPECT_FALSE(sp.titel.Fenster95Offen);
        EXPECT_TRUE(sp.fenster.empty());
    }
}

// Nothing but a title of 9 and a mood of 0: title 2600, shares Int(4.6),
// mood -150, so Int(2424.4 / 79) - 5 = 25; with these as the last points
// 26, and reaching the top in 1400 adds round(79 × 1.08) = 85.
TEST_F(Titel, TopTitleStoresTheWinner) {
    s.z.Jahr = 1400;
    s.w.Tit = 9;
    s.w.AWert1 = 0;
    s.w.Stim = 0;
    s.w.SD = 0;
    Befoerdern(s);
    // The last points (index 2) and the player's score both hold 25; the winner's 111 is 26 + 85
    // as derived above.
    EXPECT_EQ(s.h.H_Pkt[2][0], 25);
    EXPECT_EQ(s.Spieler[0].Punkte, 25);
    EXPECT_EQ(s.titel.SiegerName, "Otto");
    EXPECT_EQ(s.titel.SiegerPunkte, 111);
    EXPECT_TRUE(s.z.Valdor_Ende);
}

// A ruler who rises to title 5 takes his own fleet, not the one the ruler
// before him left in the working copy.
TEST_F(Titel, FleetOfTheRecordFromTitleFive) {
    // Rising from 4 to 5 discards the fleet and colony values left in the working copy, and takes
    // the harbour ships from Spieler[0].
    s.w.Tit = 4;
    s.w.KS_Hafen = 30;
    s.w.Kol_Am = 9000;
    s.Spieler[0].HS_Hafen = 2;
    Befoerdern(s);
    EXPECT_EQ(s.w.KS_Hafen, 0);
    EXPECT_EQ(s.w.Kol_Am, 0);
    EXPECT_EQ(s.w.HS_Hafen, 2);
}

TEST_F(Titel, RivalRisesSilently) {
    // Player slot 1 is to move and is the one OeSlot names, with OeZug set. The rise is written
    // both to Spieler[1] and to the working copy, but no window opens and the castle stays at 1.
    s.g.OeSlot = 1;
    s.g.OeZug = true;
    s.z.i = 1;
    s.Spieler[1].Tit = 3;
    GenauErfuellt(3, 2, 0);
    CheckPromotion(s, TitelAnforderungen(3, Haerte(s)));
    EXPECT_EQ(s.Spieler[1].Tit, 4);
    EXPECT_EQ(s.w.Tit, 4);
    EXPECT_TRUE(s.titel.Bild);
    EXPECT_TRUE(t.ui.fenster.empty());
    EXPECT_EQ(s.w.Castle, 1);
}

TEST_F(Titel, CheckInTheYearsEvents) {
    struct Fall {
        const char* was;
        int titel;
        Integer attentat, revo;
        bool revo2, endlos;
        int titelDanach;
        bool valdorTitel, valdorEnde;
    };
    const Fall faelle[] = {
        {"a ruler who meets all rises", 3, 0, 0, false, false, 4, false, false},
        {"not after an assassination attempt", 3, 1, 0, false, false, 3, false, false},
        {"not during a revolution", 3, 0, 1, false, false, 3, false, false},
        {"not during a military revolt", 3, 0, 0, true, false, 3, false, false},
        {"the top title is marked", 9, 0, 0, false, false, 10, true, true},
        {"the endless game goes on", 9, 0, 0, false, true, 10, true, false},
        {"a Valdor is not checked again", 10, 0, 0, false, false, 10, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // SetUp runs again so no case inherits the previous case's title, flags or windows.
        SetUp();
        // Tuechtig is given title 9 for a Valdor, and the real title is set on the next line.
        Tuechtig(f.titel < 10 ? f.titel : 9);
        s.w.Tit = static_cast<Integer>(f.titel);
        s.z.Attentat = f.attentat;
        s.z.Revo = f.revo;
        s.z.Revo2 = f.revo2;
        s.g.Endlos = f.endlos;
        // A flag left set beforehand shows that JahresEreignisse clears it whenever no rise
        // happens.
        s.titel.Bild = true;  // from an earlier turn

        JahresEreignisse(s);

        EXPECT_EQ(s.w.Tit, f.titelDanach);
        EXPECT_EQ(s.titel.Bild, f.titelDanach != f.titel);
        EXPECT_EQ(s.Spieler[0].Valdor_Titel, f.valdorTitel);
        EXPECT_EQ(s.z.Valdor_Ende, f.valdorEnde);
        EXPECT_EQ(s.titel.SiegerName, f.valdorEnde ? "Otto" : "");
    }
}

// Title 1 on "Mittel" needs 130 points, 170 shares, 160 people, 3 soldiers
// and riders, 11 buildings, 40 farmsteads, 10500 ha and mood 1. The ruler of
// PromotionPoints has 94 points.
TEST_F(Titel, OverviewRowsOfARulerWhoMissesSome) {
    s.z.Jahr = 1400;
    s.g.Erleichterung = 2;
    Arbeitskopie& w = s.w;
    w.Tit = 1;
    w.KM = 6;
    w.MP = 5;
    w.GH = 40;
    w.ST = 5;
    w.Bod = 10500;
    w.SD = 2;
    w.RT = 0;
    w.AL1 = 160;
    w.Vol = 150;
    w.Kre = Currency(500);
    w.Stim = 0;
    // A woman's overview uses female forms: "Frau" in the heading and "Valdorin" for the top rank.
    w.Mann = false;

    RangKlick(s);

    ASSERT_EQ(s.fenster.size(), 1u);
    const Bildschirm& f = s.aktuellerSchirm();
    EXPECT_EQ(f.fenster, "frmRang");
    EXPECT_EQ(f.ctl.at("lblSchrift").text, "Frau Otto von Bayern");
    const char* rot = "#ff0000";
    const char* weiss = "#ffffff";
    // A red row gives a shortfall and a white row reads "erfüllt". Row 8 is 130 − 94 = 36 missing
    // points; row 3 is 3 soldiers and riders needed, 2 held, so 1.
    const std::pair<std::string, const char*> zeilen[12] = {
        {"10", rot}, {"500", rot}, {"erfüllt", weiss}, {"1", rot}, {"erfüllt", weiss}, {"2", rot},
        {"erfüllt", weiss}, {"erfüllt", weiss}, {"36", rot}, {"10", rot}, {"erfüllt", weiss}, {"erfüllt", weiss},
    };
    for (int k = 0; k < 12; ++k) {
        const Steuerelement& c = f.ctl.at("Label3(" + std::to_string(k) + ")");
        EXPECT_EQ(c.text, zeilen[k].first) << "row " << k;
        EXPECT_EQ(c.farbe, zeilen[k].second) << "row " << k;
    }
    EXPECT_EQ(f.ctl.at("Label1(8)").text, "fehlende Aufstiegspunkte :");
    // The current title's label (index title − 1) is light and higher titles are dark; title 1
    // here gives index 0.
    EXPECT_EQ(f.ctl.at("Label2(0)").text, "Frau");
    EXPECT_EQ(f.ctl.at("Label2(0)").hintergrund, "#ffffa0");
    EXPECT_EQ(f.ctl.at("Label2(9)").text, "Valdorin");
    EXPECT_EQ(f.ctl.at("Label2(9)").hintergrund, "#404000");
    EXPECT_EQ(f.ctl.at("Label3(3)").tooltip, "\r\nReiter und \r\nSoldaten");
    EXPECT_EQ(f.ctl.at("Label1(8)").tooltip,
              "errechnen sich aus Ihren gesamten Besitztümern (inkl. Soldaten + Volk)");
    EXPECT_EQ(f.ctl.at("Command1").text, "&Ich tu´ja, was ich kann...");
    EXPECT_EQ(s.w.Tit, 1) << "the overview promotes nobody";
}

TEST_F(Titel, OverviewShowsARevolutionInRed) {
    // During a military revolt, row 5 reads "Revo" in red instead of a count.
    s.z.Revo2 = true;
    Tuechtig(2);
    RangKlick(s);
    const Steuerelement& c = s.aktuellerSchirm().ctl.at("Label3(5)");
    EXPECT_EQ(c.text, "Revo");
    EXPECT_EQ(c.farbe, "#ff0000");
}

TEST_F(Titel, OverviewForProfiAndForTheTopTitle) {
    s.g.Profi = 1;
    s.g.Erleichterung = 0;
    s.w.Tit = 3;
    RangKlick(s);
    const Bildschirm& profi = s.aktuellerSchirm();
    EXPECT_EQ(profi.ctl.at("Command1").text, "Denn sie wissen ja, was sie tun...");
    // In Profi every row is hidden behind a red "?".
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(profi.ctl.at("Label3(" + std::to_string(k) + ")").text, "?");
        EXPECT_EQ(profi.ctl.at("Label3(" + std::to_string(k) + ")").farbe, "#ff0000");
    }
    EXPECT_EQ(profi.ctl.at("Label2(2)").hintergrund, "#ffffa0");
    EXPECT_EQ(profi.ctl.at("Label2(3)").hintergrund, "#404000");
    // The overview is closed before opening it again, so aktuellerSchirm is the new screen and not
    // a stacked copy.
    RangUebersichtSchliessen(s);

    s.g.Profi = 0;
    // Title 10 is the top rank: the overview says so, and the Valdor row counts as met.
    s.w.Tit = 10;
    RangKlick(s);
    const Bildschirm& valdor = s.aktuellerSchirm();
    EXPECT_EQ(valdor.ctl.at("lblTextt").text, "Sie haben den höchsten Rang bereits erreicht !");
    EXPECT_EQ(valdor.ctl.at("Command1").text, "Das wars schon...");
    EXPECT_EQ(valdor.ctl.at("Label3(9)").text, "Valdor");
    EXPECT_EQ(valdor.ctl.at("Label3(9)").farbe, "#ffffff");
}

TEST_F(Titel, Command1ClosesTheOverview) {
    RangKlick(s);
    EXPECT_TRUE(s.titel.RangOffen);
    // While the overview is on top, a click meant for the promotion window is rejected.
    EXPECT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), Steuerung::Ergebnis::FalschesFenster);
    EXPECT_EQ(Hauptsteuerung().klick(s, "Command1"), Steuerung::Ergebnis::Ok);
    EXPECT_TRUE(s.fenster.empty());
    EXPECT_FALSE(s.titel.RangOffen);
    // Closing the overview leaves the stack empty, and the main screen is shown again.
    EXPECT_EQ(s.aktuellerSchirm().fenster, "frmValdor");
}

}  // namespace
}  // namespace valdor
