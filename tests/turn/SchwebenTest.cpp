// The mouse over the main screen: the three help surfaces and what hides
// them — the bare window, the loss of focus, WEITER, the controls that act as
// the bare window, the page change — the hover pictures of the window's
// buttons, the money label by page, and a disabled control, which the window
// under it stands in for. The texts of each page are tested with its page.

#include <gtest/gtest.h>

#include "actions/Hilfeflaechen.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

using namespace valdor;

namespace {

using E = Steuerung::Ergebnis;

struct Schwebe : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;

    void SetUp() override {
        Einrichtung e;
        e.anzahl = 1;
        e.namen[0] = "Anna";
        e.laender[0] = "Bayern";
        NeuesSpiel(s, e);
        HauptschirmOeffnen(s);
        for (int n = 0; n < 100 && s.screen.timerLaeuft(); ++n)
            for (auto& [name, timer] : s.screen.timer)
                if (timer.an && timer.tick) timer.tick(s);
    }
    bool sichtbar(const char* name) { return s.screen[name].sichtbar; }
    // All three surfaces showing, both remarks' flags set.
    void alleZeigen() {
        ZeigeInfo(s, "\r\nText");
        for (const char* n : {"lblInfo1", "lblHilfe"}) s.screen[n].sichtbar = true;
        s.hilfe.InfoAn = s.hilfe.ErklaerungAn = true;
    }
    void bilder(const char* xm, const char* xn, const char* hilfe) {
        EXPECT_EQ(s.screen["X_M"].bild, xm);
        EXPECT_EQ(s.screen["X_N"].bild, xn);
        EXPECT_EQ(s.screen["cmdHilfe"].bild, hilfe);
    }
};

TEST_F(Schwebe, AllHiddenAtTheStart) {
    for (const char* n : {"lblINFO", "lblInfo1", "lblHilfe"}) EXPECT_FALSE(sichtbar(n)) << n;
    EXPECT_FALSE(s.hilfe.InfoAn);
    EXPECT_FALSE(s.hilfe.ErklaerungAn);
    bilder(BILD_MINIMIEREN, BILD_SCHLIESSEN, BILD_HILFE);
}

TEST_F(Schwebe, TheBareWindowHidesAllAndLetsTheRemarksIn) {
    alleZeigen();
    FensterknopfBeruehrt(s, true);
    HilfeknopfBeruehrt(s);
    s.screen["cmdWeiter"].fett = true;
    ASSERT_EQ(Schweben(s, "frmValdor"), E::Ok);
    for (const char* n : {"lblINFO", "lblInfo1", "lblHilfe"}) EXPECT_FALSE(sichtbar(n)) << n;
    EXPECT_FALSE(s.hilfe.InfoAn);
    EXPECT_FALSE(s.hilfe.ErklaerungAn);
    bilder(BILD_MINIMIEREN, BILD_SCHLIESSEN, BILD_HILFE);
    EXPECT_FALSE(s.screen["cmdWeiter"].fett);
}

TEST_F(Schwebe, TheLossOfFocusKeepsTheFlags) {
    alleZeigen();
    FensterknopfBeruehrt(s, false);
    FokusVerloren(s);
    for (const char* n : {"lblINFO", "lblInfo1", "lblHilfe"}) EXPECT_FALSE(sichtbar(n)) << n;
    EXPECT_TRUE(s.hilfe.InfoAn);
    EXPECT_TRUE(s.hilfe.ErklaerungAn);
    bilder(BILD_MINIMIEREN, BILD_SCHLIESSEN, BILD_HILFE);
}

TEST_F(Schwebe, TheDonationKeepsTheHelpLabel) {
    alleZeigen();
    s.innen.Spendenmodus = true;
    Schweben(s, "frmValdor");
    EXPECT_TRUE(sichtbar("lblINFO"));
    EXPECT_FALSE(sichtbar("lblInfo1"));
    EXPECT_FALSE(sichtbar("lblHilfe"));
}

TEST_F(Schwebe, WeiterHidesTheSurfacesAndTurnsBold) {
    alleZeigen();
    ASSERT_EQ(Schweben(s, "cmdWeiter"), E::Ok);
    for (const char* n : {"lblINFO", "lblInfo1", "lblHilfe"}) EXPECT_FALSE(sichtbar(n)) << n;
    EXPECT_TRUE(s.hilfe.InfoAn);
    EXPECT_TRUE(s.hilfe.ErklaerungAn);
    EXPECT_TRUE(s.screen["cmdWeiter"].fett);
    Schweben(s, "frmValdor");
    EXPECT_FALSE(s.screen["cmdWeiter"].fett);
    // Disabled (during the page-1 reveal) it takes no mouse: the window does.
    s.screen["cmdWeiter"].aktiv = false;
    ZeigeInfo(s, "\r\nText");
    ASSERT_EQ(Schweben(s, "cmdWeiter"), E::Ok);
    EXPECT_FALSE(s.screen["cmdWeiter"].fett);
    EXPECT_FALSE(sichtbar("lblINFO"));
}

TEST_F(Schwebe, ControlsThatActAsTheBareWindow) {
    for (const char* name : {"picMusic", "cmdMusic", "lblHilfe"}) {
        alleZeigen();
        s.screen[name];
        ASSERT_EQ(Schweben(s, name), E::Ok) << name;
        EXPECT_FALSE(sichtbar("lblINFO")) << name;
        EXPECT_FALSE(s.hilfe.InfoAn) << name;
    }
}

TEST_F(Schwebe, TheWindowsButtonsShowTheirHoverPictures) {
    Schweben(s, "X_M");
    bilder(BILD_MINIMIEREN_HELL, BILD_SCHLIESSEN, BILD_HILFE);
    Schweben(s, "X_N");
    bilder(BILD_MINIMIEREN, BILD_SCHLIESSEN_HELL, BILD_HILFE);
    Schweben(s, "lblJahr");
    bilder(BILD_MINIMIEREN, BILD_SCHLIESSEN, BILD_HILFE);
    s.screen["cmdHilfe"].sichtbar = true;
    Schweben(s, "cmdHilfe");
    bilder(BILD_MINIMIEREN, BILD_SCHLIESSEN, BILD_HILFE_HELL);
    Schweben(s, "frmValdor");
    bilder(BILD_MINIMIEREN, BILD_SCHLIESSEN, BILD_HILFE);
}

TEST_F(Schwebe, MoneyLabelByPage) {
    s.w.Minus = -2000;
    s.w.Gel = Currency(100);
    const struct {
        int form;
        bool tip;
        bool info;  // the help label shows after the move
    } faelle[] = {
        {1, false, true}, {2, false, true},  // nothing: the text of before stays
        {3, false, false},                   // the bare window
        {4, false, true}, {6, false, true}, {8, false, true},
        {5, true, true},                     // while it has its tool tip: nothing
    };
    for (const auto& f : faelle) {
        s.z.Form = static_cast<Integer>(f.form);
        s.screen["lblGeld"].tooltip = f.tip ? "Limit" : "";
        ZeigeInfo(s, "\r\nvorher");
        ASSERT_EQ(Schweben(s, "lblGeld"), E::Ok);
        EXPECT_EQ(sichtbar("lblINFO"), f.info) << f.form;
        const bool limit = f.form > 3 && !f.tip;
        EXPECT_EQ(s.screen["lblINFO"].text,
                  limit ? "\r\nMan gewährt Ihnen dieses Jahr ein Limit von -2000 Talern !" : "\r\nvorher")
            << f.form;
    }
}

TEST_F(Schwebe, ThePageChangeHidesAllThree) {
    alleZeigen();
    ASSERT_EQ(Hauptsteuerung().klick(s, "cmdWeiter"), E::Ok);
    EXPECT_EQ(s.z.Form, 2);
    for (const char* n : {"lblINFO", "lblInfo1", "lblHilfe"}) EXPECT_FALSE(sichtbar(n)) << n;
}

TEST_F(Schwebe, WhereTheMouseCannotBe) {
    EXPECT_EQ(Schweben(s, "cmdNirgends"), E::Unbekannt);
    // A control of another page.
    EXPECT_EQ(Schweben(s, "lblSeu5"), E::NichtAufSeite);
    EXPECT_EQ(Schweben(s, "cmdKkauf1"), E::Ok);
    s.screen["lblKpreis1"].sichtbar = false;
    EXPECT_EQ(Schweben(s, "lblKpreis1"), E::Verborgen);
    // Another window's controls.
    EXPECT_EQ(Schweben(s, "frmStatistik"), E::FalschesFenster);
}

TEST_F(Schwebe, ADisabledControlIsTheWindowUnderIt) {
    ZeigeInfo(s, "\r\nText");
    s.screen["cmdKreditZ1"].aktiv = false;
    ASSERT_EQ(Schweben(s, "cmdKreditZ1"), E::Ok);
    EXPECT_FALSE(sichtbar("lblINFO"));
    // A control with a remark of its own, disabled, shows none.
    s.screen["lblKpreis1"].aktiv = false;
    ASSERT_EQ(Schweben(s, "lblKpreis1"), E::Ok);
    EXPECT_FALSE(sichtbar("lblInfo1"));
    EXPECT_FALSE(s.hilfe.InfoAn);
}

}  // namespace
