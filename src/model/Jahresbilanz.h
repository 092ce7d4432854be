#pragma once
// The year's valuation of a ruler on page 7: his state goes into the history
// rows of the year and his points are computed.

namespace valdor {

struct Spiel;

// The current ruler's values of this year into the history, the last
// points into his record and this year's points into H_Pkt.
void Jahresbilanz(Spiel& s);

// The rival's history values (people, own shares, share value) and points
// of this year from its record; the points also go into its record.
void RivalValuation(Spiel& s);

}  // namespace valdor
