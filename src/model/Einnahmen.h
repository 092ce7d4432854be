#pragma once
// The income of the year, booked when page 8 opens, and the money ticker.
//
// Controls written into s.screen:
//   short layout (title 1..4): captions lblText8(0..5), values lblWert8(0..5)
//   — mills, markets, justice, taxes, customs, total — and the money line
//   lblGeld8;
//   colonial layout (title 5..10): captions lblTextK8(0..7), values
//   lblWertK8(0..7) — mills, markets, justice, taxes + customs, America,
//   Africa, Asia, total — and the money line lblGeldK8;
//   the controls of the layout not in use are hidden;
//   timer timGeld (80 ms) types the new money into the money line.

namespace valdor {

struct Spiel;

void Einnahmen(Spiel& s);
void GeldTicker(Spiel& s);
// Leaving page 8 stops the ticker.
void EinnahmenVerlassen(Spiel& s);

}  // namespace valdor
