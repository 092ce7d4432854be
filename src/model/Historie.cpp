/*
 * Reads and shifts one player's column of the ten history arrays, indexed [year slot][player],
 * visiting them all through Historie::felder in one order. HistorieVerschieben files slot 1 in the
 * chronicle before moving the slots down; Reichsreihe joins those filed rows with the live slots.
 */
#include "model/Historie.h"

#include "model/Spiel.h"

namespace valdor {

Historienzeile Historienwerte(const Spiel& s, int k, int slot) {
    if (k < 0 || k > 3) throw SlotFehler(k);
    if (slot < 0 || slot >= HISTORIE_SLOTS) throw std::out_of_range("Jahresplatz außerhalb 0..85");
    const auto p = static_cast<std::size_t>(k);
    const auto t = static_cast<std::size_t>(slot);
    Historienzeile z{};
    std::size_t n = 0;
    // felder() is not const; the arrays are only read here.
    const_cast<Historie&>(s.h).felder([&](const std::string&, auto& feld) {
        z[n++] = static_cast<double>(feld[t][p]);
    });
    return z;
}

void HistorieVerschieben(Spiel& s, int k) {
    if (k < 0 || k > 3) throw SlotFehler(k);
    const auto p = static_cast<std::size_t>(k);
    // Slot 1 is saved before the shift overwrites it; slot 80 keeps its old value as well as
    // passing it to 79.
    s.chronik.abgelegt[p].push_back(Historienwerte(s, k, 1));
    s.h.felder([p](const std::string&, auto& feld) {
        for (std::size_t slot = 1; slot <= 79; ++slot) feld[slot][p] = feld[slot + 1][p];
    });
}

std::vector<Historienzeile> Reichsreihe(const Spiel& s, int k) {
    if (k < 0 || k > 3) throw SlotFehler(k);
    std::vector<Historienzeile> r = s.chronik.abgelegt[static_cast<std::size_t>(k)];
    const int letzter = JahrSlot(s.z.Jahr);
    for (int t = 1; t <= letzter; ++t) r.push_back(Historienwerte(s, k, t));
    return r;
}

}  // namespace valdor
