/*
 * Resets a player's record to new-game values scaled by ease index E, keeping its names, sex, arms
 * and portrait.
 */
#include "model/Person.h"

namespace valdor {

void Person::Startwerte(int E) {
    // Copied before the reset, because assigning a fresh Person overwrites them.
    const std::string lan = Lan, nam = Nam;
    const bool mann = Mann;
    const Integer wappen = Wappen, kopf = KopfBild;
    *this = Person{};
    Lan = lan;
    Nam = nam;
    Mann = mann;
    Wappen = wappen;
    KopfBild = kopf;
    // E = 2 gives 14000 Taler, 13000 grain and 9500 hectares.
    Gel = Currency(13000 + 500 * E);
    Kor = Currency(11000 + 1000 * E);
    Bod = 9000 + 250 * E;
    Vol = 260 + 10 * E;
    AL1 = static_cast<Integer>(210 + 10 * E);
}

}  // namespace valdor
