#pragma once
// Starting a game on screen: the game state with its services (random
// source, player port, settings) and the main screen that shows it.

#include <memory>
#include <string>

#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"
#include "core/Zufall.h"
#include "herrscher/Herrscherdialog.h"
#include "herrscher/Herrscherlauf.h"
#include "model/Spiel.h"
#include "net/Sitzung.h"
#include "net/TcpTransport.h"
#include "persistence/Protokoll.h"
#include "persistence/Rekorddateien.h"
#include "turn/Zugablauf.h"
#include "ui/QtSpielerdialog.h"

namespace valdor {

class frmValdor;
class frmChat;
class frmNetzInfo;

// One running game and its main screen; lives as long as the main screen.
struct Spielsitzung {
    Spiel spiel;
    Zufall zufall;  // seeded from the clock, as a new game is
    QtSpielerdialog dialog;
    // The computer rulers, and the port that answers for them in their turns
    // in front of the window's own.
    herrscher::Herrscherlauf herrscher{spiel};
    herrscher::Herrscherdialog herrscherDialog{herrscher, dialog};
    Rekorddateien rekorde;  // the record lists in the user folder
    Logdateien logs;        // the main log and the run log
    // A network game: the connection and the session (none in a local game).
    // Declared before the window, so the window goes first.
    std::unique_ptr<netz::TcpTransport> transport;
    std::unique_ptr<netz::Netzsitzung> netz;
    // Its chat and information panels (they go before the session's models).
    std::unique_ptr<frmChat> chatFenster;
    std::unique_ptr<frmNetzInfo> infoFenster;
    std::unique_ptr<frmValdor> fenster;

    Spielsitzung();
    ~Spielsitzung();
    // Connects the game to its services: the player port, the random source,
    // the settings, the record lists, the logs and the savegames (with the
    // autosave). A new and a loaded game alike.
    void dienste(Einstellungen& cfg);
    // Builds the main screen for the game (not yet shown) and connects it to
    // the port and the computer rulers.
    void fensterBauen();
    // Shows the main screen and runs the first WEITER.
    void oeffnen();
    // Makes this game the network game of the session (after the setup):
    // the game and the main screen serve it.
    void netzAnbinden(std::unique_ptr<netz::TcpTransport> t, std::unique_ptr<netz::Netzsitzung> n);
};

// Builds a new game from the setup entries and its main screen, not yet
// shown: the caller may install the sound player and the help first
// (sitzung->dialog.sound, sitzung->fenster->hilfe) and then calls oeffnen().
std::unique_ptr<Spielsitzung> NeueSitzung(const Einrichtung& e, Einstellungen& cfg);

// NeueSitzung and oeffnen in one step: the setup screen calls this when the
// player starts the game.
std::unique_ptr<Spielsitzung> StarteSpiel(const Einrichtung& e, Einstellungen& cfg);

}  // namespace valdor
