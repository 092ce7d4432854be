#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "engine/Szenario.h"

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
    static Laufergebnis laufe(const QJsonObject& sz) {
        return SzenarioAusfuehren(QJsonDocument(sz).toJson(QJsonDocument::Compact).toStdString());
    }
    static QJsonObject aus(const Laufergebnis& r) {
        EXPECT_EQ(r.code, 0) << r.fehler;
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.ausgabe)).object();
    }
    static std::vector<QJsonObject> eintraege(const QJsonObject& o, const char* art) {
        std::vector<QJsonObject> v;
        for (const auto& e : o["log"].toArray())
            if (e.toObject().contains(art)) v.push_back(e.toObject());
        return v;
    }
};

TEST_F(SpielstandSzenario, SaveThenLoadGivesTheSameGame) {
    QJsonArray steps = bisSeite8();
    steps.append(QJsonObject{{"save", "Runde eins"}});
    steps.append(QJsonObject{{"dump", "gespeichert"}});
    const QJsonObject a = aus(laufe({{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", steps}}));
    const auto logs = eintraege(a, "main_log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["main_log"].toString(), "- save ok -");
    EXPECT_EQ(a["state"]["screen"]["window"].toString(), "frmValdor");
    EXPECT_FALSE(a["state"]["settings"]["LastSavePath"].toString().isEmpty());
    ASSERT_TRUE(QFile::exists(tmp.filePath("data/ValdorII/savegames/Runde eins.v2s")));

    const QJsonObject b = aus(laufe({{"load", "Runde eins"}, {"seed", 5}, {"steps", QJsonArray{}}}));
    const auto boxen = eintraege(b, "box");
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

TEST_F(SpielstandSzenario, RefusedNameKeepsTheDialogOpenUntilAGoodName) {
    QJsonArray steps = bisSeite8();
    steps.append(QJsonObject{{"save", "A"}});
    steps.append(QJsonObject{{"dump", "abgelehnt"}});
    steps.append(QJsonObject{{"save", "AB"}});
    const QJsonObject a = aus(laufe({{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", steps}}));
    QJsonObject offen;
    for (const auto& e : a["log"].toArray())
        if (e.toObject().contains("dump")) offen = e.toObject();
    EXPECT_EQ(std::as_const(offen)["state"]["screen"]["window"].toString(), "frmLaden");
    const auto boxen = eintraege(a, "box");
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
    const QJsonObject c = aus(laufe({{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", nochmal},
                                     {"answers", QJsonArray{false}}}));
    for (const auto& e : c["log"].toArray())
        if (const QJsonObject d = e.toObject(); d.contains("dump"))
            EXPECT_EQ(d["state"]["screen"]["window"].toString(), "frmLaden");
    EXPECT_EQ(c["state"]["screen"]["window"].toString(), "frmValdor");
    // Replacing a savegame is asked with No as the default; other boxes carry no default.
    const auto fragen = eintraege(c, "box");
    ASSERT_FALSE(fragen.empty());
    const QJsonObject ersetzen = fragen.back()["box"].toObject();
    EXPECT_TRUE(ersetzen["question"].toBool());
    EXPECT_EQ(ersetzen["default"].toString(), "no");
    for (const auto& b : eintraege(a, "box")) EXPECT_FALSE(b["box"].toObject().contains("default"));
}

TEST_F(SpielstandSzenario, RefusalsEndTheRunWithExitTwo) {
    const Laufergebnis frueh =
        laufe({{"new_game", neuesSpiel()}, {"seed", 5}, {"steps", QJsonArray{QJsonObject{{"save", "AB"}}}}});
    EXPECT_EQ(frueh.code, 2);
    EXPECT_EQ(frueh.fehler, "step 0: cannot save: \"cmdSpeichern8\": control is not on the current page");

    const Laufergebnis fehlt = laufe({{"load", "gibt es nicht"}, {"seed", 5}});
    EXPECT_EQ(fehlt.code, 2);
    EXPECT_EQ(fehlt.fehler,
              "step -1: the savegame \"gibt es nicht\" was refused: \"Fehler beim Laden!\": Dieses Valdor II Savegame "
              "ist nicht mit der aktuellen Version spielbar!");

    QDir().mkpath(tmp.filePath("data/ValdorII/savegames"));
    QFile f(tmp.filePath("data/ValdorII/savegames/kaputt.v2s"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(101, 'x') + "\r\n");
    f.close();
    const Laufergebnis kaputt = laufe({{"load", "kaputt.v2s"}, {"seed", 5}});
    EXPECT_EQ(kaputt.code, 2);
    EXPECT_EQ(kaputt.fehler,
              "step -1: the savegame \"kaputt.v2s\" was refused: \"Fehler beim Laden!\": Datei scheint defekt zu sein!");

    EXPECT_EQ(laufe({{"load", "x"}, {"new_game", neuesSpiel()}}).code, 2);
}

}  // namespace
