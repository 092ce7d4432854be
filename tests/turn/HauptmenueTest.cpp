/*
 * Exercises the Hauptmenue main menu with a FakeDialog, in-memory settings and a Zufall seeded
 * with 7, all passed through one Schalendienste. SetUp replaces every front-end callback with one
 * that appends a word to auftraege, so tests can check which requests a click or a timer made, and
 * in what order. Laden fixes the version label and whether Timer1 will show a tip. TimerAblaufen
 * lets the running timers expire, which covers the tip, the delayed program end and the background
 * switch. Clicks answer with Steuerung::Ergebnis: Ok, Verborgen for hidden controls, Unbekannt for
 * inert ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FakeDialog.h"
#include "turn/Hauptmenue.h"

using namespace valdor;

namespace {

using Ergebnis = Steuerung::Ergebnis;

// Built in declaration order: the services take the addresses of ui, cfg and zufall, with their
// three trailing callbacks left empty, and the menu takes the services.
struct HauptmenueTest : ::testing::Test {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Zufall zufall{7};
    Schalendienste d{&ui, &cfg, &zufall, {}, {}, {}};
    Hauptmenue m{d};

    // What the front end was asked to do, in order.
    std::vector<std::string> auftraege;

    void SetUp() override {
        m.neuesSpiel = [this] { auftraege.push_back("neu"); };
        m.laden = [this] { auftraege.push_back("laden"); };
        m.optionen = [this] { auftraege.push_back("optionen"); };
        m.info = [this] { auftraege.push_back("info"); };
        m.netzwerk = [this] { auftraege.push_back("netz"); };
        m.tipps = [this] { auftraege.push_back("tipps"); };
        m.beendenProzedur = [this] { auftraege.push_back("Beenden"); };
        m.schliessen = [this](bool bye) { auftraege.push_back(bye ? "schliessen bye" : "schliessen"); };
        m.programmEnde = [this] { auftraege.push_back("ende"); };
        m.hintergrundSchalten = [this](bool an) { auftraege.push_back(an ? "hg an" : "hg aus"); };
    }

    // at() throws for a control the screen lacks, so a wrong name fails the test instead of
    // reading a default.
    const Steuerelement& c(const std::string& name) const { return m.screen().ctl.at(name); }
    // A timer missing from the screen counts as off.
    bool timerAn(const std::string& name) const {
        const auto it = m.screen().timer.find(name);
        return it != m.screen().timer.end() && it->second.an;
    }
};

TEST_F(HauptmenueTest, PicturesFramesAndTips) {
    EXPECT_EQ(m.screen().fenster, "frmSpiel");
    EXPECT_EQ(c("Image4").bild, "menue_rahmen");
    for (const char* rahmen : {"Image1", "Image6", "Image8", "Image9", "Image12"})
        EXPECT_EQ(c(rahmen).bild, "menue_rahmen") << rahmen;
    struct Knopf {
        const char *name, *bild, *tipp;
    };
    for (const Knopf& k : {Knopf{"Image5", "menue_neu", "Neues Spiel"}, Knopf{"Image3", "menue_laden", "Spiel laden"},
                           Knopf{"Image7", "menue_netz", "Netzwerkspiel"},
                           Knopf{"Image2", "menue_optionen", "Optionen"},
                           Knopf{"Image11", "menue_info", "Information"}, Knopf{"Image10", "menue_ende", "Beenden"}}) {
        EXPECT_EQ(c(k.name).bild, k.bild) << k.name;
        EXPECT_EQ(c(k.name).tooltip, k.tipp) << k.name;
        EXPECT_TRUE(c(k.name).sichtbar) << k.name;
    }
    EXPECT_EQ(c("Label1").text, "Spiel wird geladen...");
    EXPECT_FALSE(c("Label1").sichtbar);
}

TEST_F(HauptmenueTest, VersionLabelInItsThreeForms) {
    struct Fall {
        bool argument, debug;
        std::string label;
        bool tippTimer;
    };
    // Debug replaces the version text, and Timer1 runs only with neither argument nor debug.
    for (const Fall& f : {Fall{false, false, "Version 2.2.0", true}, Fall{false, true, "..Debug-Modus..", false},
                          Fall{true, false, "Version 2.2.0", false}, Fall{true, true, "..Debug-Modus..", false}}) {
        Hauptmenue menue(d);
        menue.Laden("2.2.0", f.argument, f.debug, false);
        EXPECT_EQ(menue.screen().ctl.at("lblVersion").text, f.label) << f.argument << f.debug;
        const auto t = menue.screen().timer.find("Timer1");
        EXPECT_EQ(t != menue.screen().timer.end() && t->second.an, f.tippTimer) << f.argument << f.debug;
    }
}

TEST_F(HauptmenueTest, LoadingAGameHidesThePicturesAndShowsTheLabel) {
    // While a game loads, Label1 shows and the button pictures and Image1 hide. Clicks on hidden
    // pictures return Verborgen and ask nothing of the front end.
    m.Laden("2.2.0", true, false, false);
    m.SpielWirdGeladen();
    EXPECT_TRUE(c("Label1").sichtbar);
    for (const char* bild : {"Image1", "Image2", "Image3", "Image5", "Image7", "Image10", "Image11"})
        EXPECT_FALSE(c(bild).sichtbar) << bild;
    // Only these: the other frames stay.
    EXPECT_TRUE(c("Image6").sichtbar);
    EXPECT_EQ(m.Klick("Image5"), Ergebnis::Verborgen);
    EXPECT_EQ(m.Klick("Image10"), Ergebnis::Verborgen);
    EXPECT_TRUE(auftraege.empty());
}

TEST_F(HauptmenueTest, TipShownOnceAtTimer1UnderItsConditions) {
    struct Fall {
        const char* setting;  // nullptr: not set (default "1")
        bool absturz;
        bool tipp;
    };
    // The tip appears when Show Tips at Startup is unset or 1. A setting of 0, or the fourth Laden
    // argument set, prevents it.
    for (const Fall& f : {Fall{nullptr, false, true}, Fall{"1", false, true}, Fall{"0", false, false},
                          Fall{"1", true, false}}) {
        test::MemorySettings einst;
        if (f.setting) einst.werte["Show Tips at Startup"] = f.setting;
        Schalendienste dienste{&ui, &einst, &zufall, {}, {}, {}};
        Hauptmenue menue(dienste);
        int tipps = 0;
        menue.tipps = [&] { ++tipps; };
        menue.Laden("2.2.0", false, false, f.absturz);
        menue.TimerAblaufen();
        EXPECT_EQ(tipps, f.tipp ? 1 : 0) << (f.setting ? f.setting : "-") << f.absturz;
    }
}

TEST_F(HauptmenueTest, Timer1ShowsTheTipOnlyOnce) {
    // The tip is shown once per menu, even when Laden starts Timer1 again.
    m.Laden("2.2.0", false, false, false);
    m.TimerAblaufen();
    // The timer is started again, say by loading the menu a second time.
    m.Laden("2.2.0", false, false, false);
    m.TimerAblaufen();
    EXPECT_EQ(std::count(auftraege.begin(), auftraege.end(), "tipps"), 1);
}

TEST_F(HauptmenueTest, NoTipWithAnArgumentEvenWhenTheTimerRuns) {
    m.Laden("2.2.0", true, false, false);
    // An argument to Laden leaves Timer1 off.
    EXPECT_FALSE(timerAn("Timer1"));
    m.HintergrundWechsel(true);  // another timer runs; Timer1 stays off
    m.TimerAblaufen();
    EXPECT_EQ(std::count(auftraege.begin(), auftraege.end(), "tipps"), 0);
}

TEST_F(HauptmenueTest, PicturesAskTheFrontEnd) {
    struct Fall {
        const char* bild;
        const char* auftrag;
    };
    // Each picture makes exactly one request and answers Ok, with no message. After these clicks,
    // zumLaden() reports true.
    for (const Fall& f : {Fall{"Image5", "neu"}, Fall{"Image3", "laden"}, Fall{"Image2", "optionen"},
                          Fall{"Image11", "info"}, Fall{"Image7", "netz"}}) {
        auftraege.clear();
        EXPECT_EQ(m.Klick(f.bild), Ergebnis::Ok) << f.bild;
        ASSERT_EQ(auftraege.size(), 1u) << f.bild;
        EXPECT_EQ(auftraege[0], f.auftrag);
    }
    EXPECT_TRUE(m.zumLaden());
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(HauptmenueTest, UnknownOrInertControlsAreRefused) {
    // A missing control, a frame and the version label are all Unbekannt. Label1 starts hidden and
    // gives Verborgen.
    EXPECT_EQ(m.Klick("Image13"), Ergebnis::Unbekannt);
    EXPECT_EQ(m.Klick("Image4"), Ergebnis::Unbekannt);  // a frame does nothing
    EXPECT_EQ(m.Klick("lblVersion"), Ergebnis::Unbekannt);
    EXPECT_EQ(m.Klick("Label1"), Ergebnis::Verborgen);
    EXPECT_TRUE(auftraege.empty());
}

TEST_F(HauptmenueTest, ExitRunsTheExitProcedureAndEndsByTheBackgroundSetting) {
    struct Fall {
        const char* hg;  // nullptr: not set (default "1")
        std::vector<std::string> sofort;
        bool timer2;
    };
    // The exit picture plays the sound, runs the exit procedure and closes the menu. With HG_Spiel
    // 0 the program ends at once; any other value passes true to schliessen and leaves the end to
    // Timer2.
    for (const Fall& f : {Fall{nullptr, {"Beenden", "schliessen bye"}, true},
                          Fall{"1", {"Beenden", "schliessen bye"}, true},
                          Fall{"0", {"Beenden", "schliessen", "ende"}, false},
                          // A hand-edited value counts as the default.
                          Fall{"2", {"Beenden", "schliessen bye"}, true}}) {
        auftraege.clear();
        ui.sounds.clear();
        cfg.werte.clear();
        if (f.hg) cfg.werte["HG_Spiel"] = f.hg;
        // A fresh menu per case so cfg is read anew; its callbacks are copied from m so that
        // requests land in auftraege.
        Hauptmenue menue(d);
        menue.beendenProzedur = m.beendenProzedur;
        menue.schliessen = m.schliessen;
        menue.programmEnde = m.programmEnde;
        menue.Laden("2.2.0", false, false, true);
        EXPECT_EQ(menue.Klick("Image10"), Ergebnis::Ok);
        const std::string fall = f.hg ? f.hg : "-";
        EXPECT_EQ(auftraege, f.sofort) << fall;
        EXPECT_FALSE(menue.offen()) << fall;
        EXPECT_EQ(ui.sounds, std::vector<std::string>{"valdor2.wav:0"}) << fall;
        const auto t = menue.screen().timer.find("Timer2");
        EXPECT_EQ(t != menue.screen().timer.end() && t->second.an, f.timer2) << fall;
        // Expiring the timers adds the end only where Timer2 was running.
        menue.TimerAblaufen();
        auto erwartet = f.sofort;
        if (f.timer2) erwartet.push_back("ende");
        EXPECT_EQ(auftraege, erwartet) << fall;
    }
}

TEST_F(HauptmenueTest, BackgroundSwitchRunsThroughTimer3AndTimer4) {
    // Switching on starts Timer4 and switching off starts Timer3, each at 500 ms. The front end is
    // asked only when that timer expires, and the menu stays open.
    for (bool an : {true, false}) {
        auftraege.clear();
        m.HintergrundWechsel(an);
        EXPECT_TRUE(m.wechselAnstehend());
        EXPECT_TRUE(timerAn(an ? "Timer4" : "Timer3"));
        EXPECT_FALSE(timerAn(an ? "Timer3" : "Timer4"));
        EXPECT_EQ(m.screen().timer.at(an ? "Timer4" : "Timer3").intervallMs, 500);
        m.TimerAblaufen();
        EXPECT_FALSE(m.wechselAnstehend());
        EXPECT_EQ(auftraege, std::vector<std::string>{an ? "hg an" : "hg aus"});
        EXPECT_TRUE(m.offen());
    }
}

}  // namespace
