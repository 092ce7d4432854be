#pragma once
// Copies the 28 fleet fields from one holder to another — a record, the
// working copy — field by field in the order of their flotte() visitors, so
// the list of fields is kept in one place only.

#include <array>
#include <cstdint>
#include <type_traits>

#include "core/Zahlen.h"

namespace valdor {

template <typename Ziel, typename Quelle>
void FlotteKopieren(Ziel& ziel, Quelle& quelle) {
    std::array<std::int64_t, 28> werte{};
    std::size_t n = 0;
    quelle.flotte([&](const char*, const auto& feld) {
        using T = std::decay_t<decltype(feld)>;
        if constexpr (std::is_same_v<T, Currency>) werte.at(n++) = feld.raw();
        else werte.at(n++) = feld;
    });
    n = 0;
    ziel.flotte([&](const char*, auto& feld) {
        using T = std::decay_t<decltype(feld)>;
        const std::int64_t w = werte.at(n++);
        if constexpr (std::is_same_v<T, Currency>) feld = Currency::FromRaw(w);
        // The working copy keeps the stage-2 trading ships as Long; a record
        // holds 16 bits.
        else if constexpr (std::is_same_v<T, Integer>) feld = CIntClamp(static_cast<double>(w));
        else feld = static_cast<T>(w);
    });
}

}  // namespace valdor
