#pragma once
// The engine plays the computer rulers' turns at once: every click of theirs
// through the click registry, the screen's timers run to their end after
// each, until a person has his turn, a window waits for one, or the game is
// over.

#include <functional>
#include <string>

namespace valdor {
struct Spiel;
}
namespace valdor::herrscher {
class Herrscherlauf;
struct Zug;
}  // namespace valdor::herrscher

namespace valdor::engine {

// Where the time of the computer rulers' turns goes: their decisions, and
// the rules their clicks run (with the screen's timers).
struct Zeitanteile {
    double denken = 0, spielen = 0;  // seconds
};

// Plays on while a computer ruler is on turn. `vorher` runs before each
// click (the log entry), `nachher` after it and its timers, and may stop the
// play by returning false. A ruler that cannot click what it chose, or does
// not finish a turn, is a fault of the game (InternerFehler). With `zeit`
// the time is added up there.
void HerrscherSpielen(Spiel& s, herrscher::Herrscherlauf& lauf,
                      const std::function<void(int slot, const herrscher::Zug&)>& vorher = {},
                      const std::function<bool()>& nachher = {}, Zeitanteile* zeit = nullptr);

// The screen's timers and those of the window on top, run to their end.
void TimerAblaufen(Spiel& s);

}  // namespace valdor::engine
