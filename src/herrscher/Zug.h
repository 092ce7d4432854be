#pragma once
// One action of a computer ruler: the control it clicks, the amount it types
// when the click opens the number entry, and its answer when the click asks
// a question.

#include <string>

namespace valdor::herrscher {

struct Zug {
    std::string klick;
    // The amount typed into the number entry; below 0 the ruler cancels it.
    long long betrag = -1;
    // The answer to a yes/no question the click asks ("&Ja" when true).
    bool ja = false;
    // The click is meant to change the ruler's values (a purchase, a rate):
    // when it changes nothing the page refused it, and the ruler does not
    // try it again on this page.
    bool wirkung = true;
    // What the summary of the turn says about it, by kind ("Korn gekauft");
    // empty for clicks worth no line (opening a panel, WEITER).
    std::string bericht;
    // The amount or count the line adds up (bought grain, hired soldiers);
    // 0 for a deed without a number ("Propaganda").
    long long menge = 0;
    // A value the line states instead, the latest one standing ("12 %").
    std::string wert;
    // A control the ruler gives up for the rest of the page: the fleet
    // dialog closed without a fleet is not opened again.
    std::string sperrt;
};

}  // namespace valdor::herrscher
