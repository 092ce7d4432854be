#pragma once
// Drives the computer rulers of one game: while one of them has its turn and
// its screen is shown, it decides the next click; the front end (the game
// window at its pace, the engine at once) clicks it through the click
// registry, and the ruler notes what came of it. The summaries of its turns
// go to page 8 (lblHerrscher8), and a war it declares on a person, or the
// peace it makes with him, is told to that person.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "herrscher/Plan.h"
#include "herrscher/Zug.h"
#include "herrscher/Zugbericht.h"

namespace valdor {
struct Spiel;
struct Bildschirm;
class Spielerdialog;
}  // namespace valdor

namespace valdor::herrscher {

class Herrscherlauf {
public:
    explicit Herrscherlauf(Spiel& s) : s_(s) {}

    // A computer ruler has its turn and one of its own screens is shown
    // (a page, or the fleet dialog it opened), the game is not over.
    bool AmZug() const;
    // A computer ruler's turn runs: the boxes and windows now are its own.
    bool ZugLaeuft() const;

    // Decides the next click and keeps it as the running one.
    const Zug& Naechster();
    // The running click, while the front end clicks it (the port reads its
    // amount and answer there); none between clicks.
    const Zug* laufend() const { return zug_ ? &*zug_ : nullptr; }
    // After the click: a click that changed nothing is not tried again on
    // this screen; the deed goes into the summary; a war on a person or the
    // peace with him is told to him.
    void Erledigt();

    // A box or window of the ruler's own turn, for its summary.
    void Meldung(const std::string& titel, const std::string& text);
    void FensterMeldung(const Bildschirm& f);

    // Where the notices for the persons go (the port behind the computer
    // rulers' one); none: they are dropped.
    void setMitteilungen(Spielerdialog* ui) { mitteilungen_ = ui; }

    // The summary of the slot's latest turn (empty before its first).
    const Zugbericht& bericht(int slot) const { return berichte_.at(static_cast<std::size_t>(slot)); }
    // The text of page 8's panel: every computer ruler's latest turn.
    std::string Berichtstext() const;

private:
    // The summary of the running turn, begun anew when a turn begins.
    Zugbericht& aktuell();
    void BerichtSchreiben();
    std::uint64_t Fingerabdruck() const;
    void Mitteilen(const std::string& text);

    Spiel& s_;
    Gedaechtnis g_;
    std::optional<Zug> zug_;
    std::uint64_t vorher_ = 0;
    // A deed not yet on page 8.
    bool neuerBericht_ = false;
    int zugSlot_ = 0;
    std::array<std::string, 3> wahlVorher_{};
    std::array<Zugbericht, 4> berichte_{};
    Spielerdialog* mitteilungen_ = nullptr;
};

}  // namespace valdor::herrscher
