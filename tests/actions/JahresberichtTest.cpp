// The annual report: its labels after the year's population figures.

#include <gtest/gtest.h>

#include "actions/Markt.h"
#include "actions/Seiten.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

// s is a reference into t's game. It is valid because t is declared first, and members are
// initialised in declaration order.
class Bericht : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;

    // A land of 300 people with tax and customs at 15, justice 3 and two people starved. Every
    // rate in the report is measured against these 300.
    void SetUp() override {
        s.g.Erleichterung = 2;
        s.z.Jahr = 1405;
        s.w.Lan = "Bayern";
        s.w.Vol = 300;
        s.w.Zol = 15;
        s.w.JT = 3;
        s.w.Seu = 15;
        s.z.Hunger_Tote = 2;
    }
    const std::string& text(const std::string& name) { return s.screen[name].text; }
};

TEST_F(Bericht, OpeningPageSevenWritesTheReport) {
    // The population's draws; the mood step after it draws from the seed.
    t.zufall.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    // Command16 is switched off first, so the check below shows that opening page 7 switches it on
    // again.
    s.screen["Command16"].aktiv = false;
    SeiteOeffnen(s, 7);
    EXPECT_EQ(text("lblUeberschrift"), "JAHRESBERICHT");
    EXPECT_TRUE(s.screen["Command16"].aktiv);
    EXPECT_EQ(text("lblHunger7"), "2 Menschen verhungerten");
    EXPECT_EQ(text("lblNeue7"), "30 Menschen wurden geboren");
    EXPECT_EQ(text("lblTote7"), "25 Menschen starben eines natürlichen Todes");
    EXPECT_EQ(text("lblEinw7"), "32 Menschen kamen in Ihr Land");
    EXPECT_EQ(text("lblAusw7"), "12 Menschen verließen Ihr Land wegen schlechter Einwohnerpolitik");
    // 300 + 30 born - 25 died + 32 came - 12 left - 2 starved = 323.
    EXPECT_EQ(text("lblVolk7"), "Ihr Land Bayern besitzt nun 323 Einwohner");
    EXPECT_EQ(s.screen["lblVolk7"].farbe, FARBE_DUNKELGELB);
    // Each rate is a figure over the old 300, cut to two decimals without rounding. So 2/300 =
    // 0.666… shows as 0.66, and 323/300 shows as 107.66.
    const char* const raten[6] = {"0.66 %", "10 %", "8.33 %", "10.66 %", "4 %", "107.66 %"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(text("lblRate7_" + std::to_string(k)), raten[k]) << k;
        EXPECT_FALSE(text("lblRateText7_" + std::to_string(k)).empty());
    }
}

TEST_F(Bericht, OnePersonIsSingular) {
    // Ten people with a huge surplus: births are capped, one natural death.
    s.w.Vol = 10;
    s.z.Korn_Ueber = 2000000;
    s.z.Hunger_Tote = 1;
    t.zufall.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.3});
    SeiteOeffnen(s, 7);
    // Exactly one person switches the text to the singular.
    EXPECT_EQ(text("lblHunger7"), "1 Mensch verhungerte");
    EXPECT_EQ(text("lblNeue7"), "6 Menschen wurden geboren");
    EXPECT_EQ(text("lblTote7"), "1 Mensch starb eines natürlichen Todes");
    EXPECT_EQ(text("lblVolk7"), "Ihr Land Bayern besitzt nun 34 Einwohner");
}

}  // namespace
}  // namespace valdor
