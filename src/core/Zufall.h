#pragma once
// The rules' one random source. Every rule draws through Rnd() of the game's
// source, so a test or a scenario can script each draw.

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace valdor {

// Raised by a scripted source whose list is used up and that has no seed to
// continue with.
class DrawsExhausted : public std::runtime_error {
public:
    DrawsExhausted() : std::runtime_error("draws exhausted") {}
};

class Zufall {
public:
    // Clock-seeded, as a new game is.
    Zufall();
    // Seeded: the same seed gives the same draws.
    explicit Zufall(std::uint64_t seed);

    // Scripted: these values are returned first, in order. When they run out
    // the source continues seeded if a seed was given, else it throws
    // DrawsExhausted.
    void script(std::vector<double> draws);
    void seed(std::uint64_t seed);
    void clearSeed() { seeded_ = false; }

    // A uniform number in [0, 1).
    double Rnd();

    // The generator's state as text (scripted draws are not part of it), so
    // a saved game can go on with the draws it would have had; and back:
    // false, and nothing changed, for text that is no such state.
    std::string zustand() const;
    bool zustandSetzen(const std::string& text);

    // Called with every value Rnd() returns (draw logs, tests counting draws).
    void setObserver(std::function<void(double)> f) { observer_ = std::move(f); }
    std::uint64_t drawsMade() const { return count_; }
    std::size_t scriptedLeft() const { return scripted_.size(); }

private:
    std::mt19937_64 gen_;
    bool seeded_ = true;
    std::deque<double> scripted_;
    std::function<void(double)> observer_;
    std::uint64_t count_ = 0;
};

}  // namespace valdor
