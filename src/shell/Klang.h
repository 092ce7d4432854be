#pragma once
// Sound effects: which media commands a request turns into. Plain C++ so the
// rules of SpieleSound can be checked without an audio device; the Qt back
// end (Medien.h, a plugin) only carries the commands out.

#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"

#include <string>
#include <vector>

namespace valdor {

// The effects the game plays, as file names below "sounds/".
namespace klang {
inline constexpr const char* Splash = "valdor2.wav";        // splash, main menu, game start
inline constexpr const char* Befoerderung = "valdor2a.wav"; // promotion window
inline constexpr const char* Rekordliste = "valdor2b.wav";  // record list, looped in entry mode
inline constexpr const char* Rekorde = "valdor_rekorde.wav"; // before the record list at game end
}  // namespace klang

// Modes of SpieleSound. SCHLEIFE starts the sound so that it repeats until
// stopped (the record list's background sound).
constexpr int SOUND_STOP = 0;
constexpr int SOUND_START = 1;
constexpr int SOUND_SCHLEIFE = 2;

struct Klangbefehl {
    enum Art { Open, Play, Stop, Close };
    Art art;
    std::string datei;  // the file itself
    std::string alias;  // names the playing instance: the path, quoted when it has a blank
    bool schleife = false;

    // The command as a media control interface would read it, e.g.
    // "Open /x/sounds/a.wav ALIAS /x/sounds/a.wav".
    std::string Text() const;
    bool operator==(const Klangbefehl&) const = default;
};

// The commands for one request. Nothing when sound is off (not even a stop),
// for a name that is not a ".wav" file, or for an unknown mode.
std::vector<Klangbefehl> SoundBefehle(const std::string& name, int mode, bool soundAn,
                                      const std::string& programmOrdner);

// Carries commands out; errors of the medium are swallowed there.
class Klangausgabe {
public:
    virtual ~Klangausgabe() = default;
    virtual void Ausfuehren(const Klangbefehl& befehl) = 0;
};

// SpieleSound over a settings store and an output. "Sound" is read afresh
// for every request, so switching it in the options takes effect at once.
class Klangsteuerung {
public:
    Klangsteuerung(Einstellungen& cfg, Klangausgabe& ausgabe, std::string programmOrdner);
    void SpieleSound(const std::string& name, int mode);

private:
    Einstellungen& cfg_;
    Klangausgabe& ausgabe_;
    std::string programmOrdner_;
};

bool SoundAn(Einstellungen& cfg);

}  // namespace valdor
