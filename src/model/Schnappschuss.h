#pragma once
// The save snapshot: the four records and the game's settings as a savegame
// carries them, taken when a save is requested (SchnappschussSichern) and
// filled by loading a savegame (then copied back into the game by
// SchnappschussZurueck at the next turn start).

#include <array>
#include <string>

#include "core/Zahlen.h"
#include "model/Person.h"

namespace valdor {

struct Historie;

struct Schnappschuss {
    // Only the fields a savegame carries are meaningful, in the kinds the
    // file carries them (land, buildings and roads as whole numbers).
    std::array<Person, 4> sp{};
    // Portrait index per slot as read (all 0 when the file has none).
    std::array<Integer, 4> Kopf{};
    Integer Anzahl = 1, Jahr = 1399, Erleichterung = 2, Profi = 0;
    bool HilfeAn = false, Endlos = false, OeAktiv = false, CheatsAn = false;
    // Moral and Sold were read from the file (section H).
    bool armeeGelesen = false;
    // The random generator's state when the snapshot was taken (kept in the
    // savegame's side file); empty: the game goes on with the draws it has.
    std::string zufall;
    // Slots played by a computer ruler and its strength (side file too).
    std::array<bool, 4> computer{};
    std::array<Integer, 4> staerke{};
    // "Speichern und Beenden" saved the game: the program closes now.
    bool beenden = false;
};

}  // namespace valdor
