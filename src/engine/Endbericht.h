#pragma once
// The end of a game as the engine reports it: why it ended, the year, and
// every ruler's final points.

#include <QJsonObject>

namespace valdor {
struct Spiel;
}

namespace valdor::engine {

// {"reason", "year", "players", "points"} and, for a "Valdor" end,
// "winner" and "winner_points"; "computer" marks the computer rulers when
// any took part.
QJsonObject Spielendebericht(const Spiel& s);

}  // namespace valdor::engine
