#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

struct SpielstandSzenario : ::testing::Test {
    QTemporaryDir tmp;
    QByteArray alt = qgetenv("XDG_DATA_HOME");
    void SetUp() override { qputenv("XDG_DATA_HOME", tmp.filePath("data").toLocal8Bit()); }
    void TearDown() override {
        if (alt.isNull()) qunsetenv("XDG_DATA_HOME");
        else qputenv("XDG_DATA_HOME", alt);
    }

    static QJsonObject neuesSpiel() {
        return {{"players", 2}, {"names", QJsonArray{"Jörg Weiß", "Anna"}}, {"lands", QJsonArray{"Preußen", "Hessen"}}};
    }
    // WEITER up to page 8 of the second player of the first year.
    static QJsonArray bisSeite8() {
        QJsonArray steps;
        for (int k = 0; k < 15; ++k) steps.append(QJsonObject{{"click", "cmdWeiter"}});
        return steps;
    }
};

TEST_F(SpielstandSzenario, SaveThenLoadGivesTheSameGame) {
    QJsonArray steps = bisSeite8();
    steps.append(QJsonObject{{"save", "Runde eins"}});
    steps.append(QJsonObject{{"dump", "gespeichert"}});
    const QJsonObject a = valdor::test::Lauf(QJsonObject{{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", steps}});
    const auto logs = valdor::test::Eintraege(a, "main_log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["main_log"].toString(), "- save ok -");
    EXPECT_EQ(a["state"]["screen"]["window"].toString(), "frmValdor");
    EXPECT_FALSE(a["state"]["settings"]["LastSavePath"].toString().isEmpty());
    ASSERT_TRUE(QFile::exists(tmp.filePath("data/ValdorII/savegames/Runde eins.v2s")));

    const QJsonObject b = valdor::test::Lauf(QJsonObject{{"load", "Runde eins"}, {"seed", 5}, {"steps", QJsonArray{}}});
    const auto boxen = valdor::test::Eintraege(b, "box");
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen[0]["box"]["title"].toString(), "Glückwunsch ! ");
    EXPECT_TRUE(boxen[0]["box"]["text"].toString().startsWith("Spielstand 'Runde eins.v2s' geladen!\r\n"));
    EXPECT_FALSE(b["state"]["settings"]["LastLoadPath"].toString().isEmpty());
    const QJsonArray vorher = a["state"]["Spieler"].toArray(), nachher = b["state"]["Spieler"].toArray();
    for (int k = 0; k < 4; ++k)
        for (const char* f : {"Nam", "Lan", "Gel", "Kre", "Kor", "Vol", "Tit", "AWert", "AL1", "AL2", "Stim", "Seu", "Zol",
                              "JT", "Mann", "Wappen", "KopfBild", "end_Sp", "Moral", "Sold"})
            EXPECT_EQ(nachher[k][f], vorher[k][f]) << k << " " << f;
    EXPECT_EQ(b["state"]["turn"]["Jahr"], a["state"]["turn"]["Jahr"]);
    EXPECT_EQ(b["state"]["turn"]["LadeJahr"], a["state"]["turn"]["Jahr"]);
    EXPECT_EQ(b["state"]["history"], a["state"]["history"]);
}

// Past the 80th year every turn start moves the history one year back. The
// file is written after that move, so loading must not move it again.
TEST_F(SpielstandSzenario, AGameBeyondItsEightiethYearLoadsEveryYearOfItsHistory) {
    const QJsonObject ng{{"players", 1}, {"names", QJsonArray{"Anna"}}, {"lands", QJsonArray{"Bayern"}},
                         {"endless", true}};
    QJsonArray steps = valdor::test::Weiter({}, 7);
    steps.append(QJsonObject{{"save", "langer"}});
    const QJsonObject a = valdor::test::Lauf(QJsonObject{
        {"new_game", ng},
        {"seed", 5},
        {"set", QJsonObject{{"Jahr", 1480}, {"j", 81}, {"H_Gel[78][0]", 78}, {"H_Gel[79][0]", 79}, {"H_Gel[80][0]", 80}}},
        {"steps", steps},
        {"answers", QJsonArray{false, false, false, false}}});
    // Loading opens page 1 of the loaded turn, as the saved game stood.
    const QJsonObject b = valdor::test::Lauf(QJsonObject{{"load", "langer"}});
    const QJsonArray gespeichert = a["state"]["history"]["H_Gel"].toArray(),
                     geladen = b["state"]["history"]["H_Gel"].toArray();
    // The three set years moved back by one; slots 79 and 80 hold this year's money.
    const double erwartet[] = {78, 79, 80};
    for (int y = 76; y <= 78; ++y) {
        EXPECT_EQ(gespeichert[y][0].toDouble(), erwartet[y - 76]) << "saved, slot " << y;
        EXPECT_EQ(geladen[y][0].toDouble(), erwartet[y - 76]) << "loaded, slot " << y;
    }
    EXPECT_EQ(geladen[79][0], gespeichert[79][0]);
    EXPECT_EQ(geladen[80][0], gespeichert[80][0]);
    // Every other cell of every history comes back as it was saved.
    const QJsonObject h0 = a["state"]["history"].toObject(), h1 = b["state"]["history"].toObject();
    for (auto it = h0.begin(); it != h0.end(); ++it) EXPECT_EQ(h1[it.key()], it.value()) << it.key().toStdString();
}

// The save is written before page 1 draws the weather, the harvest and the
// prices; the side file lets a loaded game draw what it would have drawn.
TEST_F(SpielstandSzenario, ALoadedGameGoesOnWithTheDrawsOfTheSavedOne) {
    QJsonArray steps = bisSeite8();
    steps.append(QJsonObject{{"save", "Zufall"}});  // page 1 of the next round is open after it
    const QJsonObject ohneUnterbrechung =
        valdor::test::Lauf(QJsonObject{{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", steps}});
    ASSERT_TRUE(QFile::exists(tmp.filePath("data/ValdorII/savegames/Zufall.v2z")));

    const QJsonObject weiter{{"load", "Zufall"}};
    const QJsonObject geladen = valdor::test::Lauf(weiter);
    EXPECT_FALSE(geladen.contains("seed")) << "the draws come from the side file";
    // What page 1 draws (the harvest also follows the land, which a savegame
    // keeps in whole hectares).
    for (const char* f : {"Wetter", "WetterText", "Kornpreis", "Landpreis", "Zinsen"})
        EXPECT_EQ(geladen["state"]["turn"][f], ohneUnterbrechung["state"]["turn"][f]) << f;

    // A seed of the scenario wins; a savegame without its side file loads as before.
    QJsonObject mitSeed = weiter;
    mitSeed["seed"] = 9;
    EXPECT_EQ(valdor::test::Lauf(mitSeed)["seed"].toInt(), 9);
    ASSERT_TRUE(QFile::remove(tmp.filePath("data/ValdorII/savegames/Zufall.v2z")));
    const QJsonObject ohneZusatz = valdor::test::Lauf(weiter);
    EXPECT_TRUE(ohneZusatz.contains("seed"));
    EXPECT_EQ(ohneZusatz["state"]["turn"]["Jahr"], geladen["state"]["turn"]["Jahr"]);
}

// Which rulers are computer rulers, and how strong, is kept in the side file.
TEST_F(SpielstandSzenario, ALoadedGameKeepsItsComputerRulers) {
    QJsonObject ng = neuesSpiel();
    ng["computer"] = QJsonArray{false, true};
    ng["strength"] = QJsonArray{0, 3};
    QJsonArray steps = valdor::test::Weiter({}, 7);  // Anna's page 8
    steps.append(QJsonObject{{"save", "Herrscher"}});
    const QJsonObject a = valdor::test::Lauf(QJsonObject{{"new_game", ng}, {"seed", 5}, {"steps", steps}});
    ASSERT_EQ(a["state"]["globals"]["Computer"], (QJsonArray{false, true, false, false}));

    // Anna's next turn, then the computer ruler plays its own.
    const QJsonObject weiter{{"load", "Herrscher"}, {"steps", valdor::test::Weiter({}, 8)}};
    const QJsonObject b = valdor::test::Lauf(weiter);
    EXPECT_EQ(b["state"]["globals"]["Computer"], (QJsonArray{false, true, false, false}));
    EXPECT_EQ(b["state"]["globals"]["Staerke"], (QJsonArray{0, 3, 0, 0}));
    EXPECT_FALSE(valdor::test::Eintraege(b, "bot").empty());

    ASSERT_TRUE(QFile::remove(tmp.filePath("data/ValdorII/savegames/Herrscher.v2z")));
    const QJsonObject c = valdor::test::Lauf(weiter);
    EXPECT_EQ(c["state"]["globals"]["Computer"], (QJsonArray{false, false, false, false}));
    EXPECT_TRUE(valdor::test::Eintraege(c, "bot").empty());
}

TEST_F(SpielstandSzenario, RefusedNameKeepsTheDialogOpenUntilAGoodName) {
    QJsonArray steps = bisSeite8();
    steps.append(QJsonObject{{"save", "A"}});
    steps.append(QJsonObject{{"dump", "abgelehnt"}});
    steps.append(QJsonObject{{"save", "AB"}});
    const QJsonObject a = valdor::test::Lauf(QJsonObject{{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", steps}});
    QJsonObject offen;
    for (const auto& e : a["log"].toArray())
        if (e.toObject().contains("dump")) offen = e.toObject();
    EXPECT_EQ(std::as_const(offen)["state"]["screen"]["window"].toString(), "frmLaden");
    const auto boxen = valdor::test::Eintraege(a, "box");
    bool info = false, gesichert = false;
    for (const auto& b : boxen) {
        info |= b["box"]["text"].toString() == "Sie müssen schon einen richtigen Namen eingeben!";
        gesichert |= b["box"]["text"].toString() == "Spielstand 'AB' gesichert!";
    }
    EXPECT_TRUE(info);
    EXPECT_TRUE(gesichert);

    // The same name again: No to the question leaves the dialog; cancel closes it.
    QJsonArray nochmal = bisSeite8();
    nochmal.append(QJsonObject{{"save", "AB"}});
    nochmal.append(QJsonObject{{"dump", "frage"}});
    nochmal.append(QJsonObject{{"click", "Command1"}});
    const QJsonObject c = valdor::test::Lauf(QJsonObject{{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", nochmal},
                                     {"answers", QJsonArray{false}}});
    for (const auto& e : c["log"].toArray()) {
        if (const QJsonObject d = e.toObject(); d.contains("dump")) {
            EXPECT_EQ(d["state"]["screen"]["window"].toString(), "frmLaden");
        }
    }
    EXPECT_EQ(c["state"]["screen"]["window"].toString(), "frmValdor");
    // Replacing a savegame is asked with No as the default; other boxes carry no default.
    const auto fragen = valdor::test::Eintraege(c, "box");
    ASSERT_FALSE(fragen.empty());
    const QJsonObject ersetzen = fragen.back()["box"].toObject();
    EXPECT_TRUE(ersetzen["question"].toBool());
    EXPECT_EQ(ersetzen["default"].toString(), "no");
    for (const auto& b : valdor::test::Eintraege(a, "box")) EXPECT_FALSE(b["box"].toObject().contains("default"));
}

TEST_F(SpielstandSzenario, RefusalsEndTheRunWithExitTwo) {
    const Laufergebnis frueh =
        valdor::test::Starte({{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", QJsonArray{QJsonObject{{"save", "AB"}}}}});
    EXPECT_EQ(frueh.code, 2);
    EXPECT_EQ(frueh.fehler, "step 0: cannot save: \"cmdSpeichern8\": control is not on the current page");

    const Laufergebnis fehlt = valdor::test::Starte({{"load", "gibt es nicht"}, {"seed", 5}});
    EXPECT_EQ(fehlt.code, 2);
    EXPECT_EQ(fehlt.fehler,
              "step -1: the savegame \"gibt es nicht\" was refused: \"Fehler beim Laden!\": Dieses Valdor II Savegame "
              "ist nicht mit der aktuellen Version spielbar!");

    QDir().mkpath(tmp.filePath("data/ValdorII/savegames"));
    QFile f(tmp.filePath("data/ValdorII/savegames/kaputt.v2s"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(101, 'x') + "\r\n");
    f.close();
    const Laufergebnis kaputt = valdor::test::Starte({{"load", "kaputt.v2s"}, {"seed", 5}});
    EXPECT_EQ(kaputt.code, 2);
    EXPECT_EQ(kaputt.fehler,
              "step -1: the savegame \"kaputt.v2s\" was refused: \"Fehler beim Laden!\": Datei scheint defekt zu sein!");

    EXPECT_EQ(valdor::test::Starte({{"load", "x"}, {"new_game", neuesSpiel()}}).code, 2);

    // Not a file: a FIFO (opening it would wait for a writer forever), a
    // folder, a device. Refused at once, as a file that cannot be loaded.
    const QString fifo = tmp.filePath("data/ValdorII/savegames/fifo.v2s");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(tmp.filePath("data/ValdorII/savegames/ordner.v2s"));
    for (const char* name : {"fifo.v2s", "ordner.v2s", "/dev/null"}) {
        const Laufergebnis r = valdor::test::Starte({{"load", name}, {"seed", 5}});
        EXPECT_EQ(r.code, 2) << name;
        EXPECT_EQ(r.fehler, "step -1: the savegame \"" + std::string(name) +
                                "\" was refused: \"Fehler beim Laden!\": Dieses Valdor II Savegame ist nicht mit der "
                                "aktuellen Version spielbar!");
    }
}

}  // namespace
