// The statistics through the engine: the player statistics opened from page 7
// and read by the "hover" step, and the final standings logged after their
// reveal at the end of a game.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

// Builds a two-player game with seed 5, the given top-level set and steps, and 200 No answers, so
// that any question the steps raise finds an answer and the run does not end on "no answer left".
// The settings turn sound off.
QJsonObject Szenario(const QJsonArray& steps, const QJsonObject& set = {}) {
    QJsonArray antworten;
    for (int k = 0; k < 200; ++k) antworten.append(false);
    return {{"new_game", QJsonObject{{"players", 2},
                                     {"names", QJsonArray{"Anna", "Bert"}},
                                     {"lands", QJsonArray{"Bayern", "Hessen"}}}},
            {"seed", 5},
            {"set", set},
            {"steps", steps},
            {"answers", antworten},
            {"settings", QJsonObject{{"Sound", "off"}, {"Rang", "1"}, {"Sicher", "1"}, {"Auf", "1"}}}};
}

using valdor::test::Lauf;
using valdor::test::Starte;

// WEITER up to page 7 of the first turn, then the given steps.
QJsonArray BisSeite7(std::initializer_list<QJsonObject> danach) {
    // Six WEITER presses from page 1 of the first turn reach page 7, where cmdStatistik is
    // clickable. The steps after them are therefore numbered from 6, which the error texts in
    // HoverErrors rely on.
    QJsonArray a;
    for (int k = 0; k < 6; ++k) a.append(QJsonObject{{"click", "cmdWeiter"}});
    for (const QJsonObject& o : danach) a.append(o);
    return a;
}

// Gives only the "screen" part of the state recorded by the dump with this label: the window,
// page, texts, tooltips and hidden and disabled controls that the tests read.
QJsonObject Schirm(const QJsonObject& aus, const char* label) {
    return valdor::test::Dump(aus, label)["screen"].toObject();
}

// Opens the statistics, hovers a year label, then hovers the close button and finally clicks it. A
// dump after each step records the screen at that moment.
TEST(StatistikSzenario, HoverDrawsTheGraphAndRunsTheTimersOut) {
    const QJsonObject aus = Lauf(Szenario(BisSeite7({
        {{"click", "cmdStatistik"}},
        {{"dump", "offen"}},
        {{"hover", "Label3(0)"}},
        {{"dump", "grafik"}},
        {{"hover", "Command1"}},
        {{"dump", "ohne Info"}},
        {{"click", "Command1"}},
        {{"dump", "zu"}},
    })));
    const QJsonObject offen = Schirm(aus, "offen");
    EXPECT_EQ(offen["window"].toString(), "frmStatistik");
    EXPECT_TRUE(offen["texts"]["Label1(0)"].toString().startsWith("Ihr Volk von "));
    EXPECT_TRUE(offen["texts"]["Label3(9)"].toString().endsWith(".Platz"));

    const QJsonObject grafik = Schirm(aus, "grafik");
    // The reveal ran to its end: the first year's bar is shown, its value
    // is the people of the year.
    EXPECT_FALSE(grafik["hidden"].toArray().contains("S(1)"));
    // The bar's tooltip holds the value it draws, so the headline must embed that same number
    // rather than one computed separately.
    const QString volk = grafik["tooltips"]["S(1)"].toString();
    EXPECT_EQ(grafik["texts"]["Label1(0)"].toString(), "Ihr Volk von " + volk + " Mitbürgern");
    EXPECT_EQ(grafik["texts"]["lbl1(6)"].toString(), "Volk");
    EXPECT_TRUE(grafik["texts"]["lblINFO"].toString().startsWith("Die Stimmung in der Bevölkerung ist \r\n"));
    EXPECT_FALSE(grafik["hidden"].toArray().contains("lblINFO"));

    // Moving the mouse onto Command1 hides the info text that hovering the label showed.
    EXPECT_TRUE(Schirm(aus, "ohne Info")["hidden"].toArray().contains("lblINFO"));
    EXPECT_EQ(Schirm(aus, "zu")["window"].toString(), "frmValdor");
    EXPECT_EQ(Schirm(aus, "zu")["page"].toInt(), 7);
}

// Every case ends the run with exit 2 and the exact message. The step index is 6 after the six
// WEITER presses, or 7 when the cmdStatistik click comes first.
TEST(StatistikSzenario, HoverErrors) {
    struct Fall {
        QJsonArray steps;
        const char* fehler;
    } faelle[] = {
        {BisSeite7({{{"hover", "Nirgends"}}}), "step 6: unknown control \"Nirgends\""},
        {BisSeite7({{{"hover", "Label1(0)"}}}), "step 6: cannot hover \"Label1(0)\": control is not on the window shown"},
        {BisSeite7({{{"click", "cmdStatistik"}}, {{"hover", "lbl1(2)"}}}),
         "step 7: cannot hover \"lbl1(2)\": control is hidden"},
        {BisSeite7({{{"hover", 3}}}), "step 6: \"hover\" must name a control, got a number"},
    };
    for (const Fall& f : faelle) {
        const Laufergebnis r = Starte(Szenario(f.steps));
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.fehler, f.fehler);
    }
    // The main screen's controls take the mouse without effect.
    EXPECT_EQ(Starte(Szenario(BisSeite7({{{"hover", "cmdWeiter"}}}))).code, 0);
}

// Setting Jahr 1479 and j 80 puts the game at its last year, so that 60 WEITER presses reach the
// end of the game and its final standings.
TEST(StatistikSzenario, FinalStandingAfterTheLastYearWithRevealedValues) {
    QJsonArray steps;
    for (int k = 0; k < 60; ++k) steps.append(QJsonObject{{"click", "cmdWeiter"}});
    const QJsonObject aus = Lauf(Szenario(steps, {{"Jahr", 1479}, {"j", 80}}));
    QJsonObject stand;
    // Keeps the last frmStatistikNetz entry of the log, so the checks see the logged state of the
    // standings dialog.
    for (const QJsonValue v : aus["log"].toArray())
        if (v.toObject()["dialog"].toString() == "frmStatistikNetz") stand = v.toObject();
    ASSERT_FALSE(stand.isEmpty());
    const QJsonObject& e = stand;
    EXPECT_EQ(e["closed_by"].toString(), "Command1");
    EXPECT_EQ(e["texts"]["Label1(0)"].toString(), "Herr Anna von Bayern");
    EXPECT_TRUE(e["texts"]["Label1(2)"].toString().contains("Österreich"));
    EXPECT_EQ(e["texts"]["SS(3)"].toString(), "S T Ä R K E");
    // Logged after the reveal: the points are shown; a template stays hidden.
    EXPECT_TRUE(e["texts"].toObject().contains("lblPunkte(1)"));
    EXPECT_FALSE(e["hidden"].toArray().contains("lblPunkte(1)"));
    EXPECT_TRUE(e["hidden"].toArray().contains("lblPunkte(0)"));
    // Each bar's tooltip repeats the points label shown for the same slot.
    EXPECT_EQ(e["tooltips"]["S(1)"].toString(), e["texts"]["lblPunkte(1)"].toString());
}

}  // namespace
