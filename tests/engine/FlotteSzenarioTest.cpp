// The fleet page and its dialog through the engine: a lord of the fifth title
// reaches the colonial page after page 6, opens frmFlotte as the current
// screen, sends an expedition by the dialog's control names and is back on
// the page; a greyed control of the dialog cannot be clicked.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

// Builds the scenario text: a lord of title 5 with 100000 Taler, SD 20, three HS_Hafen and one
// KS_Hafen ships, six cmdWeiter clicks and a dump on the fleet page. `set` and `schritte` are
// pasted into the JSON as they are, so `set` must begin with a comma. Steps 0 to 5 are the clicks
// and step 6 is the dump, so the first added step is step 7.
std::string Szenario(const std::string& schritte, const std::string& set = "") {
    return R"({"new_game": {"players": 1, "names": ["Anna"], "lands": ["Bayern"]}, "seed": 5,
        "set": {"Spieler[0].Tit": 5, "Spieler[0].Gel": 100000, "Spieler[0].SD": 20, "Spieler[0].HS_Hafen": 3,
                "Spieler[0].KS_Hafen": 1)" +
           set + R"(},
        "answers": [false, false, false, false, false, false],
        "steps": [{"click": "cmdWeiter"}, {"click": "cmdWeiter"}, {"click": "cmdWeiter"}, {"click": "cmdWeiter"},
                  {"click": "cmdWeiter"}, {"click": "cmdWeiter"}, {"dump": "fleet page"}, )" +
           schritte + "]}";
}

using valdor::test::Lauf;

TEST(FlotteSzenario, ExpeditionIsSentThroughTheDialog) {
    // The choices made in frmFlotte before cmdSend are expected to send two HS ships and one KS
    // ship, leaving one HS ship of the three in port and 12000 Taler invested.
    const QJsonObject aus = Lauf(Szenario(R"(
        {"click": "cmdFlotte"}, {"dump": "dialog"},
        {"click": "Command3"}, {"click": "Command3"}, {"click": "Command5"}, {"click": "Command8"},
        {"click": "Option1"}, {"click": "cmdSend"}, {"dump": "sent"})"));
    // The slots hold the state at the three named dumps, in order: the fleet page, the open
    // dialog, and the page after sending.
    QJsonObject dumps[3];
    bool gemeldet = false;
    for (const QJsonValue e : aus["log"].toArray()) {
        const QJsonObject o = e.toObject();
        if (o["dump"] == "fleet page") dumps[0] = o["state"].toObject();
        if (o["dump"] == "dialog") dumps[1] = o["state"].toObject();
        if (o["dump"] == "sent") dumps[2] = o["state"].toObject();
        if (o["box"]["title"] == "Flotte entsandt!") gemeldet = true;
    }
    const QJsonObject seite = dumps[0], dialog = dumps[1], gesendet = dumps[2];
    EXPECT_EQ(seite["screen"]["page"].toInt(), 65);
    EXPECT_EQ(seite["screen"]["texts"]["lblHSchiff(1)"].toString(), "3");
    EXPECT_EQ(seite["screen"]["texts"]["lblSchiff(4)"].toString(), "10000 Taler");

    EXPECT_EQ(dialog["screen"]["window"].toString(), "frmFlotte");
    EXPECT_EQ(dialog["screen"]["texts"]["lblHS"].toString(), "3 Schiffe verfügbar");
    // cmdSend starts out disabled when the dialog opens; the first case of the next test shows
    // that clicking it then is refused.
    EXPECT_TRUE(dialog["screen"]["disabled"].toArray().contains(QJsonValue("cmdSend")));
    EXPECT_TRUE(dialog["turn"]["FlotteOffen"].toBool());

    EXPECT_TRUE(gemeldet);
    EXPECT_EQ(gesendet["screen"]["window"].toString(), "frmValdor");
    EXPECT_EQ(gesendet["screen"]["page"].toInt(), 65);
    EXPECT_EQ(gesendet["screen"]["texts"]["lblSchiffO(13)"].toString(), "Flotte unterwegs");
    // working holds the player's values after sending, and FlotteHS and FlotteOffen in turn are
    // reset once the dialog has closed.
    const QJsonObject w = gesendet["working"].toObject();
    EXPECT_EQ(w["HS2_Am"].toInt(), 2);
    EXPECT_EQ(w["KS2_Am"].toInt(), 1);
    EXPECT_EQ(w["Inv_Am"].toDouble(), 12000);
    EXPECT_EQ(w["HS_Hafen"].toInt(), 1);
    EXPECT_EQ(gesendet["turn"]["FlotteHS"].toInt(), 0);
    EXPECT_FALSE(gesendet["turn"]["FlotteOffen"].toBool());
}

TEST(FlotteSzenario, DialogControlsAreCheckedLikeThePages) {
    const struct {
        std::string schritte;
        std::string fehler;
    } faelle[] = {
        {R"({"click": "cmdFlotte"}, {"click": "cmdSend"})", "step 8: cannot click \"cmdSend\": control is disabled"},
        {R"({"click": "cmdFlotte"}, {"click": "cmdKH"})", "step 8: cannot click \"cmdKH\""},
        {R"({"click": "Command3"})", "step 7: cannot click \"Command3\""},
    };
    for (const auto& f : faelle) {
        const Laufergebnis r = SzenarioAusfuehren(Szenario(f.schritte));
        EXPECT_EQ(r.code, 2) << f.schritte;
        EXPECT_EQ(r.fehler.rfind(f.fehler, 0), 0u) << r.fehler;
    }
}

TEST(FlotteSzenario, FleetValuesHaveTheirRanges) {
    const struct {
        std::string set;
        int code;
    } faelle[] = {
        {R"(, "Spieler[0].HS2_Af": 4)", 0},
        {R"(, "Spieler[0].HS2_Af": -1)", 2},
        {R"(, "Spieler[0].KS_Bau": 40000)", 2},
        {R"(, "FlotteHS": 13)", 2},
        {R"(, "FlotteZiel": 3)", 0},
    };
    for (const auto& f : faelle) {
        const Laufergebnis r = SzenarioAusfuehren(Szenario(R"({"dump": "x"})", f.set));
        EXPECT_EQ(r.code, f.code) << f.set << ": " << r.fehler;
    }
}

}  // namespace
