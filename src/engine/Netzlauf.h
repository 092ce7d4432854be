#pragma once
// A scenario's network game (the top-level key "net"): the engine goes
// through frmNetz as a player would (hosting or joining over TCP), fills its
// own row of the setup screen, presses "&Fertig!" and waits for the start;
// during play it works off what arrived between two steps; at the end it
// closes the game as the host or waits for its end as a guest. Every message
// sent and received and every run-log line goes into the log.

#include <QJsonObject>
#include <QJsonValue>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "net/Netzdialog.h"
#include "net/Sitzung.h"
#include "net/TcpTransport.h"
#include "turn/Zugablauf.h"

namespace valdor {
class Anfang;
class Logbuch;
struct Schalendienste;
struct Spiel;
}  // namespace valdor

namespace valdor::engine {

struct Protokoll;

struct Netzvorgabe {
    bool gastgeber = false;
    std::string adresse;  // host: its own address for Text3
    std::string rechner;  // guest: the host for Text2
    int port = netz::PORT;
    int gaeste = 1;
    int sekunden = 60;
};
// Checks and reads the "net" object; SzenarioFehler when it is malformed.
Netzvorgabe NetzvorgabeLesen(const QJsonValue& v);

class Netzlauf {
public:
    Netzlauf(Netzvorgabe v, Protokoll& p, Schalendienste& d, Logbuch& log, std::string version);
    ~Netzlauf();

    // frmNetz until the setup begins. SzenarioFehler (exit 2) when the port
    // is in use or no host answers within the time; netz::Netzzeit when the
    // guests do not come.
    void Verbinden();
    // The setup screen in network mode: `fuellen` enters the own row, then
    // "&Fertig!" is pressed and the start awaited. The entries of the game.
    Einrichtung Einrichten(const std::function<void(Anfang&)>& fuellen);
    // The game begins: the session serves it, the panels open.
    void SpielAnbinden(Spiel& s);

    // Between two steps: what has arrived is handled.
    void Nachsehen();
    // The step {"chat": TEXT}: typed into the chat's Ein, then Enter.
    void Chat(const std::string& text);
    bool beendet() const;
    // The end of the network game as the rules end it ("Ende", a lost
    // connection): the message and Beende_Netzspiel.
    void Ende(Spiel& s);
    // The host's steps are used up: it closes the main screen and answers the
    // question with yes. A guest waits until the game ends.
    void Schluss(Spiel& s);

    // state.net.
    QJsonObject Zustand() const;
    netz::Netzsitzung* sitzung() { return sitzung_.get(); }

private:
    void Warten(const std::function<bool()>& fertig, const std::string& worauf);

    Netzvorgabe v_;
    Protokoll& p_;
    Schalendienste& d_;
    Logbuch& log_;
    std::string version_;
    netz::TcpTransport transport_;
    std::unique_ptr<netz::Netzdialog> dialog_;
    std::unique_ptr<netz::Netzsitzung> sitzung_;
};

}  // namespace valdor::engine
