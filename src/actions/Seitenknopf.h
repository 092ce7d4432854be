#pragma once
// A clickable control of a page and the rule it runs. Every page unit lists
// its controls; the click registry of the turn layer takes them all.

#include <string>
#include <vector>

namespace valdor {

struct Spiel;

struct Seitenknopf {
    std::string name;
    int seite;  // the page it belongs to (1..8, SEITE_FLOTTE)
    void (*aktion)(Spiel&);
    // The window it sits on: the main screen, or a window opened over it.
    std::string fenster = "frmValdor";
};

using Seitenknoepfe = std::vector<Seitenknopf>;

}  // namespace valdor
