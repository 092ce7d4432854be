#pragma once
// A network game on this computer: the host's or a guest's side of the
// connection, the setup exchange, the handling and relaying of every message
// and the end of each year. Plain C++ over the Transport interface, so two
// to four sessions can play against each other in a test without sockets.
//
// Messages are never handled while the rules compute: what arrives is
// queued, and the front end has the queue worked off (Abarbeiten) at the
// points where the game waits for the player or the network — between two
// clicks, and in the waits of this class. Only the end of the game ("Ende"
// from the host, a lost connection) cuts in at once: it closes the open
// dialogs (the front end's dialogeSchliessen) and the next wait or dialog
// of the rules unwinds with Netzspielende.

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "model/Netzdienst.h"
#include "net/Chat.h"
#include "net/Nachricht.h"
#include "net/Rahmen.h"
#include "net/Transport.h"
#include "turn/Anfang.h"

namespace valdor {
class Logbuch;
class Spielerdialog;
}  // namespace valdor

namespace valdor::netz {

// The state of a network game by its names (printed by the engine as
// state.net).
struct Netzstand {
    int EigeneNr = 0;
    int Gaeste = 0;
    std::array<bool, 4> Bereit{};
    bool AlleBereit = false;
    bool VersionErhalten = false;
    std::array<std::string, 4> NetzName{}, NetzLand{};
    std::array<int, 4> NetzGeschlecht{}, NetzKopf{};
    // KriegsZaehler[p][q]: years the war between p and q runs (0: peace).
    std::array<std::array<int, 4>, 4> KriegsZaehler{};
    bool Rekorde_Show = false;
};

enum class Rolle { Keine, Gastgeber, Gast };

// Why the network game ended.
enum class Endeart {
    Keins,
    Gastgeber,  // the host ended it ("Ende" + text)
    Verloren,   // a connection was lost
    Selbst,     // this computer ended it (the host closed, the game's own end)
};

class Netzsitzung : public Netzdienst, public Anfangsnetz, private Transport::Hoerer {
public:
    Netzsitzung(Transport& t, Rolle rolle, std::string version);
    ~Netzsitzung() override;

    // --- Services and hooks of the front end
    Spielerdialog* ui = nullptr;  // boxes before the game has its own port
    Logbuch* log = nullptr;       // the run log
    bool debug = false;           // every received text also goes to the run log
    // Every message sent and received, unscrambled (the engine logs them).
    std::function<void(const std::string&)> gesendet;
    std::function<void(const std::string&, int)> empfangen;
    // Something arrived: a front end that is idle works the queue off now.
    std::function<void()> angekommen;
    // The close-all step: every open game dialog is closed.
    std::function<void()> dialogeSchliessen;
    // The waiting text of the main screen changed (the window redraws).
    std::function<void()> anzeigen;
    // Beende_Netzspiel's steps of the front end: the panels hide; then the
    // window position is stored, the panels close, the main screen hides and
    // the exit procedure runs.
    std::function<void()> tafelnVerbergen;
    std::function<void()> ausklang;
    // The longest wait for the network before it counts as gone (the engine's
    // timeout_s); none: as long as the connections hold.
    std::optional<std::chrono::milliseconds> hoechstens;

    Rolle rolle() const { return rolle_; }
    // The chat and the information panel of the game (their windows show them).
    Chat& chat() { return chat_; }
    NetzInfo& info() { return info_; }
    const Chat& chat() const { return chat_; }
    const NetzInfo& info() const { return info_; }
    const Netzstand& stand() const { return stand_; }
    Transport& transport() { return t_; }

    // --- Connecting (frmNetz)
    // Host: listens; false when the port is in use.
    bool Eroeffnen(int port);
    // Host: the setup begins for every computer ("Start" + guests); no
    // further computer is accepted.
    void SpielBeginnen();
    bool gestartet() const { return gestartet_; }
    // Guest: connects; `verbunden()` tells when the host accepted it.
    void Verbinden(const std::string& rechner, int port);
    bool verbunden() const { return verbunden_; }
    // Guest: the host sent "Start" + n.
    bool startErhalten() const { return startErhalten_; }
    // The last text for frmNetz's status label from the host ("Ende" ...).
    const std::string& statusText() const { return statusText_; }

    // --- The queue
    // Handles every message that has arrived. Safe to call at any point
    // where no rules compute.
    void Abarbeiten();
    bool wartetEtwas() const { return !eingang_.empty(); }
    // Runs the transport without waiting, then Abarbeiten.
    void Nachsehen();
    // Waits, working the queue off, until `fertig` holds. Throws
    // Netzspielende when the game ends meanwhile, and Netzzeit when no
    // message came for `hoechstens`.
    void WartenBis(const std::function<bool()>& fertig);

    // --- The setup screen (Anfangsnetz) and its screen
    void setAnfang(Anfang* a) { anfang_ = a; }
    // A guest: the host's "!START!" came; Beginne ran with this result.
    std::optional<Anfang::Ergebnis> startErgebnis() const { return startErgebnis_; }
    int EigeneNr() const override { return stand_.EigeneNr; }
    int Spieler() const override { return stand_.Gaeste + 1; }
    bool Verbunden() const override;
    void LandGewaehlt(int position) override;
    void Fertig(const std::string& name, const std::string& land, bool mann, int kopf, int regler) override;
    bool AlleBereit() const override;
    bool VersionErhalten() const override { return stand_.VersionErhalten; }
    void Starten(int regler) override;
    void Beenden() override;
    Netzzeile Zeile(int slot) const override;

    // --- Play (Netzdienst)
    // The game begins: messages now apply to it, the watchdog runs.
    void SpielAnbinden(Spiel& s);
    Spiel* spiel() const { return spiel_; }
    bool Gastgeber() const override { return rolle_ == Rolle::Gastgeber; }
    void Gespeichert(Spiel& s, int k, const std::array<bool, 3>* kriegVorher) override;
    void ArmeeMelden(Spiel& s) override;
    void AnteileMelden(Spiel& s, int p, int land, int rest, int wert) override;
    void TitelMelden(Spiel& s, int p, int titel) override;
    void SchuldenMelden(Spiel& s, int p) override;
    void Rundenende(Spiel& s) override;
    // A chat message ("!" + name + " : " + TAB + text) from this computer.
    void ChatSenden(const std::string& nachricht);

    // --- The end
    Endeart endeart() const { return ende_; }
    bool beendet() const { return ende_ != Endeart::Keins; }
    // The game ended and its end is not yet being handled: the rules that
    // run must unwind (the port and the waits throw Netzspielende).
    bool abbrechen() const { return beendet() && !abgewickelt_ && !spielEndet_; }
    const std::string& endeText() const { return endeText_; }
    // The host ends the game: "Ende" + text to every guest.
    void Schliessen(const std::string& text = {});
    // Connection watchdog: true while every connection holds; else the game
    // is marked as ended by a lost connection.
    bool Wachhund();
    // The network game ended under this computer ("Ende", a lost
    // connection): the message, then Beende_Netzspiel. Runs once.
    void EndeAbwickeln(Spiel& s);
    // Closing the main screen: a guest is told only the host may end the
    // game (false); the host is asked and on yes "Ende" goes out (true, the
    // front end then stores its position and runs BeendeNetzspiel).
    bool SchliessenFragen(Spiel& s);
    // Beende_Netzspiel: the panels, the open dialogs, the final standings
    // (after the first year), the front end's close, the closing splash
    // unless the game's own end shows its farewell.
    void BeendeNetzspiel(Spiel& s);

private:
    // Transport::Hoerer
    int Anfrage() override;
    void Angenommen(int slot) override;
    void VerbindungSteht() override;
    void Daten(int slot, std::string_view daten) override;
    void Getrennt(int slot) override;

    // Sending: plain or scrambled, to every guest (host) or the host (guest).
    void Senden(const std::string& text, bool verwuerfelt = false);
    void SendenAn(int slot, const std::string& text, bool verwuerfelt = false);
    void RunLog(const std::string& zeile);
    void Verloren(int slot, const std::string& grund);
    void Ende(Endeart art, const std::string& text);

    // Handling (Empfang.cpp).
    void Handle(int slot, const std::string& nachricht);
    bool HandleEinrichtung(int slot, const Erkannt& e);
    void HandleSpiel(int slot, const Erkannt& e, const std::string& roh);
    void UebernimmStatus(const Status& st, int von);
    void VerarbeiteKrieg(const Krieg& k);
    void UebernimmSchlacht(const Schlachtfelder& f);
    void UebernimmArmee(const Armee& a);
    void UebernimmAnteile(const Anteile& a);
    // The slot a guest may speak for: its own; the host speaks for any.
    bool Darf(int von, int slot, const char* art);

    // The year end (Jahresende.cpp).
    void Jahresabschluss(Spiel& s);
    void Kriegsbericht(Spiel& s);
    void KriegsberichtZeigen(Spiel& s);
    void Spielende(Spiel& s, bool punkteRechnen);

    void InfoZeile(const std::string& zeile) { info_.Add(zeile); }

    Transport& t_;
    Rolle rolle_;
    Chat chat_;
    NetzInfo info_;
    std::string version_;
    Netzstand stand_;
    std::array<Rahmen, 4> rahmen_{};
    std::deque<std::pair<int, std::string>> eingang_;
    bool gestartet_ = false, verbunden_ = false, startErhalten_ = false;
    std::string statusText_;
    Anfang* anfang_ = nullptr;
    std::optional<Anfang::Ergebnis> startErgebnis_;
    Spiel* spiel_ = nullptr;
    bool arbeitet_ = false;

    // The year end: the host holds back the line that releases the guests
    // (the rival's status line, or slot 0's second one) until the war
    // report and the end check are sent; a guest counts slot 0's lines.
    bool halten_ = false;
    std::optional<std::string> freigabe_;
    int slot0Zeilen_ = 0;
    std::optional<Schlachtfelder> schlacht_;
    bool endpunkteErhalten_ = false;
    // The game's own end runs: connections may go now.
    bool spielEndet_ = false;
    bool abgewickelt_ = false;
    // Handling stops after a message that hands over to the front end (the
    // setup's start, the game's start, the release of the year's wait).
    bool anhalten_ = false;

    Endeart ende_ = Endeart::Keins;
    std::string endeText_;
    std::chrono::steady_clock::time_point letzteNachricht_;
};

// No message came from the network for the longest wait allowed.
class Netzzeit : public std::runtime_error {
public:
    explicit Netzzeit(int sekunden)
        : std::runtime_error("no message from the network for " + std::to_string(sekunden) + " s") {}
};

}  // namespace valdor::netz
