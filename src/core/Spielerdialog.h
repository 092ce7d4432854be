#pragma once
// The port through which the rules talk to the player. The game implements it
// with modal Qt dialogs, the headless engine from a scenario's answers, and
// tests with a small fake. Rules never block on anything but this port.

#include <string>

namespace valdor {

class Zahleneingabe;
struct Bildschirm;

// Return values of ShowMessageBox.
constexpr int MB_JA = 6;
constexpr int MB_NEIN = 7;

class Spielerdialog {
public:
    virtual ~Spielerdialog() = default;

    // The game's titled message box. With frage the player answers "&Ja" or
    // "&Nein"; otherwise one button is shown, captioned okCaption ("&OK", or
    // "&Weiter" for a confirmation that counts as Yes).
    // Returns MB_JA (6) or MB_NEIN (7); a plain "&OK" box returns 7.
    virtual int ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                               const std::string& okCaption = "&OK") = 0;
    // A Yes/No question whose Yes throws away progress (giving up the game,
    // replacing a savegame): the same box, with "&Nein" as its default
    // button, so that a hasty Return keeps what is there.
    virtual int FrageMitNein(const std::string& text, const std::string& title) {
        return ShowMessageBox(text, title, true);
    }

    // The number-entry dialog: runs the dialog over the given rules object
    // until the player confirms or cancels; the caller then reads its flags.
    virtual void Zahleneingabe(valdor::Zahleneingabe& dialog) = 0;

    // A short pause of tenths of a second on the UI thread (nothing headless).
    virtual void Pause(int zehntel) = 0;

    // Plays a sound effect by file name (mode 1 start, 0 stop).
    virtual void SpieleSound(const std::string& name, int mode) = 0;

    // A window the rules open in their flow (a promotion, the debt tower, an
    // end screen …): shown modally with the texts and pictures of its control
    // table until the player closes it. Returns the name of the button that
    // closed it — one of f.knoepfe, the first when the window was closed
    // another way. The window's rules may run on its clicks meanwhile.
    virtual std::string Fenster(Bildschirm& f) = 0;
};

}  // namespace valdor
