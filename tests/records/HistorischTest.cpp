// The historical note at the end of a round: the note of a listed year, two
// notes of one year on two lines, nothing for other years, in a network game,
// with the setting off or when the chance fails.

#include <gtest/gtest.h>

#include "records/Historisch.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

struct Historisch : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;

    // The round of displayed year `jahr` has just ended; the chance draws `r`.
    void RundeEnde(int jahr, double r = 0.5) {
        t.ui.fenster.clear();
        s.z.Jahr = static_cast<Integer>(jahr - 99);
        t.zufall.script({r});
        HistorischeNotiz(s);
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u) << "the chance is drawn every round";
    }
};

TEST_F(Historisch, NoteOfAListedYear) {
    struct Fall {
        int jahr;
        std::string text;
    };
    const Fall faelle[] = {
        {1546, "Martin Luther stirbt in seiner Geburtsstadt Eisleben."},
        {1519, "Karl I. von Spanien wird als Karl V. zum römisch-deutschen König gewählt.\r\n"
               "Ferdinand Magellan bricht mit fünf Schiffen zur Fahrt um die Erde auf."},
    };
    for (const Fall& f : faelle) {
        RundeEnde(f.jahr);
        ASSERT_EQ(t.ui.fenster.size(), 1u) << f.jahr;
        const Bildschirm& b = t.ui.fenster[0];
        EXPECT_EQ(b.fenster, "frm97");
        EXPECT_EQ(b.ctl.at("lblTT").text, " HISTORISCHES GESCHEHEN ");
        EXPECT_EQ(b.ctl.at("lblJahr").text, "im Jahre " + std::to_string(f.jahr));
        EXPECT_EQ(b.ctl.at("lbl1").text, f.text);
        EXPECT_EQ(b.ctl.at("Command1").text, "&Weiter !");
        for (const char* bild : {"See", "Gelehrte", "Sabotage", "Schatz", "Schild", "Feuer"})
            EXPECT_FALSE(b.ctl.at(bild).sichtbar) << bild;
        EXPECT_FALSE(s.land.HistorieOffen);
    }
}

TEST_F(Historisch, NoWindow) {
    struct Fall {
        const char* was;
        int jahr;
        double r;
        bool netz;
        const char* einstellung;
    };
    const Fall faelle[] = {
        {"a year without a note", 1500, 0.5, false, "on"},
        {"the chance fails", 1546, 0.93, false, "on"},
        {"a network game", 1546, 0.5, true, "on"},
        {"the setting is off", 1546, 0.5, false, "off"},
    };
    for (const Fall& f : faelle) {
        s.g.Netz = f.netz;
        t.cfg.werte["Historie"] = f.einstellung;
        t.ui.fenster.clear();
        s.z.Jahr = static_cast<Integer>(f.jahr - 99);
        t.zufall.script({f.r});
        HistorischeNotiz(s);
        EXPECT_TRUE(t.ui.fenster.empty()) << f.was;
    }
    // A network game and the setting off draw nothing at all.
    EXPECT_EQ(t.zufall.scriptedLeft(), 1u);
}

TEST_F(Historisch, EveryListedYearHasItsNote) {
    const std::vector<int> jahre = HistorischeJahre();
    const std::vector<int> erwartet{1501, 1505, 1506, 1507, 1510, 1514, 1516, 1519, 1520, 1521, 1522, 1523, 1525,
                                    1529, 1530, 1531, 1536, 1542, 1545, 1546, 1551, 1555, 1559, 1561, 1565, 1569,
                                    1573, 1575, 1582, 1589, 1594, 1604, 1609, 1611, 1640, 1670, 1685};
    EXPECT_EQ(jahre, erwartet);
    for (int j : jahre) {
        const std::string text = HistorischerText(j);
        EXPECT_FALSE(text.empty()) << j;
        // Only 1519 and 1559 carry two notes.
        EXPECT_EQ(text.find("\r\n") != std::string::npos, j == 1519 || j == 1559) << j;
    }
    EXPECT_EQ(HistorischerText(1499), "");
    EXPECT_EQ(HistorischerText(1686), "");
}

}  // namespace
}  // namespace valdor
