#pragma once
// War and peace of the current turn, kept by the main screen.

#include <string>

#include "core/Zahlen.h"

namespace valdor {

struct Kriegswerte {
    // War was declared this turn / peace was made this turn (the troops are
    // marching home). Cleared when page 6 opens.
    bool KriegBegonnen = false, FriedenGeschlossen = false;
    // Per opponent 1..3: "K" after declaring war on it this turn, "F" after
    // making peace, empty otherwise; the next redraw of the opponent list
    // takes them into the opponents' own war flags. Cleared when page 6 opens.
    std::string Kriegswahl2, Kriegswahl3, Kriegswahl4;
    // Years since the rival last started a war (0 when it starts one).
    Integer OeKriegsJahre = 0;

    std::string& Kriegswahl(int gegner) {
        return gegner == 1 ? Kriegswahl2 : gegner == 2 ? Kriegswahl3 : Kriegswahl4;
    }

    template <typename V>
    void felder(V&& v) {
        v("KriegBegonnen", KriegBegonnen); v("FriedenGeschlossen", FriedenGeschlossen);
        v("Kriegswahl2", Kriegswahl2); v("Kriegswahl3", Kriegswahl3); v("Kriegswahl4", Kriegswahl4);
        v("OeKriegsJahre", OeKriegsJahre);
    }
};

}  // namespace valdor
