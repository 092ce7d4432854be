// The driver of the computer rulers and the port in front of the game's: a
// click that changed nothing is not tried again, and during a ruler's turn
// its boxes, questions and number entries are answered for it and noted in
// its summary, while a person's turn reaches the port behind unchanged.

#include <gtest/gtest.h>

#include "actions/Zahleneingabe.h"
#include "herrscher/Herrscherdialog.h"
#include "herrscher/Herrscherlauf.h"
#include "herrscher/Spielstand.h"

namespace valdor::test {
namespace {

TEST(Herrscherlauf, EinWirkungsloserKlickWirdNichtWiederholt) {
    Herrscherspiel t(3);
    t.s.w.Kor = Currency(0);
    herrscher::Herrscherlauf lauf(t.s);
    ASSERT_TRUE(lauf.AmZug());
    const std::string erster = lauf.Naechster().klick;
    EXPECT_EQ(erster, "cmdKkauf1");
    // Not clicked: nothing changed, as after a refusal.
    lauf.Erledigt();
    EXPECT_NE(lauf.Naechster().klick, erster);
}

TEST(Herrscherlauf, AmZugNurInDerRunde) {
    Herrscherspiel t(3, true);
    herrscher::Herrscherlauf lauf(t.s);
    EXPECT_TRUE(lauf.AmZug());
    t.s.z.i = 3;  // the person's slot
    EXPECT_FALSE(lauf.AmZug());
    EXPECT_FALSE(lauf.ZugLaeuft());
    t.s.z.i = 0;
    t.s.z.ZugLaeuft = false;  // between two turns (the year end)
    EXPECT_FALSE(lauf.ZugLaeuft());
}

TEST(Herrscherdialog, AntwortetImZugDesComputers) {
    Herrscherspiel t(3, true);
    herrscher::Herrscherlauf lauf(t.s);
    herrscher::Herrscherdialog port(lauf, t.ui);
    const std::size_t vorher = t.ui.meldungen.size();

    // A notice: not shown, but in the summary; a question: the ruler's No.
    EXPECT_EQ(port.ShowMessageBox("Sie haben etwas zu wenig Korn", "Ihr Volk hungert!", false), MB_NEIN);
    EXPECT_EQ(port.ShowMessageBox("Wirklich?", "Achtung!", true), MB_NEIN);
    EXPECT_EQ(t.ui.meldungen.size(), vorher);
    const auto& m = lauf.bericht(0).meldungen;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "Ihr Volk hungert! Sie haben etwas zu wenig Korn");

    // The number entry takes the amount of the running click.
    t.s.w.Kor = Currency(0);
    const herrscher::Zug& z = lauf.Naechster();
    ASSERT_GT(z.betrag, 0);
    Zahleneingabe d;
    d.Max = 1e9;
    d.Min = 100;
    port.Zahleneingabe(d);
    EXPECT_TRUE(d.Kauf);
    EXPECT_EQ(d.Zahl, static_cast<double>(z.betrag));

    // A window is closed by its close button.
    Bildschirm f;
    f.fenster = "frmPest";
    f.knoepfe = {"cmdWeiter"};
    f.setText("lblText1", "Die Pest wütet!");
    EXPECT_EQ(port.Fenster(f), "cmdWeiter");
    EXPECT_TRUE(t.ui.fenster.empty());
    EXPECT_EQ(lauf.bericht(0).meldungen.back(), "Pest: Die Pest wütet!");

    // The person's turn: everything goes to the port behind.
    t.s.z.i = 3;
    port.ShowMessageBox("Hallo", "Info", false);
    EXPECT_EQ(t.ui.meldungen.size(), vorher + 1);
    // A question that throws away progress keeps its default "&Nein" for him.
    t.ui.antworten.push_back(false);
    port.FrageMitNein("Wirklich aufgeben?", "Achtung!");
    ASSERT_EQ(t.ui.meldungen.size(), vorher + 2);
    EXPECT_TRUE(t.ui.meldungen.back().neinVorgabe);
}

}  // namespace
}  // namespace valdor::test
