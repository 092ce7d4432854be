#pragma once
// What the program does between its start and its first window, and the exit
// procedure every way out of it runs.

#include <QLockFile>
#include <QString>
#include <memory>
#include <string>

#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"

namespace valdor {

// Only one copy of the game runs per user. The lock lives in the user folder;
// a lock left by a copy that crashed is recognised by its dead process and
// taken over.
class Einzelinstanz {
public:
    Einzelinstanz();
    enum Ergebnis { Frei, Belegt, Fehler };
    // Belegt when another copy holds the lock; Fehler when the lock file
    // cannot be written at all.
    Ergebnis Sperren();
    static QString SperrDatei();

private:
    std::unique_ptr<QLockFile> sperre_;
};

constexpr const char* LAEUFT_BEREITS = "Valdor II läuft bereits!";

// The settings of every start: a store from before version 2 counts as
// cleanly ended; "Runtimes" goes up by one and "Version" is the running one.
void StartEinstellungen(Einstellungen& e, const std::string& versionText, const std::string& heute);

// The crash test. "Ende" is "0" while the game runs and "1" after Beenden, so
// a "0" found here means the last run ended without it: the player is told,
// the main log notes it. Returns whether the message was shown. A start with
// a savegame skips the message.
bool Absturztest(Einstellungen& e, Spielerdialog& ui, bool startMitDatei);
std::string Absturzmeldung();

// The first start of a plain start (no argument, no debug): greets the player
// and notes the program folder. Returns false when the screen is too small to
// play; the program then ends.
bool ErsterStart(Einstellungen& e, Spielerdialog& ui, int bildschirmBreite, const std::string& instPath);

// The exit procedure: the run counts as cleanly ended; the logs note it.
void Beenden(Einstellungen& e, bool debugModus);

}  // namespace valdor
