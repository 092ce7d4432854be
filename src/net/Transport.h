#pragma once
// The connection between the computers as the session sees it: sockets by
// slot (on the host slot k talks to guest k = 1..3; on a guest slot 0 is the
// host), raw bytes in and out. TcpTransport (QtNetwork) is the real one;
// tests put an in-memory one in its place.

#include <functional>
#include <string>
#include <string_view>

namespace valdor::netz {

// The game's port; tests and the engine may choose another.
constexpr int PORT = 11155;

class Transport {
public:
    // What the transport reports, on the thread that runs it.
    struct Hoerer {
        virtual ~Hoerer() = default;
        // Host: a computer asks to join. Returns the slot to accept it on
        // (1..3), or 0 to refuse it (its socket is closed at once).
        virtual int Anfrage() = 0;
        // Host: the computer is connected on the slot Anfrage gave it.
        virtual void Angenommen(int slot) = 0;
        // Guest: the connection to the host is made.
        virtual void VerbindungSteht() = 0;
        virtual void Daten(int slot, std::string_view daten) = 0;
        // The socket of the slot is closed (by the peer or a fault).
        virtual void Getrennt(int slot) = 0;
    };

    virtual ~Transport() = default;
    void setHoerer(Hoerer* h) { hoerer_ = h; }

    // Host: listens on the port of every address; false when it is in use.
    virtual bool Lauschen(int port) = 0;
    virtual void LauschenBeenden() = 0;
    // Guest: starts connecting to a computer by name or address.
    virtual void Verbinden(const std::string& rechner, int port) = 0;

    virtual bool Verbunden(int slot) const = 0;
    // Guest: the attempt to connect is still under way or has succeeded;
    // false once it failed (refused, no such computer). A transport that
    // cannot tell says true, and the attempt runs out on its timer.
    virtual bool Versucht(int slot) const { return Verbunden(slot) || slot == 0; }
    // False when the bytes could not be handed to the socket.
    virtual bool Senden(int slot, std::string_view daten) = 0;
    virtual void Trennen(int slot) = 0;
    // Every socket and the listener.
    virtual void Schliessen() = 0;

    // Runs the transport's events for up to `ms` milliseconds, returning
    // early when something arrived or a connection changed. The front end's
    // other events run meanwhile (the window stays alive).
    virtual void Warten(int ms) = 0;

    // This computer's name and its first IPv4 address that is not the
    // loopback one, else "127.0.0.1".
    virtual std::string Rechnername() const = 0;
    virtual std::string Adresse() const = 0;

protected:
    Hoerer* hoerer_ = nullptr;
};

}  // namespace valdor::netz
