// Windows the rules open, as the engine shows them: logged with their texts
// and pictures, closed by their close button, or answered from the scenario.

#include <gtest/gtest.h>

#include "core/Bildschirm.h"
#include "engine/Motordialog.h"

namespace valdor::engine {
namespace {

// Builds the test window frmTest with one text label, one picture, one hidden label and a button
// per given name; each button's caption is its name with an ampersand before it.
Bildschirm Fenster(std::vector<std::string> knoepfe) {
    Bildschirm f;
    f.fenster = "frmTest";
    f.knoepfe = std::move(knoepfe);
    f.setText("lblText", "Man steckt Sie in den Turm");
    f["imgTurm"].bild = "TURM";
    f.setText("lblVerborgen", "nicht zu sehen");
    f.zeige("lblVerborgen", false);
    for (const auto& k : f.knoepfe) f.setText(k, "&" + k);
    return f;
}

// With a single button, Fenster closes the window with it and takes no answer. The log entry holds
// the step number, the visible texts, the pictures and closed_by, and hidden labels are left out.
TEST(Fenster, IsLoggedWithTextsAndPicturesAndClosedByItsCloseButton) {
    Protokoll p;
    p.schritt = 4;
    Motordialog d(p);
    Bildschirm f = Fenster({"cmdWeiter"});
    EXPECT_EQ(d.Fenster(f), "cmdWeiter");
    ASSERT_EQ(p.eintraege.size(), 1u);
    const QJsonObject e = p.eintraege[0];
    EXPECT_EQ(e["step"].toInt(), 4);
    EXPECT_EQ(e["dialog"].toString(), "frmTest");
    EXPECT_EQ(e["texts"]["lblText"].toString(), "Man steckt Sie in den Turm");
    EXPECT_FALSE(e["texts"].toObject().contains("lblVerborgen"));
    EXPECT_EQ(e["pictures"]["imgTurm"].toString(), "TURM");
    EXPECT_EQ(e["closed_by"].toString(), "cmdWeiter");
}

TEST(Fenster, AChoiceTakesTheNextAnswer) {
    struct Fall {
        QJsonValue antwort;
        std::string knopf;
    };
    // With two buttons the next answer is taken from antworten and removed: true picks the first
    // button, false the second, and a string names the button directly.
    for (const Fall& fall : {Fall{true, "cmdJA"}, Fall{false, "cmdNOE"}, Fall{QString("cmdNOE"), "cmdNOE"}}) {
        Protokoll p;
        p.antworten.push_back(fall.antwort);
        Motordialog d(p);
        Bildschirm f = Fenster({"cmdJA", "cmdNOE"});
        EXPECT_EQ(d.Fenster(f), fall.knopf);
        EXPECT_TRUE(p.antworten.empty());
    }
}

TEST(Fenster, AChoiceWithoutAnswerOrWithAForeignButtonIsAScenarioError) {
    Protokoll p;
    Motordialog d(p);
    Bildschirm f = Fenster({"cmdJA", "cmdNOE"});
    // With no answer left, Fenster throws SzenarioFehler; an answer naming a button the window
    // does not have throws as well.
    EXPECT_THROW(d.Fenster(f), SzenarioFehler);
    p.antworten.push_back(QString("cmdVielleicht"));
    EXPECT_THROW(d.Fenster(f), SzenarioFehler);
}

}  // namespace
}  // namespace valdor::engine
