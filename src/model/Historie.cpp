#include "model/Historie.h"

#include "model/Spiel.h"

namespace valdor {

void HistorieVerschieben(Spiel& s, int k) {
    if (k < 0 || k > 3) throw SlotFehler(k);
    const auto p = static_cast<std::size_t>(k);
    s.h.felder([p](const std::string&, auto& feld) {
        for (std::size_t slot = 1; slot <= 79; ++slot) feld[slot][p] = feld[slot + 1][p];
    });
}

}  // namespace valdor
