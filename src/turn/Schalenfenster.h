#pragma once
// The windows of the program around the game — the main menu, the options,
// the tips, the short help, the information window — as plain C++. Each keeps
// its control table and handles clicks by control name; the Qt windows show
// the table and forward clicks, the headless engine clicks by name from a
// scenario. What a window opens next (another window, the browser, a new
// game) it asks for through callbacks the front end sets.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bildschirm.h"
#include "turn/Steuerung.h"

namespace valdor {

class Spielerdialog;
class Einstellungen;
class Zufall;

// What the shell's windows need from outside.
struct Schalendienste {
    Spielerdialog* ui = nullptr;
    Einstellungen* cfg = nullptr;
    Zufall* zufall = nullptr;
    // Opens an address in the user's browser; false when it could not.
    std::function<bool(const std::string&)> browser;
    // The lines of a text file of the program folder ("tipofday.txt");
    // false when the file is missing or unreadable.
    std::function<bool(const std::string&, std::vector<std::string>&)> textdatei;
    // Whether a file of the program folder exists.
    std::function<bool(const std::string&)> vorhanden;
};

// The browser's address of a local file: "file:///" and the path, the path
// without its leading "/" (so an absolute path gives exactly three slashes)
// and with every blank as "%20".
std::string DateiAdresse(const std::string& pfad);

class Schalenfenster {
public:
    virtual ~Schalenfenster() = default;

    const Bildschirm& screen() const { return screen_; }
    Bildschirm& screen() { return screen_; }
    // False once the window closed itself.
    bool offen() const { return offen_; }

    // Clicks a control by name. It must be a control of this window, visible
    // and enabled; otherwise nothing happens and the reason comes back.
    // wert carries a slider's position or a choice's index.
    Steuerung::Ergebnis Klick(std::string_view name, int wert = 0);

    // A timer of the table that is on has run out: it goes off and its action
    // runs (which may switch it on again). The engine runs them to their end after
    // each click, the Qt window on its clock.
    void Zeitgeber(std::string_view name);
    // Runs the timers that are on until none is (at most `grenze` ticks).
    void TimerAblaufen(int grenze = 1000);

protected:
    // The window's click handlers; false when the name is not one of its
    // controls that react to clicks.
    virtual bool Ausfuehren(std::string_view name, int wert) = 0;
    // The window's timer actions by timer name.
    virtual void Ablauf(std::string_view /*timer*/) {}
    void Schliessen() {
        offen_ = false;
        ++screen_.version;
    }
    void TimerAn(const std::string& name, int ms);
    void TimerAus(const std::string& name);

    Bildschirm screen_;
    bool offen_ = true;
};

}  // namespace valdor
