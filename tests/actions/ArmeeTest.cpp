// Page 6, the army panel: opening with the pay's effect on morale, the once
// per turn support base and losses, striking power, hiring and dismissing
// within the title's limit, training, equipment, the two supports, every
// refusal with its text, and the war part shown.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/Armee.h"
#include "actions/Seiten.h"
#include "support/Spieltest.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

// The six army buttons as the refusals below use them: dismiss and hire a soldier, dismiss and
// hire a rider, training, equipment.
const char* const kArmeeKnoepfe[] = {"Command46", "Command56", "Command116", "Command126", "Command66", "Command76"};
// The three support levels, at one, two and three times the price of the support chosen.
const char* const kHilfen[] = {"cmd6Gering", "cmd6Mittel", "cmd6Viel"};

class Armee : public test::Spieltest {
protected:

    // A single player in 1399 at level 2, with 2 soldiers, pay 6 and morale 5. Slot 1 holds Baron
    // Friedrich of Österreich, whom the war part shows as the opponent.
    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 6;
        s.z.Jahr = 1399;
        s.z.i = 0;
        s.z.Anzahl = 1;
        s.g.Erleichterung = 2;
        s.rec(1).Nam = "Friedrich";
        s.rec(1).Lan = "Österreich";
        s.rec(1).Tit = 2;
        Arbeitskopie& w = s.w;
        w.Gel = Currency(10000);
        w.Minus = 0;
        w.Tit = 1;
        w.SD = 2;
        w.RT = 0;
        w.Ausb = 0;
        w.Ausr = 0;
        w.Moral = 5;
        w.Sold = 6;
        w.Verl = 0;
    }
    void oeffnen(double zug = 0.5) {
        draws({zug});
        SeiteOeffnen(s, 6);
        // Opening page 6 must use up exactly the one scripted draw; a leftover draw would mean the
        // turn's support base and losses were not drawn.
        EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    }
    // Opens the page and unlocks the army buttons.
    void freigeben() {
        oeffnen();
        // Command16 unlocks the army buttons; until it is pressed they answer Inaktiv.
        ok("Command16");
    }
};

TEST_F(Armee, OpeningInPeace) {
    Arbeitskopie& w = s.w;
    s.z.Jahr = 1420;
    w.Tit = 4; w.SD = 30; w.RT = 10; w.Ausb = 5; w.Ausr = 3; w.Verl = 1;
    oeffnen();
    const Armeewerte& a = s.armee;
    // In peace the pay is measured against 6.28 and the gap divided by 3.18; pay 6 lowers morale a
    // little.
    EXPECT_DOUBLE_EQ(w.Moral, 5 + (6 - 6.28) / 3.18);
    EXPECT_EQ(a.Unterhaltsbasis, 616);
    EXPECT_EQ(w.Kraft, 5);
    EXPECT_DOUBLE_EQ(w.Verl, 1 + 5 / (5 + 2 / 1.5 + 15.8) + (20 - w.Moral - 1) / 99);
    EXPECT_EQ(a.Moralkosten, 2505);
    EXPECT_EQ(a.Heilkosten, 3521);
    EXPECT_EQ(a.Ruestungskosten, 6376);
    EXPECT_EQ(a.Ausbildungskosten, 4376);
    EXPECT_EQ(s.g.MilStaerke[0], 4);
    EXPECT_EQ(text("lblSold6"), "Soldaten: 30");
    EXPECT_EQ(text("lblReiter6"), "Reiter: 10");
    EXPECT_EQ(text("lblAusb6"), "Ausbildung(en): 5");
    EXPECT_EQ(text("lblAusr6"), "Ausrüstung(en): 3");
    EXPECT_EQ(text("lblMoral6"), "5");
    EXPECT_EQ(text("lblKraft6"), "5");
    EXPECT_EQ(text("lblVerlust6"), "1");
    EXPECT_EQ(text("lbl6Help"), "Militär unterstützen: ");
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n10000 Taler");
    // Before Command16, every army and support button refuses the press as inactive.
    for (const char* n : kArmeeKnoepfe) EXPECT_EQ(klick(n), Steuerung::Ergebnis::Inaktiv) << n;
    for (const char* n : kHilfen) EXPECT_EQ(klick(n), Steuerung::Ergebnis::Inaktiv) << n;
}

TEST_F(Armee, OpeningAtWar) {
    Arbeitskopie& w = s.w;
    s.z.Jahr = 1420;
    w.Tit = 4; w.SD = 30; w.RT = 10; w.Ausb = 5; w.Ausr = 3; w.Verl = 1; w.Krieg = true;
    oeffnen();
    // At war the reference pay is 7.12 and the divisor 3.02, so the same pay lowers morale more,
    // and the support base rises from 616 to 924.
    EXPECT_DOUBLE_EQ(w.Moral, 5 + (6 - 7.12) / 3.02);
    EXPECT_EQ(s.armee.Unterhaltsbasis, 924);
    EXPECT_DOUBLE_EQ(w.Verl, 1 + 5 / (5 + 2 / 1.5 + 13.3) + (20 - w.Moral - 1) / 96);
    EXPECT_EQ(s.armee.Moralkosten, 2813);
    EXPECT_EQ(s.armee.Heilkosten, 3900);
}

TEST_F(Armee, PayMovesMorale) {
    struct Fall {
        int sold;
        bool krieg;
        double moral, soll;
    };
    const Fall faelle[] = {
        {8, false, 5, 5 + (8 - 6.28) / 3.18},  // about +0.54
        {4, true, 5, 5 + (4 - 7.12) / 3.02},   // about -1.03
        {6, false, 0.1, 0.1},                  // never below 0.1
        {8, false, 9.8, 9.9},                  // never above 9.9
        {0, false, 5, 5 + (6 - 6.28) / 3.18},  // no pay in the record reads as 6
    };
    for (const Fall& f : faelle) {
        // SetUp restores the working copy, and the army values are cleared so each case draws its
        // turn's base and losses afresh.
        SetUp();
        s.armee = Armeewerte{};
        s.w.Sold = static_cast<Integer>(f.sold);
        s.w.Krieg = f.krieg;
        s.w.Moral = f.moral;
        oeffnen();
        EXPECT_DOUBLE_EQ(s.w.Moral, f.soll) << f.sold << " " << f.moral;
    }
}

TEST_F(Armee, LevelsAreCutAndPricesRiseEveryTenYears) {
    s.w.Ausb = 17;
    s.w.Ausr = 16;
    s.z.Jahr = 1410;
    oeffnen();
    // Levels above 15 are cut to the top level 15 on opening.
    EXPECT_EQ(s.w.Ausb, 15);
    EXPECT_EQ(s.w.Ausr, 15);
    // Prices rise by 5 each full decade: 35 and 65 in 1399, 40 and 70 in 1410, 45 and 75 in 1420;
    // 1415 still pays 40.
    EXPECT_EQ(s.armee.Soldatenpreis, 40);
    EXPECT_EQ(s.armee.Reiterpreis, 70);
    // Leaving the page ends its turn marker, so the next opening recomputes the prices for the new
    // year.
    SeiteVerlassen(s, 6);
    s.z.Jahr = 1415;
    oeffnen();
    EXPECT_EQ(s.armee.Soldatenpreis, 40);
}

TEST_F(Armee, SupportBaseAndLossesOncePerTurn) {
    oeffnen();
    const double verl = s.w.Verl;
    ok("Command16");
    ok("Command56");
    // The presses after opening draw nothing more, and the losses stay as drawn.
    EXPECT_EQ(t.zufall.drawsMade(), 1u);
    EXPECT_EQ(s.w.Verl, verl);
    // The next turn draws afresh.
    SeiteVerlassen(s, 6);
    oeffnen(0.0);
    EXPECT_EQ(t.zufall.drawsMade(), 2u);
}

TEST_F(Armee, StrikingPower) {
    struct Fall {
        int sd, rt, ausb, ausr, d, soll;
    };
    const Fall faelle[] = {
        {13, 0, 0, 0, 2, 1},    // k = whole(1.1 + 0.25) = 1
        {12, 0, 0, 0, 2, 0},
        {0, 0, 15, 15, 0, 0},   // no men, no power
        {91, 0, 0, 0, 2, 6},    // k = 7, 7 - nearest(7 / 9)
        {20, 20, 15, 15, 4, 15},  // k = 17, 17 - nearest(17 / 11)
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.armee = Armeewerte{};
        s.w.Tit = 10;
        s.w.SD = static_cast<Integer>(f.sd);
        s.w.RT = static_cast<Integer>(f.rt);
        s.w.Ausb = static_cast<Integer>(f.ausb);
        s.w.Ausr = static_cast<Integer>(f.ausr);
        // The level changes the threshold for power: at level 2, 13 men give 1 and 12 give 0.
        s.g.Erleichterung = static_cast<Integer>(f.d);
        oeffnen();
        EXPECT_EQ(s.w.Kraft, f.soll) << f.sd << "/" << f.rt;
    }
}

TEST_F(Armee, Refusals) {
    struct Fall {
        const char* was;
        std::function<void(Spiel&)> setze;
        const char* knopf;
        const char* titel;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {"a Herr leads at most 12 men", [](Spiel& s) { s.w.SD = 12; }, "Command56", "Info",
         "Mit dem Adelstitel 'Herr' können\r\nSie nicht mehr als 12 Söldner\r\nunter sich leiten!"},
        {"a Baronin leads at most 24", [](Spiel& s) { s.w.Tit = 2; s.w.Mann = false; s.w.SD = 4; s.w.RT = 20; },
         "Command126", "Info", "Mit dem Adelstitel 'Baronin' können\r\nSie nicht mehr als 24 Söldner\r\nunter sich leiten!"},
        {"no soldier to dismiss", [](Spiel& s) { s.w.SD = 0; s.w.RT = 3; }, "Command46", "Achtung!",
         "Welche Soldaten entlassen ?"},
        {"no rider to dismiss", [](Spiel&) {}, "Command116", "Achtung!", "Welche Reiter entlassen ?"},
        {"the last soldier stays", [](Spiel& s) { s.w.SD = 1; }, "Command46", "INFO!",
         "In dieser so 'schlechten Zeit' sollten Sie mindestens einen Soldaten behalten !"},
        {"the last rider stays", [](Spiel& s) { s.w.SD = 0; s.w.RT = 1; }, "Command116", "INFO!",
         "In dieser so 'schlechten Zeit' sollten Sie mindestens einen Reiter behalten !"},
        {"training at the top", [](Spiel& s) { s.w.Ausb = 15; }, "Command66", "Info",
         "Die höchste Stufe der Ausbildung ist bereits erreicht!"},
        {"equipment at the top", [](Spiel& s) { s.w.Ausr = 15; }, "Command76", "Info",
         "Ihr Militär besitzt bereits den höchsten Stand der Modernisierung!"},
        {"morale at its best", [](Spiel& s) { s.w.Moral = 9.9; s.w.Sold = 8; }, "cmdMoral", "Info!",
         "Ihren Söldnern geht es bestens!\r\nSie benötigen zur Zeit keine Verbesserung der Moral!"},
        {"morale support too dear", [](Spiel& s) { s.w.Gel = Currency(1115); }, "cmdMoral", "SORRY!",
         "Ihnen fehlt das nötige Kleingeld, um die Moral ihrer Soldaten zu steigern !"},
        {"no losses", [](Spiel&) {}, "cmdHeilen6", "Info!", "Es besteht kein Verlust bei der\r\nStärke Ihres Militärs!"},
        {"loss support too dear", [](Spiel& s) { s.w.Verl = 2; s.w.SD = 30; s.w.Tit = 3; s.w.Gel = Currency(100); },
         "cmdHeilen6", "SORRY!", "Ihnen fehlt das nötige Kleingeld, um Ihren Soldaten zu helfen !"},
    };
    // Each case restores the state, applies its setup, unlocks the army and presses once. It must
    // give exactly one message, leave the money and all four troop values unchanged and keep the
    // support buttons locked. The troop limit follows the title and sex: 'Herr' (title 1) leads 12
    // and 'Baronin' (title 2, not male) leads 24. The small morale support costs 1116, one more
    // than the 1115 offered.
    for (const Fall& f : faelle) {
        SetUp();
        s.armee = Armeewerte{};
        t.ui.meldungen.clear();
        f.setze(s);
        freigeben();
        const Currency gel = s.w.Gel;
        const Integer sd = s.w.SD, rt = s.w.RT, ausb = s.w.Ausb, ausr = s.w.Ausr;
        ok(f.knopf);
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.was;
        EXPECT_EQ(t.ui.meldungen[0].title, f.titel) << f.was;
        EXPECT_EQ(t.ui.meldungen[0].text, f.text) << f.was;
        EXPECT_EQ(s.w.Gel, gel) << f.was;
        EXPECT_EQ(s.w.SD, sd) << f.was;
        EXPECT_EQ(s.w.RT, rt) << f.was;
        EXPECT_EQ(s.w.Ausb, ausb) << f.was;
        EXPECT_EQ(s.w.Ausr, ausr) << f.was;
        for (const char* n : kHilfen) EXPECT_FALSE(s.screen[n].aktiv) << f.was;
    }
}

TEST_F(Armee, HiringPullsMoraleTowardsFive) {
    s.w.SD = 10;
    s.w.Moral = 3;
    freigeben();
    const double moral = s.w.Moral;
    ok("Command56");
    EXPECT_EQ(s.w.SD, 11);
    // Hiring mixes a morale of 5 into the average weighted by head count: (11 × 3 + 5) / 12.
    EXPECT_DOUBLE_EQ(s.w.Moral, (11 * moral + 5) / 12);
    // A soldier costs 35 and a rider 65 in 1399.
    EXPECT_EQ(s.w.Gel, Currency(10000 - 35));
    EXPECT_EQ(text("lblSold6"), "Soldaten: 11");
    ok("Command126");
    EXPECT_EQ(s.w.RT, 1);
    EXPECT_EQ(s.w.Gel, Currency(10000 - 35 - 65));
}

TEST_F(Armee, DismissingCostsThePrice) {
    s.w.SD = 3;
    s.w.RT = 2;
    freigeben();
    ok("Command46");
    ok("Command116");
    EXPECT_EQ(s.w.SD, 2);
    EXPECT_EQ(s.w.RT, 1);
    // Dismissing also costs the price, 35 per soldier and 65 per rider, rather than paying it
    // back.
    EXPECT_EQ(s.w.Gel, Currency(10000 - 35 - 65));
}

TEST_F(Armee, MilitaryButtonUnlocks) {
    struct Fall {
        const char* was;
        bool krieg3;
        double gel;
        bool entlassen, einstellen;
    };
    const Fall faelle[] = {
        {"in peace", false, 10000, true, true},
        {"at war with one opponent: no dismissing", true, 10000, false, true},
        {"below the overdraft limit: no hiring", false, -600, true, false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.armee = Armeewerte{};
        // Krieg3 is the war with one opponent, during which dismissing is disabled.
        s.w.Krieg3 = f.krieg3;
        s.w.Minus = -500;
        // −600 lies below the limit of −500, so hiring, training and equipment are disabled; both
        // dismiss buttons stay visible either way.
        s.w.Gel = Currency::FromDouble(f.gel);
        freigeben();
        for (const char* n : {"Command46", "Command116"}) {
            EXPECT_EQ(s.screen[n].aktiv, f.entlassen) << f.was << " " << n;
            EXPECT_TRUE(s.screen[n].sichtbar) << f.was << " " << n;
        }
        for (const char* n : {"Command56", "Command126", "Command66", "Command76"})
            EXPECT_EQ(s.screen[n].aktiv, f.einstellen) << f.was << " " << n;
    }
}

TEST_F(Armee, TrainingAndEquipment) {
    freigeben();
    ok("Command66");
    ok("Command76");
    EXPECT_EQ(s.w.Ausb, 1);
    EXPECT_EQ(s.w.Ausr, 1);
    // At level 0 in 1399 training costs 3428 and equipment 5428.
    EXPECT_EQ(s.w.Gel, Currency(10000 - 3428 - 5428));
}

TEST_F(Armee, MoraleSupport) {
    freigeben();
    ok("cmdMoral");
    EXPECT_EQ(text("lbl6Help"), " Moral  steigern: ");
    // The middle level costs twice the small support: 2 × 1116 = 2232.
    EXPECT_EQ(hilfe("cmd6Mittel"), "\r\nErhöht die Moral angemessen!\r\nKosten: 2232 Taler");
    for (const char* n : kHilfen) EXPECT_TRUE(s.screen[n].aktiv) << n;
    const double moral = s.w.Moral;
    draws({0.6});  // above one half: a bonus point
    ok("cmd6Gering");
    // The small support adds 1, and a draw above one half adds a bonus point.
    EXPECT_DOUBLE_EQ(s.w.Moral, moral + 2);
    EXPECT_EQ(s.w.Gel, Currency(10000 - 1116));
    // After one support the three level buttons lock again and the label returns to its plain
    // text.
    for (const char* n : kHilfen) EXPECT_FALSE(s.screen[n].aktiv) << n;
    EXPECT_EQ(text("lbl6Help"), "Militär unterstützen: ");

    // Morale stops at 10, the redraw at 9.9.
    ok("cmdMoral");
    draws({0.5});  // one half rounds to even: no bonus
    ok("cmd6Viel");
    EXPECT_DOUBLE_EQ(s.w.Moral, 9.9);
    EXPECT_EQ(s.w.Gel, Currency(10000 - 1116 - 3 * 1116));
}

TEST_F(Armee, HigherSupportLevelsCheckTheMoney) {
    s.w.Gel = Currency(2000);
    freigeben();
    ok("cmdMoral");
    // 2000 covers the small support (1116) but not the middle one (2232).
    ok("cmd6Mittel");
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].title, "SORRY!");
    EXPECT_EQ(t.ui.meldungen[0].text, "Ihnen fehlt das nötige Kleingeld, um die Moral ihrer Soldaten zu steigern !");
    EXPECT_EQ(s.w.Gel, Currency(2000));
    // The mode stays open: the small support still works.
    draws({0.0});
    ok("cmd6Gering");
    EXPECT_EQ(s.w.Gel, Currency(2000 - 1116));
}

TEST_F(Armee, LossSupport) {
    s.w.Tit = 3;
    s.w.SD = 30;
    s.w.Verl = 2.5;
    freigeben();
    const double verl = s.w.Verl;
    // The loss must be at least one whole point; with none, the loss support is refused.
    ASSERT_GE(Int(verl), 1);
    ok("cmdHeilen6");
    EXPECT_EQ(text("lbl6Help"), " Verluste  ausgleichen: ");
    const Long heil = s.armee.Heilkosten;
    draws({0.7});
    ok("cmd6Mittel");
    // Never below zero.
    EXPECT_EQ(s.w.Verl, 0);
    // The middle level takes off 2 plus the bonus point of the 0.7 draw, more than the 2.5 loss,
    // so the loss stops at zero; the charge is twice the loss price.
    EXPECT_EQ(s.w.Gel, Currency(10000) - Currency(2 * static_cast<long long>(heil)));
}

TEST_F(Armee, ArmyWords) {
    struct Fall {
        double moral;
        int sd;
        double verl;
        const char* moralWort;
        const char* lastWort;
    };
    const Fall faelle[] = {
        {6.5, 91, 5.9, "ausgeglichen", "fast ausgelastet"},  // q = 6 / 6
        {8.5, 91, 0.4, "gutgestimmt", "ausgeglichen"},       // no whole loss
        {0.4, 91, 1.2, "aufständisch", "ausgeglichen"},      // q = 3
        {9.4, 91, 2.0, "euphorisch", "überfordert"},         // q = 2
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.w.Tit = 10;
        s.w.SD = static_cast<Integer>(f.sd);
        s.w.Moral = f.moral;
        s.w.Verl = f.verl;
        s.armee.ArmeeGezeichnet = true;  // no growth of the losses
        // The panel is drawn directly, so no draw needs to be scripted.
        ArmeeZeichnen(s);
        EXPECT_EQ(hilfe("lblMoral6"), std::string("\r\nIhr Militär ist ") + f.moralWort) << f.moral;
        EXPECT_EQ(hilfe("Label56(0)"), std::string("\r\nIhr Militär ist ") + f.moralWort) << f.moral;
        EXPECT_EQ(hilfe("Label56(2)"), std::string("\r\nIhr Militär ist ") + f.lastWort) << f.verl;
        EXPECT_EQ(hilfe("lblVerlust6"), std::string("\r\nIhr Militär ist ") + f.lastWort) << f.verl;
        // Power 6 under title 10 is 4 below, which is below the lowest border tested in
        // StrengthWords (−3, "miserabel").
        EXPECT_EQ(hilfe("lblKraft6"), "\r\nDie Stärke Ihrer Armee ist miserabel");  // 6 - 10
    }
}

TEST_F(Armee, StrengthWords) {
    // d = Kraft - Tit at the borders of the words.
    const std::pair<int, const char*> faelle[] = {
        {-3, "miserabel"}, {-2, "sehr schlecht"}, {-1, "sehr schlecht"}, {0, "schlecht"}, {1, "schlecht"},
        {2, "angemessen"}, {4, "gut"}, {5, "gut"}, {6, "sehr gut"}, {8, "sehr gut"}, {9, "bestens"}};
    oeffnen();
    s.w.Tit = 5;
    for (const auto& [d, wort] : faelle) {
        // The power is set directly and read by the hover help without reopening, so each border
        // of the words is hit exactly.
        s.w.Kraft = static_cast<Integer>(5 + d);
        EXPECT_EQ(hilfe("Label56(1)"), std::string("\r\nDie Stärke Ihrer Armee ist ") + wort) << d;
    }
}

TEST_F(Armee, HelpTexts) {
    Arbeitskopie& w = s.w;
    s.z.Jahr = 1420;
    w.Tit = 4; w.SD = 30; w.RT = 10; w.Ausb = 5; w.Ausr = 15;
    freigeben();
    const Armeewerte& a = s.armee;
    ASSERT_EQ(a.Ausbildungskosten, 4376);
    const std::pair<const char*, std::string> faelle[] = {
        // The prices of the twentieth year.
        {"Command46", "\r\nSoldat entlassen\r\n(45 Taler)"},
        {"Command56", "\r\nSoldat einstellen\r\n(45 Taler)"},
        {"Command116", "\r\nReiter entlassen\r\n(75 Taler)"},
        {"Command126", "\r\nReiter einstellen\r\n(75 Taler)"},
        {"lblSold6", "\r\nMax. 48\r\n Soldaten und Reiter"},
        {"lblReiter6", "\r\nMax. 48\r\n Soldaten und Reiter"},
        {"Command66", "\r\nSteigerung der Ausbildung! Kosten: 4376 Taler"},
        {"Command76", "\r\nModernisierung Ihrer Söldner! Kostenpunkt: " + std::to_string(a.Ruestungskosten) + " Taler"},
        {"lblAusb6", "\r\nMax. 15\r\nAusbildungen möglich\r\nKosten : 4376 Taler"},
        {"lblAusr6", "\r\nIhre Söldner sind hervorragend ausgerüstet!"},
        {"cmdMoral", "\r\nErhöht die Moral Ihrer Söldner"},
        {"cmdHeilen6", "\r\nVerringert den Verlust Ihrer Armee"},
        // The support buttons in the loss mode, at one, two and three times the price.
        {"cmd6Gering", "\r\nVerringert den Verlust\r\nnur geringfügig!\r\nKosten: " + std::to_string(a.Heilkosten) + " Taler"},
        {"cmd6Viel", "\r\nVerringert den Verlust erheblich!\r\nKosten: " + std::to_string(3 * a.Heilkosten) + " Taler"},
        {"Label36", "\r\nSie führen keinen Krieg!"},
    };
    // The support buttons, locked until a support is opened, as they are then.
    for (const char* n : kHilfen) s.screen[n].aktiv = true;
    // A third player puts Label36 on a slot in use, so hovering it gives the no-war text rather
    // than the bare window seen in WarPartIsShown.
    s.z.Anzahl = 3;
    s.rec(2).Lan = "Hessen";
    KriegsteilZeichnen(s);
    for (const auto& [name, text] : faelle) {
        EXPECT_EQ(hilfe(name), text) << name;
        EXPECT_TRUE(s.screen[name].tooltip.empty()) << name;
    }
    // With training at 15 and equipment below it, the two labels swap their kinds of text.
    w.Ausr = 3;
    w.Ausb = 15;
    EXPECT_EQ(hilfe("lblAusb6"), "\r\nIhre Söldner sind hervorragend ausgebildet!");
    EXPECT_EQ(hilfe("lblAusr6"), "\r\nMax. 15\r\nAusrüstungen möglich\r\nKosten: " +
                                     std::to_string(a.Ruestungskosten) + " Taler");
}

TEST_F(Armee, WarPartIsShown) {
    s.w.Krieg2 = true;
    oeffnen();
    // Krieg2 makes slot 1 the opponent; Friedrich's title 2 is shown as 'Baron', and the war
    // colour marks the label.
    EXPECT_EQ(text("Label26"), "Baron Friedrich von Österreich ");
    EXPECT_EQ(s.screen["Label26"].hintergrund, "#ffe0c0");
    EXPECT_EQ(hilfe("Label26"), "\r\nSie befinden sich im Krieg!");
    // An opponent slot in no use is disabled: the bare window under it.
    Schweben(s, "Label36");
    EXPECT_FALSE(s.screen["lblINFO"].sichtbar);
    EXPECT_EQ(text("Label36"), "kein Gegner vorhanden");
    // An unused opponent slot gets the plain background and the "no opponent" text.
    EXPECT_EQ(s.screen["Label36"].hintergrund, "#ffffdd");
    for (const char* n : {"Command86", "Command96", "Command106"}) EXPECT_EQ(text(n), "Info");
    for (const char* n : {"Command26", "Command36", "Command86", "Command96", "Command106"})
        EXPECT_TRUE(s.screen[n].sichtbar) << n;
    // The war buttons and the button of the one opponent work; the others have no opponent.
    for (const char* n : {"Command26", "Command36", "Command86"}) EXPECT_TRUE(s.screen[n].aktiv) << n;
    // Only the button of the opponent in use takes presses; the two Info buttons without an
    // opponent are visible but disabled.
    for (const char* n : {"Command96", "Command106"}) EXPECT_FALSE(s.screen[n].aktiv) << n;
}

}  // namespace
}  // namespace valdor
