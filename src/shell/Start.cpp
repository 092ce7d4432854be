/*
 * Startup and shutdown steps around the settings store. A per-user lock file keeps a second copy
 * out. StartEinstellungen counts runs and records the version. Absturztest reads and resets the
 * "Ende" flag, which Beenden sets back to "1". ErsterStart greets a new player once. When
 * StartEinstellungen runs before Absturztest, a store from before version 2 has "Ende" set to "1"
 * first and so reports no crash.
 */
#include "shell/Start.h"

#include <charconv>

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "persistence/Pfade.h"
#include "persistence/Protokoll.h"

namespace valdor {

Einzelinstanz::Einzelinstanz() : sperre_(std::make_unique<QLockFile>(SperrDatei())) {
    // Held for the whole run: only a dead owner makes it stale, never its age.
    sperre_->setStaleLockTime(0);
}

QString Einzelinstanz::SperrDatei() { return BenutzerOrdner() + QStringLiteral("/ValdorII.lock"); }

Einzelinstanz::Ergebnis Einzelinstanz::Sperren() {
    // A timeout of 0 tries the lock once and returns at once. LockFailedError means another live
    // process holds it; every other error, such as a folder without write permission, is reported
    // as Fehler.
    if (sperre_->tryLock(0)) return Frei;
    return sperre_->error() == QLockFile::LockFailedError ? Belegt : Fehler;
}

void StartEinstellungen(Einstellungen& e, const std::string& versionText, const std::string& heute) {
    const std::string version = e.Lies(opt::Version);
    // A missing version or one whose first character is below '2' (such as "1.9") counts as
    // cleanly ended, and the date is set to today.
    if (version.empty() || version[0] < '2') {
        e.Schreibe(opt::Ende, "1");
        e.Schreibe(opt::Date, heute);
    }
    const std::string alt = e.Lies(opt::Runtimes);
    long laeufe = 0;
    // Anything that is not a whole non-negative number counts as 0. For example, "" fails to
    // parse, "12x" stops before the end, "-3" is negative and an overflowing value sets ec, so
    // each of these writes "1".
    const auto [p, ec] = std::from_chars(alt.data(), alt.data() + alt.size(), laeufe);
    if (ec != std::errc() || p != alt.data() + alt.size() || laeufe < 0) laeufe = 0;
    e.Schreibe(opt::Runtimes, std::to_string(laeufe + 1));
    e.Schreibe(opt::Version, versionText);
}

std::string Absturzmeldung() {
    return Zeilen({"Das letzte Spiel wurde unsachgemäß beendet.",
                   "Falls ein Programmfehler (zum Beispiel ein Überlauf) die Ursache war, melden Sie ihn bitte "
                   "mit einem Spielstand oder Bildschirmfoto im Fehlerverzeichnis des Projekts."});
}

bool Absturztest(Einstellungen& e, Spielerdialog& ui, bool startMitDatei) {
    // A clean last end or a start with a savegame only resets the flag to "0" for this run, with
    // no message and no log line.
    if (e.Lies(opt::Ende) == "1" || startMitDatei) {
        e.Schreibe(opt::Ende, "0");
        return false;
    }
    // "Ende" stays "0": this run is running now, and a crash of it is
    // reported at the next start just the same.
    e.Schreibe(opt::Ende, "0");
    ui.ShowMessageBox(Absturzmeldung(), "Valdor II - Info", false);
    (void)MainLog(QStringLiteral("- game exit error -"));
    return true;
}

bool ErsterStart(Einstellungen& e, Spielerdialog& ui, int bildschirmBreite, const std::string& instPath) {
    // The greeting is skipped once either the ShowTips key exists or DasErsteMal holds any text.
    if (e.Vorhanden(opt::ShowTips) || !e.Lies(opt::DasErsteMal).empty()) return true;
    // A screen under 800 pixels wide writes nothing, so the next start asks again.
    if (bildschirmBreite < 800) {
        ui.ShowMessageBox(Zeilen({"Sie möchten Valdor II zum ersten Mal spielen!",
                                  "Leider ist Ihre Bildschirmauflösung zu klein.",
                                  "Es werden mindestens 800x600 und mehr als 256 Farben benötigt!"}),
                          "HALLO!", false);
        return false;
    }
    ui.ShowMessageBox(Zeilen({"ZU QUORVALIS´S VALDOR II", "", "Viel Spaß beim Spielen :-)"}), "HEUREKA UND WILLKOMMEN",
                      false);
    ui.Pause(3);
    // InstPath and DasErsteMal are written only after the greeting, so a refused start leaves them
    // unset.
    e.Schreibe(opt::InstPath, instPath);
    e.Schreibe(opt::DasErsteMal, "1");
    return true;
}

void Beenden(Einstellungen& e, bool debugModus) {
    // "Ende" is set before any logging, so the next crash test sees a clean end whatever the log
    // calls return.
    e.Schreibe(opt::Ende, "1");
    if (debugModus) (void)MainLog(QStringLiteral("- end debug -"));
    for (const char* zeile : {"- exit game -", "-------------"}) (void)RunLog(QString::fromLatin1(zeile));
    for (const char* zeile : {"- exit game -", "-------------"}) (void)MainLog(QString::fromLatin1(zeile));
}

}  // namespace valdor
