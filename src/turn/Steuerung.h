#pragma once
// The clickable controls of the game's screens by name. The Qt windows and the
// headless engine both click through here, so a click means the same thing on
// screen and in a scenario.

#include <functional>
#include <map>
#include <string>

namespace valdor {

struct Spiel;

class Steuerung {
public:
    // seite: the page the control belongs to, or JEDE_SEITE.
    static constexpr int JEDE_SEITE = -1;

    enum class Ergebnis { Ok, Unbekannt, FalschesFenster, NichtAufSeite, Verborgen, Inaktiv };

    void registriere(const std::string& name, const std::string& fenster, int seite,
                     std::function<void(Spiel&)> aktion);
    // A control of that name exists on some window.
    bool kennt(const std::string& name) const;

    // Checks that the control is on the current screen (the top window, or
    // the main screen and its current page), visible and enabled, then runs
    // its action. Windows may use the same control names.
    Ergebnis klick(Spiel& s, const std::string& name) const;
    Ergebnis pruefe(const Spiel& s, const std::string& name) const;

    static std::string text(Ergebnis e);

private:
    struct Ziel {
        int seite;
        std::function<void(Spiel&)> aktion;
    };
    const Ziel* ziel(const Spiel& s, const std::string& name) const;
    // By control name, then by window.
    std::map<std::string, std::map<std::string, Ziel>> ziele_;
};

// All controls of the main screen and its pages.
const Steuerung& Hauptsteuerung();
// The registry of this game: its own (the main screen's and the windows of
// the layers above, see Spiel::steuerung), else the main screen's.
const Steuerung& SteuerungVon(const Spiel& s);

}  // namespace valdor
