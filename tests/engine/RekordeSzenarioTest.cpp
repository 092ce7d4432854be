// The record list at the end of an engine game: the window with its texts,
// the check values under state.settings, and a check value given by the
// scenario.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

// One ruler in the last of 80 years (too early in the century to die of old
// age): the round ends the game.
QJsonObject LetztesJahr(const QJsonObject& settings) {
    QJsonArray steps, antworten;
    for (int k = 0; k < 12; ++k) steps.append(QJsonObject{{"click", "cmdWeiter"}});
    for (int k = 0; k < 40; ++k) antworten.append(false);
    QJsonObject cfg = settings;
    cfg.insert("Sound", "off");
    cfg.insert("Rang", "1");
    cfg.insert("Sicher", "1");
    cfg.insert("Auf", "1");
    return {{"new_game", QJsonObject{{"players", 1},
                                     {"names", QJsonArray{"Anna"}},
                                     {"lands", QJsonArray{"Hessen"}},
                                     {"male", QJsonArray{false}}}},
            {"seed", 5},
            {"set", QJsonObject{{"Jahr", 1470}, {"j", 80}, {"Spieler[0].KopfBild", 6}, {"Spieler[0].Punkte", 400}}},
            {"steps", steps},
            {"answers", antworten},
            {"settings", cfg}};
}

using valdor::test::Box;
using valdor::test::Dialog;
using valdor::test::Lauf;

TEST(RekordeSzenario, TheGameEndShowsTheRecordListWithTheNewEntry) {
    const QJsonObject aus = Lauf(LetztesJahr({}));
    const QJsonObject liste = Dialog(aus, "RekordForm");
    ASSERT_FALSE(liste.isEmpty());
    const QJsonObject texte = liste["texts"].toObject();
    EXPECT_EQ(texte["lblGRAD"].toString(), " Schwierigkeit: Mittel ");
    EXPECT_EQ(texte["lblTitel"].toString(), " Ewige Rekorde fuer Valdor II ");
    EXPECT_EQ(liste["closed_by"].toString(), "Command1");
    // Anna is somewhere in the five, with the fixed date of the engine.
    bool gefunden = false;
    for (int k = 0; k < 5; ++k) {
        const QString rang = QString("(%1)").arg(k);
        if (texte["lblRek" + rang].toString() != "Frau Anna von Hessen") continue;
        gefunden = true;
        EXPECT_EQ(texte["lblJahr" + rang].toString(), "Jahr 1570");
        EXPECT_EQ(texte["lblDate" + rang].toString(), "01.01.00");
        EXPECT_EQ(liste["pictures"]["K" + rang].toString(), "kopf6");
    }
    EXPECT_TRUE(gefunden);
    EXPECT_FALSE(aus["state"]["settings"]["V2_2"].toString().isEmpty());
    EXPECT_FALSE(Box(aus, "Aber Hallo!?"));
    EXPECT_FALSE(aus["state"]["globals"]["CheatsAn"].toBool());
}

TEST(RekordeSzenario, ATooSmallCheckValueInTheScenarioSettingsCountsAsCheating) {
    const QJsonObject aus = Lauf(LetztesJahr({{"V2_2", "0"}}));
    EXPECT_TRUE(Box(aus, "Aber Hallo!?"));
    EXPECT_TRUE(aus["state"]["globals"]["CheatsAn"].toBool());
    // Afterwards the list's own check value is stored again.
    EXPECT_NE(aus["state"]["settings"]["V2_2"].toString(), "0");
}

}  // namespace
