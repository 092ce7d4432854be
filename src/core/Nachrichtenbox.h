#pragma once
// The button logic of the game's message box frmMB, kept apart from the
// window so that the answer rules can be tested and shared.

#include <string>

namespace valdor {

class Nachrichtenbox {
public:
    Nachrichtenbox(bool frage, std::string okCaption = "&OK") : frage_(frage), okCaption_(std::move(okCaption)) {}

    bool jaNeinSichtbar() const { return frage_; }
    bool okSichtbar() const { return !frage_; }
    const std::string& okCaption() const { return okCaption_; }

    void klickJa() { antwort_ = true; }
    void klickNein() { antwort_ = false; }
    // "&OK" counts as Yes only when captioned exactly "&Weiter".
    void klickOk() {
        if (okCaption_ == "&Weiter") antwort_ = true;
    }
    // The window's close box keeps a Yes; anything else already reads as No.
    void schliessen() {}
    int ergebnis() const { return antwort_ ? 6 : 7; }

private:
    bool frage_;
    std::string okCaption_;
    bool antwort_ = false;  // set False whenever the box is created
};

}  // namespace valdor
