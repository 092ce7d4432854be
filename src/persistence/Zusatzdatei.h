#pragma once
// The side file of a savegame: "<name>.v2z" beside "<name>.v2s". The savegame
// format stays as it is; what it cannot carry goes here, one "key=value" per
// line (UTF-8, lines ended by CR LF, lines starting with "#" and lines without
// "=" are ignored, a key appears once; the first "=" ends the key).
//
//   # Valdor II - side file of a savegame
//   Spielstand=3f2a9c0e11d4b785    hash of the savegame's bytes it belongs to
//   Zufall=<state>                 the random generator at the snapshot
//   Herrscher=-,3,-,1              per slot "-" for a person, or the strength
//                                  0..3 of a computer ruler (only written when
//                                  the game has computer rulers)
//
// A side file whose "Spielstand" does not match the savegame is ignored, and
// a savegame without one loads as it always did. A feature that needs more
// keeps its values under keys of its own: ZusatzAus writes them, and
// ZusatzUebernehmen reads them back (unknown keys are ignored, a missing key
// leaves the game as a savegame alone would).

#include <QString>
#include <map>
#include <optional>
#include <string>

namespace valdor {

struct Schnappschuss;

using Zusatzwerte = std::map<std::string, std::string>;

// "<name>.v2z" for "<name>.v2s" (any other path gets ".v2z" appended).
QString ZusatzPfad(const QString& spielstand);

std::string ZusatzText(const Zusatzwerte& werte);
Zusatzwerte ZusatzWerte(const std::string& text);

// The check value that ties a side file to its savegame's bytes.
std::string Spielstandmarke(const std::string& spielstandBytes);

// What the side file of this snapshot holds.
Zusatzwerte ZusatzAus(const Schnappschuss& snap, const std::string& spielstandBytes);
// Takes what belongs to the savegame with these bytes into the snapshot.
void ZusatzUebernehmen(Schnappschuss& snap, const Zusatzwerte& werte, const std::string& spielstandBytes);

// Writes the side file whole; false when it could not be written.
bool ZusatzSchreiben(const QString& spielstand, const Zusatzwerte& werte);
// The side file's values; nullopt when there is none or it cannot be read.
std::optional<Zusatzwerte> ZusatzLesen(const QString& spielstand);
// Removes a side file left from an earlier save under the same name.
void ZusatzEntfernen(const QString& spielstand);

}  // namespace valdor
