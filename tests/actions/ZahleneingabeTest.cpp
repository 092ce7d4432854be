/*
 * Tests the number-entry dialog Zahleneingabe against a FakeDialog that only collects messages.
 * Laden comes first: it shows the "(max: ...)" hint, clears Kauf, VerKauf and Zahl, and fixes the
 * Max quoted in later warnings. Ziffer, Rueck and AnzeigeKlick then edit the display, the digit
 * string and Zahl, and each digit is checked against the current Max. Ok checks the amount against
 * Min, sets or clears the result flags and closes the dialog. Abbrechen and Entladen clear the
 * switches the caller set.
 */
#include "actions/Zahleneingabe.h"

#include <gtest/gtest.h>

#include "support/FakeDialog.h"

namespace valdor {
namespace {

using test::FakeDialog;

// Plays a sequence on the dialog: "b5" a digit button, "k5" a typed digit,
// "<" Backspace, "c" a click on the display.
void spiele(Zahleneingabe& d, FakeDialog& ui, const std::vector<std::string>& schritte) {
    // Each step other than "<" and "c" must have two characters. The first says typed ('k') or
    // button, the second is the digit. Any first letter other than 'k' counts as a button.
    for (const auto& s : schritte) {
        if (s == "<")
            d.Rueck();
        else if (s == "c")
            d.AnzeigeKlick();
        else
            d.Ziffer(s[1] - '0', s[0] == 'k', ui);
    }
}

// Min 100 is set before Laden, so the minimum quoted in the warnings below is 100. The returned
// dialog is still open.
Zahleneingabe kornKaufen(double max) {
    Zahleneingabe d;
    d.Max = max;
    d.Min = 100;
    d.Texte = "Korn";
    d.Kaufen = true;
    d.Laden();
    return d;
}

// anzeige is the expected display text, ziffern the digit string, zahl the expected Zahl and
// meldungen the number of warnings raised.
struct Fall {
    const char* was;
    double max;
    std::vector<std::string> schritte;
    std::string anzeige;
    std::string ziffern;
    double zahl;
    size_t meldungen;
};

// Worked rows: with Max 250, the digits 2, 5, 1 would make 251, so the 1 is refused with one
// warning and 25 remains. With Max 12.5, the third digit would make 123. After Backspace to "0"
// the 0 stays as a leading digit, so "050" counts as 50 and passes Max 50.
TEST(Zahleneingabe, DigitRules) {
    const std::vector<Fall> faelle = {
        {"the digit that would exceed Max is refused, the display keeps the rest", 250, {"b2", "b5", "b1"}, "25", "25", 25, 1},
        {"a digit up to Max exactly is taken", 250, {"k2", "k5", "k0"}, "250", "250", 250, 0},
        {"a first 0 from a button does nothing", 250, {"b0"}, "(max: 250)", "", 0, 0},
        {"a first 0 from a key does nothing", 250, {"k0"}, "(max: 250)", "", 0, 0},
        {"zeros after a digit are taken", 1000, {"b1", "b0", "k0"}, "100", "100", 100, 0},
        {"Backspace drops the last digit", 1000, {"k1", "k2", "k3", "<"}, "12", "12", 12, 0},
        {"Backspace after a single digit leaves 0", 1000, {"k7", "<"}, "0", "0", 0, 0},
        {"after Backspace to 0 a button 0 is refused", 1000, {"k7", "<", "b0"}, "0", "0", 0, 0},
        {"after Backspace to 0 a new digit is appended to the 0", 1000, {"k7", "<", "k5"}, "05", "05", 5, 0},
        {"after Backspace to 0 a typed 0 is taken", 1000, {"k7", "<", "k0"}, "00", "00", 0, 0},
        {"a leading 0 does not count against Max", 50, {"k7", "<", "k5", "k0"}, "050", "050", 50, 0},
        {"Backspace before any digit keeps the maximum hint", 1000, {"<"}, "(max: 1000)", "", 0, 0},
        {"a click clears the display and digits but keeps Zahl", 1000, {"k4", "k2", "c"}, "", "", 42, 0},
        {"typing after a click starts afresh", 1000, {"k4", "c", "k3"}, "3", "3", 3, 0},
        {"a fractional Max bounds the whole amount", 12.5, {"k1", "k2", "k3"}, "12", "12", 12, 1},
        {"a Max below 1 refuses every digit", 0.5, {"k1", "b9"}, "(max: 0.5)", "", 0, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        FakeDialog ui;
        auto d = kornKaufen(f.max);
        spiele(d, ui, f.schritte);
        EXPECT_EQ(d.Anzeige(), f.anzeige);
        EXPECT_EQ(d.Ziffern(), f.ziffern);
        EXPECT_EQ(d.Zahl, f.zahl);
        EXPECT_EQ(ui.meldungen.size(), f.meldungen);
        // No row calls Ok or Abbrechen, so the dialog stays open whatever was typed.
        EXPECT_TRUE(d.offen());
    }
}

// Laden resets Zahl and both result flags whatever they held, and it prints a fractional Max
// unrounded.
TEST(Zahleneingabe, LoadingShowsTheMaximumAndClearsTheFlags) {
    Zahleneingabe d;
    d.Max = 5000;
    d.Kauf = d.VerKauf = true;
    d.Zahl = 77;
    d.Laden();
    EXPECT_EQ(d.Anzeige(), "(max: 5000)");
    EXPECT_FALSE(d.Kauf);
    EXPECT_FALSE(d.VerKauf);
    EXPECT_EQ(d.Zahl, 0);
    d.Max = 1234.75;
    d.Laden();
    EXPECT_EQ(d.Anzeige(), "(max: 1234.75)");
}

// The digits 6, 0, 0 give 600. One more 0 would make 6000, above Max 5000, so Ziffer returns false
// and warns once. Kaufen picks the buy or sell wording and Kred switches to the credit verbs;
// frage false means a plain message, not a question.
TEST(Zahleneingabe, OverLimitMessageNamesTheThingAndTheVerb) {
    struct V {
        bool kaufen, kred;
        const char* texte;
        const char* text;
    };
    const std::vector<V> faelle = {
        {true, false, "Korn", "Noch mehr Korn können Sie \r\nnicht kaufen! \r\n(Max : 5000)"},
        {false, false, "Hektar Land", "Mehr Hektar Land können Sie \r\nnicht verkaufen! \r\n(Max : 5000)"},
        {true, true, "Kredit", "Noch mehr Kredit können Sie \r\nnicht aufnehmen! \r\n(Max : 5000)"},
        {false, true, "Kredit", "Mehr Kredit können Sie \r\nnicht zurückzahlen! \r\n(Max : 5000)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        FakeDialog ui;
        Zahleneingabe d;
        d.Max = 5000;
        d.Min = 10;
        d.Texte = f.texte;
        d.Kaufen = f.kaufen;
        d.Kred = f.kred;
        d.Laden();
        spiele(d, ui, {"k6", "k0", "k0"});
        EXPECT_FALSE(d.Ziffer(0, true, ui));
        EXPECT_EQ(d.Anzeige(), "600");
        ASSERT_EQ(ui.meldungen.size(), 1u);
        EXPECT_EQ(ui.meldungen[0].title, "Achtung!");
        EXPECT_EQ(ui.meldungen[0].text, f.text);
        EXPECT_FALSE(ui.meldungen[0].frage);
    }
}

TEST(Zahleneingabe, OverLimitMessageUsesTheMaximumTakenOnLoading) {
    FakeDialog ui;
    auto d = kornKaufen(300);
    d.Max = 5;  // changed after loading: the digits are checked against it, the text keeps 300
    d.Ziffer(9, false, ui);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_NE(ui.meldungen[0].text.find("(Max : 300)"), std::string::npos);
}

// 1000 lies between Min 100 and Max 5000, so Ok sets both Kauf and VerKauf and closes without a
// message.
TEST(Zahleneingabe, OkConfirmsAnAmountWithinTheLimits) {
    FakeDialog ui;
    auto d = kornKaufen(5000);
    spiele(d, ui, {"k1", "b0", "b0", "k0"});
    EXPECT_TRUE(d.Ok(ui));
    EXPECT_TRUE(d.Kauf);
    EXPECT_TRUE(d.VerKauf);
    EXPECT_EQ(d.Zahl, 1000);
    EXPECT_FALSE(d.offen());
    EXPECT_TRUE(ui.meldungen.empty());
    // The caller still reads its switches before it unloads the dialog.
    EXPECT_TRUE(d.Kaufen);
    // Only Entladen clears Kaufen and Kred; Ok leaves them for the caller.
    d.Entladen();
    EXPECT_FALSE(d.Kaufen);
    EXPECT_FALSE(d.Kred);
}

// Ok before any digit still returns true, but it leaves Kauf and VerKauf false and clears the
// switches without a warning. A caller must read Kauf, not the return value, to know whether an
// amount was confirmed.
TEST(Zahleneingabe, OkRightAfterOpeningCancelsSilently) {
    FakeDialog ui;
    auto d = kornKaufen(5000);
    d.Kred = true;
    EXPECT_TRUE(d.Ok(ui));
    EXPECT_FALSE(d.Kauf);
    EXPECT_FALSE(d.VerKauf);
    EXPECT_FALSE(d.Kaufen);
    EXPECT_FALSE(d.Kred);
    EXPECT_FALSE(d.offen());
    EXPECT_TRUE(ui.meldungen.empty());
}

// Each row leaves nothing valid on the display: 50 is below Min 100, "0" and "00" are 0, and a
// click empties the display even though Zahl keeps 500. Ok then warns with the Min and closes
// without setting Kauf.
TEST(Zahleneingabe, OkRefusesWhatIsBelowTheMinimumOrMissing) {
    struct F {
        const char* was;
        std::vector<std::string> schritte;
    };
    const std::vector<F> faelle = {
        {"50 with Min 100", {"k5", "k0"}},
        {"Backspace after a single digit", {"k7", "<"}},
        {"a typed 0 after Backspace to 0", {"k7", "<", "k0"}},
        {"the display was cleared after a valid amount", {"k5", "k0", "k0", "c"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        FakeDialog ui;
        auto d = kornKaufen(5000);
        spiele(d, ui, f.schritte);
        EXPECT_TRUE(d.Ok(ui));
        ASSERT_EQ(ui.meldungen.size(), 1u);
        EXPECT_EQ(ui.meldungen[0].title, "Achtung!");
        EXPECT_EQ(ui.meldungen[0].text, "Keine Transaktion durchgeführt!\r\n(Min : 100)");
        EXPECT_FALSE(d.Kauf);
        EXPECT_FALSE(d.VerKauf);
        EXPECT_FALSE(d.Kaufen);
        EXPECT_FALSE(d.offen());
    }
}

// Abbrechen discards a valid 500 silently and clears all four flags.
TEST(Zahleneingabe, CancelClearsEveryFlag) {
    FakeDialog ui;
    auto d = kornKaufen(5000);
    d.Kred = true;
    spiele(d, ui, {"k5", "k0", "k0"});
    d.Abbrechen();
    EXPECT_FALSE(d.Kauf);
    EXPECT_FALSE(d.VerKauf);
    EXPECT_FALSE(d.Kaufen);
    EXPECT_FALSE(d.Kred);
    EXPECT_FALSE(d.offen());
    EXPECT_TRUE(ui.meldungen.empty());
}

}  // namespace
}  // namespace valdor
