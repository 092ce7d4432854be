/*
 * Tests how sound requests become text media commands. SoundBefehle maps a file name, a mode (1
 * start, 0 stop, 2 loop), the sound switch and the program folder to Open/Play/Stop/Close
 * commands. Klangsteuerung reads the Sound setting on each request and hands its commands to a
 * Klangausgabe. Mitschrift stands in for that output and records each command's text, so whole
 * sequences can be compared.
 */
#include "shell/Klang.h"
#include "support/FakeDialog.h"

#include <gtest/gtest.h>

namespace valdor {
namespace {

// Keeps the commands' order, so one EXPECT_EQ checks both which commands came and in what
// sequence.
std::vector<std::string> Texte(const std::vector<Klangbefehl>& befehle) {
    std::vector<std::string> t;
    for (const Klangbefehl& b : befehle) t.push_back(b.Text());
    return t;
}

using V = std::vector<std::string>;

TEST(SoundBefehle, RequestsTurnIntoMediaCommands) {
    // An empty expectation covers sound off, a name not ending in exactly ".wav" (case matters),
    // and an unknown mode. Example: folder "/opt/v2", "valdor2b.wav", mode 2 gives the path
    // "/opt/v2/sounds/valdor2b.wav", used as both file and alias, then Play with REPEAT.
    struct Fall {
        const char* was;
        const char* name;
        int mode;
        bool an;
        const char* ordner;
        V erwartet;
    } faelle[] = {
        {"start", "valdor2.wav", 1, true, "/opt/v2", V{"Open /opt/v2/sounds/valdor2.wav ALIAS /opt/v2/sounds/valdor2.wav",
                                                        "Play /opt/v2/sounds/valdor2.wav"}},
        {"stop", "valdor2a.wav", 0, true, "/opt/v2",
         V{"Stop /opt/v2/sounds/valdor2a.wav", "Close /opt/v2/sounds/valdor2a.wav"}},
        {"loop", "valdor2b.wav", 2, true, "/opt/v2", V{"Open /opt/v2/sounds/valdor2b.wav ALIAS /opt/v2/sounds/valdor2b.wav",
                                                        "Play /opt/v2/sounds/valdor2b.wav REPEAT"}},
        {"blank in the folder is quoted", "valdor2.wav", 1, true, "/home/k/Mein Spiel",
         V{"Open \"/home/k/Mein Spiel/sounds/valdor2.wav\" ALIAS \"/home/k/Mein Spiel/sounds/valdor2.wav\"",
           "Play \"/home/k/Mein Spiel/sounds/valdor2.wav\""}},
        {"blank quoted on stop too", "valdor2.wav", 0, true, "/a b",
         V{"Stop \"/a b/sounds/valdor2.wav\"", "Close \"/a b/sounds/valdor2.wav\""}},
        {"sound off: no start", "valdor2.wav", 1, false, "/opt/v2", V{}},
        {"sound off: no stop either", "valdor2.wav", 0, false, "/opt/v2", V{}},
        {"name without extension", "valdor_rekorde", 1, true, "/opt/v2", V{}},
        {"music track name", "valdor3", 1, true, "/opt/v2", V{}},
        {"other extension", "valdor3.ogg", 1, true, "/opt/v2", V{}},
        {"extension must be exact", "valdor2.WAV", 1, true, "/opt/v2", V{}},
        {"unknown mode", "valdor2.wav", 5, true, "/opt/v2", V{}},
    };
    // The case label is streamed on failure, so the failing row is named.
    for (const Fall& f : faelle) EXPECT_EQ(Texte(SoundBefehle(f.name, f.mode, f.an, f.ordner)), f.erwartet) << f.was;

    // The player gets the file itself, never the quoted name.
    const auto b = SoundBefehle("valdor2.wav", 1, true, "/a b");
    // ASSERT ends the test before b[0] is read if fewer than two commands came back.
    ASSERT_EQ(b.size(), 2u);
    // Although the folder "/a b" holds a blank, datei keeps the bare path; the quotes appear only
    // in Text().
    EXPECT_EQ(b[0].datei, "/a b/sounds/valdor2.wav");
}

// Records command texts instead of playing anything.
struct Mitschrift : Klangausgabe {
    void Ausfuehren(const Klangbefehl& b) override { texte.push_back(b.Text()); }
    V texte;
};

TEST(Klangsteuerung, ReadsTheSoundSettingForEveryRequest) {
    test::MemorySettings cfg;
    Mitschrift aus;
    Klangsteuerung k(cfg, aus, "/p");

    // No Sound value was written yet, so the default counts as on and a start yields Open plus
    // Play.
    k.SpieleSound(klang::Splash, SOUND_START);  // default "on"
    EXPECT_EQ(aus.texte.size(), 2u);

    // The setting changes after Klangsteuerung was built; the requests below must still see it, so
    // it cannot be read only once at construction.
    cfg.Schreibe(opt::Sound, "off");
    aus.texte.clear();
    k.SpieleSound(klang::Splash, SOUND_STOP);
    k.SpieleSound(klang::Befoerderung, SOUND_START);
    k.SpieleSound(klang::Rekordliste, SOUND_SCHLEIFE);
    EXPECT_TRUE(aus.texte.empty());

    cfg.Schreibe(opt::Sound, "on");
    // klang::Rekorde already carries ".wav", as the expected path shows, so this stop is sent.
    k.SpieleSound(klang::Rekorde, SOUND_STOP);
    EXPECT_EQ(aus.texte, (V{"Stop /p/sounds/valdor_rekorde.wav", "Close /p/sounds/valdor_rekorde.wav"}));
}

}  // namespace
}  // namespace valdor
