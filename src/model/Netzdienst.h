#pragma once
// The other computers of a network game, as the rules see them: the seams
// where a rule tells them what changed here, and the end of the own turn,
// where the rules wait for them. The network layer (src/net) implements it;
// a local game has none (Spiel::netz is null).

#include <array>
#include <stdexcept>
#include <string>

namespace valdor {

struct Spiel;

// The network game ended under the rules ("Ende" from the host, a lost
// connection): thrown out of a wait or a dialog, it unwinds the rules to the
// front end's loop, which then runs the end of the network game.
class Netzspielende : public std::runtime_error {
public:
    explicit Netzspielende(const std::string& grund) : std::runtime_error(grund) {}
};

class Netzdienst {
public:
    virtual ~Netzdienst() = default;

    // This computer's player slot (0 on the host) and whether it hosts.
    virtual int EigeneNr() const = 0;
    virtual bool Gastgeber() const = 0;

    // SpeichereSpieler wrote record k: the war messages for every pair whose
    // war state differs from `kriegVorher` (record k's Krieg2..Krieg4 before
    // the store; none when the war state did not change this turn), then
    // the status line.
    virtual void Gespeichert(Spiel& s, int k, const std::array<bool, 3>* kriegVorher) = 0;
    // Leaving the military page: the army line of the own player.
    virtual void ArmeeMelden(Spiel& s) = 0;
    // A share trade of slot p in land 1..4: the new rest on offer and the
    // new holding.
    virtual void AnteileMelden(Spiel& s, int p, int land, int rest, int wert) = 0;
    // A promotion of slot p to the title.
    virtual void TitelMelden(Spiel& s, int p, int titel) = 0;
    // Slot p went bankrupt.
    virtual void SchuldenMelden(Spiel& s, int p) = 0;

    // The own turn is over and stored: waits for the other players, then
    // closes the year (the rival, the war report, the end of the game). In
    // place of NaechsterSpieler of a local game.
    virtual void Rundenende(Spiel& s) = 0;
};

}  // namespace valdor
