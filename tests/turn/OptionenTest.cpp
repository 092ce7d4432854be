// The options dialog: what opening shows without a word or a write, what
// each click writes at once, and what only OK applies.

#include <gtest/gtest.h>

#include "support/FakeDialog.h"
#include "turn/Optionen.h"

using namespace valdor;

namespace {

// Each test gets a fresh fixture. The services bundle d points at this fixture's fake dialog and
// in-memory settings, and a recording browser stands in for the real one, so every Optionen built
// from d must not outlive the fixture.
struct Optionsdialog : ::testing::Test {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Schalendienste d;
    // Every address the dialog hands to the browser, in call order.
    std::vector<std::string> adressen;
    // The value the fake browser returns. Set it before the click to make opening a page fail.
    bool browserGeht = true;

    Optionsdialog() {
        d.ui = &ui;
        d.cfg = &cfg;
        // The lambda reads browserGeht when it is called, not when it is created, so a test can
        // change it after construction.
        d.browser = [this](const std::string& a) {
            adressen.push_back(a);
            return browserGeht;
        };
    }
    // Opens the dialog and lets it settle (Timer1).
    std::unique_ptr<Optionen> oeffnen() {
        auto o = std::make_unique<Optionen>(d);
        // A dialog that has not had Timer1 ignores clicks on the sound box. Tests that need that
        // unsettled state build Optionen directly instead.
        o->Zeitgeber("Timer1");
        return o;
    }
    // at() throws for an unknown control name, so a misspelt name fails the test instead of
    // comparing against an empty text.
    const std::string& text(const Optionen& o, const std::string& name) { return o.screen().ctl.at(name).text; }
};

// Maps each stored value to its control. Sound "off" checks chkSound, and HG_Trans "120" puts the
// slider at 12, so the stored value is ten times the slider. HG_Spiel "0" clears Image2 and
// disables Picture1. Position "on" is IMAGE3_MERKEN.
TEST_F(Optionsdialog, OpeningShowsTheStoredSettingsWithoutAMessageOrAWrite) {
    cfg.werte = {{"Sound", "off"},   {"Historie", "off"}, {"Design", "1"},  {"HG", "3"},
                 {"HG_Spiel", "0"},  {"HG_Play", "3"},    {"HG_Trans", "120"}, {"Position", "on"},
                 {"Fenstergröße", "175"}};
    // The copy is taken before the dialog is built, so the comparison below catches writes made by
    // the constructor, by Timer1 and by TimerAblaufen.
    const auto vorher = cfg.werte;
    auto o = oeffnen();
    // Runs the dialog's timer to its end, so late steps are also checked for messages and writes.
    o->TimerAblaufen();

    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(cfg.werte, vorher);
    EXPECT_TRUE(o->markiert("chkSound"));
    EXPECT_TRUE(o->markiert("Check2"));
    EXPECT_EQ(text(*o, "Check2"), "keins");
    EXPECT_EQ(text(*o, "Check3"), "altertümlich");
    EXPECT_TRUE(o->screen().ctl.at("imgAlt(5)").sichtbar);
    EXPECT_FALSE(o->screen().ctl.at("lblGeld1(0)").sichtbar);
    EXPECT_TRUE(o->markiert("Option3"));
    EXPECT_EQ(o->screen().ctl.at("Image1").bild, "hauptschirm3");
    EXPECT_TRUE(o->markiert("Option6"));
    EXPECT_EQ(text(*o, "Check4"), "aus");
    EXPECT_EQ(o->screen().ctl.at("Image2").bild, "");
    EXPECT_FALSE(o->screen().ctl.at("Picture1").aktiv);
    EXPECT_EQ(o->regler(), 12);
    EXPECT_EQ(text(*o, "Check1"), "merken");
    EXPECT_EQ(o->position(), Optionen::IMAGE3_MERKEN);
    EXPECT_EQ(text(*o, "Combo1"), "175 %");
    EXPECT_EQ(o->zuege(), 1) << "no pace stored: \"schnell\"";
}

// With nothing stored, every control falls back to its default and opening still writes nothing.
TEST_F(Optionsdialog, AFreshProfileOpensOnTheDefaults) {
    auto o = oeffnen();
    // Defaults are shown but not persisted.
    EXPECT_TRUE(cfg.werte.empty());
    EXPECT_FALSE(o->markiert("chkSound"));
    EXPECT_EQ(text(*o, "Check2"), "zeigen");
    EXPECT_EQ(text(*o, "Check3"), "neumodisch");
    EXPECT_TRUE(o->screen().ctl.at("lblGeld1(0)").sichtbar);
    EXPECT_TRUE(o->markiert("Option1"));
    EXPECT_TRUE(o->markiert("Option5"));  // "HG_Play" defaults to picture 2
    EXPECT_EQ(o->screen().ctl.at("Image2").bild, "hintergrund2");
    EXPECT_EQ(text(*o, "Check4"), "an");
    EXPECT_EQ(o->regler(), 23);
    EXPECT_EQ(o->position(), Optionen::IMAGE3_MITTIG);
    EXPECT_EQ(text(*o, "Combo1"), "automatisch");
    EXPECT_EQ(text(*o, "Combo2"), "schnell");
    EXPECT_EQ(text(*o, "Label14"), "Computerzüge");
}

// Each click writes its setting at once and says what it did.
TEST_F(Optionsdialog, EveryClickWritesItsSettingAtOnce) {
    // One row is one fresh dialog with at most one seeded key and one click. wert is the slider or
    // list index: Combo1 index 4 writes "175" and index 0 writes "auto".
    struct Fall {
        const char* vorher;  // setting before opening ("" = never written)
        const char* klick;
        int wert;
        const char* key;
        const char* geschrieben;
        const char* caption;  // of the clicked control, "" = not checked
        const char* meldung;  // first line of the message, "" = none
    };
    // Toggles come in pairs, from never written and from the opposite value. chkSound from ""
    // writes "off" because the unwritten default counts as on. Combo2 writes the key
    // "Computerzüge", while chkTempo writes "Tempo".
    const Fall faelle[] = {
        {"", "chkSound", 0, "Sound", "off", "aus", "Diese Einstellung stellt die Soundeffekte"},
        {"off", "chkSound", 0, "Sound", "on", "an", "Soundeffekte wieder eingeschaltet !"},
        {"", "Check2", 0, "Historie", "off", "keins",
         "Es werden keine geschichtlichen Hintergrund-Informationen mehr angezeigt !"},
        {"off", "Check2", 0, "Historie", "on", "zeigen", "Am Schluss einer Runde werden nun"},
        {"", "Check3", 0, "Design", "1", "altertümlich", ""},
        {"1", "Check3", 0, "Design", "0", "neumodisch", ""},
        {"", "Check1", 0, "Position", "on", "merken", ""},
        {"on", "Check1", 0, "Position", "off", "mittig", ""},
        {"", "Check4", 0, "HG_Spiel", "0", "aus", ""},
        {"0", "Check4", 0, "HG_Spiel", "1", "an", ""},
        {"", "chkTempo", 0, "Tempo", "schnell", "schnell", ""},
        {"schnell", "chkTempo", 0, "Tempo", "normal", "normal", ""},
        {"", "Option3", 0, "HG", "3", "", ""},
        {"3", "Option1", 0, "HG", "1", "", ""},
        {"", "Option4", 0, "HG_Play", "1", "", ""},
        {"", "Option6", 0, "HG_Play", "3", "", ""},
        {"", "Combo1", 4, "Fenstergröße", "175", "175 %", "Die neue Fenstergröße gilt ab dem nächsten Start"},
        {"300", "Combo1", 0, "Fenstergröße", "auto", "automatisch",
         "Die neue Fenstergröße gilt ab dem nächsten Start"},
        {"", "Combo2", 0, "Computerzüge", "langsam", "langsam", ""},
        {"langsam", "Combo2", 2, "Computerzüge", "sofort", "sofort", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.klick) + " from '" + f.vorher + "'");
        // Clearing the settings and messages per row keeps rows independent.
        cfg.werte.clear();
        ui.meldungen.clear();
        // An empty vorher leaves the key unset, which is the "never written" case.
        if (*f.vorher) cfg.werte[f.key] = f.vorher;
        auto o = oeffnen();
        // An ASSERT failure here returns from the whole test, so the remaining rows are skipped.
        ASSERT_EQ(o->Klick(f.klick, f.wert), Steuerung::Ergebnis::Ok);
        EXPECT_EQ(cfg.werte[f.key], f.geschrieben);
        // Exactly one key proves the click touched nothing but its own setting, and that the
        // seeded key was that same key.
        EXPECT_EQ(cfg.werte.size(), 1u) << "only its own setting";
        if (*f.caption) {
            EXPECT_EQ(text(*o, f.klick), f.caption);
        }
        if (*f.meldung) {
            ASSERT_EQ(ui.meldungen.size(), 1u);
            // Only the first line is compared, because the messages span several lines joined by
            // \r\n.
            EXPECT_EQ(ui.meldungen[0].text.substr(0, std::string(f.meldung).size()), f.meldung);
            EXPECT_EQ(ui.meldungen[0].title, "Info!");
        } else {
            EXPECT_TRUE(ui.meldungen.empty());
        }
    }
}

// The full message text, with its \r\n breaks, is checked byte for byte.
TEST_F(Optionsdialog, HistoricalNotesOffThenUncheckedTellsTheyComeBack) {
    cfg.werte["Historie"] = "off";
    auto o = oeffnen();
    EXPECT_TRUE(ui.meldungen.empty());
    o->Klick("Check2");
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text,
              "Am Schluss einer Runde werden nun\r\n(ab und wann) geschichtliche\r\nHintergrund-Informationen angezeigt !");
    EXPECT_EQ(cfg.werte["Historie"], "on");
}

// Built without Timer1, so the dialog is unsettled. The click changes neither the box, the setting
// nor the messages. After TimerAblaufen the same click toggles Sound from "off" to "on".
TEST_F(Optionsdialog, TheSoundBoxIgnoresClicksUntilTheDialogHasSettled) {
    cfg.werte["Sound"] = "off";
    Optionen o(d);
    EXPECT_TRUE(o.markiert("chkSound"));
    o.Klick("chkSound");
    EXPECT_TRUE(o.markiert("chkSound"));
    EXPECT_EQ(cfg.werte["Sound"], "off");
    EXPECT_TRUE(ui.meldungen.empty());
    o.TimerAblaufen();
    o.Klick("chkSound");
    EXPECT_FALSE(o.markiert("chkSound"));
    EXPECT_EQ(cfg.werte["Sound"], "on");
}

// OK stores the slider times ten, except the top position: 25 gives "255", not 250. Slider 23
// equals the default here, so the fade callback is never called and stays at -1.
TEST_F(Optionsdialog, TransparencyIsWrittenOnlyOnOkAndTheTopStores255) {
    struct Fall {
        int regler;
        const char* gespeichert;
        int verblassen;  // opacity the background fades to, -1 = none
    };
    const Fall faelle[] = {{25, "255", 255}, {0, "0", 0}, {12, "120", 120}, {23, "230", -1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.regler);
        cfg.werte.clear();
        auto o = oeffnen();
        int verblasst = -1;
        // The callback is installed after opening, so only calls from the click and OK are
        // recorded.
        o->transparenz = [&](int t) { verblasst = t; };
        o->Klick("Slider1", f.regler);
        EXPECT_EQ(text(*o, "Slider1"), std::to_string(f.regler));
        // Moving the slider writes nothing; only OK does.
        EXPECT_FALSE(cfg.werte.count("HG_Trans"));
        o->Klick("OKButton");
        EXPECT_EQ(cfg.werte["HG_Trans"], f.gespeichert);
        EXPECT_EQ(verblasst, f.verblassen);
        // OK also closes the dialog.
        EXPECT_FALSE(o->offen());
    }
}

// OK reports the background switch (then no picture: the window is rebuilt),
// or the picture of a background that stays.
TEST_F(Optionsdialog, OkAppliesTheBackgroundWindow) {
    // Each row starts from one HG_Spiel value, clicks once, moves the slider to 20, then presses
    // OK.
    struct Fall {
        const char* hgSpiel;
        const char* klick;
        int wechsel;  // -1 none, 0 off, 1 on
        int bild;     // picture of the background that stays, 0 = none
        bool verblassen;
    };
    const Fall faelle[] = {
        {"1", "Check4", 0, 0, false},   // switched off: the menu comes back as a window
        {"0", "Check4", 1, 0, true},    // switched on, at the new opacity
        {"1", "Option6", -1, 3, true},  // stays on with picture 3
        {"0", "Option1", -1, 0, false}, // stays off: nothing to show
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.hgSpiel) + " " + f.klick);
        cfg.werte = {{"HG_Spiel", f.hgSpiel}};
        auto o = oeffnen();
        int wechsel = -1, bild = 0;
        bool verblasst = false;
        // wechsel takes the bool as 0 or 1 and stays -1 if the switch is never reported.
        o->hintergrundWechsel = [&](bool an) { wechsel = an; };
        o->hintergrundBild = [&](int b) { bild = b; };
        o->transparenz = [&](int) { verblasst = true; };
        o->Klick(f.klick);
        // 20 differs from the default 23, so a fade is expected wherever a background stays or
        // comes on. Switched off or staying off, there is none.
        o->Klick("Slider1", 20);
        EXPECT_EQ(o->Klick("OKButton"), Steuerung::Ergebnis::Ok);
        EXPECT_EQ(wechsel, f.wechsel);
        EXPECT_EQ(bild, f.bild);
        EXPECT_EQ(verblasst, f.verblassen);
    }
}

// Turning the full-screen box off clears Image2 and makes Option4 answer Inaktiv without writing
// HG_Play. Turning it back on shows the stored picture 3 again, and Option4 works.
TEST_F(Optionsdialog, TheFullScreenPictureFollowsTheFullScreenBox) {
    cfg.werte = {{"HG_Play", "3"}};
    auto o = oeffnen();
    o->Klick("Check4");
    EXPECT_EQ(o->screen().ctl.at("Image2").bild, "");
    EXPECT_EQ(o->Klick("Option4"), Steuerung::Ergebnis::Inaktiv);
    EXPECT_EQ(cfg.werte["HG_Play"], "3");
    o->Klick("Check4");
    EXPECT_EQ(o->screen().ctl.at("Image2").bild, "hintergrund3");
    EXPECT_TRUE(o->markiert("Option6"));
    EXPECT_EQ(o->Klick("Option4"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(o->screen().ctl.at("Image2").bild, "hintergrund1");
}

// Check3 switches from the default new design to the old one. The new-style labels hide at once,
// and the old pictures appear one per Vorschau tick: after two ticks imgAlt(1) shows but imgAlt(2)
// does not. TimerAblaufen then hides the old preview and Image3.
TEST_F(Optionsdialog, PreviewsBuildUpAndVanishAgain) {
    auto o = oeffnen();
    o->Klick("Check3");
    // The reference is read again after later calls, so the checks rely on screen() returning the
    // same object each time.
    const auto& ctl = o->screen().ctl;
    // VORSCHAU_FELDER is the number of lblGeld1 preview labels.
    for (int k = 0; k < Optionen::VORSCHAU_FELDER; ++k) EXPECT_FALSE(ctl.at("lblGeld1(" + std::to_string(k) + ")").sichtbar);
    EXPECT_FALSE(ctl.at("imgAlt(0)").sichtbar);
    o->Zeitgeber("Vorschau");
    o->Zeitgeber("Vorschau");
    EXPECT_TRUE(ctl.at("imgAlt(1)").sichtbar);
    EXPECT_FALSE(ctl.at("imgAlt(2)").sichtbar);

    o->Klick("Check1");
    EXPECT_EQ(o->position(), Optionen::IMAGE3_MERKEN);
    EXPECT_TRUE(ctl.at("Image3").sichtbar);
    o->TimerAblaufen();
    EXPECT_FALSE(ctl.at("imgAlt(5)").sichtbar);
    EXPECT_FALSE(ctl.at("Image3").sichtbar);
}

// A non-blank Updateseite goes to the browser, and a failing browser gives an "Achtung!" message.
// Empty or space-only pages give "Info!" and no browser call.
TEST_F(Optionsdialog, UpdateOpensTheConfiguredPageOrSaysWhy) {
    struct Fall {
        const char* seite;
        bool browser;
        const char* titel;  // "" = no message
    };
    const Fall faelle[] = {
        {"https://valdor2.example/update", true, ""},
        {"https://valdor2.example/update", false, "Achtung!"},
        {"", true, "Info!"},
        {"  ", true, "Info!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite);
        cfg.werte = {{"Updateseite", f.seite}};
        ui.meldungen.clear();
        adressen.clear();
        browserGeht = f.browser;
        auto o = oeffnen();
        o->Klick("cmdUpdate");
        if (*f.titel) {
            ASSERT_EQ(ui.meldungen.size(), 1u);
            EXPECT_EQ(ui.meldungen[0].title, f.titel);
        } else {
            EXPECT_TRUE(ui.meldungen.empty());
        }
        if (std::string(f.titel) == "Achtung!") {
            EXPECT_EQ(ui.meldungen[0].text, "Fehler bei der Verbindung zum Internet!");
        }
        // Expects one browser call when the page has a non-space character, otherwise none.
        EXPECT_EQ(adressen.size(), std::string(f.seite).find_first_not_of(' ') != std::string::npos ? 1u : 0u);
    }
}

// Index 3 is the stored 150, so nothing is said. Index 99 is out of range, yet it still returns Ok
// and leaves "150".
TEST_F(Optionsdialog, ChoosingTheSameWindowSizeAgainSaysNothing) {
    cfg.werte = {{"Fenstergröße", "150"}};
    auto o = oeffnen();
    o->Klick("Combo1", 3);
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(o->Klick("Combo1", 99), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(cfg.werte["Fenstergröße"], "150");
}

// 137 is not in the list, so the combo shows "automatisch" and the stored value is not rewritten.
TEST_F(Optionsdialog, AnUnknownStoredWindowSizeCountsAsAutomatic) {
    cfg.werte = {{"Fenstergröße", "137"}};
    auto o = oeffnen();
    EXPECT_EQ(text(*o, "Combo1"), "automatisch");
    EXPECT_EQ(cfg.werte["Fenstergröße"], "137");
}

}  // namespace
