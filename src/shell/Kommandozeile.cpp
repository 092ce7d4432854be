/*
 * Turns the program's arguments into a Kommandozeile in two passes and supplies the texts for
 * --help and --version. The first pass looks only for a help or version switch and returns at the
 * first one it meets. The second pass reads switches that begin with "--", some of which take a
 * value, either after "=" or as the next argument. It treats every other argument as a savegame or
 * as the debug word. Any argument it cannot place stops the reading at once: it is kept in
 * abgelehnt, and the switches already read stay as they were.
 */
#include "shell/Kommandozeile.h"

#include <algorithm>
#include <cctype>

#ifndef VALDOR_VERSION
// The version printed by --version when the build defines none of its own.
#define VALDOR_VERSION "2.0.0"
#endif

namespace valdor {

namespace {

// Lower-cases through unsigned char, since std::tolower on a negative char is undefined, so that
// "DEBUG" or "Spiel.V2S" match like their lower-case forms.
std::string Klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool EndetAuf(const std::string& s, const std::string& ende) {
    // The size check comes first, so s.size() - ende.size() cannot wrap round for a string shorter
    // than the ending.
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// A developer switch with a value, as "--name wert" or "--name=wert".
struct Wertoption {
    const char* name;
    // Pointer to the string member of Kommandozeile that receives the value; it is written through
    // k.*ziel.
    std::string Kommandozeile::*ziel;
};

constexpr Wertoption kWertoptionen[] = {
    {"screenshot", &Kommandozeile::screenshot},
    {"screenshot-setup", &Kommandozeile::screenshotSetup},
    {"screenshot-laden", &Kommandozeile::screenshotLaden},
    {"screenshot-speichern", &Kommandozeile::screenshotSpeichern},
    {"screenshot-splash", &Kommandozeile::screenshotSplash},
    {"screenshot-menue", &Kommandozeile::screenshotMenue},
};

bool IstZahl(const std::string& s) {
    // One to six digits and no sign, so at most 999999, and the std::stoi calls below cannot
    // overflow; "-1" and "+5" already fail here.
    return !s.empty() && s.size() <= 6 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

Kommandozeile LeseKommandozeile(const std::vector<std::string>& argumente) {
    Kommandozeile k;
    for (const std::string& a : argumente) {
        // Both checks run on each argument and the loop returns at the first match, so "-h -v"
        // yields Hilfe and "-v -h" yields Version.
        if (a == "--help" || a == "-h") k.art = Kommandozeile::Art::Hilfe;
        if (a == "--version" || a == "-v") k.art = Kommandozeile::Art::Version;
        if (k.art != Kommandozeile::Art::Spiel) return k;
    }

    // Set for any argument at all, even one that is refused later.
    k.mitArgument = !argumente.empty();
    // Returns a copy of k marked Abgelehnt with the whole argument, so for "--port 0" abgelehnt is
    // "--port", not the value.
    const auto ablehnen = [&k](const std::string& a) {
        k.art = Kommandozeile::Art::Abgelehnt;
        k.abgelehnt = a;
        return k;
    };
    for (std::size_t n = 0; n < argumente.size(); ++n) {
        const std::string& a = argumente[n];
        // A switch's name is everything after "--" up to an optional "="; for example,
        // "--port=8080" gives the name "port" and the value "8080".
        if (a.rfind("--", 0) == 0) {
            std::string name = a.substr(2);
            std::string wert;
            const auto gleich = name.find('=');
            const bool mitGleich = gleich != std::string::npos;
            if (mitGleich) {
                wert = name.substr(gleich + 1);
                name.resize(gleich);
            }
            // The plain flags take no value. "--laden=1" is not taken here; it falls through and
            // is refused below, since it holds neither ".v2s" nor "debug".
            if (name == "laden" && !mitGleich) {
                k.laden = true;
                continue;
            }
            if (name == "messen" && !mitGleich) {
                k.messen = true;
                continue;
            }
            // Without "=", the value is the next argument, whatever it looks like, and n moves
            // past it. An empty value or a missing next argument makes the caller refuse the
            // switch.
            const auto holeWert = [&]() -> bool {
                if (mitGleich) return !wert.empty();
                if (n + 1 >= argumente.size()) return false;
                wert = argumente[++n];
                return !wert.empty();
            };
            if (name == "weiter") {
                if (!holeWert() || !IstZahl(wert)) return ablehnen(a);
                k.weiter = std::stoi(wert);
                continue;
            }
            if (name == "port") {
                if (!holeWert() || !IstZahl(wert) || std::stoi(wert) < 1 || std::stoi(wert) > 65535)
                    return ablehnen(a);
                k.port = std::stoi(wert);
                continue;
            }
            if (name == "computer") {
                // Zero to three computer rulers; negative numbers never get past IstZahl.
                if (!holeWert() || !IstZahl(wert) || std::stoi(wert) > 3) return ablehnen(a);
                k.computer = std::stoi(wert);
                continue;
            }
            const auto* opt = std::find_if(std::begin(kWertoptionen), std::end(kWertoptionen),
                                           [&](const Wertoption& o) { return name == o.name; });
            if (opt != std::end(kWertoptionen)) {
                if (!holeWert()) return ablehnen(a);
                // Any non-empty text is taken as the file name; a repeated switch overwrites the
                // earlier value.
                k.*(opt->ziel) = wert;
                continue;
            }
            // Not one of ours: "--debug" still means debug mode below.
        }
        // Reached by every argument that does not start with "--" and by unknown "--" switches,
        // which are refused unless they contain "debug".
        const std::string klein = Klein(a);
        // A savegame is recognised before "debug", so a file such as
        // "debug.v2s" is loaded rather than ignored.
        if (EndetAuf(klein, ".v2s")) {
            // Only one savegame is allowed: a second ".v2s" argument is refused.
            if (!k.spielstand.empty()) return ablehnen(a);
            k.spielstand = a;
        } else if (klein.find("debug") != std::string::npos) {
            k.debug = true;
        } else {
            return ablehnen(a);
        }
    }
    return k;
}

// The usage text; programm is inserted exactly as the caller passes it.
std::string Hilfetext(const std::string& programm) {
    return "Aufruf: " + programm +
           " [debug] [spielstand.v2s]\n"
           "\n"
           "Valdor II - Herrschen und Handeln für einen bis vier Spieler.\n"
           "\n"
           "  debug             Debug-Modus (Groß- oder Kleinschreibung egal)\n"
           "  spielstand.v2s    diesen Spielstand laden\n"
           "  --laden           mit dem Ladedialog beginnen\n"
           "  --port N          Port des Netzwerkspiels (sonst VALDOR_PORT oder 11155)\n"
           "  -h, --help        diese Hilfe zeigen\n"
           "  -v, --version     die Version zeigen\n"
           "  --messen          nur zum Messen der Startzeit: ohne Wartezeit und Ton,\n"
           "                    endet, sobald das Hauptmenü gezeigt ist\n"
           "\n"
           "Für Entwickler (Bild speichern und beenden):\n"
           "  --screenshot DATEI [--weiter N]   Hauptschirm, nach N-mal WEITER\n"
           "  --computer N                      dabei N Computerherrscher (0..3)\n"
           "  --screenshot-setup DATEI          Spiel-Einstellungen\n"
           "  --screenshot-laden DATEI          Ladedialog\n"
           "  --screenshot-speichern DATEI      Speicherdialog\n"
           "  --screenshot-splash DATEI         Startbild\n"
           "  --screenshot-menue DATEI          Hauptmenü über dem Hintergrund\n";
}

std::string Versionstext() { return VALDOR_VERSION; }

}  // namespace valdor
