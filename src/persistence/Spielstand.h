#pragma once
// The savegame file ".v2s": its text, the scrambler and the check values, and
// reading a file back into a snapshot. Plain C++: the file itself is opened
// and written by SpielstandDatei, the dialog's rules live in SpielstandDialog.
//
// The file is eleven sections of lines ended by CR LF: A header, B four player
// blocks, C version, D difficulty, E history, F fleet marker, G fleets,
// H army, I game flags, J portraits, T trailer (check text, check number and
// the length line). Every file is treated as untrusted: reading never changes
// the game, and any byte sequence ends either in a complete snapshot or in one
// of the refusals below.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Schnappschuss.h"
#include "model/Spiel.h"

namespace valdor {

// The version the game writes into line C ("220" for 2.2.0) and the newest it
// reads.
constexpr int SPIELSTAND_VERSION = 220;
// Lines in a complete file written by this version.
constexpr int SPIELSTAND_ZEILEN = 5 + 4 * 40 + 1 + 1 + 3240 + 14 + 4 * 28 + 8 + 4 + 4 + 3;

// --- The scrambler ---------------------------------------------------------

// The selector of a save: 1 or 2, drawn from the game's random source.
int WaehleSchluessel(Spiel& s);
// One value's text as a scrambled line (selector 1 or 2). Characters the
// tables do not hold are left out. A ruler's name (name) is never taken for a
// land or a flag, so every name comes back as it was written.
std::string Verschluessle(const std::string& text, int schluessel, bool name = false);
// A scrambled line back to the value's text; "True"/"Wahr" give "1",
// "False"/"Falsch" give "0" (not for a name).
std::string Entschluessle(const std::string& zeile, int schluessel, bool name = false);
// Every character the tables hold, as UTF-8 characters (for tests).
const std::vector<std::string>& SchluesselZeichen();

// --- Numbers as the file writes and reads them -----------------------------

// A plain number line: a blank (or the minus sign), the digits, a blank.
std::string ZahlZeile(double x);
std::string ZahlZeile(long long x);
std::string ZahlZeile(Currency c);
// The leading number of a line, blanks ignored; 0 when it holds none.
// Raises OverflowError for a number beyond the range of a double.
double Val(std::string_view zeile);

// --- Writing ---------------------------------------------------------------

// The snapshot of the game as it is now: the records with the values rounded
// to the kinds the file carries, the settings of the game.
Schnappschuss SchnappschussAus(const Spiel& s);
// The whole file for a snapshot and the history arrays, selector 1 or 2.
std::string SpielstandText(const Schnappschuss& snap, const Historie& h, int schluessel);

// --- Reading ---------------------------------------------------------------

enum class Ablehnung {
    Keine,
    Defekt,      // first line longer than 100 characters
    Unlesbar,    // header or player blocks incomplete
    Laenge,      // the length line does not match the file
    Neuer,       // written by a newer version
    Pruefwert,   // a check value differs
    Unerwartet,  // a value that cannot be applied
};

struct Lesung {
    Ablehnung fehler = Ablehnung::Keine;
    Schnappschuss snap;
    Historie h{};
    int version = 0;
    bool flotteGelesen = false;  // section G was read
};

// Reads a file's bytes. Never throws; never looks beyond the bytes given.
Lesung LiesSpielstand(std::string_view bytes);

struct Ablehnungsmeldung {
    std::string titel, text, log;
};
Ablehnungsmeldung Meldung(Ablehnung a);

// The check values, as the writer computes them and the reader recomputes them.
double SpielerPruefzahl(const Person& p, int slot);
double GesamtPruefzahl(const Schnappschuss& snap);
Integer SchwierigkeitsPruefzahl(const Schnappschuss& snap);
std::string PruefText(const Schnappschuss& snap);

// The message after a successful load, title and text, for the name in the
// dialog's name box.
std::string LadeTitel(const Schnappschuss& snap);
std::string LadeText(const Schnappschuss& snap, const std::string& name);

}  // namespace valdor
