// The rulers of a finished game as candidates for the record list, and the
// list opening at the end of the last year.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "turn/Anfang.h"
#include "turn/Rekordliste.h"
#include "turn/Zugablauf.h"

using namespace valdor;

namespace {

struct Rekordliste : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;
    Rekordspeicher ablage;

    void SetUp() override {
        Einrichtung e;
        e.anzahl = 2;
        e.namen[0] = "Anna";
        e.laender[0] = "Bayern";
        e.namen[1] = "Bert";
        e.laender[1] = "Hessen";
        NeuesSpiel(s, e);
        s.rekorde = &ablage;
    }
};

TEST_F(Rekordliste, ARulerWhoLeftIsRatedByHisLastYearWithLand) {
    s.z.Jahr = 1479;
    s.z.j = 80;
    Person& bert = s.rec(1);
    bert.end_Sp = true;
    bert.AusJahre = 12;
    // He held land of his own up to slot 7; from then on his rows read 5000.
    for (int t = 0; t < HISTORIE_SLOTS; ++t) s.h.H_Bod[static_cast<std::size_t>(t)][1] = t <= 7 ? 9000 : 5000;
    s.h.H_Pkt[7][1] = 300;

    const auto k = RekordKandidaten(s, "13.12.26");
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].name, "Herr Anna von Bayern");
    EXPECT_EQ(k[0].jahr, "Jahr 1579");
    EXPECT_EQ(k[1].name, "Herr Bert von Hessen");
    EXPECT_EQ(k[1].jahr, "Jahr 1507");
    EXPECT_EQ(k[1].datum, "13.12.26");
    EXPECT_EQ(k[1].bild, std::to_string(bert.KopfBild));

    // His points come from that year's row, not from the year he was
    // counted out.
    s.h.H_Pkt[12][1] = 2000;
    EXPECT_EQ(RekordKandidaten(s, "")[1].punkte, k[1].punkte);
    s.h.H_Pkt[7][1] = 2000;
    EXPECT_GT(RekordKandidaten(s, "")[1].punkte, k[1].punkte);
}

TEST_F(Rekordliste, TheLastYearEndsWithTheListOfTheGamesDifficulty) {
    s.g.Erleichterung = 1;
    s.z.Jahr = 1479;
    s.z.j = 80;
    s.z.i = 1;
    NaechsterSpieler(s);
    std::vector<std::string> fenster;
    for (const auto& f : t.ui.fenster) fenster.push_back(f.fenster);
    EXPECT_EQ(fenster,
              (std::vector<std::string>{"frmEndeNormal", "frmStatistikNetz", "RekordForm", "frmSplashEnd"}));
    ASSERT_TRUE(ablage.dateien.count(1));
    ASSERT_EQ(t.ui.fenster.size(), 4u);
    EXPECT_EQ(t.ui.fenster[2].ctl.at("lblGRAD").text, " Schwierigkeit: Knifflig ");
    EXPECT_FALSE(t.cfg.werte["V2_1"].empty());
    // The list's own sound repeats while it is open and stops when it closes.
    const auto& k = t.ui.sounds;
    const auto an = std::find(k.begin(), k.end(), "valdor2b.wav:2");
    EXPECT_NE(an, k.end());
    EXPECT_NE(std::find(an, k.end(), "valdor2b.wav:0"), k.end());
}

TEST(RekordeKnopf, TheSetupScreenShowsTheListsToLookAt) {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Rekordspeicher ablage;
    Anfang a(ui, &cfg);
    a.rekorde = &ablage;
    a.RekordeKlick();
    ASSERT_EQ(ui.fenster.size(), 1u);
    const Bildschirm& f = ui.fenster[0];
    EXPECT_EQ(f.fenster, "RekordForm");
    EXPECT_EQ(f.ctl.at("lblGRAD").text, " Schwierigkeit: Mittel ");
    EXPECT_EQ(f.ctl.at("Command1").text, "&Rekorde schließen");
    EXPECT_FALSE(f.ctl.at("cmdLoschen").aktiv);
    // Looking plays no sound.
    EXPECT_TRUE(ui.sounds.empty());
}

}  // namespace
