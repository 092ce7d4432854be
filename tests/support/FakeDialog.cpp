/*
 * Implements the scripted player. Every box is recorded in meldungen; questions, number entries
 * and windows each take the next scripted answer from the front of their queue. A question or
 * number entry with no answer left throws. TestSpiel points its Spiel at its own fake dialog,
 * generator and settings.
 */
#include "support/FakeDialog.h"

#include <stdexcept>

namespace valdor::test {

int FakeDialog::ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                               const std::string& okCaption) {
    meldungen.push_back({text, title, frage});
    // A box that asks nothing returns MB_JA only for the caption "&Weiter", and MB_NEIN for any
    // other.
    if (!frage) return okCaption == "&Weiter" ? MB_JA : MB_NEIN;
    // Throwing makes a test that scripted too few answers fail at once, naming the question's
    // title.
    if (antworten.empty()) throw std::runtime_error("no answer left for question \"" + title + "\"");
    const bool a = antworten.front();
    antworten.pop_front();
    return a ? MB_JA : MB_NEIN;
}

int FakeDialog::FrageMitNein(const std::string& text, const std::string& title) {
    const int r = ShowMessageBox(text, title, true, "&OK");
    // The box is recorded by ShowMessageBox, so the last entry is this question; the flag is set
    // on it afterwards.
    meldungen.back().neinVorgabe = true;
    return r;
}

void FakeDialog::Zahleneingabe(valdor::Zahleneingabe& dialog) {
    if (eingaben.empty()) throw std::runtime_error("no number entry scripted");
    auto f = std::move(eingaben.front());
    eingaben.pop_front();
    f(dialog);
}

std::string FakeDialog::Fenster(Bildschirm& f) {
    // The window is recorded before it is answered, as it looked when it opened.
    fenster.push_back(f);
    if (!fensterAntworten.empty()) {
        std::string a = std::move(fensterAntworten.front());
        fensterAntworten.pop_front();
        return a;
    }
    // Without a scripted answer, the first entry of knoepfe is pressed. A window without buttons
    // gets an empty string.
    return f.knoepfe.empty() ? std::string() : f.knoepfe.front();
}

std::vector<std::string> FakeDialog::titel() const {
    std::vector<std::string> t;
    for (const auto& m : meldungen) t.push_back(m.title);
    return t;
}

TestSpiel::TestSpiel() {
    s.ui = &ui;
    s.zufall = &zufall;
    s.cfg = &cfg;
}

void TestSpiel::draws(std::vector<double> d) {
    // The scripted draws come first, then clearSeed is called on the generator.
    zufall.script(std::move(d));
    zufall.clearSeed();
}

}  // namespace valdor::test
