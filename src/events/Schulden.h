#pragma once
// The repayment deadline of a credit, checked every year when the ruler
// leaves the market page.

namespace valdor {

struct Spiel;

// Runs only while the ruler owes credit: counts down the years left to
// repay; when none are left the creditors seize property first, and a debt
// the seizure does not cover sends the ruler to the debt tower (the turn
// then jumps to its end).
void CheckDebts(Spiel& s);

}  // namespace valdor
