/*
 * Holds the state of the number-entry dialog. Laden resets it and shows the maximum. Ziffer
 * appends a digit as long as the value stays within Max, and Rueck drops the last digit. Ok
 * accepts a value of at least Min by setting Kauf and VerKauf, and otherwise closes the dialog
 * like Abbrechen.
 */
#include "actions/Zahleneingabe.h"

#include <cmath>

#include "core/Spielerdialog.h"

namespace valdor {

namespace {

// The value of a digit string; an empty string counts as 0.
double wert(const std::string& ziffern) {
    // Expects only digit characters; for example, "305" gives 305.
    double v = 0;
    for (char c : ziffern) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

void Zahleneingabe::Laden() {
    Kauf = false;
    VerKauf = false;
    ziffern_.clear();
    Zahl = 0;
    maxText_ = NumText(Max);
    anzeige_ = "(max: " + maxText_ + ")";
    offen_ = true;
}

bool Zahleneingabe::Ziffer(int d, bool taste, Spielerdialog& ui) {
    if (d < 0 || d > 9) return false;
    // A leading zero is refused: for a key press when nothing is typed yet, and for a click while
    // the value so far is 0.
    if (d == 0 && (taste ? ziffern_.empty() : wert(ziffern_) == 0)) return false;

    const std::string kandidat = ziffern_ + static_cast<char>('0' + d);
    // With a Max of 250, typing 2, 5 and 0 gives 250; one more digit would give 2500, which is
    // refused with the message below, leaving 250.
    if (wert(kandidat) <= Max) {
        ziffern_ = kandidat;
        Zahl = wert(ziffern_);
        anzeige_ = ziffern_;
        return true;
    }

    const std::string verb = Kaufen ? (Kred ? "aufnehmen" : "kaufen") : (Kred ? "zurückzahlen" : "verkaufen");
    const std::string text = std::string(Kaufen ? "Noch mehr " : "Mehr ") + Texte + " können Sie " + "\r\n" +
                             "nicht " + verb + "! " + "\r\n" + "(Max : " + maxText_ + ")";
    ui.ShowMessageBox(text, "Achtung!", false);
    return false;
}

void Zahleneingabe::Rueck() {
    if (anzeige_.empty() || ziffern_.empty()) return;
    // Drops the last digit: 305 becomes 30, and 7 becomes 0, shown as "0".
    const double v = std::floor(wert(ziffern_) / 10);
    ziffern_ = NumText(v);
    Zahl = v;
    anzeige_ = ziffern_;
}

// After this the display no longer holds "max", so Ok judges the entry instead of cancelling; Zahl
// keeps its last value.
void Zahleneingabe::AnzeigeKlick() {
    anzeige_.clear();
    ziffern_.clear();
}

bool Zahleneingabe::Ok(Spielerdialog& ui) {
    // A display still showing "(max: …)" means nothing was typed, so Ok acts as a cancel.
    if (anzeige_.find("max") != std::string::npos) {
        Abbrechen();
        return true;
    }
    // Acceptance needs a typed value of at least Min that is not "0".
    if (Zahl >= Min && !ziffern_.empty() && ziffern_ != "0") {
        Kauf = true;
        VerKauf = true;
        offen_ = false;
        return true;
    }
    ui.ShowMessageBox("Keine Transaktion durchgeführt!\r\n(Min : " + std::to_string(Min) + ")", "Achtung!", false);
    Kauf = false;
    VerKauf = false;
    Entladen();
    return true;
}

void Zahleneingabe::Abbrechen() {
    Kauf = false;
    VerKauf = false;
    Entladen();
}

void Zahleneingabe::Entladen() {
    Kred = false;
    Kaufen = false;
    offen_ = false;
}

}  // namespace valdor
