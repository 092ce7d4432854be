// Whole games through the engine: a game played to its last year, a game won
// by the top title, and a debtor who goes to the tower and comes back.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

using valdor::test::Eintraege;
using valdor::test::Lauf;

// ruhig: before every press the unrest of the year is calmed and the army's
// morale kept up, so that no ruler is murdered or overthrown.
QJsonObject Partie(int weiter, const QJsonObject& set, int stufe = 2, int seed = 3, bool ruhig = false) {
    QJsonArray steps, antworten;
    for (int k = 0; k < weiter; ++k) {
        if (ruhig)
            steps.append(QJsonObject{
                {"set", QJsonObject{{"Attentat", 0}, {"Revo", 0}, {"Revo2", false}, {"Moral", 5}}}});
        steps.append(QJsonObject{{"click", "cmdWeiter"}});
    }
    for (int k = 0; k < 400; ++k) antworten.append(false);
    return {{"new_game", QJsonObject{{"players", 2},
                                     {"names", QJsonArray{"Anna", "Bert"}},
                                     {"lands", QJsonArray{"Bayern", "Hessen"}},
                                     {"male", QJsonArray{false, true}},
                                     {"difficulty", stufe}}},
            {"seed", seed},
            {"set", set},
            {"steps", steps},
            {"answers", antworten},
            {"settings", QJsonObject{{"Sound", "off"}, {"Rang", "1"}, {"Sicher", "1"}, {"Auf", "1"}}}};
}

const QJsonObject* Dialog(const std::vector<QJsonObject>& dialoge, const char* name) {
    for (const QJsonObject& d : dialoge)
        if (d["dialog"].toString() == name) return &d;
    return nullptr;
}

TEST(Spielende, AGameEndsAfterTheLastYearWithTheEndScreen) {
    // A whole seeded game of 80 years, played with WEITER only; the unrest
    // of a neglected people is calmed every year, and with this seed someone
    // lives to the end (else the end screen is frmTot).
    const QJsonObject aus = Lauf(Partie(2 * 81 * 10, {}, 2, 7, true));
    const auto dialoge = Eintraege(aus, "dialog");
    const QJsonObject* ende = Dialog(dialoge, "frmEndeNormal");
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ((*ende)["texts"]["lblUeberschrift"].toString(), "Die glorreiche Zeit ist vorbei !");
    EXPECT_EQ((*ende)["texts"]["lblText1"].toString(), "Kein Valdor konnte in den letzten");
    ASSERT_NE(Dialog(dialoge, "frmSplashEnd"), nullptr);

    const auto ende2 = Eintraege(aus, "game_over");
    ASSERT_EQ(ende2.size(), 1u);
    const QJsonObject g = ende2[0]["game_over"].toObject();
    EXPECT_EQ(g["reason"].toString(), "last_year");
    EXPECT_EQ(g["points"].toArray().size(), 2);
    // The rest of the 1620 presses had nothing left to play.
    EXPECT_GT(aus["skipped_steps"].toInt(), 0);
    EXPECT_GE(aus["state"]["turn"]["j"].toInt(), 80);
}

TEST(Spielende, TheValdorTitleEndsTheGameWithHonoursAndPoints) {
    // A king who meets every requirement of the last step on "Leicht".
    const QJsonObject set{{"Jahr", 1420},           {"Spieler[0].Tit", 9},        {"Spieler[0].KM", 200},
                          {"Spieler[0].MP", 100},   {"Spieler[0].GH", 800},       {"Spieler[0].ST", 3000},
                          {"Spieler[0].Bod", 200000}, {"Spieler[0].SD", 300},     {"Spieler[0].RT", 100},
                          {"Spieler[0].AL1", 600},  {"Spieler[0].Vol", 20000},    {"Spieler[0].Gel", 10000000},
                          {"Spieler[0].Kor", 900000}, {"Spieler[0].Stim", 10},    {"Spieler[0].HS_Hafen", 12},
                          {"Spieler[0].Kol_Am", 22000}, {"Spieler[0].Ausb", 10}, {"Spieler[0].Ausr", 10},
                          {"Spieler[0].PZ", 800},   {"Spieler[0].Moral", 9}};
    const QJsonObject aus = Lauf(Partie(40, set, 0));
    const auto dialoge = Eintraege(aus, "dialog");
    const QJsonObject* befoerderung = Dialog(dialoge, "frm95");
    ASSERT_NE(befoerderung, nullptr);
    const QJsonObject* ehrung = Dialog(dialoge, "frmEndeValdor");
    ASSERT_NE(ehrung, nullptr);
    EXPECT_EQ((*ehrung)["texts"]["lblUeberschrift"].toString(), "Ehrung zum Valdor !");
    EXPECT_EQ((*ehrung)["texts"]["lblText4"].toString(), "Valdor Anna wird verehrt und gepriesen.");

    const QJsonObject g = Eintraege(aus, "game_over").at(0)["game_over"].toObject();
    EXPECT_EQ(g["reason"].toString(), "Valdor");
    EXPECT_EQ(g["winner"].toString(), "Anna");
    const int punkte = g["winner_points"].toInt();
    EXPECT_GT(punkte, 0);
    EXPECT_EQ((*ehrung)["texts"]["lblText6"].toString(), QString("( Punkte: %1 )").arg(punkte));
}

TEST(Spielende, ADebtorSitsAYearInTheTowerAndReturnsWith1500Taler) {
    const QJsonObject set{{"Spieler[0].Kre", 100000}, {"Spieler[0].Schulden_Zeit", 0}, {"Spieler[0].Gel", 0},
                          {"Spieler[0].KM", 0},       {"Spieler[0].GH", 0}};
    QJsonObject sz = Partie(0, set);
    QJsonArray steps;
    // Leaving Anna's market page sends her to the tower; Bert plays his year.
    for (int k = 0; k < 10; ++k) steps.append(QJsonObject{{"click", "cmdWeiter"}});
    steps.append(QJsonObject{{"dump", "im Turm"}});
    sz["steps"] = steps;
    const QJsonObject aus = Lauf(sz);
    const auto dialoge = Eintraege(aus, "dialog");
    const QJsonObject* turm = Dialog(dialoge, "frmSchulden");
    ASSERT_NE(turm, nullptr);
    EXPECT_EQ((*turm)["texts"]["lblUeberschrift"].toString(), " Schulden - Turm ");
    EXPECT_EQ((*turm)["closed_by"].toString(), "cmdWeiter");

    bool freigelassen = false;
    for (const QJsonObject& b : Eintraege(aus, "box"))
        freigelassen = freigelassen || b["box"]["text"].toString().startsWith("Sie sitzen gerade Ihre Schulden ab !");
    EXPECT_TRUE(freigelassen);
    const QJsonObject anna = aus["state"]["Spieler"][0].toObject();
    EXPECT_EQ(anna["Gel"].toDouble(), 1500);
    EXPECT_EQ(anna["Kre"].toDouble(), 0);
    EXPECT_FALSE(anna["Turm"].toBool());
    EXPECT_EQ(aus["state"]["turn"]["Jahr"].toInt(), 1400);
}

}  // namespace
