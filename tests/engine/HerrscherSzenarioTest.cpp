// Computer rulers through the engine: a person against three of them to the
// end of the game, their clicks and the notice of a war they declare on the
// person, the setup checks of new_game, and `play`.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Partien.h"
#include "engine/Szenario.h"

using namespace valdor::engine;

namespace {

// Compact JSON is the text SzenarioAusfuehren takes, and it also lets two runs be compared byte
// for byte.
std::string Text(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// Anna (a person, pressing WEITER) against three computer rulers of
// strengths 1..3; her army never runs empty, so no war can hold her on page 6.
QJsonObject Partie(int seed, int weiter, const QJsonObject& set = {}) {
    QJsonArray steps;
    for (int k = 0; k < weiter; ++k) {
        // Before clicks 0, 9, 18 and so on a set step puts SD back to 5, so 60 clicks carry 7 set
        // steps as well.
        if (k % 9 == 0) steps.append(QJsonObject{{"set", QJsonObject{{"SD", 5}}}});
        steps.append(QJsonObject{{"click", "cmdWeiter"}});
    }
    // Slot 0 is the person with strength 0. The computer slots leave their names and lands as JSON
    // null and get strengths 1, 2 and 3.
    return {{"new_game", QJsonObject{{"players", 4},
                                     {"names", QJsonArray{"Anna", QJsonValue(), QJsonValue(), QJsonValue()}},
                                     {"lands", QJsonArray{"Bayern", QJsonValue(), QJsonValue(), QJsonValue()}},
                                     {"computer", QJsonArray{false, true, true, true}},
                                     {"strength", QJsonArray{0, 1, 2, 3}}}},
            {"seed", seed},
            {"set", set},
            {"steps", steps},
            {"settings", QJsonObject{{"Sound", "off"}, {"Rang", "1"}, {"Sicher", "1"}, {"Auf", "1"}}}};
}

// A failed run is recorded as a non-fatal expectation. Its output is then not a JSON document, so
// the returned object is empty and the later checks fail as well.
QJsonObject Lauf(const QJsonObject& sz) {
    const Laufergebnis r = SzenarioAusfuehren(Text(sz));
    EXPECT_EQ(r.code, 0) << r.fehler;
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.ausgabe)).object();
}

// Returns the log entries that have the key art, in log order.
std::vector<QJsonObject> Eintraege(const QJsonObject& aus, const char* art) {
    std::vector<QJsonObject> e;
    for (const QJsonValue v : aus["log"].toArray())
        if (v.toObject().contains(art)) e.push_back(v.toObject());
    return e;
}

TEST(Herrscher, EinMenschGegenDreiComputerBisZumEnde) {
    // 1400 clicks with seed 11 are expected to reach the end of the game exactly once; the steps
    // left after it are reported as skipped_steps.
    const QJsonObject aus = Lauf(Partie(11, 1400));
    const std::vector<QJsonObject> ende = Eintraege(aus, "game_over");
    ASSERT_EQ(ende.size(), 1u);
    EXPECT_EQ(ende[0]["game_over"].toObject()["computer"].toArray(), (QJsonArray{false, true, true, true}));
    EXPECT_TRUE(aus.contains("skipped_steps"));

    // Every computer ruler clicked, the person never through them; amounts
    // typed into the number entry are logged with the click.
    std::vector<int> klicks(4);
    bool betrag = false;
    for (const QJsonObject& e : Eintraege(aus, "bot")) {
        // Each bot entry names the slot whose computer ruler clicked; slot 0 must have none, and
        // each computer slot needs more than 80.
        ++klicks[static_cast<std::size_t>(e["bot"].toInt())];
        betrag = betrag || e.contains("enter");
    }
    EXPECT_EQ(klicks[0], 0);
    for (int k = 1; k < 4; ++k) EXPECT_GT(klicks[static_cast<std::size_t>(k)], 80) << k;
    EXPECT_TRUE(betrag);

    // The record list takes the person only; the final standings mark the computers.
    for (const QJsonObject& d : Eintraege(aus, "dialog")) {
        const QJsonObject texte = d["texts"].toObject();
        // In the record list every lblRek label must contain Anna or Programmer, so no computer
        // ruler's name appears there.
        if (d["dialog"] == "RekordForm")
            for (auto it = texte.begin(); it != texte.end(); ++it)
                if (it.key().startsWith("lblRek"))
                    EXPECT_TRUE(it.value().toString().contains("Anna") ||
                                it.value().toString().contains("Programmer"))
                        << it.value().toString().toStdString();
        // The final standings mark slots 1 to 3 with a trailing "(Computer)" and leave Anna
        // unmarked.
        if (d["dialog"] == "frmStatistikNetz") {
            EXPECT_FALSE(texte["Label1(0)"].toString().contains("(Computer)"));
            for (const char* n : {"Label1(1)", "Label1(2)", "Label1(3)"})
                EXPECT_TRUE(texte[n].toString().endsWith("(Computer)")) << n;
        }
    }
    // Page 8 keeps what they did.
    const QString bericht = aus["state"].toObject()["screen"].toObject()["texts"].toObject()["lblHerrscher8"].toString();
    // "(Schwer)" is the name of strength 3, as the row "3 Schwer" in PlayTabelle also shows.
    EXPECT_TRUE(bericht.contains("(Schwer)")) << bericht.toStdString();
}

TEST(Herrscher, DieselbeSaatDasselbeSpiel) {
    // The same seed and the same clicks must give identical compact documents.
    const std::string a = Text(Lauf(Partie(5, 60))), b = Text(Lauf(Partie(5, 60)));
    EXPECT_EQ(a, b);
}

TEST(Herrscher, EinKriegGegenDenMenschenWirdIhmGemeldet) {
    // Slot 1 is far stronger than Anna, whose army is as weak as can be;
    // the other two computer rulers are known to be strong.
    const QJsonObject set{{"Spieler[1].Tit", 5},   {"Spieler[1].SD", 150}, {"Spieler[1].Stim", 8},
                          {"Spieler[1].Gel", 90000}, {"RundenZaehler", 2},  {"MilStaerke[2]", 30},
                          {"MilStaerke[3]", 30}};
    // Seed 4 with nine clicks ends within the first year. new_game is replaced so that all four
    // lands are named and the expected text can be matched exactly, with strengths 3, 0 and 0 for
    // the computer slots.
    QJsonObject sz = Partie(4, 9, set);
    sz["new_game"] = QJsonObject{{"players", 4},
                                 {"names", QJsonArray{"Anna", QJsonValue(), QJsonValue(), QJsonValue()}},
                                 {"lands", QJsonArray{"Bayern", "Franken", "Hessen", "Nassau"}},
                                 {"computer", QJsonArray{false, true, true, true}},
                                 {"strength", QJsonArray{0, 3, 0, 0}}};
    const QJsonObject aus = Lauf(sz);
    bool gemeldet = false;
    for (const QJsonObject& e : Eintraege(aus, "box")) {
        const QJsonObject b = e["box"].toObject();
        if (b["text"] == "Franken beginnt einen Krieg gegen Bayern!" && b["title"] == "Achtung!") gemeldet = true;
    }
    EXPECT_TRUE(gemeldet);
    // Either of Anna's war flags counts as the war having begun.
    EXPECT_TRUE(aus["state"].toObject()["Spieler"].toArray()[0].toObject()["Krieg2"].toBool() ||
                aus["state"].toObject()["Spieler"].toArray()[0].toObject()["Krieg"].toBool());
}

// A new_game that must be refused: what the case checks, the setup itself, and a part of the
// expected error text.
struct Falsch {
    const char* was;
    QJsonObject new_game;
    const char* fehler;
};

TEST(Herrscher, NewGamePrueftComputerUndStaerke) {
    const QJsonArray namen{"Anna", "Bert"}, laender{"Bayern", "Hessen"};
    const Falsch faelle[] = {
        {"a person has no strength",
         {{"players", 2}, {"names", namen}, {"lands", laender}, {"computer", QJsonArray{false, true}},
          {"strength", QJsonArray{2, 2}}},
         "new_game.strength[0] must be 0 for a person, got 2"},
        {"strengths run 0..3",
         {{"players", 2}, {"names", namen}, {"lands", laender}, {"computer", QJsonArray{false, true}},
          {"strength", QJsonArray{0, 4}}},
         "new_game.strength[1] must be a whole number 0..3, got a number"},
        {"one entry per player",
         {{"players", 2}, {"names", namen}, {"lands", laender}, {"computer", QJsonArray{true}}},
         "new_game.computer must have one entry per player (2), got 1"},
        {"at least one person",
         {{"players", 2}, {"computer", QJsonArray{true, true}}},
         "Mindestens ein Spieler muss ein Mensch sein!"},
    };
    for (const Falsch& f : faelle) {
        // Each case runs with seed 1 and no steps. The last case gives neither names nor lands,
        // yet the expected message is the check for at least one person.
        const Laufergebnis r = SzenarioAusfuehren(Text({{"new_game", f.new_game}, {"seed", 1}}));
        EXPECT_EQ(r.code, 2) << f.was;
        EXPECT_NE(r.fehler.find(f.fehler), std::string::npos) << f.was << ": " << r.fehler;
    }
}

// Calls PartienSpielen with the arguments only, without a program name, and returns its code,
// standard output and error text.
int Play(const std::vector<std::string>& args, std::string& aus, std::string& fehler) {
    std::ostringstream out, err;
    const int code = PartienSpielen(args, out, err);
    aus = out.str();
    fehler = err.str();
    return code;
}

TEST(Herrscher, PlaySpieltGesaeteSpieleZuEnde) {
    std::string aus, fehler;
    ASSERT_EQ(Play({"--games", "2", "--seed", "9", "--players", "2", "--strength", "0,3"}, aus, fehler), 0) << fehler;
    std::istringstream zeilen(aus);
    int n = 0;
    // play writes one JSON line per game, and the games take consecutive seeds, so line n has seed
    // 9 + n.
    for (std::string z; std::getline(zeilen, z); ++n) {
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(z)).object();
        EXPECT_EQ(o["seed"].toInt(), 9 + n);
        EXPECT_TRUE(o["game_over"].isObject());
        const QJsonArray h = o["rulers"].toArray();
        ASSERT_EQ(h.size(), 2);
        EXPECT_EQ(h[0].toObject()["strength"].toInt(), 0);
        EXPECT_EQ(h[1].toObject()["strength"].toInt(), 3);
        for (const char* k : {"slot", "points", "Tit", "Vol", "Gel", "Bod", "end_Sp"}) EXPECT_TRUE(h[1].toObject().contains(k)) << k;
    }
    EXPECT_EQ(n, 2);

    // --years stops early; the same seed plays the same game.
    std::string a, b;
    // --years 3 stops after three years, so game_over is null; two runs with seed 4 must print the
    // same text.
    ASSERT_EQ(Play({"--seed", "4", "--years", "3"}, a, fehler), 0) << fehler;
    ASSERT_EQ(Play({"--seed", "4", "--years", "3"}, b, fehler), 0) << fehler;
    EXPECT_EQ(a, b);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(a)).object();
    EXPECT_EQ(o["years"].toInt(), 3);
    EXPECT_TRUE(o["game_over"].isNull());
}

TEST(Herrscher, PlayWeistFalscheArgumenteAb) {
    // Each argument list is refused with code 2, no output and an error that starts with
    // "valdor-engine play: ". The lists hold zero games, five players, strengths that are too few
    // or out of range, an unknown option, a non-number and a missing value.
    const std::vector<std::vector<std::string>> faelle = {
        {"--games", "0"},          {"--players", "5"},         {"--strength", "1,2"},
        {"--strength", "4"},       {"--difficulty", "6"},      {"--endless"},
        {"--years", "x"},          {"--seed"},                 {"--farbe", "rot"},
    };
    for (const auto& f : faelle) {
        std::string aus, fehler;
        EXPECT_EQ(Play(f, aus, fehler), 2) << f[0];
        EXPECT_TRUE(aus.empty());
        EXPECT_NE(fehler.find("valdor-engine play: "), std::string::npos) << fehler;
    }
}

TEST(Herrscher, PlayTabelle) {
    std::string aus, fehler;
    // --table prints a Markdown table; with mixed strengths and two games, each strength row the
    // test looks at counts two rulers.
    ASSERT_EQ(Play({"--games", "2", "--strength", "mixed", "--table", "--years", "5"}, aus, fehler), 0) << fehler;
    for (const char* zeile : {"| strength | rulers | mean points | mean final title | first place |",
                              "| 0 (only WEITER) | 2 |", "| 3 Schwer | 2 |"})
        EXPECT_NE(aus.find(zeile), std::string::npos) << zeile << "\n" << aus;
}

}  // namespace
