#pragma once
// The repayment deadline of a credit, checked every year when the ruler
// leaves the market page.

namespace valdor {

struct Spiel;

// Runs only while the ruler owes credit: counts down the years left to
// repay; when none are left the creditors act first.
void CheckDebts(Spiel& s);

}  // namespace valdor
