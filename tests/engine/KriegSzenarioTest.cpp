// War through the engine: declaring war on page 6 by the buttons' names, the
// war report logged as a dialog at the end of the year, and the war marks
// taking only the texts the rules give them.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

// A two-player game with seed 5 and difficulty 2, running the given steps with the fixed settings.
QJsonObject Spiel(const QJsonArray& steps) {
    return {{"new_game", QJsonObject{{"players", 2},
                                     {"names", QJsonArray{"Anna", "Bert"}},
                                     {"lands", QJsonArray{"Bayern", "Hessen"}},
                                     {"difficulty", 2}}},
            {"seed", 5},
            {"steps", steps},
            {"settings", QJsonObject{{"Sound", "off"}, {"Rang", "1"}, {"Sicher", "1"}, {"Auf", "1"}}}};
}

using valdor::test::Weiter;

}  // namespace

TEST(KriegSzenario, DeclaredOnPageSixAndReportedAtTheYearEnd) {
    // The first step sets Tit, SD, RT, Ausb and Ausr before any page is passed.
    QJsonArray steps{QJsonObject{{"set", QJsonObject{{"Tit", 3}, {"SD", 30}, {"RT", 10}, {"Ausb", 5}, {"Ausr", 5}}}}};
    steps = Weiter(steps, 5);  // pages 2 to 6
    // Command26 and then Command86 declare the war. The dump after them is expected to show
    // Kriegswahl2 as "K" and Command86 captioned "Info".
    steps.append(QJsonObject{{"click", "Command26"}});
    steps.append(QJsonObject{{"click", "Command86"}});
    steps.append(QJsonObject{{"dump", "erklaert"}});
    // Thirty more clicks carry the game past the end of the year, where frmKrieg is logged.
    steps = Weiter(steps, 30);
    const Laufergebnis r = valdor::test::Starte(Spiel(steps));
    ASSERT_EQ(r.code, 0) << r.fehler;
    const QJsonObject aus = valdor::test::Dokument(r);

    bool erklaert = false;
    int berichte = 0;
    QJsonObject bericht, stand;
    // The first frmKrieg entry is kept as the report, stand is the state at the dump, and erklaert
    // records the box that confirmed the declaration.
    for (const QJsonValue v : aus["log"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["box"].toObject()["text"].toString().startsWith(QString::fromUtf8("Die Kriegserklärung wurde ausgerufen!"))) erklaert = true;
        if (e["dialog"].toString() == "frmKrieg") {
            ++berichte;
            if (berichte == 1) bericht = e;
        }
        if (e["dump"].toString() == "erklaert") stand = e["state"].toObject();
    }
    EXPECT_TRUE(erklaert);
    EXPECT_EQ(stand["turn"].toObject()["Kriegswahl2"].toString(), "K");
    EXPECT_EQ(stand["screen"].toObject()["texts"].toObject()["Command86"].toString(), "Info");
    ASSERT_GE(berichte, 1);
    const QJsonObject texte = bericht["texts"].toObject();
    EXPECT_EQ(texte["lblUeberschrift"].toString(), QString::fromUtf8("Kriegsberichte für das Jahr"));
    EXPECT_EQ(texte["lblJahr"].toString(), "1499");
    EXPECT_EQ(texte["Label2(0)"].toString(), "Bayern");
    EXPECT_EQ(texte["Label2(1)"].toString(), "Hessen");
    // The label text keeps its \r\n line breaks as written for the window.
    EXPECT_TRUE(texte["Label1(1)"].toString().startsWith(QString::fromUtf8("Hessen\r\nStärke: \r\n")));
    EXPECT_TRUE(texte.contains("txtGeld(0)(1)"));
    EXPECT_FALSE(texte.contains("txtGeld(0)(0)"));  // hidden controls are not logged
    EXPECT_EQ(bericht["colors"].toObject()["Label1(0)"].toString(), "#e00080");
    EXPECT_EQ(stand["screen"].toObject()["backgrounds"].toObject()["Label26"].toString(), "#ffe0c0");
    EXPECT_EQ(bericht["closed_by"].toString(), "cmdWeiter");
}

TEST(KriegSzenario, WarMarksTakeOnlyTheirTexts) {
    // Kriegswahl3 takes only "", "K" or "F". Any other text ends with code 2, and the message
    // lists the allowed values.
    for (const char* wert : {"K", "F", ""}) {
        const QJsonObject sz = Spiel(QJsonArray{QJsonObject{{"set", QJsonObject{{"Kriegswahl3", wert}}}}});
        const Laufergebnis r = valdor::test::Starte(sz);
        EXPECT_EQ(r.code, 0) << wert << ": " << r.fehler;
    }
    const QJsonObject sz = Spiel(QJsonArray{QJsonObject{{"set", QJsonObject{{"Kriegswahl3", "X"}}}}});
    const Laufergebnis r = valdor::test::Starte(sz);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.fehler.find("\"Kriegswahl3\": expected one of \"\", \"K\", \"F\", got \"X\""), std::string::npos) << r.fehler;
}
