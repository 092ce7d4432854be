/*
 * Tests LeseKommandozeile, which turns the argument list into a Kommandozeile. That result holds
 * the start kind (Spiel, Abgelehnt, Hilfe, Version), the debug flag, the savegame path and any
 * refused argument. It also holds developer switches with their values. A table drives the
 * ordinary cases. A second test checks switches that take their value either from the next
 * argument or after "=", and which of them make Entwickler() true.
 */
#include "shell/Kommandozeile.h"

#include <gtest/gtest.h>

namespace valdor {
namespace {

using A = Kommandozeile::Art;
using V = std::vector<std::string>;

TEST(Kommandozeile, ArgumentsDecideHowTheProgramStarts) {
    // Defaults let a row list only what differs: no debug, no savegame, nothing refused. The rows
    // show the rules. "debug" is found regardless of case, even inside "--Debug". An argument
    // ending in ".v2s" (any case) is a savegame even if it contains "debug". The extension must be
    // at the very end. Help wins over a refused argument, and version wins over debug.
    struct Fall {
        const char* was;
        V argumente;
        A art;
        bool debug = false;
        std::string spielstand = "";
        std::string abgelehnt = "";
    } faelle[] = {
        {"plain start", V{}, A::Spiel},
        {"debug", V{"debug"}, A::Spiel, true},
        {"debug in capitals", V{"DEBUG"}, A::Spiel, true},
        {"debug inside an argument", V{"--Debug"}, A::Spiel, true},
        {"savegame", V{"/home/k/spiele/rom.v2s"}, A::Spiel, false, "/home/k/spiele/rom.v2s"},
        {"savegame extension in capitals keeps the path", V{"/home/k/Rom.V2S"}, A::Spiel, false, "/home/k/Rom.V2S"},
        {"savegame with blanks", V{"/home/k/Mein Spiel.v2s"}, A::Spiel, false, "/home/k/Mein Spiel.v2s"},
        {"savegame named debug is loaded", V{"/tmp/debug.v2s"}, A::Spiel, false, "/tmp/debug.v2s"},
        {"debug and a savegame", V{"debug", "a.v2s"}, A::Spiel, true, "a.v2s"},
        {"two savegames", V{"a.v2s", "b.v2s"}, A::Abgelehnt, false, "a.v2s", "b.v2s"},
        {"another file", V{"spiel.txt"}, A::Abgelehnt, false, "", "spiel.txt"},
        {"extension only in the middle", V{"a.v2s.bak"}, A::Abgelehnt, false, "", "a.v2s.bak"},
        {"unknown option", V{"--schnell"}, A::Abgelehnt, false, "", "--schnell"},
        {"help", V{"--help"}, A::Hilfe},
        {"help wins over a refused argument", V{"spiel.txt", "-h"}, A::Hilfe},
        {"version", V{"--version"}, A::Version},
        {"version short", V{"debug", "-v"}, A::Version},
        {"picture switch without its file", V{"--screenshot"}, A::Abgelehnt, false, "", "--screenshot"},
        {"WEITER count not a number", V{"--screenshot", "a.png", "--weiter", "x"}, A::Abgelehnt, false, "",
         "--weiter"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Kommandozeile k = LeseKommandozeile(f.argumente);
        EXPECT_EQ(k.art, f.art);
        // For help and version the other fields are not checked; only a started or refused run
        // must carry them.
        if (f.art != A::Spiel && f.art != A::Abgelehnt) continue;
        EXPECT_EQ(k.debug, f.debug);
        EXPECT_EQ(k.spielstand, f.spielstand);
        EXPECT_EQ(k.abgelehnt, f.abgelehnt);
        // mitArgument is true whenever any argument was given, refused or not.
        EXPECT_EQ(k.mitArgument, !f.argumente.empty());
    }
}

TEST(Kommandozeile, DeveloperSwitchesTakeTheirValues) {
    // "--screenshot" takes the following argument, while "--weiter" takes its number after "=".
    const Kommandozeile a = LeseKommandozeile({"--screenshot", "haupt.png", "--weiter=3", "--laden"});
    EXPECT_EQ(a.art, A::Spiel);
    EXPECT_EQ(a.screenshot, "haupt.png");
    EXPECT_EQ(a.weiter, 3);
    EXPECT_TRUE(a.laden);
    EXPECT_TRUE(a.Entwickler());

    const Kommandozeile b = LeseKommandozeile({"--screenshot-speichern=s.png"});
    EXPECT_EQ(b.screenshotSpeichern, "s.png");
    EXPECT_TRUE(b.Entwickler());

    // Loading alone is not a developer run, yet it still counts as having an argument.
    const Kommandozeile c = LeseKommandozeile({"--laden"});
    EXPECT_TRUE(c.laden);
    EXPECT_FALSE(c.Entwickler());
    EXPECT_TRUE(c.mitArgument);

    // Measuring is a real run; the pictures of splash and menu are not.
    const Kommandozeile d = LeseKommandozeile({"--messen"});
    EXPECT_EQ(d.art, A::Spiel);
    EXPECT_TRUE(d.messen);
    EXPECT_FALSE(d.Entwickler());
    EXPECT_TRUE(d.mitArgument);
    // "--messen" takes no value, so giving one refuses the whole command line.
    EXPECT_EQ(LeseKommandozeile({"--messen=1"}).art, A::Abgelehnt);
    // The menu and splash pictures accept either value form, and each makes the run a developer
    // run.
    const Kommandozeile e = LeseKommandozeile({"--screenshot-menue", "m.png", "--screenshot-splash=s.png"});
    EXPECT_EQ(e.screenshotMenue, "m.png");
    EXPECT_EQ(e.screenshotSplash, "s.png");
    EXPECT_TRUE(e.Entwickler());
}

}  // namespace
}  // namespace valdor
