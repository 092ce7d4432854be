#pragma once
// The record lists in the user folder: one file per difficulty
// ("records.v2r" …), each written whole (GanzSchreiben), so a list is
// either the old one or the new one, never half of each.

#include <QString>
#include <functional>

#include "core/Rekordablage.h"

namespace valdor {

// Full path of list 0..5 in the user folder.
QString RekordPfad(int liste);

class Rekorddateien : public Rekordablage {
public:
    std::optional<std::string> Lesen(int liste) override;
    bool Schreiben(int liste, const std::string& inhalt) override;
    // To the main log.
    void Protokoll(const std::string& zeile) override;
    // The date of the clock, "dd.mm.yy".
    std::string Heute() override;
    bool AdresseOeffnen(const std::string& adresse) override;
    std::string Version() override;

    // Opens an address in the web browser (the windows install it); none:
    // publishing fails.
    std::function<bool(const std::string&)> browser;
};

}  // namespace valdor
