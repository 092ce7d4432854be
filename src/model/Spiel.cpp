/*
 * Holds the out-of-line members of Spiel: the dialog wrappers that set MB_Offen while the port
 * call runs, the stack of windows over the main screen, and the checked access to records.
 * FensterZeigen keeps a window only for the port call. FensterOeffnen and FensterSchliessen keep
 * it open across calls and raise screen.version.
 */
#include "model/Spiel.h"

namespace valdor {

// 1399 gives 1, years up to 1398 give 0, and 1500 is capped at 80.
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

int Spiel::FrageMitNein(const std::string& text, const std::string& title) {
    g.MB_Offen = true;
    const int r = ui->FrageMitNein(text, title);
    g.MB_Offen = false;
    return r;
}

std::string Spiel::FensterZeigen(Bildschirm f) {
    f.imFluss = true;
    fenster.push_back(std::move(f));
    // The index is kept instead of a reference because the port call may open further windows.
    // Resizing to it drops this window and any opened above it, also when the call throws.
    const std::size_t ort = fenster.size() - 1;
    std::string antwort;
    try {
        antwort = ui->Fenster(fenster[ort]);
    } catch (...) {
        fenster.resize(ort);
        throw;
    }
    fenster.resize(ort);
    return antwort;
}

Bildschirm& Spiel::FensterOeffnen(Bildschirm f) {
    fenster.push_back(std::move(f));
    // Raising the version marks the screen as changed.
    ++screen.version;
    return fenster.back();
}

void Spiel::FensterSchliessen(const std::string& name) {
    // The search runs from the top, so the topmost window of that name goes. An absent name
    // removes nothing but still raises the version.
    for (std::size_t k = fenster.size(); k-- > 0;) {
        if (fenster[k].fenster == name) {
            fenster.erase(fenster.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    }
    ++screen.version;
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
