#pragma once
// A scripted stand-in for the player: answers questions from a queue and
// records every message, so rule tests can check texts and titles.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/Spielerdialog.h"
#include "core/Zufall.h"
#include "model/Spiel.h"
#include "support/MemorySettings.h"

namespace valdor::test {

struct Meldung {
    std::string text;
    std::string title;
    bool frage;
    bool neinVorgabe = false;  // a question whose default button is "&Nein"
};

class FakeDialog : public Spielerdialog {
public:
    int ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                       const std::string& okCaption) override;
    int FrageMitNein(const std::string& text, const std::string& title) override;
    void Zahleneingabe(valdor::Zahleneingabe& dialog) override;
    void Pause(int) override {}
    void SpieleSound(const std::string& name, int mode) override { sounds.push_back(name + ":" + std::to_string(mode)); }
    // Records the window as it was shown and answers from fensterAntworten,
    // else with its close button.
    std::string Fenster(Bildschirm& f) override;

    std::deque<bool> antworten;          // answers to yes/no questions, in order
    std::vector<Meldung> meldungen;      // every box shown
    std::vector<std::string> sounds;
    // Number entries: a function typing into the dialog; default cancels.
    std::deque<std::function<void(valdor::Zahleneingabe&)>> eingaben;

    // Every window shown, as it was when it opened.
    std::vector<Bildschirm> fenster;
    // Buttons to close the next windows with, in order.
    std::deque<std::string> fensterAntworten;

    std::vector<std::string> titel() const;
};

// A game with the fake services wired in and draws from a fixed seed.
struct TestSpiel {
    TestSpiel();
    Spiel s;
    FakeDialog ui;
    Zufall zufall{12345};
    MemorySettings cfg;

    // The next draws, in this order; one draw more is a fault of the test
    // (DrawsExhausted), so a rule that draws differently is caught.
    void draws(std::vector<double> d);
};

}  // namespace valdor::test
