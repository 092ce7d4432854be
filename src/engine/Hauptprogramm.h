#pragma once
// The command line of valdor-engine.

#include <iosfwd>

namespace valdor::engine {

// Runs the command given in argv; returns the exit code.
int Hauptprogramm(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace valdor::engine
