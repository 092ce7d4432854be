#pragma once
// A player for the benchmarks: reads every message, trades nothing and
// closes every window by its first button.

#include <string>

#include "core/Bildschirm.h"
#include "core/Spielerdialog.h"

namespace valdor::bench {

class StillerDialog : public Spielerdialog {
public:
    int ShowMessageBox(const std::string&, const std::string&, bool, const std::string&) override { return MB_NEIN; }
    void Zahleneingabe(valdor::Zahleneingabe&) override {}
    void Pause(int) override {}
    void SpieleSound(const std::string&, int) override {}
    std::string Fenster(Bildschirm& f) override { return f.knoepfe.empty() ? std::string() : f.knoepfe.front(); }
};

}  // namespace valdor::bench
