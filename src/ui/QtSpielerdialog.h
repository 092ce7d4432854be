#pragma once
// The player port on screen: the rules' messages become frmMB boxes, the
// number entry its dialog, pauses short waits that keep the windows painting,
// and sound effects go to the player the shell installs.

#include <functional>
#include <string>

#include "core/Spielerdialog.h"

class QWidget;

namespace valdor {
class frmMB;
}

namespace valdor {

class QtSpielerdialog : public Spielerdialog {
public:
    int ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                       const std::string& okCaption = "&OK") override;
    int FrageMitNein(const std::string& text, const std::string& title) override;
    void Zahleneingabe(valdor::Zahleneingabe& dialog) override;
    void Pause(int zehntel) override;
    void SpieleSound(const std::string& name, int mode) override;
    std::string Fenster(Bildschirm& f) override;

    // The window the boxes are centred on (the main screen once it is open).
    void setBesitzer(QWidget* w) { besitzer_ = w; }
    // Raised while a box is on screen (the game's message-box-open flag).
    void setOffenFlag(bool* flag) { offen_ = flag; }
    // The setting "Tempo" is "schnell": every pause of the rules lasts at
    // most SCHNELL_MS, a few frames.
    bool schnell = false;
    static constexpr int SCHNELL_MS = 40;
    // Plays a sound effect by file name; mode 1 starts, 0 stops.
    std::function<void(const std::string&, int)> sound;
    // Called once each box is on screen (tools that look at or answer boxes).
    std::function<void(frmMB&)> boxGezeigt;
    // Runs before any window of the port opens, so the screen behind it
    // already shows what the rules wrote in the middle of their work (the
    // main screen sets it to bring itself up to date).
    std::function<void()> vorJedemFenster;
    // True when the rules must not go on (a network game ended under them):
    // every window of the port then closes at once with Netzspielende.
    std::function<bool()> abgebrochen;

private:
    int box(const std::string& text, const std::string& title, bool frage, const std::string& okCaption,
            bool neinVorgabe);
    // The first thing every method that opens a window does.
    void fensterOeffnet();
    // After a window closed: Netzspielende when the rules must stop.
    void pruefen();

    QWidget* besitzer_ = nullptr;
    bool* offen_ = nullptr;
};

}  // namespace valdor
