/*
 * Decides which track plays and when the timer fires next, and reports starts and stops to a
 * Musikausgabe. Tick counts minute ticks against the track's Tracklaenge. On the last tick it
 * switches off and on again, which stops the track and starts a new random one.
 */
#include "shell/Musikplan.h"

#include "shell/Klang.h"

#include <cmath>

namespace valdor {

namespace {

constexpr Tracklaenge LAENGEN[MUSIK_TRACKS] = {{1, 55}, {3, 23}, {3, 25}, {4, 29}, {3, 19},
                                               {2, 51}, {2, 60}, {3, 18}, {2, 49}};

}  // namespace

Tracklaenge TrackLaenge(int n) { return LAENGEN[n - 1]; }

int TrackSekunden(int n) {
    const Tracklaenge l = TrackLaenge(n);
    // For a track of {3, 23}, ticks come after 60, 60 and 23 seconds, so it lasts (3 - 1) * 60 +
    // 23 = 143 seconds.
    return (l.minutenTicks - 1) * 60 + l.letztesIntervall;
}

std::string TrackDatei(int n) { return "valdor" + std::to_string(n) + ".ogg"; }

Musikplan::Musikplan(Einstellungen& cfg, Musikausgabe& ausgabe, std::function<double()> zufall)
    : cfg_(cfg), ausgabe_(ausgabe), zufall_(std::move(zufall)) {}

void Musikplan::SpielBeginnt() {
    an_ = true;
    Starte();
}

void Musikplan::Starte() {
    if (!an_) return;
    const double r = zufall_();
    // For example, r = 0.5 gives floor(4.5) + 1 = 5; any r in [0, 1) yields 1 to 9.
    track_ = static_cast<int>(std::floor(r * MUSIK_TRACKS)) + 1;
    if (track_ < 1 || track_ > MUSIK_TRACKS) track_ = 1;  // a generator outside [0, 1)
    // With sound off the schedule still runs and picks tracks; only the output is skipped.
    if (SoundAn(cfg_)) ausgabe_.Starte(TrackDatei(track_));
    zaehler_ = 0;
    tick_ = track_ == 1 ? TrackLaenge(1).letztesIntervall : 60;
}

void Musikplan::Tick() {
    if (!tick_) return;
    ++zaehler_;
    const Tracklaenge l = TrackLaenge(track_);
    // The count is zero-based from the start, so minutenTicks ticks end the track; Starte also
    // resets zaehler_ for the new track.
    if (zaehler_ == l.minutenTicks) {
        zaehler_ = 0;
        Schalter();
        Schalter();
        return;
    }
    tick_ = zaehler_ == l.minutenTicks - 1 ? l.letztesIntervall : 60;
}

void Musikplan::Schalter() {
    if (an_) {
        an_ = false;
        StoppeTrack();
        tick_.reset();
    } else {
        an_ = true;
        Starte();
    }
}

void Musikplan::Stoppe() {
    StoppeTrack();
    tick_.reset();
}

void Musikplan::StoppeTrack() {
    // Like every stop request: not sent at all while sound is off.
    if (track_ != 0 && SoundAn(cfg_)) ausgabe_.Stoppe(TrackDatei(track_));
}

}  // namespace valdor
