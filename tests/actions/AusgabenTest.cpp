// Page 3, expenses: the amounts with scripted draws, the share and pay
// buttons, the ships joining the port, the help texts, and the booking into
// the money and the expense history when the page is left.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "actions/Ausgaben.h"
#include "actions/Seiten.h"
#include "model/Einnahmen.h"
#include "support/Spieltest.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

// Checks the expenses page by driving the whole game state in s, with t supplying the scripted
// random source. Each test adjusts the fixture's fixed world, then oeffnen scripts the draws and
// opens page 3. Opening computes every amount once and keeps them, with their bases, shares and
// totals, in s.ausgaben and on the page labels. Presses made through ok rescale the kept amounts
// without drawing again, and Schweben fills the shared info label. SeiteVerlassen books the total
// into the money and the history. Tests that run several cases in one body call SetUp again and
// clear s.ausgaben so the page computes afresh.
class Ausgaben : public test::Spieltest {
protected:

    // A small first-year world whose counts, with the default draws, give the amounts checked in
    // FirstComputationDrawsEveryAmount. Title 1 keeps the ship row hidden, and pay 6 is the level
    // the pay tests count from.
    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 3;
        s.z.Jahr = 1399;
        s.z.i = 1;
        s.g.Erleichterung = 0;
        Arbeitskopie& w = s.w;
        w.Gel = Currency(10000);
        w.Tit = 1;
        w.KM = 2;
        w.MP = 1;
        w.GH = 20;
        w.ST = 5;
        w.PZ = 2;
        w.SD = 2;
        w.RT = 0;
        w.Ausr = 0;
        w.Ausb = 0;
        w.Sold = 6;
    }
    std::string zelle(int k) { return text("lblAusgaben3(" + std::to_string(k) + ")"); }
    // The five default draws are exactly what this world uses. The check below fails any test that
    // leaves scripted draws unused, so each script must match the non-zero counts.
    void oeffnen(std::vector<double> d = {0.5, 0.25, 0.5, 0.5, 0.5}) {
        draws(std::move(d));
        SeiteOeffnen(s, 3);
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    }
};

TEST_F(Ausgaben, FirstComputationDrawsEveryAmount) {
    oeffnen();
    const Ausgabenwerte& a = s.ausgaben;
    const std::array<Long, 6> soll{260, 79, 211, 29, 473, 54};
    EXPECT_EQ(a.Ausgaben, soll);
    // At full shares the mill and market bases equal their amounts, and at pay 6 the pay base
    // equals the army amount.
    EXPECT_EQ(a.MuehlenBasis, 260);
    EXPECT_EQ(a.MaerkteBasis, 79);
    EXPECT_EQ(a.Soldbasis, 54);
    // 260 + 79 + 211 + 29 + 473 + 54 = 1106.
    EXPECT_EQ(a.AusgabenGesamt, 1106);
    EXPECT_TRUE(a.AusgabenBerechnet);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(zelle(k), std::to_string(soll[static_cast<std::size_t>(k)]) + " Taler ");
    EXPECT_EQ(zelle(6), "1106 Taler ");
    // 10000 − 1106 = 8894 is only shown here; w.Gel itself changes when the page is left.
    EXPECT_EQ(text("lblGeld"), "Restliche Taler : \r\n8894");
    EXPECT_EQ(text("lblSold"), "Sold : 6 Taler");
    EXPECT_EQ(text("lblKM"), "Alle");
    EXPECT_EQ(text("lblMP"), "Alle");
    EXPECT_EQ(text("Label13(7)"), "Ausgaben insgesamt :");
    EXPECT_FALSE(s.screen["lblSchiffeAus"].sichtbar);
}

// Title 5 brings in the ship row, whose text counts 3 merchant ships (2 in port, 1 at America) and
// 1 warship (the one under construction). The army text takes its 3 riders from RT.
TEST_F(Ausgaben, HelpTexts) {
    Arbeitskopie& w = s.w;
    w.Tit = 5;
    w.HS_Hafen = 2; w.HS1_Am = 1; w.KS_Bau = 1;
    w.RT = 3;
    s.z.Form = 3;
    oeffnen();
    const std::pair<const char*, const char*> faelle[] = {
        {"lblKM", "\r\nAusgaben für Ihre Kornmühlen"},
        {"lblMP", "\r\nAusgaben für Ihre Marktplätze"},
        {"Wenig_KM", "\r\nAusgaben für Kornmühlen sparen"},
        {"Wenig_MP", "\r\nAusgaben für Marktplätze sparen"},
        {"SoldHoch", "\r\nErhöht den Sold für Ihr Militär"},
        {"SoldRunter", "\r\nVerringert den Sold für Ihr Militär"},
        {"lblAusgaben3(0)", "\r\nAusgaben für\r\n2 Kornmühlen"},
        {"Label13(1)", "\r\nAusgaben für\r\n2 Kornmühlen"},
        {"Label13(2)", "\r\nAusgaben für\r\n1 Marktplätze"},
        {"lblAusgaben3(2)", "\r\nAusgaben für\r\n20 Gehöfte"},
        {"Label13(4)", "\r\nAusgaben für\r\n5 Straßen in\r\nIhrem Land"},
        {"lblAusgaben3(4)", "\r\nAusgaben für\r\n2 Aufseher\r\nim Volk"},
        {"lblAusgaben3(5)", "\r\nAusgaben für\r\n2 Soldaten und \r\n3 Reiter"},
        {"Label13(6)", "\r\nAusgaben für\r\n2 Soldaten und \r\n3 Reiter"},
        {"lblSchiffeAus", "\r\nAusgaben für \r\n3 Handels- und \r\n1 Kriegsschiffe"},
        {"lblSchiffeAusTaler", "\r\nAusgaben für \r\n3 Handels- und \r\n1 Kriegsschiffe"},
    };
    for (const auto& [name, text] : faelle) {
        // Each hover must return Ok, put its text into the one shared info label and show it, and
        // leave the hovered control without a tooltip.
        ASSERT_EQ(Schweben(s, name), Steuerung::Ergebnis::Ok) << name;
        EXPECT_EQ(s.screen["lblINFO"].text, text) << name;
        EXPECT_TRUE(s.screen["lblINFO"].sichtbar) << name;
        EXPECT_TRUE(s.screen[name].tooltip.empty()) << name;
    }
    // The total, its caption and the money leave the text; the shares' ">>"
    // and the pay act as the bare window.
    for (const char* name : {"lblAusgaben3(6)", "Label13(7)"}) {
        Schweben(s, name);
        // The info label stays shown from the hover before.
        EXPECT_TRUE(s.screen["lblINFO"].sichtbar) << name;
    }
    for (const char* name : {"Mehr_KM", "Mehr_MP", "lblSold", "lblGeld"}) {
        // Hovering lblKM first shows the info label, so the check proves that the next hover hides
        // it.
        Schweben(s, "lblKM");
        Schweben(s, name);
        EXPECT_FALSE(s.screen["lblINFO"].sichtbar) << name;
    }
}

TEST_F(Ausgaben, LaterYearWithTrainedArmy) {
    s.z.Jahr = 1420;
    s.g.Erleichterung = 2;
    Arbeitskopie& w = s.w;
    w.KM = 3; w.MP = 2; w.GH = 40; w.ST = 30; w.PZ = 5; w.SD = 20; w.RT = 10; w.Ausr = 3; w.Ausb = 4;
    oeffnen({0.1, 0.9, 0.3, 0.7, 0.2});
    const std::array<Long, 6> soll{465, 227, 512, 227, 1114, 2152};
    EXPECT_EQ(s.ausgaben.Ausgaben, soll);
    // 465 + 227 + 512 + 227 + 1114 + 2152 = 4697.
    EXPECT_EQ(s.ausgaben.AusgabenGesamt, 4697);
}

TEST_F(Ausgaben, GendarmerieInTheFirstYear) {
    // One gendarme: nearest(125 / 4.3 / f) + whole(Rnd × 49) + 396 − 27 × E.
    struct Fall {
        int E;
        double zug;
        Long soll;
    };
    // At E 0 with draw 0: 26 + 396 = 422. E 4 lowers the fixed part to 396 − 4 × 27 = 288 and
    // makes the first term 28. Draw 0.999 adds whole(48.951) = 48.
    for (const Fall& f : {Fall{0, 0.0, 26 + 396}, Fall{4, 0.0, 28 + 288}, Fall{0, 0.999, 26 + 48 + 396}}) {
        // Each row restarts from SetUp and an empty Ausgabenwerte, so the page draws and computes
        // again instead of keeping the previous row's amounts.
        SetUp();
        s.ausgaben = Ausgabenwerte{};
        s.g.Erleichterung = static_cast<Integer>(f.E);
        s.w.KM = 0; s.w.MP = 0; s.w.GH = 0; s.w.ST = 0; s.w.PZ = 1;
        // Only the gendarme and the army (SD 2 from SetUp) draw, hence two values.
        oeffnen({f.zug, 0.0});
        EXPECT_EQ(s.ausgaben.Ausgaben[4], f.soll) << f.E << " " << f.zug;
    }
}

TEST_F(Ausgaben, EmptyLandDrawsOnlyForTheArmy) {
    s.w.KM = 0; s.w.MP = 0; s.w.GH = 0; s.w.ST = 0; s.w.PZ = 0; s.w.SD = 0; s.w.RT = 0;
    // With every count zero only the army draws, so one value covers the page.
    oeffnen({0.5});
    // An army without men still costs nearest(nearest(0.5 × 55 / 5) / 2).
    EXPECT_EQ(s.ausgaben.Ausgaben[5], 3);
    EXPECT_EQ(s.ausgaben.AusgabenGesamt, 3);
    // The share of nothing is still nothing; only its label changes.
    ok("Wenig_KM");
    EXPECT_EQ(text("lblKM"), "95%");
    EXPECT_EQ(s.ausgaben.Ausgaben[0], 0);
}

TEST_F(Ausgaben, MillsShareDownAndBack) {
    oeffnen();
    std::vector<std::string> labels;
    std::vector<Long> betraege;
    // Three steps down of 5 each, then four up; the last press, at full share, changes nothing.
    for (const char* k : {"Wenig_KM", "Wenig_KM", "Wenig_KM", "Mehr_KM", "Mehr_KM", "Mehr_KM", "Mehr_KM"}) {
        ok(k);
        labels.push_back(text("lblKM"));
        betraege.push_back(s.ausgaben.Ausgaben[0]);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"95%", "90%", "85%", "90%", "95%", "Alle", "Alle"}));
    // nearest(260 × 0.95) = 247, nearest(260 × 0.90) = 234, nearest(260 × 0.85) = 221.
    EXPECT_EQ(betraege, (std::vector<Long>{247, 234, 221, 234, 247, 260, 260}));
    EXPECT_EQ(s.ausgaben.MuehlenAnteil, 100);
    EXPECT_EQ(s.ausgaben.AusgabenGesamt, 1106);
    EXPECT_EQ(t.zufall.drawsMade(), 5u);  // the buttons draw nothing
}

TEST_F(Ausgaben, MarketsShareStopsAtSeventy) {
    oeffnen();
    // Six presses take the share from 100 to 70 in steps of 5.
    for (int n = 0; n < 6; ++n) ok("Wenig_MP");
    EXPECT_EQ(text("lblMP"), "70%");
    EXPECT_EQ(s.ausgaben.Ausgaben[1], 55);  // nearest(79 × 0.7) = nearest(55.3)
    const std::string zelleVorher = zelle(1);
    // A seventh press at 70 changes neither the share, the label, the cell nor the amount.
    ok("Wenig_MP");
    EXPECT_EQ(s.ausgaben.MaerkteAnteil, 70);
    EXPECT_EQ(text("lblMP"), "70%");
    EXPECT_EQ(zelle(1), zelleVorher);
    EXPECT_EQ(s.ausgaben.Ausgaben[1], 55);
}

TEST_F(Ausgaben, PayLevels) {
    s.z.Jahr = 1420;
    s.g.Erleichterung = 2;
    Arbeitskopie& w = s.w;
    w.KM = 0; w.MP = 0; w.GH = 0; w.ST = 0; w.PZ = 0; w.SD = 20; w.RT = 10; w.Ausr = 3; w.Ausb = 4;
    w.Sold = 0;  // a new player's record
    oeffnen({0.2});
    // A pay of 0 is raised to 6 when the page opens.
    EXPECT_EQ(w.Sold, 6);
    EXPECT_EQ(text("lblSold"), "Sold : 6 Taler");
    EXPECT_EQ(s.ausgaben.Ausgaben[5], 2152);
    ok("SoldHoch");
    ok("SoldHoch");
    ok("SoldHoch");  // at the limit: nothing
    EXPECT_EQ(w.Sold, 8);
    EXPECT_EQ(text("lblSold"), "Sold : 8 Taler");
    EXPECT_EQ(s.ausgaben.Ausgaben[5], 2869);  // nearest(8 × 2152 / 6)
    // From 8, four presses reach 4 and the fifth is held at that lower limit.
    for (int n = 0; n < 5; ++n) ok("SoldRunter");
    EXPECT_EQ(w.Sold, 4);
    EXPECT_EQ(s.ausgaben.Ausgaben[5], 1435);  // nearest(4 × 2152 / 6)
    // With no other counts the total is the army amount alone.
    EXPECT_EQ(zelle(6), "1435 Taler ");
}

TEST_F(Ausgaben, MarkgrafShipsJoinThePort) {
    Arbeitskopie& w = s.w;
    w.Tit = 5;
    w.HS_Hafen = 2; w.HS_Bau = 1; w.HS3_Am = 3;
    // At title 5, the 2 ships in port, the 1 under construction and the 3 returning from America
    // all end up in port: 6 merchant ships at 1000 each.
    oeffnen();
    EXPECT_EQ(w.HS_Hafen, 6);
    EXPECT_EQ(s.ausgaben.HS_Gesamt, 6);
    EXPECT_EQ(s.ausgaben.Schiffskosten, 6000);
    EXPECT_EQ(s.ausgaben.AusgabenGesamt, 1106 + 6000);
    EXPECT_EQ(text("lblSchiffeAusTaler"), "6000 Taler ");
    EXPECT_TRUE(s.screen["lblSchiffeAus"].sichtbar);
}

TEST_F(Ausgaben, ShipsAtSeaCostHalf) {
    Arbeitskopie& w = s.w;
    w.Tit = 6;
    w.HS_Hafen = 1; w.HS1_Af = 2; w.HS2_As = 1; w.KS_Hafen = 1; w.KS_Bau = 1; w.KS2_Am = 3;
    oeffnen();
    EXPECT_EQ(s.ausgaben.HS_Gesamt, 4);
    EXPECT_EQ(s.ausgaben.KS_Gesamt, 5);
    // The warship under construction joins the one in port, while the three at America count as at
    // sea.
    EXPECT_EQ(w.KS_Hafen, 2);
    // 1000 + 3 × 500 + 2 × 600 + 3 × 300
    EXPECT_EQ(s.ausgaben.Schiffskosten, 4600);
}

TEST_F(Ausgaben, BelowTheFifthTitleEveryShipIsLost) {
    Arbeitskopie& w = s.w;
    w.Tit = 4;
    // Ships in every stage and region are set, so that the check below sees all of them removed.
    w.HS_Hafen = 2; w.KS_Bau = 1; w.HS3_As = 4; w.KS2_Af = 2; w.HS2_Am = 3;
    oeffnen();
    EXPECT_EQ(s.ausgaben.Schiffskosten, 0);
    EXPECT_EQ(s.ausgaben.HS_Gesamt, 0);
    int summe = 0;
    // flotte visits each fleet field by name. Only integral fields are summed, and the colony
    // sizes (Kol_) are skipped.
    w.flotte([&](const std::string& name, auto& v) {
        if constexpr (std::is_integral_v<std::decay_t<decltype(v)>>)
            if (name.rfind("Kol_", 0) != 0) summe += v;
    });
    EXPECT_EQ(summe, 0);
    EXPECT_FALSE(s.screen["lblSchiffeAus"].sichtbar);
    EXPECT_FALSE(s.screen["lblSchiffeAusTaler"].sichtbar);
}

TEST_F(Ausgaben, LeavingBooksTheTotalOnce) {
    // 1000 − 1106 = −106, so the booking may take the money below zero.
    s.w.Gel = Currency(1000);
    oeffnen();
    SeiteVerlassen(s, 3);
    EXPECT_EQ(s.w.Gel, Currency(-106));
    EXPECT_EQ(s.h.H_Aus[1][1], -1106);
    // Leaving clears the flag, so the second leave below books nothing.
    EXPECT_FALSE(s.ausgaben.AusgabenBerechnet);
    SeiteVerlassen(s, 3);
    EXPECT_EQ(s.w.Gel, Currency(-106));
}

TEST_F(Ausgaben, ShareLowersTheMillsIncome) {
    oeffnen();
    s.z.Jahr = 1420;
    s.w.Vol = 500; s.w.Seu = 15; s.w.Zol = 15; s.w.JT = 3; s.w.Stim = 5; s.w.ST = 30;
    // The same seed before each income computation gives the same draws, so only the mills share
    // differs between the two results.
    t.zufall.seed(7);
    Einnahmen(s);
    const double voll = s.einnahmen.EinMuehlen;
    for (int n = 0; n < 6; ++n) ok("Wenig_KM");
    EXPECT_EQ(s.ausgaben.MuehlenAnteil, 70);
    t.zufall.seed(7);
    Einnahmen(s);
    EXPECT_GT(voll, 0);
    EXPECT_EQ(s.einnahmen.EinMuehlen, Round(voll * 70 / 100));
}

}  // namespace
}  // namespace valdor
