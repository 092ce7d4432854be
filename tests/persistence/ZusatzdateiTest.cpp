// The side file of a savegame: key=value lines tied to the savegame's bytes.

#include <QFile>

#include "model/Schnappschuss.h"
#include "persistence/Profil.h"
#include "persistence/Zusatzdatei.h"

namespace valdor {
namespace {

using ZusatzdateiTest = test::FrischesProfil;

// The extension is replaced whatever its case and always written as lowercase .v2z; a path without
// an extension gets .v2z appended.
TEST(Zusatzdatei, PathBesideTheSavegame) {
    EXPECT_EQ(ZusatzPfad("/a/b/Spiel eins.v2s"), "/a/b/Spiel eins.v2z");
    EXPECT_EQ(ZusatzPfad("/a/b/ALT.V2S"), "/a/b/ALT.v2z");
    EXPECT_EQ(ZusatzPfad("/a/b/ohne"), "/a/b/ohne.v2z");
}

TEST(Zusatzdatei, LinesAreReadAsKeysAndValues) {
    // Comment lines, blank lines, lines without '=' and lines with an empty key are skipped. The
    // value is split at the first '=', a bare LF also ends a line, and a repeated key keeps its
    // first value.
    const Zusatzwerte w = ZusatzWerte(
        "# comment\r\nZufall=1 2 3\r\n\r\nleer=\r\nkein Gleichheitszeichen\r\n=ohne Namen\r\nA=b=c\nZufall=zweites\r\n");
    EXPECT_EQ(w, (Zusatzwerte{{"Zufall", "1 2 3"}, {"leer", ""}, {"A", "b=c"}}));
    EXPECT_EQ(ZusatzWerte(ZusatzText(w)), w);
    // The written text starts with a comment line.
    EXPECT_EQ(ZusatzText({{"A", "1"}}).substr(0, 1), "#");
}

TEST(Zusatzdatei, OnlyTheSideFileOfTheseBytesIsTaken) {
    Schnappschuss gespeichert;
    gespeichert.zufall = "42 43";
    const Zusatzwerte w = ZusatzAus(gespeichert, "Spielstand A");
    // The Spielstand entry is a mark derived from the savegame text, tying the side file to that
    // text.
    EXPECT_EQ(w.at("Spielstand"), Spielstandmarke("Spielstand A"));

    Schnappschuss passend;
    // Values are taken only when the mark matches the given text; otherwise, or when the mark is
    // missing, zufall stays empty.
    ZusatzUebernehmen(passend, w, "Spielstand A");
    EXPECT_EQ(passend.zufall, "42 43");

    Schnappschuss fremd;
    ZusatzUebernehmen(fremd, w, "Spielstand B");  // a savegame replaced after the save
    EXPECT_EQ(fremd.zufall, "");
    Zusatzwerte ohneMarke = w;
    ohneMarke.erase("Spielstand");
    ZusatzUebernehmen(fremd, ohneMarke, "Spielstand A");
    EXPECT_EQ(fremd.zufall, "");
}

// The computer rulers go with the savegame; a damaged list leaves every
// ruler a person, as a savegame without a side file does.
TEST(Zusatzdatei, ComputerRulersAndTheirStrength) {
    Schnappschuss gespeichert;
    gespeichert.computer = {false, true, false, true};
    gespeichert.staerke = {0, 3, 0, 0};
    const Zusatzwerte w = ZusatzAus(gespeichert, "S");
    // One entry per slot: '-' for a person, otherwise the strength of the computer ruler.
    EXPECT_EQ(w.at("Herrscher"), "-,3,-,0");
    EXPECT_EQ(ZusatzAus(Schnappschuss{}, "S").count("Herrscher"), 0u) << "only games with computer rulers";

    struct Fall {
        std::string text;
        std::array<bool, 4> computer;
        std::array<Integer, 4> staerke;
    };
    // A list with the wrong count, an unknown strength or an empty entry leaves all four slots as
    // persons with strength 0.
    const Fall faelle[] = {
        {"-,3,-,0", {false, true, false, true}, {0, 3, 0, 0}},
        {"1,2,3,-", {true, true, true, false}, {1, 2, 3, 0}},
        {"-,3,-", {}, {}},        // too few
        {"-,3,-,-,1", {}, {}},    // too many
        {"-,4,-,-", {}, {}},      // no such strength
        {"-,-1,-,-", {}, {}},
        {"-,3,,-", {}, {}},
        {"", {}, {}},
    };
    for (const Fall& f : faelle) {
        Zusatzwerte werte = w;
        werte["Herrscher"] = f.text;
        Schnappschuss geladen;
        ZusatzUebernehmen(geladen, werte, "S");
        EXPECT_EQ(geladen.computer, f.computer) << f.text;
        EXPECT_EQ(geladen.staerke, f.staerke) << f.text;
    }
}

TEST_F(ZusatzdateiTest, WrittenReadAndRemovedBesideTheSavegame) {
    const QString spiel = tmp.filePath("spiel.v2s");
    EXPECT_FALSE(ZusatzLesen(spiel).has_value());
    ASSERT_TRUE(ZusatzSchreiben(spiel, {{"Zufall", "7 8 9"}, {"Spielstand", "abc"}}));
    QFile f(tmp.filePath("spiel.v2z"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written beside the savegame, and its keys follow the leading line in sorted
    // order.
    EXPECT_TRUE(f.readAll().contains("\r\nSpielstand=abc\r\nZufall=7 8 9\r\n"));
    EXPECT_EQ(ZusatzLesen(spiel).value_or(Zusatzwerte{}).at("Zufall"), "7 8 9");
    ZusatzEntfernen(spiel);
    // After ZusatzEntfernen the side file can no longer be read.
    EXPECT_FALSE(ZusatzLesen(spiel).has_value());
}

}  // namespace
}  // namespace valdor
