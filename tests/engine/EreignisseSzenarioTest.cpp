// The year's events through the engine: the windows are logged with all
// their texts, and the event state is set by name within its range.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

// Builds a one-player game with seed 5 that applies `set` before play, clicks cmdWeiter ten times
// and answers up to four questions with false. valdor::test::Starte runs it and returns the exit
// code and the error text.
Laufergebnis Lauf(const QJsonObject& set) {
    QJsonArray steps;
    for (int k = 0; k < 10; ++k) steps.append(QJsonObject{{"click", "cmdWeiter"}});
    const QJsonObject sz{{"new_game", QJsonObject{{"players", 1},
                                                  {"names", QJsonArray{"Anna"}},
                                                  {"lands", QJsonArray{"Bayern"}},
                                                  {"male", QJsonArray{false}},
                                                  {"difficulty", 2}}},
                         {"seed", 5},
                         {"set", set},
                         {"steps", steps},
                         {"answers", QJsonArray{false, false, false, false}},
                         {"settings", QJsonObject{{"Sound", "off"}, {"Rang", "1"}}}};
    return valdor::test::Starte(sz);
}

}  // namespace

TEST(EreignisseSzenario, TheStarvingRiseAndTheWindowIsLoggedWhole) {
    // With HungerZaehler[0] set to 9 the test expects the hunger window frm9 in the first year.
    // Afterwards the counter is back at 0 and Ereignisse[0] has counted at least one event.
    const Laufergebnis r = Lauf({{"HungerZaehler[0]", 9}});
    ASSERT_EQ(r.code, 0) << r.fehler;
    const QJsonObject aus = valdor::test::Dokument(r);
    QJsonObject hunger;
    // If frm9 is logged more than once, the last entry wins; an empty object means it never
    // appeared, which the ASSERT catches.
    for (const QJsonValue v : aus["log"].toArray())
        if (v.toObject()["dialog"].toString() == "frm9") hunger = v.toObject();
    ASSERT_FALSE(hunger.isEmpty());
    const QJsonObject t = hunger["texts"].toObject();
    // The texts are compared exactly, spelling and trailing spaces included, because the whole
    // window is logged as shown.
    EXPECT_EQ(t["lblSchrift"].toString(), "Frau Anna von Bayern");
    EXPECT_EQ(t["lblUeberschrift"].toString(), "ACHTUNG!");
    EXPECT_EQ(t["lblText1"].toString(), "In Ihrem Volk herrscht großer Hunger! ");
    EXPECT_EQ(t["lblText2"].toString(), "Man versuchte Sie und Ihre Herrschaft zu stürtzen!");
    EXPECT_EQ(t["lblText3"].toString(), "Glücklicherweise entkamen Sie noch einmal");
    EXPECT_EQ(t["lblText4"].toString(), "den ausgehungerten Bürgern!");
    EXPECT_EQ(t["cmdWeiter"].toString(), "&Weiter !");
    EXPECT_EQ(hunger["pictures"].toObject()["imgBild"].toString(), "hunger");
    EXPECT_EQ(hunger["closed_by"].toString(), "cmdWeiter");
    EXPECT_EQ(aus["state"]["turn"]["HungerZaehler"].toArray()[0].toInt(), 0);
    EXPECT_GE(aus["state"]["turn"]["Ereignisse"].toArray()[0].toInt(), 1);
}

TEST(EreignisseSzenario, EventStateIsSetWithinItsRange) {
    // Values inside their ranges run with code 0. Setting any of the three names to -1 must end
    // with code 2 and an error text that names the value.
    EXPECT_EQ(Lauf({{"Ereignisse[0]", 30}, {"Brande[0]", 2}, {"PestRuhe", 1}}).code, 0);
    for (const char* name : {"Ereignisse[0]", "Brande[1]", "Geldsorgen"}) {
        const Laufergebnis r = Lauf({{name, -1}});
        EXPECT_EQ(r.code, 2) << name;
        EXPECT_NE(r.fehler.find(name), std::string::npos) << r.fehler;
    }
}
