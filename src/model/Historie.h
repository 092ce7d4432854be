#pragma once
// The history of a reign: shifting the 80-year rows once the game runs past
// 80 years, and the years those rows have dropped, so that every year played
// stays at hand.

#include <array>
#include <string>
#include <vector>

namespace valdor {

struct Spiel;

// One year of one player: the ten history values in the order of the
// history arrays (H_Vol, H_Bod, H_Geb, H_Gel, H_Mil, H_AL, H_AWert, H_Pkt,
// H_Aus, H_Ein).
using Historienzeile = std::array<double, 10>;
inline const std::array<std::string, 10> kHistorienNamen{"H_Vol", "H_Bod", "H_Geb", "H_Gel", "H_Mil",
                                                         "H_AL",  "H_AWert", "H_Pkt", "H_Aus", "H_Ein"};

// The years the shift dropped from the front of each player's rows, oldest
// first.
struct Reichschronik {
    std::array<std::vector<Historienzeile>, 4> abgelegt{};
};

// Every history array of player k moves one year down (slot s takes s+1,
// s = 1..79); the year leaving slot 1 goes to the chronicle.
void HistorieVerschieben(Spiel& s, int k);

// The values of player k at one year slot.
Historienzeile Historienwerte(const Spiel& s, int k, int slot);

// Every year of player k's reign so far, oldest first: the years the shift
// dropped, then the slots 1 .. the current year's slot.
std::vector<Historienzeile> Reichsreihe(const Spiel& s, int k);

}  // namespace valdor
