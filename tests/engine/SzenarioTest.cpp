/*
 * Whole scenarios are run through the engine as JSON, either via Lauf, which yields the parsed
 * output object, or via SzenarioAusfuehren, which takes the JSON text and returns a Laufergebnis
 * with an exit code, the standard output and one error line. Small helpers build a new_game
 * object, runs of WEITER presses with a dump after each turn, lists of No answers, and a Stand
 * read from a dumped state. The tests cover the order of turns and the turn of the year, the
 * rival's slot and its year, and the difficulty slider. They also cover setting state by name,
 * dumps, logged draws, questions and boxes, the setup checks and the number-entry dialog.
 * Malformed or out-of-range scenarios must end with exit 2 and a one-line message naming the step,
 * while an arithmetic overflow in the rules ends with exit 1.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>
#include <string>

#include "engine/Felder.h"
#include "model/Spiel.h"

#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

using valdor::test::Lauf;
using valdor::test::Text;

// Takes the first `spieler` names and lands from fixed lists of four. Odd indices are marked male,
// so Anna (player 0) is female and Bert (player 1) is male.
QJsonObject neuesSpiel(int spieler) {
    const QJsonArray namen{"Anna", "Bert", "Carl", "Dora"}, laender{"Bayern", "Hessen", "Nassau", "Franken"};
    QJsonArray n, l, m;
    for (int k = 0; k < spieler; ++k) {
        n.append(namen[k]);
        l.append(laender[k]);
        m.append(k % 2 == 1);
    }
    return {{"players", spieler}, {"names", n}, {"lands", l}, {"male", m}};
}

// WEITER through `jahre` whole years, with a dump after every turn.
QJsonArray jahre(int spieler, int jahre) {
    // Each turn takes eight WEITER presses and then a dump, so a turn spans 9 steps and the dump
    // of turn k sits at step 9k+8. For example, 2 players over 3 years give 54 steps and 6 dumps.
    QJsonArray steps;
    for (int y = 0; y < jahre; ++y)
        for (int p = 0; p < spieler; ++p) {
            for (int k = 0; k < 8; ++k) steps.append(QJsonObject{{"click", "cmdWeiter"}});
            steps.append(QJsonObject{{"dump", QString("year %1 player %2").arg(y).arg(p)}});
        }
    return steps;
}

// Yields n No answers, enough that questions raised along the way never exhaust the list.
QJsonArray falsch(int n) {
    QJsonArray a;
    for (int k = 0; k < n; ++k) a.append(false);
    return a;
}

// Four turn fields read from a dumped state. The defaulted equality lets a whole expected position
// be checked in one EXPECT_EQ.
struct Stand {
    int Jahr, j, i, Form;
    bool operator==(const Stand&) const = default;
};
// Lets gtest print both sides of a failed Stand comparison.
std::ostream& operator<<(std::ostream& o, const Stand& s) {
    return o << "{Jahr " << s.Jahr << " j " << s.j << " i " << s.i << " Form " << s.Form << "}";
}
// A field missing from "turn" reads as 0 through toInt.
Stand stand(const QJsonObject& state) {
    const QJsonObject t = state["turn"].toObject();
    return {t["Jahr"].toInt(), t["j"].toInt(), t["i"].toInt(), t["Form"].toInt()};
}

std::vector<QJsonObject> dumps(const QJsonObject& aus) { return valdor::test::Eintraege(aus, "dump"); }

}  // namespace

// Plays three years for two players with WEITER only, checking each dump and the final state.
TEST(Szenario, TwoPlayersPlayThreeYears) {
    const QJsonObject aus = Lauf(QJsonObject{
        {"new_game", neuesSpiel(2)}, {"seed", 7}, {"steps", jahre(2, 3)}, {"answers", falsch(30)}});
    const auto d = dumps(aus);
    ASSERT_EQ(d.size(), 6u);
    // After each turn the next player's page 1 is open; the year turns after player 2.
    const Stand erwartet[] = {{1399, 0, 1, 1}, {1400, 1, 0, 1}, {1400, 1, 1, 1},
                              {1401, 2, 0, 1}, {1401, 2, 1, 1}, {1402, 3, 0, 1}};
    // As a worked example, the third dump (k = 2) must be at step 9·2+8 = 26 and show Jahr 1400.
    for (std::size_t k = 0; k < d.size(); ++k) {
        SCOPED_TRACE(d[k]["dump"].toString().toStdString());
        EXPECT_EQ(stand(d[k]["state"].toObject()), erwartet[k]);
        EXPECT_EQ(d[k]["step"].toInt(), static_cast<int>(9 * k + 8));
        // The page-1 reveal disables WEITER until its timer is done; the
        // engine has run it to its end.
        EXPECT_FALSE(d[k]["state"]["screen"]["disabled"].toArray().contains(QJsonValue("cmdWeiter")));
    }
    const QJsonObject state = aus["state"].toObject();
    EXPECT_EQ(stand(state), (Stand{1402, 3, 0, 1}));
    EXPECT_EQ(state["Spieler"][0]["Nam"].toString(), "Anna");
    EXPECT_EQ(state["Spieler"][1]["Lan"].toString(), "Hessen");
    EXPECT_EQ(state["Spieler"][0]["Mann"].toBool(), false);
    // With two humans, slot 2 is given the rival's land Österreich, and OeSlot names that slot.
    EXPECT_EQ(state["Spieler"][2]["Lan"].toString(), "Österreich");
    EXPECT_EQ(state["globals"]["OeSlot"].toInt(), 2);
    EXPECT_EQ(state["working"]["Nam"].toString(), "Anna");
    EXPECT_EQ(state["screen"]["window"].toString(), "frmValdor");
    EXPECT_EQ(state["screen"]["page"].toInt(), 1);
    EXPECT_EQ(aus["seed"].toInt(), 7);
}

// A single player at difficulty 5 with the rival, endless play and help turned on. The first
// answer accepts the Profi question, and the rest are No.
TEST(Szenario, OnePlayerPlaysAgainstTheRival) {
    QJsonObject ng = neuesSpiel(1);
    ng["difficulty"] = 5;
    ng["rival_active"] = true;
    ng["endless"] = true;
    ng["help"] = true;
    QJsonArray antworten = falsch(30);
    antworten.prepend(true);  // "Profi !": yes, I know what I do
    const QJsonObject aus = Lauf(QJsonObject{{"new_game", ng}, {"seed", 3}, {"steps", jahre(1, 2)}, {"answers", antworten}});
    const auto d = dumps(aus);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(stand(d[0]["state"].toObject()), (Stand{1400, 1, 0, 1}));
    EXPECT_EQ(stand(d[1]["state"].toObject()), (Stand{1401, 2, 0, 1}));
    const QJsonObject g = aus["state"]["globals"].toObject();
    // With one human, the rival takes slot 1.
    EXPECT_EQ(g["OeSlot"].toInt(), 1);
    EXPECT_TRUE(g["OeAktiv"].toBool());
    EXPECT_TRUE(g["Endlos"].toBool());
    EXPECT_TRUE(g["HilfeAn"].toBool());
    // Slider 5 gives Erleichterung 0 and Profi 1, matching the table in
    // DifficultySliderSetsEaseAndProfi.
    EXPECT_EQ(g["Erleichterung"].toInt(), 0);
    EXPECT_EQ(g["Profi"].toInt(), 1);
    EXPECT_EQ(aus["state"]["Spieler"][1]["Lan"].toString(), "Österreich");
}

// The rival's record and its war counter are in the state and can be set; its
// year runs after the last human's turn.
TEST(Szenario, RivalsValuesAreSetAndItsYearRuns) {
    // Sets the rival's title, SD and RT and a war counter of 3, then plays one year of the single
    // human.
    QJsonObject sz{{"new_game", neuesSpiel(1)}, {"seed", 5}, {"steps", jahre(1, 1)}, {"answers", falsch(30)}};
    sz["set"] = QJsonObject{{"Spieler[1].Tit", 4}, {"Spieler[1].SD", 30}, {"Spieler[1].RT", 6}, {"OeKriegsJahre", 3}};
    const QJsonObject aus = Lauf(sz);
    const QJsonObject state = aus["state"].toObject();
    const QJsonObject oe = state["Spieler"][1].toObject();
    EXPECT_EQ(oe["Nam"].toString(), "Friedrich");
    // A year of peace: 800 ha and 20 per title.
    EXPECT_EQ(oe["Bod"].toDouble(), 9500 + 800 + 80);
    EXPECT_EQ(oe["GH"].toDouble(), 30);
    // Title 4 reaches the war decision, so the counter grows.
    EXPECT_EQ(state["turn"]["OeKriegsJahre"].toInt(), 4);
    // The rival's points are written into history slot 1 for its own player column 1.
    EXPECT_EQ(state["history"]["H_Pkt"][1][1].toInt(), oe["Punkte"].toInt());
    EXPECT_FALSE(state["globals"]["OeZug"].toBool());
}

TEST(Szenario, DifficultySliderSetsEaseAndProfi) {
    // The slider from 0 to 5 maps to Erleichterung 4, 3, 2, 1, 0, 0. Only level 5 sets Profi.
    const int ease[] = {4, 3, 2, 1, 0, 0};
    for (int stufe = 0; stufe <= 5; ++stufe) {
        QJsonObject ng = neuesSpiel(4);
        ng["difficulty"] = stufe;
        // "Profi !" asks whether the player knows what he does.
        const QJsonObject g =
            Lauf(QJsonObject{{"new_game", ng}, {"seed", 1}, {"answers", QJsonArray{true}}})["state"]["globals"].toObject();
        EXPECT_EQ(g["Erleichterung"].toInt(), ease[stufe]) << "slider " << stufe;
        EXPECT_EQ(g["Profi"].toInt(), stufe == 5 ? 1 : 0) << "slider " << stufe;
        // With four humans no slot is free, so OeSlot stays 0.
        EXPECT_EQ(g["OeSlot"].toInt(), 0) << "four players leave no slot for the rival";
    }
}

// Every kind of name a "set" takes, at the top and in a step, read back from
// the output under the section the state prints it in.
TEST(Szenario, SetByNameReachesEveryPartOfTheState) {
    // One named value, where it is set (at the top level or in a step), and the path under which
    // the output prints it.
    struct Fall {
        const char* wo;  // "top" or "step"
        const char* name;
        QJsonValue wert;
        QStringList pfad;  // where the output shows it
    };
    const Fall faelle[] = {
        {"top", "Spieler[1].Gel", 20000.5, {"Spieler", "1", "Gel"}},
        {"top", "Spieler[3].Nam", "Zora", {"Spieler", "3", "Nam"}},
        {"top", "Spieler[0].Heirat", true, {"Spieler", "0", "Heirat"}},
        {"top", "Jahr", 1410, {"turn", "Jahr"}},
        {"top", "Cheat", 3, {"turn", "Cheat"}},
        {"top", "CheatsAn", true, {"globals", "CheatsAn"}},
        {"top", "MilStaerke[2]", 17, {"globals", "MilStaerke", "2"}},
        {"top", "H_Ein[12][0]", 3300, {"history", "H_Ein", "12", "0"}},
        {"top", "H_Gel[5][1]", 1234.25, {"history", "H_Gel", "5", "1"}},
        {"step", "Gel", 50000, {"working", "Gel"}},
        {"step", "Moral", 2.5, {"working", "Moral"}},
        {"step", "Nam", "Xaver", {"working", "Nam"}},
        {"step", "Spieler[1].Kor", 777, {"Spieler", "1", "Kor"}},
        {"step", "H_Vol[3][1]", 999, {"history", "H_Vol", "3", "1"}},
        {"step", "Sp2", "Otto", {"comparison", "Sp2"}},
    };
    // Each case starts a fresh game, so values from the cases never mix.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.wo) + " " + f.name);
        QJsonObject sz{{"new_game", neuesSpiel(2)}, {"seed", 5}};
        const QJsonObject werte{{f.name, f.wert}};
        // A top-level set runs before the first turn. A step set runs inside it and may also use
        // working-copy names such as Gel, which the top level refuses.
        if (std::string(f.wo) == "top") sz["set"] = werte;
        else sz["steps"] = QJsonArray{QJsonObject{{"set", werte}}};
        QJsonValue v = Lauf(sz)["state"];
        // Numeric path parts index arrays and the others are object keys. For example,
        // {"history","H_Ein","12","0"} reads state.history.H_Ein[12][0].
        for (const QString& teil : f.pfad) {
            bool zahl = false;
            const int k = teil.toInt(&zahl);
            v = zahl ? v.toArray()[k] : v.toObject()[teil];
        }
        EXPECT_EQ(v, f.wert);
    }
}

// The top-level set lands before the first turn starts: page 1 of the first
// turn loads the record that the set changed.
TEST(Szenario, TopLevelSetIsSeenByTheFirstTurn) {
    // Page 1 of the first turn copies player 0's record into the working copy, so the name set
    // beforehand shows up there.
    const QJsonObject aus = Lauf(QJsonObject{{"new_game", neuesSpiel(1)}, {"seed", 5},
                                              {"set", QJsonObject{{"Spieler[0].Nam", "Zacharias"}}}});
    EXPECT_EQ(aus["state"]["working"]["Nam"].toString(), "Zacharias");
}

// Sets at steps 0 and 2 and dumps at steps 1 and 3. Each dump must hold the value of the set just
// before it.
TEST(Szenario, DumpRecordsTheStateAtItsStep) {
    const QJsonObject aus = Lauf(QJsonObject{
        {"new_game", neuesSpiel(1)},
        {"seed", 2},
        {"steps", QJsonArray{QJsonObject{{"set", QJsonObject{{"Gel", 4321}}}}, QJsonObject{{"dump", "before"}},
                             QJsonObject{{"set", QJsonObject{{"Gel", 1234}}}}, QJsonObject{{"dump", "after"}}}}});
    const auto d = dumps(aus);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["dump"].toString(), "before");
    EXPECT_EQ(d[0]["step"].toInt(), 1);
    EXPECT_EQ(d[0]["state"]["working"]["Gel"].toDouble(), 4321);
    EXPECT_EQ(d[1]["step"].toInt(), 3);
    EXPECT_EQ(d[1]["state"]["working"]["Gel"].toDouble(), 1234);
    for (const char* teil : {"globals", "turn", "working", "Spieler", "history", "screen", "comparison", "settings"})
        EXPECT_TRUE(d[0]["state"].toObject().contains(teil)) << teil;
    // History arrays print as [slot][player].
    const QJsonArray h = d[0]["state"]["history"]["H_Vol"].toArray();
    // 86 slots with 4 players each, the same bounds that the set errors report as 0..85 and 0..3.
    EXPECT_EQ(h.size(), 86);
    EXPECT_EQ(h[0].toArray().size(), 4);
}

// The rnd list is drawn first. Every draw of the setup and the first turn is logged with step -1,
// and the count of logged draws must equal the "draws" total.
TEST(Szenario, LogDrawsListsEveryDrawInOrder) {
    const QJsonObject aus =
        Lauf(QJsonObject{{"new_game", neuesSpiel(1)}, {"rnd", QJsonArray{0.5, 0.25, 0.125}}, {"seed", 9}, {"log_draws", true}});
    std::vector<double> gezogen;
    for (const QJsonValue e : aus["log"].toArray()) {
        const QJsonObject o = e.toObject();
        if (!o.contains("draw")) continue;
        EXPECT_EQ(o["step"].toInt(), -1) << "the first turn's draws belong to the setup";
        gezogen.push_back(o["draw"].toDouble());
    }
    ASSERT_GE(gezogen.size(), 3u);
    // 0.5, 0.25 and 0.125 are exact in binary, so exact equality on doubles is sound here.
    EXPECT_EQ(gezogen[0], 0.5);
    EXPECT_EQ(gezogen[1], 0.25);
    EXPECT_EQ(gezogen[2], 0.125);
    EXPECT_EQ(static_cast<double>(gezogen.size()), aus["draws"].toDouble());
}

TEST(Szenario, SameSeedSameGame) {
    const QJsonObject sz{{"new_game", neuesSpiel(2)}, {"seed", 11}, {"steps", jahre(2, 1)}, {"answers", falsch(20)}};
    // Two runs of the same scenario text with the same seed must print byte-identical output.
    const Laufergebnis a = SzenarioAusfuehren(Text(sz)), b = SzenarioAusfuehren(Text(sz));
    ASSERT_EQ(a.code, 0) << a.fehler;
    EXPECT_EQ(a.ausgabe, b.ausgabe);
}

TEST(Szenario, QuestionsTakeTheAnswersInOrderAndBoxesAreLogged) {
    // The money cheat asks a yes/no question each time.
    const QJsonObject aus = Lauf(QJsonObject{
        {"new_game", neuesSpiel(1)},
        {"seed", 4},
        {"answers", QJsonArray{true, false}},
        {"steps", QJsonArray{QJsonObject{{"set", QJsonObject{{"Gel", 100}}}}, QJsonObject{{"click", "Image1"}},
                             QJsonObject{{"click", "Image1"}}}}});
    // Image1 asks "1000 Taler gefällig ?". Yes turns 100 into 1100 and counts one cheat, and the
    // second click's No changes nothing.
    EXPECT_EQ(aus["state"]["working"]["Gel"].toDouble(), 1100);
    EXPECT_EQ(aus["state"]["turn"]["Cheat"].toInt(), 1);
    std::vector<QJsonValue> boxen;
    for (const QJsonValue e : aus["log"].toArray())
        if (e["box"]["title"] == ":-)") boxen.push_back(e);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0]["step"].toInt(), 1);
    EXPECT_TRUE(boxen[0]["box"]["question"].toBool());
    EXPECT_EQ(boxen[0]["box"]["answer"].toBool(), true);
    EXPECT_EQ(boxen[1]["step"].toInt(), 2);
    EXPECT_EQ(boxen[1]["box"]["answer"].toBool(), false);
    EXPECT_TRUE(boxen[0]["box"]["text"].toString().startsWith("1000 Taler gefällig ?"));
}

TEST(Szenario, SettingsComeFromTheScenarioAndStayInMemory) {
    const QJsonObject aus = Lauf(QJsonObject{
        {"new_game", neuesSpiel(1)}, {"seed", 4}, {"settings", QJsonObject{{"Sound", "off"}, {"Rang", "1"}}}});
    // The settings from the scenario appear in the state, with no file read or written for them.
    const QJsonObject cfg = aus["state"]["settings"].toObject();
    EXPECT_EQ(cfg["Sound"].toString(), "off");
    EXPECT_EQ(cfg["Rang"].toString(), "1");
}

// A scenario that cannot run gives exit 2, nothing on standard output, and
// one line naming the step and the problem.
TEST(Szenario, BadScenariosNameTheStepAndTheProblem) {
    // A fragment without braces, spliced into "{" + ng + ... so that each case adds its own keys.
    const std::string ng = R"("new_game": {"players": 1, "names": ["Anna"], "lands": ["Bayern"]}, "seed": 1)";
    const std::string ng4 =
        R"("new_game": {"players": 4, "names": ["Anna", "Bert", "Cora", "Dirk"], "lands": ["Bayern", "Hessen", "Preußen", "Nassau"]}, "seed": 1)";
    struct Fall {
        std::string json;
        std::string fehler;  // expected start of the message
    };
    // Each expected text is a prefix of the message, so long messages are pinned only by their
    // start.
    const Fall faelle[] = {
        {"{\"new_game\": ", "step -1: malformed JSON"},
        {"[1, 2]", "step -1: the scenario must be a JSON object"},
        {"{}", "step -1: missing \"new_game\""},
        {"{" + ng + R"(, "stepz": []})", "step -1: unknown key \"stepz\""},
        {R"({"new_game": {"players": 1, "colour": "red"}})", "step -1: unknown key \"colour\" in new_game"},
        {R"({"new_game": {"players": 5}})", "step -1: new_game.players must be a whole number 1..4"},
        {R"({"new_game": {"players": 2, "names": ["A"]}})", "step -1: new_game.names must have one entry per player"},
        {R"({"new_game": {"players": 1, "names": ["Anna"], "lands": ["Atlantis"]}})",
         "step -1: the game did not start after 3 presses of the start button; last message \"HALLO\": Sie sollten "
         "noch ein Land für Spieler 1 angeben!"},
        {R"({"new_game": {"players": 1, "lands": ["Bayern"]}})",
         "step -1: the game did not start after 3 presses of the start button; last message \"HALLO\": Sie sollten "
         "noch einen richtigen Namen für Spieler 1 angeben!"},
        {R"({"new_game": {"players": 2, "names": ["Anna", "Bert"], "lands": ["Bayern", "Bayern"]}})",
         "step -1: the game did not start after 3 presses of the start button; last message \"HALLO\": Sie sollten "
         "noch ein Land für die Spieler angeben!"},
        {R"({"new_game": {"players": 1, "names": ["Anna-Lena"], "lands": ["Bayern"]}, "answers": [false, false, false]})",
         "step -1: the game did not start after 3 presses of the start button; last message \"Info\": Der Name von "
         "Spieler 1 enthält Sonderzeichen! / Damit kann"},
        {R"({"new_game": {"players": 1, "names": ["Anna"], "lands": ["Bayern"], "difficulty": 5}, "answers": [false, false, false, false, false, false]})",
         "step -1: the game did not start after 3 presses of the start button; last message \"Aaaachtung!\": Dieser Modus"},
        {R"({"new_game": {"players": 1, "names": ["Anna"], "lands": ["Bayern"], "difficulty": 5}})",
         "step -1: no answer left for question \"Aaaachtung!\""},
        {R"({"new_game": {"players": 4, "rival_active": true}})",
         "step -1: cannot use \"chkGegner\" on the setup screen: control is disabled"},
        {R"({"new_game": {"players": 1, "names": [5]}})", "step -1: new_game.names[0] must be a text or null, got a number"},
        {R"({"new_game": {"players": 1, "difficulty": 6}})", "step -1: new_game.difficulty must be a whole number 0..5"},
        {R"({"new_game": {"players": 1, "endless": 1}})", "step -1: new_game.endless must be true or false"},
        {R"({"new_game": {"players": 1, "names": ["Anna"], "lands": ["Bayern"]}, "rnd": [0.5]})", "step -1: draws exhausted"},
        {R"({"new_game": {"players": 1}, "rnd": [1.0]})", "step -1: rnd[0] must be a number in [0, 1)"},
        {R"({"new_game": {"players": 1}, "seed": -1})", "step -1: \"seed\" must be a whole number"},
        {R"({"new_game": {"players": 1}, "answers": [1]})", "step -1: \"answers\" must hold true, false or a button's name"},
        {R"({"new_game": {"players": 1, "names": ["Anna-Lena"], "lands": ["Bayern"]}, "answers": ["cmdJa"]})",
         "step -1: the answer to the question \"Info\" must be true or false, got \"cmdJa\""},
        {R"({"new_game": {"players": 1}, "settings": {"Rang": 1}})", "step -1: settings.Rang must be a text"},
        {"{" + ng + R"(, "set": {"Geld": 5}})", "step -1: set: unknown field \"Geld\""},
        {"{" + ng + R"(, "set": {"Gel": 5}})", "step -1: set: \"Gel\" is a working-copy name"},
        {"{" + ng + R"(, "set": {"Jahr": "1410"}})", "step -1: set: \"Jahr\": expected a 16-bit integer, got a string"},
        {"{" + ng + R"(, "set": {"Jahr": 40000}})", "step -1: set: \"Jahr\": expected a 16-bit integer, 40000 is out of range"},
        {"{" + ng + R"(, "set": {"Jahr": 1410.5}})", "step -1: set: \"Jahr\": expected a 16-bit integer, got 1410.5"},
        {"{" + ng + R"(, "set": {"Endlos": 1}})", "step -1: set: \"Endlos\": expected true or false, got a number"},
        {"{" + ng + R"(, "set": {"Spieler[4].Gel": 5}})", "step -1: set: no player slot 4"},
        {"{" + ng + R"(, "set": {"Spieler[0].Geld": 5}})", "step -1: set: unknown field \"Spieler[0].Geld\""},
        {"{" + ng + R"(, "set": {"H_Ein[86][0]": 5}})", "step -1: set: \"H_Ein[86][0]\": index 86 is outside 0..85"},
        {"{" + ng + R"(, "set": {"H_Ein[1][4]": 5}})", "step -1: set: \"H_Ein[1][4]\": index 4 is outside 0..3"},
        {"{" + ng + R"(, "set": {"H_Ein": 5}})", "step -1: set: \"H_Ein\": a whole array cannot be set"},
        {"{" + ng + R"(, "set": {"Spieler[0].Gel": 1e300}})", "step -1: set: \"Spieler[0].Gel\": amount"},
        {"{" + ng + R"(, "set": {"i": 30000, "Jahr": 1480}})", "step -1: set: \"i\": expected a whole number 0..0, got 30000"},
        // The turn goes round the human players only.
        {"{" + ng + R"(, "set": {"i": 1}})", "step -1: set: \"i\": expected a whole number 0..0, got 1"},
        {"{" + ng + R"(, "set": {"Anzahl": 2, "i": 2}})", "step -1: set: \"i\": expected a whole number 0..1, got 2"},
        {"{" + ng + R"(, "set": {"Jahr": 1398}})", "step -1: set: \"Jahr\": expected a whole number 1399..32766, got 1398"},
        {"{" + ng + R"(, "set": {"Spieler[2].Tit": 11}})", "step -1: set: \"Spieler[2].Tit\": expected a whole number 1..10"},
        {"{" + ng + R"(, "set": {"Spieler[0].Wappen": 0}})", "step -1: set: \"Spieler[0].Wappen\": expected a whole number 1..4"},
        {"{" + ng + R"(, "steps": [{"set": {"Stim": -1}}]})", "step 0: set: \"Stim\": expected a whole number 0..10, got -1"},
        {"{" + ng + R"(, "set": {"OeKriegsJahre": -1}})", "step -1: set: \"OeKriegsJahre\": expected a whole number 0..32767"},
        // People, land, grain and money within what the game can hold.
        {"{" + ng + R"(, "steps": [{"set": {"Vol": -2147483648, "Kor": 0}}]})",
         "step 0: set: \"Vol\": expected a whole number 0..1000000, got -2147483648"},
        {"{" + ng + R"(, "set": {"Spieler[0].Vol": 1000001}})", "step -1: set: \"Spieler[0].Vol\": expected a whole number 0..1000000"},
        {"{" + ng + R"(, "set": {"Spieler[0].Bod": -0.5}})", "step -1: set: \"Spieler[0].Bod\": expected a number 0..100000000, got -0.5"},
        // Land to sell for more Taler than money holds cannot be set.
        {"{" + ng + R"(, "steps": [{"set": {"Bod": 1e16, "Landpreis": 52}},
                                   {"click": "cmdBverk1", "enter": 999999999999999}]})",
         "step 0: set: \"Bod\": expected a number 0..100000000, got 1e+16"},
        {"{" + ng + R"(, "set": {"Spieler[0].Kor": 100000000.5}})", "step -1: set: \"Spieler[0].Kor\": expected an amount 0..100000000"},
        {"{" + ng + R"(, "set": {"Spieler[0].Gel": -100000001}})", "step -1: set: \"Spieler[0].Gel\": expected an amount -100000000..100000000"},
        {"{" + ng + R"(, "set": {"Spieler[1].Kre": -1}})", "step -1: set: \"Spieler[1].Kre\": expected an amount 0..100000000"},
        // A NUL where a name or a path is expected.
        {R"({"load": "\u0000x"})", "step -1: load holds a NUL character: \"\\u0000x\""},
        {"{" + ng + R"(, "steps": [{"click": "cmd\u0000Weiter"}]})",
         "step -1: steps[0].click holds a NUL character: \"cmd\\u0000Weiter\""},
        {"{" + ng + R"(, "set": {"G\u0000el": 5}})", "step -1: a key of set holds a NUL character: \"G\\u0000el\""},
        {"{" + ng + R"(, "steps": [{"set": {"Anzahl": 5}}]})", "step 0: set: \"Anzahl\": expected a whole number 1..4"},
        {"{" + ng + R"(, "steps": [{"set": {"OeSlot": 0, "Anzahl": 2, "i": 1}}, {"set": {"Anzahl": 1}}]})",
         "step 1: set: \"Anzahl\": expected a whole number 2..4, got 1"},
        // The rival never sits in a player's slot: neither moved onto one nor
        // overtaken by a larger count of players.
        {"{" + ng4 + R"(, "set": {"OeSlot": 2}})", "step -1: set: \"OeSlot\" 2 is the slot of a player (players 0..3)"},
        {"{" + ng + R"(, "steps": [{"set": {"Anzahl": 2}}]})", "step 0: set: \"OeSlot\" 1 is the slot of a player (players 0..1)"},
        {"{" + ng + R"(, "steps": [{"click": "cmdNirgends"}]})", "step 0: unknown control \"cmdNirgends\""},
        {"{" + ng + R"(, "steps": [{"dump": "a"}, {"click": "cmdSpeichern8"}]})",
         "step 1: cannot click \"cmdSpeichern8\": control is not on the current page"},
        {"{" + ng + R"(, "steps": [{"click": "Image1"}]})", "step 0: no answer left for question \":-)\""},
        {"{" + ng + R"(, "steps": [{"click": "cmdWeiter", "enter": 5}]})",
         "step 0: \"enter\" given, but clicking \"cmdWeiter\" opened no number-entry dialog"},
        {"{" + ng + R"(, "steps": [{"dump": "a"}, {"set": {"Gel": true}}]})", "step 1: set: \"Gel\": expected an amount"},
        {"{" + ng + R"(, "steps": [{"dump": "a"}, {"push": "cmdWeiter"}]})", "step 1: unknown key \"push\" in the step"},
        {"{" + ng + R"(, "steps": [{"click": "cmdWeiter", "dump": "x"}]})", "step 0: a step needs exactly one of"},
        {"{" + ng + R"(, "steps": [{}]})", "step 0: a step needs exactly one of"},
        {"{" + ng + R"(, "steps": [5]})", "step 0: a step must be an object"},
        {"{" + ng + R"(, "steps": [{"dump": 5}]})", "step 0: \"dump\" must be a label text"},
        {"{" + ng + R"(, "steps": [{"click": "cmdWeiter", "enter": "12"}]})", "step 0: \"enter\" must be a whole number"},
        {"{" + ng + R"(, "steps": [{"click": "cmdWeiter", "enter": -3}]})", "step 0: \"enter\" must be a whole number"},
        {"{" + ng + R"(, "steps": [{"click": "cmdWeiter", "enter": 2.5}]})", "step 0: \"enter\" must be a whole number"},
        {"{" + ng + R"(, "steps": [{"click": "cmdWeiter", "enter": 1e16}]})", "step 0: \"enter\" must be a whole number"},
        {"{" + ng + R"(, "steps": [{"set": {"Gel": 1}, "enter": 3}]})", "step 0: \"enter\" belongs to a \"click\" step"},
        {"{" + ng + R"(, "steps": [{"until": "year 1410"}]})", "step 0: \"until\" is not available yet"},
        {"{" + ng + R"(, "steps": [{"click": "cmdKkauf1"}]})",
         "step 0: the click opened the number-entry dialog \"Wieviel Korn kaufen ?\" but the step has no \"enter\""},
        {"{" + ng + R"(, "steps": [{"set": {"Kre": 0}}, {"click": "cmdKreditZ1"}]})",
         "step 1: cannot click \"cmdKreditZ1\": control is disabled"},
    };
    // rfind(prefix, 0) == 0 tests that the message starts with the prefix. No '\n' means the
    // message is one line, and standard output must stay empty.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.json);
        const Laufergebnis r = SzenarioAusfuehren(f.json);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.ausgabe.empty());
        EXPECT_EQ(r.fehler.rfind(f.fehler, 0), 0u) << r.fehler;
        EXPECT_EQ(r.fehler.find('\n'), std::string::npos);
    }
}

// A value the rules cannot compute with ends the run as a failure of the game,
// never with a wrapped number.
TEST(Szenario, OverflowEndsTheRunAsAGameFailure) {
    // A valid two-player start whose set values feed the overflow case.
    const std::string ng = R"("new_game": {"players": 2, "names": ["Anna", "Bert"], "lands": ["Bayern", "Hessen"]}, "seed": 1)";
    struct Fall {
        std::string json;
        std::string fehler;
    };
    const Fall faelle[] = {
        // The others' strength Kraft - Round(Verl) is a Long.
        {"{" + ng + R"(, "set": {"Spieler[1].Verl": -3e9, "Spieler[1].Kraft": 5}})",
         "step -1: the game failed: Überlauf: 3000000005 passt nicht in Long"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.json);
        const Laufergebnis r = SzenarioAusfuehren(f.json);
        // Exit 1 marks a failure of the game, unlike the exit 2 of a refused scenario.
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.ausgabe.empty());
        EXPECT_EQ(r.fehler.rfind(f.fehler, 0), 0u) << r.fehler;
    }
}

// A mistake late in the scenario is found before anything runs.
TEST(Szenario, StepFormIsCheckedBeforeTheGameStarts) {
    // With rnd empty, starting the game would end in "draws exhausted". Getting the step 1 message
    // instead shows that all steps are checked before the setup runs.
    const Laufergebnis r = SzenarioAusfuehren(
        R"({"new_game": {"players": 1}, "rnd": [], "steps": [{"click": "cmdWeiter"}, {"dump": []}]})");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.fehler.rfind("step 1: \"dump\" must be a label text", 0), 0u) << r.fehler;
}

// The setup screen's own checks and messages apply to "new_game".
TEST(Szenario, SetupScreenChecksTheEntries) {
    // One setup case: its new_game, its answers, and the expected name, box titles, Erleichterung
    // and Profi afterwards.
    struct Fall {
        const char* name;
        QJsonObject newGame;
        QJsonArray answers;
        QString nam;               // Spieler[0].Nam afterwards
        QStringList titel;         // titles of the setup's boxes, in order
        int erleichterung, profi;
    };
    // "Maximilianusia" has 14 characters, and cutting to 13 drops the final "a".
    const Fall faelle[] = {
        {"a long name is reported and cut to 13 characters",
         {{"players", 1}, {"names", QJsonArray{"Maximilianusia"}}, {"lands", QJsonArray{"Bayern"}}},
         {}, "Maximilianusi", {"Achtung", "LETS PLAY :-)"}, 2, 0},
        {"a special character asks once; yes starts",
         {{"players", 1}, {"names", QJsonArray{"Anna-Lena"}}, {"lands", QJsonArray{"Bayern"}}},
         {true}, "Anna-Lena", {"Info", "LETS PLAY :-)"}, 2, 0},
        {"a special character refused once, accepted at the second press",
         {{"players", 1}, {"names", QJsonArray{"Anna*"}}, {"lands", QJsonArray{"Bayern"}}},
         {false, true}, "Anna*", {"Info", "Info", "LETS PLAY :-)"}, 2, 0},
        {"Profi answered No, then Yes",
         {{"players", 1}, {"names", QJsonArray{"Anna"}}, {"lands", QJsonArray{"Bayern"}}, {"difficulty", 5}},
         {false, true}, "Anna", {"Aaaachtung!", "Aaaachtung!", "LETS PLAY :-)"}, 0, 1},
        {"the check buttons show their messages",
         {{"players", 1}, {"names", QJsonArray{"Anna"}}, {"lands", QJsonArray{"Bayern"}}, {"endless", true},
          {"rival_active", true}, {"help", true}},
         {}, "Anna", {"Info", "Vorsicht!", "Info", "LETS PLAY :-)"}, 2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QJsonObject aus = Lauf(QJsonObject{{"new_game", f.newGame}, {"seed", 8}, {"answers", f.answers}});
        QStringList titel;
        // Only setup boxes (step -1) are collected, and only as many as the case expects, so boxes
        // shown later are not compared.
        for (const QJsonValue e : aus["log"].toArray())
            if (e["step"].toInt() == -1 && e.toObject().contains("box") && titel.size() < f.titel.size())
                titel << e["box"]["title"].toString();
        EXPECT_EQ(titel, f.titel);
        EXPECT_EQ(aus["state"]["Spieler"][0]["Nam"].toString(), f.nam);
        EXPECT_EQ(aus["state"]["globals"]["Erleichterung"].toInt(), f.erleichterung);
        EXPECT_EQ(aus["state"]["globals"]["Profi"].toInt(), f.profi);
    }
}

// The number-entry dialog is typed digit by digit and confirmed, or cancelled.
// With 14000 Taler at 200 per 1000 the dialog allows up to 30000 (the year's
// rest), and at least 100.
TEST(Szenario, NumberEntryTypesTheDigitsOrCancels) {
    struct Fall {
        const char* name;
        QJsonValue enter;
        double korn;           // grain bought
        bool accepted;
        QStringList boxen;     // titles of the boxes of the click step
    };
    // 14000 Taler at 200 per 1000 would buy 70000, but KornKaufRest caps Max at 30000. For 999999,
    // the digits typed so far make 9999, and the fifth and sixth digits would exceed 30000. For
    // 1e15, "10000" fits and each of the eleven further zeros is refused with one box.
    const Fall faelle[] = {
        {"a valid amount is bought", 1000, 1000, true, {}},
        {"null cancels", QJsonValue(), 0, false, {}},
        {"below the minimum: no transaction", 50, 0, false, {"Achtung!"}},
        // 99999 is above the maximum: the fifth and sixth digit are refused,
        // each with its message, and 9999 is confirmed.
        {"digits above the maximum are refused", 999999, 9999, true, {"Achtung!", "Achtung!"}},
        // Typed digit by digit, not as "1e+15": 10000 fits, each further 0 is refused.
        {"a large amount is typed in full", 1e15, 10000, true,
         {"Achtung!", "Achtung!", "Achtung!", "Achtung!", "Achtung!", "Achtung!", "Achtung!", "Achtung!", "Achtung!",
          "Achtung!", "Achtung!"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QJsonObject aus = Lauf(QJsonObject{
            {"new_game", neuesSpiel(1)},
            {"seed", 6},
            {"steps", QJsonArray{QJsonObject{{"set", QJsonObject{{"Gel", 14000}, {"Kor", 5000}, {"Kornpreis", 200},
                                                                 {"KornKaufRest", 30000}}}},
                                 QJsonObject{{"click", "cmdKkauf1"}, {"enter", f.enter}}}}});
        // Grain grows only by what was accepted, so cancelled or refused entries leave it at 5000.
        EXPECT_EQ(aus["state"]["working"]["Kor"].toDouble(), 5000 + f.korn);
        QJsonObject dialog;
        QStringList boxen;
        // Only entries of the click step (step 1) are considered. The dialog entry must come
        // before any box that it raised.
        for (const QJsonValue e : aus["log"].toArray()) {
            if (e["step"].toInt() != 1) continue;
            if (e.toObject().contains("dialog")) {
                EXPECT_TRUE(boxen.isEmpty()) << "the dialog is logged before the boxes it shows";
                dialog = e.toObject();
            }
            if (e.toObject().contains("box")) boxen << e["box"]["title"].toString();
        }
        EXPECT_EQ(dialog["dialog"].toString(), "frmEingabe");
        EXPECT_EQ(dialog["caption"].toString(), "Wieviel Korn kaufen ?");
        EXPECT_EQ(dialog["Max"].toDouble(), 30000);
        EXPECT_EQ(dialog["Min"].toInt(), 100);
        EXPECT_EQ(dialog["entered"], f.enter);
        EXPECT_EQ(dialog["accepted"].toBool(), f.accepted);
        EXPECT_EQ(boxen, f.boxen);
    }
}

// A name printed by two records would be set in one and shadowed in the
// output by the other: every name must be unique across the sections.
TEST(Szenario, EveryFieldNameIsUnique) {
    // Bereiche visits each section of a fresh Spiel, and felder visits each field name within it.
    // emplace reports false for a name that is already taken, and the message names both sections.
    valdor::Spiel s;
    std::map<std::string, std::string> gesehen;
    Bereiche(s, [&](const char* bereich, auto& rec) {
        rec.felder([&](const std::string& name, auto&) {
            const auto [it, neu] = gesehen.emplace(name, bereich);
            EXPECT_TRUE(neu) << "\"" << name << "\" in " << bereich << " and in " << it->second;
        });
    });
    // Sample names from the turn, globals, comparison, history and working sections must all have
    // been visited.
    for (const char* name : {"Jahr", "Kornpreis", "Erleichterung", "Sp2", "H_Ein", "Gel"})
        EXPECT_TRUE(gesehen.count(name)) << name;
}
