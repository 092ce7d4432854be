#pragma once
// The page plans of a computer ruler: each looks at its page as the ruler
// sees it and names the next click, or nothing when the ruler is done there.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "herrscher/Stil.h"
#include "herrscher/Zug.h"

namespace valdor {
struct Spiel;
}

namespace valdor::herrscher {

// What the ruler remembers of the screen it is on: the clicks the page
// refused (they changed nothing), and how often it clicked there.
struct Gedaechtnis {
    std::string schirm;  // the window and page it belongs to
    std::set<std::string> abgelehnt;
    int klicks = 0;
    // Clicks on each control that only opens or closes a panel: one that
    // keeps coming back is given up (two panels closing each other).
    std::map<std::string, int> schalter;
};

class Plan {
public:
    Plan(const Spiel& s, const Stil& st, const Gedaechtnis& g) : s(s), st(st), g(g) {}

    // The control is on the screen shown, visible and enabled, and the page
    // did not refuse it before.
    bool kann(const std::string& name) const;

    const Spiel& s;
    const Stil& st;
    const Gedaechtnis& g;
};

// A click meant to change the ruler's values, with its line in the summary:
// a count it adds up (menge), or a value that stands until the next (wert).
Zug Klick(const std::string& name, const std::string& bericht = "", long long menge = 0);
Zug Klick(const std::string& name, const std::string& bericht, const std::string& wert);
// A click that only opens or closes a panel of the page.
Zug Schalter(const std::string& name);

std::optional<Zug> Marktplan(const Plan& p);      // page 1
std::optional<Zug> Bauplan(const Plan& p);        // page 2
std::optional<Zug> Haushaltsplan(const Plan& p);  // page 3
std::optional<Zug> Anleiheplan(const Plan& p);    // page 4
std::optional<Zug> Innenplan(const Plan& p);      // page 5
std::optional<Zug> Heerplan(const Plan& p);       // page 6
std::optional<Zug> Flottenplan(const Plan& p);    // the fleet page
std::optional<Zug> Expeditionsplan(const Plan& p);  // the fleet dialog frmFlotte

}  // namespace valdor::herrscher
