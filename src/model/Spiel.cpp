#include "model/Spiel.h"

namespace valdor {

int JahrSlot(int jahr) {
    const int s = jahr - 1398;
    if (s < 0) return 0;
    return s > 80 ? 80 : s;
}

int Spiel::Box(const std::string& text, const std::string& title, bool frage, const std::string& okCaption) {
    g.MB_Offen = true;
    const int r = ui->ShowMessageBox(text, title, frage, okCaption);
    g.MB_Offen = false;
    return r;
}

Person& Spiel::rec(int k) {
    if (k < 0 || k > 3) throw SlotFehler(k);
    return Spieler[static_cast<std::size_t>(k)];
}

const Person& Spiel::rec(int k) const {
    if (k < 0 || k > 3) throw SlotFehler(k);
    return Spieler[static_cast<std::size_t>(k)];
}

}  // namespace valdor
