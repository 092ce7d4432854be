/*
 * Tests the small helpers: title, mood and war texts, the grace years per title, ChancePercent
 * drawn from a scripted Zufall, the Zufall script itself and the return codes of Nachrichtenbox.
 */
#include <gtest/gtest.h>

#include "core/Helfer.h"
#include "core/Nachrichtenbox.h"
#include "core/Zufall.h"

using namespace valdor;

// Titles 1 to 10 have a male and a female form; a title outside that range gives an empty string.
TEST(Helfer, TitleNames) {
    EXPECT_EQ(TitleName(1, true), "Herr");
    EXPECT_EQ(TitleName(1, false), "Frau");
    EXPECT_EQ(TitleName(4, false), "Landgräfin");
    EXPECT_EQ(TitleName(10, true), "Valdor");
    EXPECT_EQ(TitleName(10, false), "Valdorin");
    EXPECT_EQ(TitleName(0, true), "");
    EXPECT_EQ(TitleName(11, false), "");
}

// Only moods 0 to 10 and war states -1 and 0 have a text; every other value gives an empty string.
TEST(Helfer, MoodAndWarText) {
    EXPECT_EQ(MoodName(0), "(rebellisch)");
    EXPECT_EQ(MoodName(5), "(Normal)");
    EXPECT_EQ(MoodName(10), "(euphorisch)");
    EXPECT_EQ(MoodName(11), "");
    EXPECT_EQ(MoodName(-1), "");
    EXPECT_EQ(WarStateText(-1), "Sie befinden sich im Krieg!");
    EXPECT_EQ(WarStateText(0), "Sie führen keinen Krieg!");
    EXPECT_EQ(WarStateText(1), "");
}

// Grace years start at 2 for title 1 and grow by one every two titles, up to 7 at title 10. Titles
// 0 and 11 give 0.
TEST(Helfer, DebtGraceYearsPairs) {
    const int erwartet[] = {0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 0};
    for (int t = 0; t <= 11; ++t) EXPECT_EQ(DebtGraceYears(t), erwartet[t]) << "title " << t;
}

// The rows show success when the draw is at most p/100. Negative p is raised to 1 but p = 0 is
// kept, so 0 succeeds only on a draw of exactly 0.
TEST(Helfer, ChancePercentDrawsOnceAndCompares) {
    struct Fall {
        int p;
        double draw;
        bool result;
        const char* why;
    };
    const Fall faelle[] = {
        {0, 0.0, true, "p = 0 succeeds only on a draw of exactly 0"},
        {0, 0.001, false, "p = 0 otherwise fails"},
        {-5, 0.01, true, "negative p counts as 1: 1 <= 1"},
        {-5, 0.0101, false, "negative p counts as 1"},
        {100, 0.99999, true, "p = 100 always succeeds"},
        {30, 0.3, true, "the border counts"},
        {30, 0.31, false, "above the border"},
    };
    for (const auto& f : faelle) {
        // Each row gets a fresh Zufall with one scripted draw and no seed. A second draw would
        // throw DrawsExhausted, and drawsMade confirms that exactly one was made.
        Zufall z(1);
        z.script({f.draw});
        z.clearSeed();
        EXPECT_EQ(ChancePercent(z, f.p), f.result) << f.why;
        EXPECT_EQ(z.drawsMade(), 1u);
    }
}

// Scripted values come out first, in order. After them a seeded Zufall carries on in [0, 1), an
// unseeded one throws, and two generators with the same seed give the same values.
TEST(Zufall, ScriptedThenSeededOrExhausted) {
    Zufall z(7);
    z.script({0.5, 0.25});
    EXPECT_EQ(z.Rnd(), 0.5);
    EXPECT_EQ(z.Rnd(), 0.25);
    const double weiter = z.Rnd();  // continues seeded
    EXPECT_GE(weiter, 0.0);
    EXPECT_LT(weiter, 1.0);

    Zufall nur(1);
    nur.clearSeed();
    nur.script({0.1});
    EXPECT_EQ(nur.Rnd(), 0.1);
    EXPECT_THROW(nur.Rnd(), DrawsExhausted);

    Zufall a(99), b(99);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(a.Rnd(), b.Rnd());
}

// The answer rules of the message box: which button returns what.
TEST(Nachrichtenbox, ReturnValues) {
    struct Fall {
        bool frage;
        std::string okCaption;
        std::function<void(Nachrichtenbox&)> aktion;
        int erwartet;
        const char* why;
    };
    const Fall faelle[] = {
        {true, "&OK", [](Nachrichtenbox& b) { b.klickJa(); }, 6, "Ja"},
        {true, "&OK", [](Nachrichtenbox& b) { b.klickNein(); }, 7, "Nein"},
        {true, "&OK", [](Nachrichtenbox& b) { b.schliessen(); }, 7, "close box on a question is No"},
        {false, "&OK", [](Nachrichtenbox& b) { b.klickOk(); }, 7, "a plain OK box returns 7"},
        {false, "&Weiter", [](Nachrichtenbox& b) { b.klickOk(); }, 6, "a \"&Weiter\" box confirms"},
        {false, "&Weiter", [](Nachrichtenbox& b) { b.schliessen(); }, 7, "closing a \"&Weiter\" box unconfirmed"},
        {false, "&Weiter", [](Nachrichtenbox& b) { b.klickOk(); b.schliessen(); }, 6, "close keeps a Yes"},
    };
    // Ja returns 6 and Nein 7. A question box shows only Ja and Nein, and closing it counts as
    // Nein. A plain OK box returns 7 even when OK is clicked, unless its caption is "&Weiter";
    // then OK returns 6, and a later close keeps it.
    for (const auto& f : faelle) {
        Nachrichtenbox b(f.frage, f.okCaption);
        EXPECT_EQ(b.jaNeinSichtbar(), f.frage);
        EXPECT_EQ(b.okSichtbar(), !f.frage);
        f.aktion(b);
        EXPECT_EQ(b.ergebnis(), f.erwartet) << f.why;
    }
}
