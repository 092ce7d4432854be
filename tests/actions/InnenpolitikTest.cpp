// Page 5, home affairs: rates and justice, the prices of the measures, the
// measures and the donation with their refusals, the page's lock while one
// of them is open, the two once-only warnings, and the help texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Innenpolitik.h"
#include "support/Spieltest.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

// The six rate arrows as pairs of lower and raise: c15/c25 for tax, c35/c45 for customs and
// c55/c65 for justice, as ArrowsStayWithinTheirRanges shows. erwarteFrei checks that each of them
// is locked or free together with the page.
const char* const kPfeile[] = {"c15", "c25", "c35", "c45", "c55", "c65"};
// Donation mode writes this into lblINFO when it opens. Hovering Command175 or lblSoz5 gives the
// same text, so the tests share one constant.
const char* const kSpendenText = "Sozialausgaben sind für einen guten Zweck - Ihr Volk wird es Ihnen danken :-)";

class Innenpolitik : public test::Spieltest {
protected:

    // A baseline for page 5 that the prices and labels below rest on. Year 1399 with Erleichterung
    // 2 gives the prices 7841, 5779 and 3476. There are 10000 Taler, no Minus, mood 5, tax 4,
    // customs 5, justice 3 and title 1. Grain 0 against a demand of 0 leaves no grain lacking.
    // Tests that loop over cases call SetUp() again, because gtest runs it only once per test.
    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 5;
        s.z.Jahr = 1399;
        s.g.Erleichterung = 2;
        s.w.Gel = Currency(10000);
        s.w.Minus = 0;
        s.w.Stim = 5;
        s.w.Seu = 4;
        s.w.Zol = 5;
        s.w.JT = 3;
        s.w.Tit = 1;
        s.w.Kor = Currency(0);
        s.markt.KornBedarf = 0;
    }
    // These read the live flags of a control, so each check sees the state the last click or
    // opening left behind.
    bool aktiv(const char* name) { return s.screen[name].aktiv; }
    bool sichtbar(const char* name) { return s.screen[name].sichtbar; }

    // Whether the page can be left and the rates changed.
    void erwarteFrei(bool frei) {
        // One flag covers leaving the page, both openers and the six arrows. While the measures or
        // the donation are open, all of them must be locked, and afterwards all must be free
        // again.
        EXPECT_EQ(aktiv("cmdWeiter"), frei);
        EXPECT_EQ(aktiv("Command85"), frei);
        EXPECT_EQ(aktiv("Command175"), frei);
        for (const char* n : kPfeile) EXPECT_EQ(aktiv(n), frei) << n;
    }
};

// Leftovers from an earlier turn are set here: sozial spending 300, both done-flags, and Opp5 and
// Halb5 active. The test then checks that opening page 5 clears all of them.
TEST_F(Innenpolitik, OpeningThePage) {
    s.z.Soz = 300;
    s.innen.Gespendet = true;
    s.innen.Massnahme = true;
    s.screen["Opp5"].aktiv = true;
    s.screen["Halb5"].aktiv = true;
    SeiteFuenfOeffnen(s);
    EXPECT_EQ(s.z.Soz, 0);
    EXPECT_FALSE(s.innen.Gespendet);
    EXPECT_FALSE(s.innen.Massnahme);
    EXPECT_FALSE(s.innen.Spendenmodus);
    EXPECT_EQ(text("lblSeu5"), " Steuern : 4%");
    EXPECT_EQ(text("lblZol5"), " Zölle    : 5%");
    EXPECT_EQ(text("lblJustiz5"), " Justiz : 3 (normal)");
    EXPECT_EQ(text("lblSoz5"), " Sozialausgaben : 0 Taler");
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n10000 Taler");
    EXPECT_EQ(text("lblStimmung5"), "Stimmung im Volk: 5 (normal)");
    // Each label carries its price at year 1399 and ease 2, which matches the Verfolgungspreis
    // that MeasurePricesByYearAndEase checks.
    EXPECT_EQ(text("Opp5"), "&Verfolgung der Opposition (7841 Taler)");
    EXPECT_EQ(text("Hin5"), "&Öffentliche Hinrichtung (5779 Taler)");
    EXPECT_EQ(text("Pro5"), "&Propaganda (3476 Taler)");
    EXPECT_TRUE(sichtbar("Command85"));
    EXPECT_TRUE(sichtbar("Command175"));
    // The ten buttons of the two sub-panels refuse any click until Command85 or Command175 opens
    // them.
    for (const char* n : {"Opp5", "Hin5", "Pro5", "Zu5", "Alles5", "Halb5", "Viertel5", "Zehn5", "Zwanz5", "Zur5"})
        EXPECT_EQ(klick(n), Steuerung::Ergebnis::Inaktiv) << n;
    erwarteFrei(true);
}

// The prices grow with the year and shrink with Erleichterung. At ease 0, persecution goes from
// 8625 in 1399 to 18125 in 1475. At 1399, ease 4 brings it down from 7841 to 7188. Prices are
// doubles and are compared exactly, so any rounding step shows up.
TEST_F(Innenpolitik, MeasurePricesByYearAndEase) {
    struct Fall {
        Integer jahr, e;
        double verfolgung, hinrichtung, propaganda;
    } const faelle[] = {
        {1399, 2, 7841, 5779, 3476},
        {1399, 4, 7188, 5287, 3174},  // 7187.5 rounds to even
        {1399, 0, 8625, 6372, 3842},
        {1475, 0, 18125, 13192, 7842},
        {1600, 0, 18125, 13192, 7842},  // the years count up to 145 only
    };
    // SetUp is not called again in this loop, so each opening must recompute the three prices from
    // the current year and ease.
    for (const Fall& f : faelle) {
        s.z.Jahr = f.jahr;
        s.g.Erleichterung = f.e;
        SeiteFuenfOeffnen(s);
        EXPECT_EQ(s.innen.Verfolgungspreis, f.verfolgung) << f.jahr << " " << f.e;
        EXPECT_EQ(s.innen.Hinrichtungspreis, f.hinrichtung) << f.jahr << " " << f.e;
        EXPECT_EQ(s.innen.Propagandapreis, f.propaganda) << f.jahr << " " << f.e;
    }
}

// Tax and customs stay between 0 and 100, and justice stays between 1 and 5. A click at a bound
// changes nothing, but it still rewrites the label. Justice also names its level, from "sehr fair"
// at 1 to "gierig" at 5. The member pointer lets one table drive all three fields.
TEST_F(Innenpolitik, ArrowsStayWithinTheirRanges) {
    struct Fall {
        const char* knopf;
        Integer Arbeitskopie::*feld;
        Integer vorher, nachher;
        const char* label;
        const char* text;
    } const faelle[] = {
        {"c25", &Arbeitskopie::Seu, 4, 5, "lblSeu5", " Steuern : 5%"},
        {"c25", &Arbeitskopie::Seu, 100, 100, "lblSeu5", " Steuern : 100%"},
        {"c15", &Arbeitskopie::Seu, 0, 0, "lblSeu5", " Steuern : 0%"},
        {"c15", &Arbeitskopie::Seu, 1, 0, "lblSeu5", " Steuern : 0%"},
        {"c45", &Arbeitskopie::Zol, 99, 100, "lblZol5", " Zölle    : 100%"},
        {"c45", &Arbeitskopie::Zol, 100, 100, "lblZol5", " Zölle    : 100%"},
        {"c35", &Arbeitskopie::Zol, 0, 0, "lblZol5", " Zölle    : 0%"},
        {"c55", &Arbeitskopie::JT, 1, 1, "lblJustiz5", " Justiz : 1 (sehr fair)"},
        {"c55", &Arbeitskopie::JT, 3, 2, "lblJustiz5", " Justiz : 2 (bescheiden)"},
        {"c65", &Arbeitskopie::JT, 3, 4, "lblJustiz5", " Justiz : 4 (hart)"},
        {"c65", &Arbeitskopie::JT, 4, 5, "lblJustiz5", " Justiz : 5 (gierig)"},
        {"c65", &Arbeitskopie::JT, 5, 5, "lblJustiz5", " Justiz : 5 (gierig)"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        // The field named by the member pointer is written before the page opens, so the starting
        // label already shows it.
        s.w.*f.feld = f.vorher;
        SeiteFuenfOeffnen(s);
        ok(f.knopf);
        EXPECT_EQ(s.w.*f.feld, f.nachher) << f.knopf << " " << f.vorher;
        EXPECT_EQ(text(f.label), f.text);
    }
}

// In the cases below, a measure is refused when Gel less Minus is 0: -500 less -500, or 0 less 0.
// It is also refused at full mood 10, with an Info text instead of SORRY. In every case the four
// measure buttons stay off and the page stays free.
TEST_F(Innenpolitik, MeasuresRefused) {
    struct Fall {
        int gel, minus;
        Integer stim;
        const char* titel;
        const char* meldung;
    } const faelle[] = {
        {-500, -500, 5, "SORRY!", "Sie besitzen nicht genügend Taler!"},
        {0, 0, 5, "SORRY!", "Sie besitzen nicht genügend Taler!"},
        {10000, 0, 10, "Info!", "Ihr Volk steht voll und ganz hinter Ihnen und Ihrer Herrschaft!\r\nDas ist nicht nötig!"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.w.Gel = Currency(f.gel);
        s.w.Minus = f.minus;
        SeiteFuenfOeffnen(s);
        // The mood is changed after the page has opened, so the full-mood check must read the
        // current mood at click time.
        s.w.Stim = f.stim;
        // The messages are cleared so that the size check counts only what the click produced.
        t.ui.meldungen.clear();
        ok("Command85");
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.gel;
        EXPECT_EQ(t.ui.meldungen[0].title, f.titel);
        EXPECT_EQ(t.ui.meldungen[0].text, f.meldung);
        for (const char* n : {"Opp5", "Hin5", "Pro5", "Zu5"}) EXPECT_FALSE(aktiv(n)) << n;
        erwarteFrei(true);
    }
}

// Each measure is offered only if the money covers its price. The cases agree with Gel less Minus:
// 6000 covers only execution at 5779, and 6000 less -2000 = 8000 also covers 7841. Propaganda and
// Zu5 are always offered. While the panel is open, leaving the page and the arrows answer Inaktiv.
TEST_F(Innenpolitik, OpenMeasuresOfferWhatTheMoneyAllows) {
    struct Fall {
        int gel, minus;
        bool opp, hin;
    } const faelle[] = {
        {6000, 0, false, true},
        {7841, 0, true, true},
        {5778, 0, false, false},
        {6000, -2000, true, true},
        {1, 0, false, false},  // propaganda is offered all the same
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.w.Gel = Currency(f.gel);
        s.w.Minus = f.minus;
        SeiteFuenfOeffnen(s);
        ok("Command85");
        EXPECT_EQ(aktiv("Opp5"), f.opp) << f.gel << " " << f.minus;
        EXPECT_EQ(aktiv("Hin5"), f.hin) << f.gel << " " << f.minus;
        EXPECT_TRUE(aktiv("Pro5"));
        EXPECT_TRUE(aktiv("Zu5"));
        erwarteFrei(false);
        EXPECT_EQ(klick("cmdWeiter"), Steuerung::Ergebnis::Inaktiv);
        EXPECT_EQ(klick("c25"), Steuerung::Ergebnis::Inaktiv);
    }
    // Back without a measure: everything as before.
    ok("Zu5");
    for (const char* n : {"Opp5", "Hin5", "Pro5", "Zu5"}) EXPECT_FALSE(aktiv(n)) << n;
    erwarteFrei(true);
    EXPECT_FALSE(s.innen.Massnahme);
    EXPECT_TRUE(sichtbar("Command85"));
}

// Persecution adds 3 to the mood, execution 2 and propaganda 1, plus one more point if the draw
// passes. The mood is capped at 10, as 9 + 3 and 9 + 1 + 1 both end at 10. For persecution the
// bonus works out to 60: with title 1, 0.61 passes and 0.62 fails, and with title 7 the limit is 7
// + 60 / 7 = 15.57, which becomes 16. The price is always taken from the money.
TEST_F(Innenpolitik, MeasuresLiftTheMood) {
    struct Fall {
        const char* knopf;
        Integer tit, stim;
        double draw;  // the extra point comes with draw × 100 ≤ title + bonus / title
        Integer ende;
        int gel;
    } const faelle[] = {
        {"Opp5", 1, 5, 0.61, 9, 10000 - 7841},
        {"Opp5", 1, 5, 0.62, 8, 10000 - 7841},
        {"Opp5", 1, 9, 0.99, 10, 10000 - 7841},
        {"Opp5", 7, 5, 0.16, 9, 10000 - 7841},  // 15.57 rounds to 16
        {"Opp5", 7, 5, 0.17, 8, 10000 - 7841},
        {"Hin5", 1, 5, 0.41, 8, 10000 - 5779},
        {"Hin5", 10, 5, 0.13, 8, 10000 - 5779},
        {"Hin5", 10, 5, 0.15, 7, 10000 - 5779},
        {"Pro5", 1, 5, 0.21, 7, 10000 - 3476},
        {"Pro5", 10, 5, 0.12, 7, 10000 - 3476},
        {"Pro5", 10, 5, 0.13, 6, 10000 - 3476},
        {"Pro5", 10, 9, 0.0, 10, 10000 - 3476},
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.w.Tit = f.tit;
        s.w.Stim = f.stim;
        SeiteFuenfOeffnen(s);
        ok("Command85");
        // The single draw is queued only after the panel is open, right before the measure that
        // reads it.
        t.zufall.script({f.draw});
        ok(f.knopf);
        EXPECT_EQ(s.w.Stim, f.ende) << f.knopf << " " << f.tit << " " << f.draw;
        EXPECT_EQ(s.w.Gel, Currency(f.gel)) << f.knopf;
        EXPECT_TRUE(s.innen.Massnahme);
        // After one measure, Command85 is hidden, so only one measure is possible per opening of
        // the page.
        EXPECT_FALSE(sichtbar("Command85"));
        for (const char* n : {"Opp5", "Hin5", "Pro5", "Zu5"}) EXPECT_FALSE(aktiv(n)) << n;
        erwarteFrei(true);
    }
}

// Propaganda is offered on any positive money, so 1000 - 3476 leaves -2476. The hidden Command85
// answers Verborgen. Opening the page again clears Massnahme and shows the button once more.
TEST_F(Innenpolitik, PropagandaMayOverdrawAndTheNextTurnOffersMeasuresAgain) {
    s.w.Gel = Currency(1000);
    SeiteFuenfOeffnen(s);
    ok("Command85");
    ok("Pro5");
    EXPECT_EQ(s.w.Gel, Currency(-2476));
    EXPECT_EQ(text("lblGeld"), "Sie besitzen : \r\n-2476 Taler");
    EXPECT_EQ(klick("Command85"), Steuerung::Ergebnis::Verborgen);
    SeiteFuenfOeffnen(s);
    EXPECT_TRUE(sichtbar("Command85"));
}

// Donating needs at least 100 whole Taler. Currency keeps four decimals, so raw 999999 falls just
// short. The money is then raised without reopening the page, which shows that the check reads the
// live amount.
TEST_F(Innenpolitik, DonationNeedsAHundredTaler) {
    s.w.Gel = Currency::FromRaw(999999);  // 99.9999
    SeiteFuenfOeffnen(s);
    ok("Command175");
    EXPECT_EQ(t.ui.titel(), std::vector<std::string>{"SORRY!"});
    EXPECT_EQ(t.ui.meldungen[0].text, "Sie besitzen nicht genügend Taler!");
    EXPECT_FALSE(s.innen.Spendenmodus);
    EXPECT_FALSE(aktiv("Halb5"));
    erwarteFrei(true);

    s.w.Gel = Currency(100);
    ok("Command175");
    EXPECT_TRUE(s.innen.Spendenmodus);
    EXPECT_EQ(text("lblINFO"), kSpendenText);
    EXPECT_TRUE(sichtbar("lblINFO"));
    for (const char* n : {"Alles5", "Halb5", "Viertel5", "Zehn5", "Zwanz5", "Zur5"}) EXPECT_TRUE(aktiv(n)) << n;
    erwarteFrei(false);
}

// Each share is rounded half to even, and exactly that whole number leaves the money. So 1001.5 /
// 2 = 500.75 gives 501 and leaves 500.5. Likewise 1030 / 20 = 51.5 gives 52 and leaves 978. After
// one donation Command175 is hidden, the page is freed and lblSoz5 shows the sum.
TEST_F(Innenpolitik, DonatingAShare) {
    struct Fall {
        const char* knopf;
        Currency gel;
        Long soz;
        Currency rest;
    } const faelle[] = {
        {"Halb5", Currency(1001), 500, Currency(501)},  // 500.5 rounds to even
        {"Halb5", Currency(1003), 502, Currency(501)},  // 501.5 rounds to even
        {"Halb5", Currency::FromRaw(10015000), 501, Currency::FromRaw(5005000)},
        {"Viertel5", Currency(1000), 250, Currency(750)},
        {"Zehn5", Currency(105), 10, Currency(95)},
        {"Zwanz5", Currency(1030), 52, Currency(978)},
    };
    for (const Fall& f : faelle) {
        SetUp();
        s.w.Gel = f.gel;
        SeiteFuenfOeffnen(s);
        ok("Command175");
        ok(f.knopf);
        EXPECT_EQ(s.z.Soz, f.soz) << f.knopf << " " << f.gel.toString();
        EXPECT_EQ(s.w.Gel, f.rest) << f.knopf << " " << f.gel.toString();
        EXPECT_TRUE(s.innen.Gespendet);
        EXPECT_FALSE(s.innen.Spendenmodus);
        EXPECT_FALSE(sichtbar("Command175"));
        EXPECT_FALSE(sichtbar("lblINFO"));
        EXPECT_EQ(text("lblSoz5"), " Sozialausgaben : " + std::to_string(f.soz) + " Taler");
        for (const char* n : {"Alles5", "Halb5", "Viertel5", "Zehn5", "Zwanz5", "Zur5"}) EXPECT_FALSE(aktiv(n)) << n;
        EXPECT_TRUE(aktiv("cmdWeiter"));
        EXPECT_TRUE(aktiv("c15"));
    }
}

// "Alles5" first puts a yes/no question. A no leaves money, Soz and donation mode untouched. A yes
// books the whole Taler into Soz and empties the money: of 1234.5, 1234 go to Soz and the half
// Taler goes to neither.
TEST_F(Innenpolitik, DonatingEverythingAsksFirst) {
    s.w.Gel = Currency::FromRaw(12345000);  // 1234.5
    SeiteFuenfOeffnen(s);
    ok("Command175");
    // t.ui.antworten queues the answers that the question dialog will return, one per question.
    t.ui.antworten = {false};
    ok("Alles5");
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].text, "Wollen Sie wirklich all Ihre Taler spenden?");
    EXPECT_EQ(t.ui.meldungen[0].title, "Achtung!");
    EXPECT_TRUE(t.ui.meldungen[0].frage);
    EXPECT_EQ(s.w.Gel, Currency::FromRaw(12345000));
    EXPECT_EQ(s.z.Soz, 0);
    EXPECT_TRUE(s.innen.Spendenmodus);
    EXPECT_TRUE(aktiv("Zur5"));
    erwarteFrei(false);

    t.ui.antworten = {true};
    ok("Alles5");
    EXPECT_EQ(s.z.Soz, 1234);
    EXPECT_EQ(s.w.Gel, Currency(0));
    EXPECT_TRUE(s.innen.Gespendet);
    EXPECT_FALSE(sichtbar("Command175"));
    erwarteFrei(true);
}

// "Zur5" leaves donation mode without booking anything. Command175 stays visible, so the donation
// can still be made this turn.
TEST_F(Innenpolitik, BackFromTheDonationWithoutGiving) {
    SeiteFuenfOeffnen(s);
    ok("Command175");
    ok("Zur5");
    EXPECT_EQ(s.z.Soz, 0);
    EXPECT_FALSE(s.innen.Gespendet);
    EXPECT_FALSE(s.innen.Spendenmodus);
    EXPECT_FALSE(sichtbar("lblINFO"));
    EXPECT_TRUE(sichtbar("Command175"));
    EXPECT_FALSE(aktiv("Halb5"));
    erwarteFrei(true);
}

// Warnings come only with a mood below 3. They do not come at mood 3, but do at 2 and 0. Grain
// comes before tax. The tax warning appears with tax 5 and justice 2, but not with tax 4 or
// justice 1. The grain warning needs more lacking than 5014, and 5060 is enough. Each warning
// shows once over an opening and two redraws.
TEST_F(Innenpolitik, WarningsOnlyForAnUnrulyPeopleAndOnlyOnce) {
    const char* const korn =
        "Wenn Ihre Bürger zu wenig Korn bekommen, kann sich dies negativ auf die Stimmung im Volk auswirken!";
    const char* const steuer =
        "Sie sollten vielleicht die Steuern/Justiz etwas senken, um evtl. Aufstände im Volk zu verhindern!";
    struct Fall {
        Integer stim;
        Long fehlt;  // grain lacking
        Integer seu, jt;
        std::vector<std::string> meldungen;  // over three redraws
    };
    const Fall faelle[] = {
        {2, 5060, 5, 2, {korn, steuer}},
        {2, 5014, 5, 2, {steuer}},  // 110 measures are not yet too few
        {2, 5060, 4, 2, {korn}},
        {2, 0, 5, 1, {}},
        {0, 0, 5, 2, {steuer}},
        {3, 5060, 5, 2, {}},
    };
    for (const Fall& f : faelle) {
        SetUp();
        // SetUp leaves these flags alone because they outlive a turn, so each case clears them by
        // hand.
        s.innen.KornWarnungGezeigt = false;
        s.innen.SteuerWarnungGezeigt = false;
        s.w.Stim = f.stim;
        s.w.Kor = Currency(1000);
        // The demand is set to the grain held plus the shortfall, so exactly fehlt Taler' worth of
        // grain is lacking.
        s.markt.KornBedarf = 1000 + f.fehlt;
        s.w.Seu = f.seu;
        s.w.JT = f.jt;
        t.ui.meldungen.clear();
        SeiteFuenfOeffnen(s);
        SeiteFuenfZeichnen(s);
        SeiteFuenfZeichnen(s);
        std::vector<std::string> texte;
        for (const auto& m : t.ui.meldungen) {
            EXPECT_EQ(m.title, "Achtung!");
            texte.push_back(m.text);
        }
        EXPECT_EQ(texte, f.meldungen) << f.stim << " " << f.fehlt << " " << f.seu << " " << f.jt;
        // Not again while the main screen lives, not even in the next turn.
        t.ui.meldungen.clear();
        SeiteFuenfOeffnen(s);
        EXPECT_TRUE(t.ui.meldungen.empty());
    }
}

// Hovering writes a help text into lblINFO and leaves the tooltip empty. The prices come from the
// page, and the donation shares come from 1001 Taler, rounded half to even: 500.5 gives 500,
// 250.25 gives 250, 100.1 gives 100 and 50.05 gives 50.
TEST_F(Innenpolitik, HelpTextsCarryTheLivePrices) {
    s.w.Gel = Currency(1001);
    SeiteFuenfOeffnen(s);
    struct Fall {
        const char* name;
        const char* text;
    } const faelle[] = {
        {"c15", "\r\nVerringert den Steuersatz für Ihre Bürger"},
        {"c25", "\r\nErhöht den Steuersatz für Ihre Bürger"},
        {"c35", "\r\nVerringert den Zollsatz für Ein- und Auswanderung"},
        {"c45", "\r\nErhöht den Zollsatz für Ein- und Auswanderung"},
        {"c55", "\r\nVerringert die Härte der richterlichen Gewalt"},
        {"c65", "\r\nErhöht die Härte der richterlichen Gewalt"},
        {"lblSeu5", "\r\nMomentaner Steuersatz für\r\ndieses Jahr"},
        {"lblZol5", "\r\nMomentarer Zollsatz für dieses Jahr"},
        {"lblJustiz5", "\r\nMomentane Härte der richterlichen Gewalt"},
        {"lblStimmung5", "\r\nMomentane politische Stimmung im Volk"},
        {"Command85", "\r\nErhöhen Sie die Stimmung mit Hilfe von politischen Mitteln"},
        {"Opp5", "\r\nErhöht die Stimmung erheblich!\r\nKosten : 7841 Taler"},
        {"Hin5", "\r\nErhöht die Stimmung angemessen!\r\nKosten : 5779 Taler"},
        {"Pro5", "\r\nErhöht die Stimmung nur gering!\r\nKosten : 3476 Taler"},
        {"Command175", kSpendenText},
        {"lblSoz5", kSpendenText},
        {"Alles5", "\r\nWäre:\r\n1001 Taler"},
        {"Halb5", "\r\nErgibt:\r\n500 Taler"},
        {"Viertel5", "\r\nErgibt:\r\n250 Taler"},
        {"Zehn5", "\r\nErgibt:\r\n100 Taler"},
        {"Zwanz5", "\r\nErgibt:\r\n50 Taler"},
    };
    // The helper hovers, expects Ok, checks that the label is visible and the tooltip is empty,
    // and returns what lblINFO shows.
    const auto hilfe = [this](const char* name) {
        EXPECT_EQ(Schweben(s, name), Steuerung::Ergebnis::Ok) << name;
        EXPECT_TRUE(sichtbar("lblINFO")) << name;
        EXPECT_TRUE(s.screen[name].tooltip.empty()) << name;
        return text("lblINFO");
    };
    // The measures and the donation, locked until opened, as they are then.
    for (const char* n : {"Opp5", "Hin5", "Pro5", "Alles5", "Halb5", "Viertel5", "Zehn5", "Zwanz5"})
        s.screen[n].aktiv = true;
    for (const Fall& f : faelle) EXPECT_EQ(hilfe(f.name), f.text) << f.name;

    // The texts are worked out when the mouse comes: the shares follow the
    // money that is left after a donation.
    ok("Command175");
    ok("Halb5");
    // A donation closes the panel and switches its buttons off. They are switched on again by hand
    // so that hovering still yields their texts for the remaining 501 Taler.
    for (const char* n : {"Alles5", "Halb5"}) s.screen[n].aktiv = true;
    EXPECT_EQ(hilfe("Alles5"), "\r\nWäre:\r\n501 Taler");
    EXPECT_EQ(hilfe("Halb5"), "\r\nErgibt:\r\n250 Taler");  // 250.5
}

// In donation mode, hovering the bare window keeps the donation text instead of hiding it. Zehn5
// then shows 10000 / 10 = 1000.
TEST_F(Innenpolitik, TheDonationTextStaysOverTheBareWindow) {
    SeiteFuenfOeffnen(s);
    ok("Command175");
    Schweben(s, "frmValdor");
    EXPECT_TRUE(sichtbar("lblINFO"));
    EXPECT_EQ(text("lblINFO"), kSpendenText);
    // Another text replaces it, and stays as well; the locked arrows are the
    // bare window under them.
    Schweben(s, "Zehn5");
    Schweben(s, "c25");
    EXPECT_EQ(text("lblINFO"), "\r\nErgibt:\r\n1000 Taler");
    EXPECT_TRUE(sichtbar("lblINFO"));
    ok("Zur5");
    // Once donation mode is left, a label's help followed by the bare window hides lblINFO again.
    Schweben(s, "lblSeu5");
    Schweben(s, "frmValdor");
    EXPECT_FALSE(sichtbar("lblINFO"));
}

// "Zu5" hides only lblINFO. The help switch InfoAn and lblInfo1 are set by hand first to show that
// it leaves them as they were.
TEST_F(Innenpolitik, BackFromTheMeasuresHidesOnlyTheHelpLabel) {
    SeiteFuenfOeffnen(s);
    ok("Command85");
    Schweben(s, "Opp5");
    s.hilfe.InfoAn = true;
    s.screen["lblInfo1"].sichtbar = true;
    Schweben(s, "Zu5");
    EXPECT_FALSE(sichtbar("lblINFO"));
    EXPECT_TRUE(sichtbar("lblInfo1"));
    EXPECT_TRUE(s.hilfe.InfoAn);
}

}  // namespace
}  // namespace valdor
