#pragma once
// Lookups shared by many screens: title and mood words, the war-state
// sentence, the credit grace years and the percent-chance draw.

#include <string>

#include "core/Zahlen.h"

namespace valdor {

class Zufall;

// Title word for index 1..10; "" for any other index.
std::string TitleName(int titel, bool mann);
// Mood word for index 0..10, parentheses included; "" otherwise.
std::string MoodName(int stimmung);
// The war sentence for a 16-bit Boolean: -1 at war, 0 at peace, "" otherwise.
std::string WarStateText(int kriegFlag);
// Years to repay a credit for title 1..10; 0 otherwise.
Integer DebtGraceYears(int titel);
// One draw: true when Rnd() × 100 ≤ p; a negative p counts as 1.
bool ChancePercent(Zufall& rnd, Long p);

// Joins lines with the game's line break "\r\n".
std::string Zeilen(std::initializer_list<std::string> zeilen);

}  // namespace valdor
