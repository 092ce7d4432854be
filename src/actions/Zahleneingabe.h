#pragma once
// The rules of the number-entry dialog frmEingabe: the caller sets the limits
// and texts, the player types digits, and the caller reads whether a valid
// amount was confirmed. The Qt dialog and the headless engine drive it
// through the same operations.

#include <string>

#include "core/Zahlen.h"

namespace valdor {

class Spielerdialog;

class Zahleneingabe {
public:
    // Set by the caller before each use.
    std::string caption;  // window caption, the question
    double Max = 0;
    Integer Min = 0;
    std::string Texte;  // "Korn", "Hektar Land", "Kredit"
    bool Kred = false;
    bool Kaufen = false;

    // Read by the caller afterwards.
    double Zahl = 0;
    bool Kauf = false;
    bool VerKauf = false;

    // Loading: clears the flags and digits and shows the maximum hint.
    void Laden();
    // A digit 0..9 from a digit button (taste false) or a typed key (taste true).
    // A digit that would push the amount above Max is refused with a notice.
    // Returns true when the digit was taken.
    bool Ziffer(int d, bool taste, Spielerdialog& ui);
    // Backspace drops the last digit. Before any digit was typed (the display
    // still shows the maximum hint) or after the display was cleared there is
    // nothing to drop, and Backspace leaves everything as it is.
    void Rueck();
    // A click on the display clears it.
    void AnzeigeKlick();
    // "&OK"; returns true when the dialog closes. Kauf/VerKauf tell whether an
    // amount was confirmed. On a confirmed amount the caller reads Zahl and
    // then calls Entladen(); every other way out unloads by itself.
    bool Ok(Spielerdialog& ui);
    // "&Abbrechen"; the dialog closes and unloads.
    void Abbrechen();
    // Unloading resets the caller's switches.
    void Entladen();

    const std::string& Anzeige() const { return anzeige_; }
    const std::string& Ziffern() const { return ziffern_; }
    bool offen() const { return offen_; }

private:
    std::string ziffern_;
    std::string maxText_;
    std::string anzeige_;
    bool offen_ = false;
};

}  // namespace valdor
