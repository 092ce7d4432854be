/*
 * While a computer ruler's turn runs, this port answers in the ruler's place using the move that
 * Herrscherlauf is carrying out: boxes and windows are noted in the ruler's summary, questions get
 * that move's ja flag, and number entries are typed with its betrag. Outside such a turn, each
 * call goes to the inner port unchanged.
 */
#include "herrscher/Herrscherdialog.h"

#include <cstdint>

#include "actions/Zahleneingabe.h"
#include "core/Bildschirm.h"
#include "core/Nachrichtenbox.h"
#include "herrscher/Herrscherlauf.h"

namespace valdor::herrscher {

int Herrscherdialog::ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                                    const std::string& okCaption) {
    if (!lauf_.ZugLaeuft()) return innen_.ShowMessageBox(text, title, frage, okCaption);
    lauf_.Meldung(title, text);
    // Questions are answered from the running move. With no running move the answer is no. The
    // inner port is never asked; with durchreichen the frage callback only logs the answer.
    if (frage) {
        const Zug* z = lauf_.laufend();
        const bool ja = z && z->ja;
        if (durchreichen && this->frage) this->frage(text, title, ja);
        return ja ? MB_JA : MB_NEIN;
    }
    if (durchreichen) return innen_.ShowMessageBox(text, title, frage, okCaption);
    // Without durchreichen, a plain box is confirmed on a local Nachrichtenbox, so nothing is
    // shown and the result is the one its OK button gives.
    Nachrichtenbox nb(false, okCaption);
    nb.klickOk();
    return nb.ergebnis();
}

int Herrscherdialog::FrageMitNein(const std::string& text, const std::string& title) {
    // A person's question keeps its default "&Nein"; a ruler answers its own.
    if (!lauf_.ZugLaeuft()) return innen_.FrageMitNein(text, title);
    return ShowMessageBox(text, title, true);
}

void Herrscherdialog::Zahleneingabe(valdor::Zahleneingabe& d) {
    if (!lauf_.ZugLaeuft()) {
        innen_.Zahleneingabe(d);
        return;
    }
    const Zug* z = lauf_.laufend();
    // With no running move the amount is -1, so the entry is cancelled.
    const long long betrag = z ? z->betrag : -1;
    if (durchreichen) {
        if (eingabe) eingabe(betrag);
        innen_.Zahleneingabe(d);
        return;
    }
    d.Laden();
    if (betrag < 0) {
        d.Abbrechen();
    } else {
        // The amount is never negative here. Its decimal digits are pressed one by one, e.g. 2500
        // gives 2, 5, 0, 0, and then Ok confirms.
        for (char c : std::to_string(static_cast<std::uint64_t>(betrag))) d.Ziffer(c - '0', true, *this);
        d.Ok(*this);
    }
    d.Entladen();
}

void Herrscherdialog::Pause(int zehntel) {
    // Pauses are skipped during a ruler's turn only when pausen is false.
    if (lauf_.ZugLaeuft() && !pausen) return;
    innen_.Pause(zehntel);
}

void Herrscherdialog::SpieleSound(const std::string& name, int mode) { innen_.SpieleSound(name, mode); }

std::string Herrscherdialog::Fenster(Bildschirm& f) {
    if (!lauf_.ZugLaeuft()) return innen_.Fenster(f);
    lauf_.FensterMeldung(f);
    // No window of a ruler's own turn offers a choice: it is closed by its
    // close button.
    if (durchreichen && f.knoepfe.size() < 2) return innen_.Fenster(f);
    // The first button closes the window; a window with no buttons gets an empty answer.
    return f.knoepfe.empty() ? std::string() : f.knoepfe.front();
}

}  // namespace valdor::herrscher
