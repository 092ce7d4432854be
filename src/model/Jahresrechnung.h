#pragma once
// The market figures of a player's year, computed once when page 1 opens:
// weather, grain and land prices, interest, credit limit, land and grain
// need, harvest and rot. Results go to s.markt; Gel and Kor of the working
// copy take the interest, the harvest and the rot.

#include <string>

namespace valdor {

struct Spiel;

// The weather sentence of weather index 1..5; "" otherwise.
std::string WetterText(int wetter);

// The whole computation, in the order of the year's rules; draws 8 to 10
// random numbers.
void JahrRechnen(Spiel& s);

// Purchase allowances of this turn from the years played so far.
void KaufRestSetzen(Spiel& s);

}  // namespace valdor
