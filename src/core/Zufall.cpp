/*
 * Provides the game's single random source. Rnd first returns any scripted values in order, then
 * draws from a 64-bit Mersenne Twister. Either way it counts the draw and passes it to the
 * observer. Seeding or restoring a state marks the generator usable, and once clearSeed has run, a
 * used-up script throws DrawsExhausted.
 */
#include "core/Zufall.h"

#include <chrono>
#include <sstream>

namespace valdor {

Zufall::Zufall() : gen_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

Zufall::Zufall(std::uint64_t s) : gen_(s) {}

void Zufall::script(std::vector<double> draws) {
    scripted_.assign(draws.begin(), draws.end());
}

void Zufall::seed(std::uint64_t s) {
    gen_.seed(s);
    seeded_ = true;
}

std::string Zufall::zustand() const {
    std::ostringstream o;
    o << gen_;
    return o.str();
}

bool Zufall::zustandSetzen(const std::string& text) {
    std::istringstream i(text);
    std::mt19937_64 g;
    // The text is parsed into a temporary, so gen_ is replaced only when parsing succeeds and
    // nothing but whitespace follows the state.
    i >> g;
    if (i.fail()) return false;
    i >> std::ws;
    if (!i.eof()) return false;
    gen_ = g;
    seeded_ = true;
    return true;
}

double Zufall::Rnd() {
    double r;
    if (!scripted_.empty()) {
        r = scripted_.front();
        scripted_.pop_front();
    } else {
        if (!seeded_) throw DrawsExhausted();
        // 53 random bits: uniform in [0, 1), never 1.
        r = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
    }
    // Scripted draws count and reach the observer just like generated ones.
    ++count_;
    if (observer_) observer_(r);
    return r;
}

}  // namespace valdor
