// The main menu before the game: its steps click the menu and the windows it
// opens, and Image5, Image3 or Image10 leave it.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Schalenstapel.h"
#include "engine/Szenario.h"
#include "support/Motorlauf.h"

using namespace valdor::engine;

namespace {

// A one-player game and a menu without the tip of the day.
QJsonObject szenario(const QJsonArray& menu) {
    // Seed 3, one player, and menu steps run before the game; Sound is off and the tips at startup
    // are off.
    return {{"new_game", QJsonObject{{"players", 1}, {"names", QJsonArray{"Anna"}}, {"lands", QJsonArray{"Bayern"}}}},
            {"menu", menu},
            {"seed", 3},
            {"settings", QJsonObject{{"Show Tips at Startup", "0"}, {"Sound", "off"}}}};
}

QJsonObject klick(const char* name) { return {{"click", name}}; }

// The run uses the given window table, which is empty by default; laufe also expects code 0 and
// returns the parsed document.
Laufergebnis lauf(const QJsonObject& sz, const Fenstertafel& fenster = {}) {
    return SzenarioAusfuehren(valdor::test::Text(sz), false, fenster);
}

QJsonObject laufe(const QJsonObject& sz, const Fenstertafel& fenster = {}) {
    const Laufergebnis r = lauf(sz, fenster);
    EXPECT_EQ(r.code, 0) << r.fehler;
    return valdor::test::Dokument(r);
}

using valdor::test::Eintraege;

// A program folder of its own with lesen.txt in it.
struct Programmordner {
    // Members are built in order: the temporary folder first, then the old VALDOR_PROGRAM_DIR is
    // saved before the constructor replaces it.
    QTemporaryDir ordner;
    QByteArray vorher = qgetenv("VALDOR_PROGRAM_DIR");
    Programmordner() {
        QFile f(ordner.path() + "/lesen.txt");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file's content is not checked; only its path shows up in the browser entry.
        f.write("Valdor II\r\n");
        qputenv("VALDOR_PROGRAM_DIR", ordner.path().toLocal8Bit());
    }
    ~Programmordner() {
        // qgetenv gives an empty value for both an unset and an empty variable, so either case is
        // restored as unset.
        if (vorher.isEmpty()) qunsetenv("VALDOR_PROGRAM_DIR");
        else qputenv("VALDOR_PROGRAM_DIR", vorher);
    }
};

TEST(MenueSzenario, InformationThenNewGame) {
    Programmordner programm;
    // The menu steps are numbered from 0: Image11 opens frmInfo, a dump, cmdLesen opens lesen.txt,
    // cmdOK closes the window and Image5 starts the game. Every log entry from the menu has step
    // -1 because the game steps have not begun.
    const QJsonObject aus = valdor::test::Lauf(szenario({klick("Image11"), QJsonObject{{"dump", "info"}}, klick("cmdLesen"),
                                            klick("cmdOK"), klick("Image5")}));
    const auto dialoge = Eintraege(aus, "dialog");
    ASSERT_GE(dialoge.size(), 3u);
    // The menu as it opened, the information window, then its closing.
    EXPECT_EQ(dialoge[0]["dialog"].toString(), "frmSpiel");
    // The menu is opened before menu step 0, so its entry carries no menu_step.
    EXPECT_EQ(dialoge[0]["step"].toInt(), -1);
    EXPECT_FALSE(dialoge[0].contains("menu_step"));
    EXPECT_EQ(dialoge[0]["texts"]["lblVersion"].toString().left(8), "Version ");
    EXPECT_EQ(dialoge[0]["pictures"]["Image5"].toString(), "menue_neu");
    EXPECT_EQ(dialoge[1]["dialog"].toString(), "frmInfo");
    EXPECT_EQ(dialoge[1]["menu_step"].toInt(), 0);
    EXPECT_EQ(dialoge[1]["step"].toInt(), -1);
    EXPECT_EQ(dialoge[1]["texts"]["lblProdukt"].toString(), " VALDOR II ");
    EXPECT_EQ(dialoge[2]["dialog"].toString(), "frmInfo");
    EXPECT_EQ(dialoge[2]["closed_by"].toString(), "cmdOK");
    EXPECT_EQ(dialoge[2]["menu_step"].toInt(), 3);

    // The dump shows the information window as the screen.
    const auto dumps = Eintraege(aus, "dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["state"]["screen"]["window"].toString(), "frmInfo");
    EXPECT_EQ(dumps[0]["menu_step"].toInt(), 1);

    const auto browser = Eintraege(aus, "browser");
    ASSERT_EQ(browser.size(), 1u);
    EXPECT_TRUE(browser[0]["browser"].toString().startsWith("file:///"));
    // The folder path starts with a slash, so the link begins with three slashes after file:.
    EXPECT_EQ(browser[0]["browser"].toString(), "file://" + programm.ordner.path() + "/lesen.txt");
    EXPECT_EQ(browser[0]["menu_step"].toInt(), 2);

    // Image5 started the game from new_game.
    EXPECT_EQ(aus["state"]["screen"]["window"].toString(), "frmValdor");
    // The game started from new_game opens in the year 1399 with Anna as player 0.
    EXPECT_EQ(aus["state"]["turn"]["Jahr"].toInt(), 1399);
    EXPECT_EQ(aus["state"]["Spieler"][0]["Nam"].toString(), "Anna");
}

TEST(MenueSzenario, QuitEndsTheRunWithoutAGame) {
    // For both HG_Spiel values, Image10 sets Ende to 1 and leaves HG_Spiel as it was. The one game
    // step is skipped and the run ends on frmSpiel. valdor2.wav is played once in mode 0 and "-
    // exit game -" is logged.
    for (const char* hg : {"0", "1"}) {
        QJsonObject sz = szenario({klick("Image10")});
        QJsonObject cfg = sz["settings"].toObject();
        cfg.insert("HG_Spiel", hg);
        cfg.insert("Ende", "0");
        sz.insert("settings", cfg);
        sz.insert("steps", QJsonArray{klick("cmdWeiter")});
        const QJsonObject aus = valdor::test::Lauf(sz);
        EXPECT_EQ(aus["state"]["settings"]["Ende"].toString(), "1") << hg;
        EXPECT_EQ(aus["state"]["settings"]["HG_Spiel"].toString(), hg);
        EXPECT_EQ(aus["skipped_steps"].toInt(), 1) << hg;
        EXPECT_EQ(aus["state"]["screen"]["window"].toString(), "frmSpiel") << hg;
        const auto sounds = Eintraege(aus, "sound");
        ASSERT_EQ(sounds.size(), 1u) << hg;
        EXPECT_EQ(sounds[0]["sound"].toString(), "valdor2.wav");
        EXPECT_EQ(sounds[0]["mode"].toInt(), 0);
        const auto dialoge = Eintraege(aus, "dialog");
        EXPECT_EQ(dialoge.back()["closed_by"].toString(), "Image10") << hg;
        EXPECT_EQ(Eintraege(aus, "main_log").front()["main_log"].toString(), "- exit game -");
    }
}

TEST(MenueSzenario, NetworkPictureNeedsTheNetworkGame) {
    // Image7 needs a top-level "net", and the error names menu step 0.
    const Laufergebnis r = lauf(szenario({klick("Image7")}));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.fehler,
              "step -1: menu step 0: \"Image7\" opens the network game: give the top-level \"net\"");
}

TEST(MenueSzenario, ErrorsNameTheMenuStep) {
    struct Fall {
        QJsonObject sz;
        std::string fehler;
    };
    QJsonObject ohneSpiel = szenario({klick("Image5")});
    ohneSpiel.remove("new_game");
    QJsonObject ohneLaden = szenario({klick("Image3")});
    // Each error is prefixed with step -1 and the menu step. Unknown controls, a menu that was
    // already left, menu steps that end on the menu, keys that do not belong to a step, and Image5
    // or Image3 without new_game or load are all refused.
    const Fall faelle[] = {
        {szenario({klick("Image11"), klick("Image13")}), "step -1: menu step 1: unknown control \"Image13\" on frmInfo"},
        {szenario({klick("Image5"), klick("Image11")}), "step -1: menu step 1: the menu was already left at menu step 0"},
        {szenario({klick("Image11")}), "the menu steps end on the menu"},
        {szenario({QJsonObject{{"click", "Image5"}, {"enter", 3}}}), "step -1: menu step 0: unknown key \"enter\""},
        {szenario({QJsonObject{{"dump", "x"}, {"value", 3}}}), "step -1: menu step 0: \"value\" belongs to a \"click\""},
        {ohneSpiel, "step -1: menu step 0: \"Image5\" starts a new game, but the scenario has no \"new_game\""},
        {ohneLaden, "step -1: menu step 0: \"Image3\" loads a game: name the savegame in the top-level \"load\""},
    };
    for (const Fall& f : faelle) {
        const Laufergebnis r = valdor::test::Starte(f.sz);
        EXPECT_EQ(r.code, 2) << f.fehler;
        EXPECT_NE(r.fehler.find(f.fehler), std::string::npos) << r.fehler;
        // A refused scenario writes no output document.
        EXPECT_TRUE(r.ausgabe.empty());
    }
}

TEST(MenueSzenario, MenuAloneEndsOnTheMenu) {
    // Without new_game and with only a dump as menu step, the run ends on frmSpiel, whose Label1
    // is hidden but still holds its loading text.
    QJsonObject sz = szenario({QJsonObject{{"dump", "menu"}}});
    sz.remove("new_game");
    const QJsonObject aus = valdor::test::Lauf(sz);
    EXPECT_EQ(aus["state"]["screen"]["window"].toString(), "frmSpiel");
    EXPECT_EQ(aus["state"]["screen"]["texts"]["Label1"].toString(), "Spiel wird geladen...");
    EXPECT_TRUE(aus["state"]["screen"]["hidden"].toArray().contains("Label1"));
}

}  // namespace

namespace valdor::engine {
namespace {

// A short help of its own for the test: Command2 opens the information
// window (standing in for the tips), Command1 closes it.
class KurzhilfeAttrappe : public Schalenfenster {
public:
    // oeffnen comes from Fensterbau and opens another window by name; the screen is frmHilfe with
    // two captioned buttons.
    explicit KurzhilfeAttrappe(std::function<void(const std::string&)> oeffnen) : oeffnen_(std::move(oeffnen)) {
        screen_.fenster = "frmHilfe";
        screen_.setText("Command1", "&Hilfe schließen");
        screen_.setText("Command2", "&Tips und Tricks");
    }

protected:
    // Returns true for the two buttons it handles. Any other name returns false, so that control
    // counts as not handled.
    bool Ausfuehren(std::string_view name, int) override {
        if (name == "Command1") Schliessen();
        else if (name == "Command2") oeffnen_("frmInfo");
        else return false;
        return true;
    }

private:
    std::function<void(const std::string&)> oeffnen_;
};

// The stand-in in place of the engine's short help.
const Fenstertafel kKurzhilfeAttrappe = {
    {"frmHilfe", [](const Fensterbau& b) { return std::make_unique<KurzhilfeAttrappe>(b.oeffnen); }}};

TEST(MenueSzenario, ShortHelpStepsRunBeforeTheSetupAndItsWindowsCloseWithTheStart) {
    struct Fall {
        QJsonArray schritte;
        std::vector<std::string> geschlossen;  // closing entries: window and button
    };
    // In the first case Command1 closes the help window directly. In the second, Command2 opens
    // frmInfo, cmdOK closes it, the dump at short help step 2 shows frmHilfe, and frmHilfe then
    // closes with the start of the game with an empty closed_by.
    for (const Fall& f : {Fall{{klick("Command1")}, {"frmHilfe", "Command1"}},
                          Fall{{klick("Command2"), klick("cmdOK"), QJsonObject{{"dump", "help"}}},
                               {"frmInfo", "cmdOK", "frmHilfe", ""}}}) {
        QJsonObject sz = szenario({});
        sz.remove("menu");
        QJsonObject ng = sz["new_game"].toObject();
        ng.insert("short_help", f.schritte);
        sz.insert("new_game", ng);
        const QJsonObject aus = laufe(sz, kKurzhilfeAttrappe);
        std::vector<std::string> geschlossen;
        for (const QJsonValue e : Eintraege(aus, "closed_by")) {
            geschlossen.push_back(e["dialog"].toString().toStdString());
            geschlossen.push_back(e["closed_by"].toString().toStdString());
        }
        EXPECT_EQ(geschlossen, f.geschlossen);
        const auto dialoge = Eintraege(aus, "dialog");
        ASSERT_GE(dialoge.size(), 1u);
        // The help window opens before short help step 0, so its entry carries no short_help_step.
        EXPECT_EQ(dialoge[0]["dialog"].toString(), "frmHilfe");
        EXPECT_FALSE(dialoge[0].contains("short_help_step"));
        for (const QJsonValue d : Eintraege(aus, "dump")) {
            EXPECT_EQ(d["short_help_step"].toInt(), 2);
            EXPECT_EQ(d["state"]["screen"]["window"].toString(), "frmHilfe");
        }
        EXPECT_EQ(aus["state"]["screen"]["window"].toString(), "frmValdor");
    }

    QJsonObject sz = szenario({});
    sz.remove("menu");
    QJsonObject ng = sz["new_game"].toObject();
    // The second Command1, at short help step 1, finds no window open, because the first one
    // already closed the help.
    ng.insert("short_help", QJsonArray{klick("Command1"), klick("Command1")});
    sz.insert("new_game", ng);
    const Laufergebnis r = lauf(sz, kKurzhilfeAttrappe);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.fehler, "step -1: short_help step 1: no window is open to click \"Command1\" on");
}

}  // namespace
}  // namespace valdor::engine
