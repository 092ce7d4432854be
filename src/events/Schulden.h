#pragma once
// The repayment deadline of a credit, checked every year when the ruler
// leaves the market page.
//
// Window frmSchulden, the debt tower:
//   lblSchrift       title, name and land of the ruler
//   lblUeberschrift  " Schulden - Turm "
//   lblText1         why he sits there
//   imgTurm          picture "schuldenturm"
//   cmdWeiter        "&Weiter !" (closes)

namespace valdor {

struct Spiel;

// Runs only while the ruler owes credit: counts down the years left to
// repay; when none are left the creditors seize property first, and a debt
// the seizure does not cover sends the ruler to the debt tower (the turn
// then jumps to its end).
void CheckDebts(Spiel& s);

}  // namespace valdor
