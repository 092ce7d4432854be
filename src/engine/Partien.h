#pragma once
// valdor-engine play: seeded games of computer rulers only, played to their
// end (or a number of years), one JSON line per game, or the table of
// strength against points over all of them.

#include <iosfwd>
#include <string>
#include <vector>

namespace valdor::engine {

// Runs `play` with its arguments (after the word "play"); returns the exit
// code: 0 every game ran, 1 a game failed (its seed is named on `err`), 2 the
// arguments are wrong.
int PartienSpielen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace valdor::engine
