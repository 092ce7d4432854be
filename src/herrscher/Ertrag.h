#pragma once
// What the ruler expects its mills and market places to earn and cost: the
// income of page 8 and the upkeep of page 3 at the middle of their draws,
// with every road built. Many of one kind earn less each (the income falls
// with their number), so there is a number beyond which one more does not pay.

namespace valdor::herrscher {

// The yearly income of n mills (muehlen) or n market places in year jahr.
double Gewerbeertrag(int jahr, int E, double n, bool muehlen);
// The yearly upkeep of one more mill or market place with its roads.
double Gewerbeunterhalt(int jahr, int E, bool muehlen);
// One more pays for its price and roads within `jahre` years.
bool LohntSich(int jahr, int E, double n, bool muehlen, double preis, int jahre);

}  // namespace valdor::herrscher
