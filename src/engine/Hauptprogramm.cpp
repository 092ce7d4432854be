/*
 * Handles the valdor-engine command line. Help and version print and return 0, and "play" passes
 * its remaining arguments to PartienSpielen. "run" reads one scenario, up to a fixed size, from a
 * file or from standard input ("-"), runs it through SzenarioAusfuehren and prints either its
 * output or its message. A problem found before the scenario starts is reported as "step -1" with
 * code 2. Hauptprogramm catches anything that escapes and returns 1.
 */
#include "engine/Hauptprogramm.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Partien.h"
#include "engine/Szenario.h"

#ifndef VALDOR_VERSION
#define VALDOR_VERSION "2.0.0"
#endif

namespace valdor::engine {

namespace {

const char* const kHilfe =
    "usage: valdor-engine run [--pretty] SCENARIO.json   ('-' reads standard input)\n"
    "       valdor-engine play [--games N] [--seed S] [--players K] [--strength A,B,C,D | mixed]\n"
    "                          [--difficulty D] [--endless] [--years Y] [--table]\n"
    "       valdor-engine --help | --version\n"
    "\n"
    "Plays a game of Valdor II from a scenario file and prints the log and the\n"
    "final state as one JSON document. Exit codes: 0 the scenario ran to its end,\n"
    "2 the scenario cannot run (the message names the step), 1 the game failed.\n"
    "play plays seeded games of computer rulers only and prints one JSON line per\n"
    "game (or, with --table, the mean points and titles by strength); exit 1 names\n"
    "the seed of a game that failed, 2 means bad arguments.\n"
    "See docs/engine.md for the scenario keys and the output.\n";

// A scenario is a few kilobytes; anything beyond this is not one (a device
// such as /dev/zero never ends).
constexpr std::size_t kGroesstesSzenario = 64u << 20;

enum class Gelesen { Ok, Fehler, ZuGross };

// Reads at most kGroesstesSzenario bytes; a longer input is refused without
// reading the rest.
Gelesen bisGrenze(std::istream& in, std::string& text) {
    text.clear();
    char puffer[1 << 16];
    while (in) {
        in.read(puffer, sizeof puffer);
        const auto n = static_cast<std::size_t>(in.gcount());
        // The size is checked before appending, so text never grows past the limit. An input of
        // exactly 64 MB is accepted; one byte more is refused.
        if (text.size() + n > kGroesstesSzenario) return Gelesen::ZuGross;
        text.append(puffer, n);
    }
    // Reaching end of input sets eof and fail but not bad, so a normal end returns Ok; only a
    // stream error gives Fehler.
    return in.bad() ? Gelesen::Fehler : Gelesen::Ok;
}

Gelesen lesen(const std::string& pfad, std::istream& in, std::string& text) {
    if (pfad == "-") return bisGrenze(in, text);
    std::error_code ec;
    // A directory is refused here rather than handed to the stream. With the error_code overload a
    // failing check does not throw; it returns false and the open is tried.
    if (std::filesystem::is_directory(pfad, ec)) return Gelesen::Fehler;
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return Gelesen::Fehler;
    return bisGrenze(f, text);
}

int ausfuehren(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kHilfe;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "valdor-engine " << VALDOR_VERSION << "\n";
        return 0;
    }
    // "play" is checked first and receives its arguments without the word "play" itself.
    if (!args.empty() && args[0] == "play") return PartienSpielen(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    // No arguments, or an unknown command, prints the usage to err and returns 2.
    if (args.empty() || args[0] != "run") {
        err << kHilfe;
        return 2;
    }
    bool huebsch = false;
    std::string pfad;
    // --pretty may come before or after the path; a second path is an error.
    for (std::size_t k = 1; k < args.size(); ++k) {
        if (args[k] == "--pretty") {
            huebsch = true;
        } else if (pfad.empty()) {
            pfad = args[k];
        } else {
            err << "valdor-engine: run takes one scenario file\n";
            return 2;
        }
    }
    if (pfad.empty()) {
        err << kHilfe;
        return 2;
    }
    std::string text;
    switch (lesen(pfad, in, text)) {
        case Gelesen::Ok: break;
        case Gelesen::Fehler: err << "step -1: cannot read scenario \"" << pfad << "\"\n"; return 2;
        case Gelesen::ZuGross:
            // Shifting by 20 turns the byte limit into megabytes: 64.
            err << "step -1: scenario \"" << pfad << "\" is larger than " << (kGroesstesSzenario >> 20) << " MB\n";
            return 2;
    }
    const Laufergebnis r = SzenarioAusfuehren(text, huebsch);
    // The scenario's own exit code and message are passed through unchanged.
    if (r.code != 0) {
        err << r.fehler << "\n";
        return r.code;
    }
    out << r.ausgabe;
    out.flush();
    return 0;
}

}  // namespace

int Hauptprogramm(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    // Nothing escapes: a fault the run did not catch itself (memory, ...)
    // still ends with one line and the code of a failed game.
    try {
        // argv[0], the program name, is skipped; argc 0 gives an empty list.
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        return ausfuehren(args, in, out, err);
    } catch (const std::exception& e) {
        err << "step -1: the game failed: " << e.what() << "\n";
    } catch (...) {
        err << "step -1: the game failed\n";
    }
    // Reached only after a caught exception.
    return 1;
}

}  // namespace valdor::engine
