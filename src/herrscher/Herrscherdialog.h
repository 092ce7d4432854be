#pragma once
// The player port in front of the game's own one: during a computer ruler's
// turn it answers for the ruler — boxes and windows are noted in the ruler's
// summary and closed as the ruler closes them, questions get the ruler's
// answer, and the number entry is typed with the amount the ruler chose.
// Outside those turns everything goes to the port behind it unchanged.

#include <functional>
#include <string>

#include "core/Spielerdialog.h"

namespace valdor::herrscher {

class Herrscherlauf;

class Herrscherdialog : public Spielerdialog {
public:
    Herrscherdialog(Herrscherlauf& lauf, Spielerdialog& innen) : lauf_(lauf), innen_(innen) {}

    int ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                       const std::string& okCaption = "&OK") override;
    int FrageMitNein(const std::string& text, const std::string& title) override;
    void Zahleneingabe(valdor::Zahleneingabe& dialog) override;
    void Pause(int zehntel) override;
    void SpieleSound(const std::string& name, int mode) override;
    std::string Fenster(Bildschirm& f) override;

    // The engine shows a computer ruler's boxes, windows and number entries
    // too (its log): they go on to the port behind, which confirms them as
    // the ruler does. `frage` then logs a question with the ruler's answer,
    // and `eingabe` hands the port behind the amount to type (below 0:
    // cancel). Without `durchreichen` (the game) nothing of the turn is shown.
    bool durchreichen = false;
    std::function<void(const std::string& text, const std::string& title, bool ja)> frage;
    std::function<void(long long betrag)> eingabe;
    // The pauses of the rules during a computer ruler's turn ("sofort": none).
    bool pausen = true;

private:
    Herrscherlauf& lauf_;
    Spielerdialog& innen_;
};

}  // namespace valdor::herrscher
