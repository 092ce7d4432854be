#pragma once
// The program's command line, read before any window exists so that --help
// and --version work in a terminal without a display.

#include <string>
#include <vector>

namespace valdor {

struct Kommandozeile {
    enum class Art {
        Spiel,     // start the game (possibly in debug mode or with a savegame)
        Hilfe,     // print the usage and end
        Version,   // print the version and end
        Abgelehnt  // an argument the program cannot use
    };
    Art art = Art::Spiel;

    bool debug = false;      // an argument containing "debug", in any case
    std::string spielstand;  // a ".v2s" file to load at start
    std::string abgelehnt;   // the refused argument

    bool laden = false;  // open the load dialog first

    // The network game's port (--port N, else VALDOR_PORT, else 11155), so
    // that several games can run side by side on one computer.
    int port = 0;

    // Developer switches for reviews: save a picture and end.
    std::string screenshot;
    int weiter = 0;  // WEITER clicks before the picture
    // Rows after the first played by computer rulers (of strengths 1, 2, 3
    // in turn) in the pictures of the setup screen and of the main screen.
    int computer = 0;
    std::string screenshotSetup;
    std::string screenshotLaden;
    std::string screenshotSpeichern;
    std::string screenshotSplash;
    std::string screenshotMenue;

    // For measuring the start only: no waiting in the splash, no sound, and
    // the program ends as soon as the main menu has been drawn.
    bool messen = false;

    // Any argument at all (the first-start greeting and the tips wait for a
    // plain start).
    bool mitArgument = false;

    bool Entwickler() const {
        return !screenshot.empty() || !screenshotSetup.empty() || !screenshotLaden.empty() ||
               !screenshotSpeichern.empty() || !screenshotSplash.empty() || !screenshotMenue.empty();
    }
};

// The arguments without the program name. --help and --version win over
// everything else on the line.
Kommandozeile LeseKommandozeile(const std::vector<std::string>& argumente);

std::string Hilfetext(const std::string& programm);
std::string Versionstext();

}  // namespace valdor
