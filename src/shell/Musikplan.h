#pragma once
// The background music of the main screen: which track, how long it plays,
// and what the music switch does. Plain C++; the Qt side (Musik.h) owns the
// timer `TSound` and the player and asks this plan what to do.
//
// The timer ticks once a minute; on the tick before the last it is set to
// the track's final interval, and the last tick replaces the track by a new
// random one. Track 1 is shorter than a minute and ends on its first tick.

#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"

#include <functional>
#include <optional>
#include <string>

namespace valdor {

constexpr int MUSIK_TRACKS = 9;

struct Tracklaenge {
    int minutenTicks;
    int letztesIntervall;  // seconds; for track 1 the only interval
};

// Track n (1..9).
Tracklaenge TrackLaenge(int n);
int TrackSekunden(int n);
// The file of track n below "sounds/".
std::string TrackDatei(int n);

class Musikausgabe {
public:
    virtual ~Musikausgabe() = default;
    virtual void Starte(const std::string& datei) = 0;
    virtual void Stoppe(const std::string& datei) = 0;
};

class Musikplan {
public:
    // zufall: a number in [0, 1) from the screen's own generator (the choice
    // of track is cosmetic and must not take draws from the rules).
    Musikplan(Einstellungen& cfg, Musikausgabe& ausgabe, std::function<double()> zufall);

    // The main screen opens: music is on at the start of every game.
    void SpielBeginnt();
    // Starts a random track when the music is on (sound permitting) and
    // schedules the first tick.
    void Starte();
    // The timer `TSound` fired.
    void Tick();
    // The switch `cmdMusic`: off when on, on when off.
    void Schalter();
    // The main screen closes or the game ends: the track stops, no more ticks.
    void Stoppe();

    bool an() const { return an_; }
    int track() const { return track_; }  // 0 before the first start
    int zaehler() const { return zaehler_; }
    // Seconds until the next tick; empty while the timer is stopped.
    std::optional<int> naechsterTick() const { return tick_; }

private:
    void StoppeTrack();

    Einstellungen& cfg_;
    Musikausgabe& ausgabe_;
    std::function<double()> zufall_;
    bool an_ = false;
    int track_ = 0;
    int zaehler_ = 0;
    std::optional<int> tick_;
};

}  // namespace valdor
