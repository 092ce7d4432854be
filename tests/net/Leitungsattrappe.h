#pragma once
// A transport without sockets: what a session sends is kept per slot, and a
// test hands it arrivals as the sockets would.

#include <array>
#include <string>
#include <vector>

#include "net/Rahmen.h"
#include "net/Transport.h"

namespace valdor::test {

class Leitungsattrappe : public netz::Transport {
public:
    bool Lauschen(int) override { return lauschbar && (lauscht = true); }
    void LauschenBeenden() override { lauscht = false; }
    void Verbinden(const std::string& rechner, int) override { ziel = rechner; }
    bool Verbunden(int slot) const override { return slot >= 0 && slot < 4 && verbunden[static_cast<std::size_t>(slot)]; }
    bool Senden(int slot, std::string_view daten) override {
        if (!Verbunden(slot)) return false;
        roh[static_cast<std::size_t>(slot)] += daten;
        return true;
    }
    void Trennen(int slot) override {
        if (slot >= 0 && slot < 4) verbunden[static_cast<std::size_t>(slot)] = false;
    }
    void Schliessen() override {
        lauscht = false;
        verbunden = {};
    }
    void Warten(int) override { ++wartezuege; }
    std::string Rechnername() const override { return "burg"; }
    std::string Adresse() const override { return adresse; }

    // A computer asks to join (host); the slot it got or 0.
    int Anfrage() {
        const int slot = hoerer_->Anfrage();
        if (slot > 0) {
            verbunden[static_cast<std::size_t>(slot)] = true;
            hoerer_->Angenommen(slot);
        }
        return slot;
    }
    void Ankunft(int slot, std::string_view daten) { hoerer_->Daten(slot, daten); }
    void Abbruch(int slot) {
        verbunden[static_cast<std::size_t>(slot)] = false;
        hoerer_->Getrennt(slot);
    }
    // The messages sent to a slot so far (unframed, still scrambled), and
    // the slot's record cleared.
    std::vector<std::string> Gesendet(int slot) {
        std::vector<std::string> aus;
        netz::Rahmen r;
        r.Empfangen(roh[static_cast<std::size_t>(slot)], aus);
        roh[static_cast<std::size_t>(slot)].clear();
        return aus;
    }

    bool lauschbar = true, lauscht = false;
    std::array<bool, 4> verbunden{};
    std::array<std::string, 4> roh{};
    std::string ziel, adresse = "192.168.1.20";
    int wartezuege = 0;
};

}  // namespace valdor::test
