// libFuzzer target: any bytes as what the network brings, to a host (from
// its guests) and to a guest (from its host), both in a running game of four.
// Handling must never crash, hang or read past a field; every record stays
// in its slot; what the host relays is whole messages of known kinds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Bildschirm.h"
#include "core/Spielerdialog.h"
#include "core/Zufall.h"
#include "model/Spiel.h"
#include "net/Nachricht.h"
#include "net/Rahmen.h"
#include "net/Sitzung.h"
#include "turn/Zugablauf.h"

namespace {

using namespace valdor;
using namespace valdor::netz;

// Answers every question with No and closes every window at once.
class Stumm : public Spielerdialog {
public:
    int ShowMessageBox(const std::string&, const std::string&, bool, const std::string&) override { return MB_NEIN; }
    void Zahleneingabe(valdor::Zahleneingabe&) override {}
    void Pause(int) override {}
    void SpieleSound(const std::string&, int) override {}
    std::string Fenster(Bildschirm& f) override { return f.knoepfe.empty() ? std::string() : f.knoepfe.front(); }
};

class Leitung : public Transport {
public:
    bool Lauschen(int) override { return true; }
    void LauschenBeenden() override {}
    void Verbinden(const std::string&, int) override {}
    bool Verbunden(int slot) const override { return slot >= 0 && slot < 4 && offen[static_cast<std::size_t>(slot)]; }
    bool Senden(int slot, std::string_view d) override {
        if (!Verbunden(slot)) return false;
        raus[static_cast<std::size_t>(slot)] += d;
        return true;
    }
    void Trennen(int slot) override { offen[static_cast<std::size_t>(slot & 3)] = false; }
    void Schliessen() override { offen = {}; }
    void Warten(int) override {}
    std::string Rechnername() const override { return "x"; }
    std::string Adresse() const override { return "10.0.0.1"; }
    Hoerer* hoerer() { return hoerer_; }
    std::array<bool, 4> offen{true, true, true, true};
    std::array<std::string, 4> raus;
};

struct Seite {
    Leitung t;
    Stumm ui;
    Zufall zufall{7};
    Spiel s;
    Netzsitzung n;
    Seite(Rolle r) : n(t, r, "2.0.0") {
        s.ui = &ui;
        s.zufall = &zufall;
        if (r == Rolle::Gastgeber) {
            // Three guests joined, the setup began.
            for (int k = 1; k <= 3; ++k) t.hoerer()->Angenommen(t.hoerer()->Anfrage());
            n.SpielBeginnen();
            t.raus = {};
        }
        Einrichtung e;
        e.anzahl = 4;
        NeuesSpiel(s, e);
        n.SpielAnbinden(s);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Seite host(Rolle::Gastgeber), gast(Rolle::Gast);
    // The first byte picks the sending guest; the rest arrives in pieces of
    // varying size, as sockets deliver it.
    const int slot = size > 0 ? 1 + data[0] % 3 : 1;
    std::size_t pos = size > 0 ? 1 : 0;
    std::size_t stueck = 1;
    while (pos < size) {
        const std::string_view teil = bytes.substr(pos, stueck);
        host.t.hoerer()->Daten(slot, teil);
        gast.t.hoerer()->Daten(0, teil);
        host.n.Abarbeiten();
        gast.n.Abarbeiten();
        pos += teil.size();
        stueck = stueck * 3 % 17 + 1;
    }
    // What the host relays is whole, known messages.
    for (int k = 1; k <= 3; ++k) {
        std::vector<std::string> aus;
        Rahmen r;
        if (r.Empfangen(host.t.raus[static_cast<std::size_t>(k)], aus) != Rahmen::Fehler::Keiner) std::abort();
        if (r.offen() != 0) std::abort();
        for (const std::string& m : aus)
            if (Erkennen(m).art == Art::Unbekannt) std::abort();
    }
    for (const Seite* seite : {&host, &gast})
        for (const Person& p : seite->s.Spieler)
            if (p.Tit < 0 || p.Tit > 10) std::abort();
    return 0;
}
