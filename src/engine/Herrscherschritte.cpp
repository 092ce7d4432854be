/*
 * Plays computer rulers through the same click path a player uses. Each click the ruler's run
 * proposes is checked and performed, then acknowledged with Erledigt. Pending timers then run
 * until none fires. Optional hooks see each click before it happens and may stop the loop after
 * it, and optional timing splits the time into thinking and playing. A click count kept per slot
 * and year turns an endless turn into an InternerFehler that names the last twelve clicks.
 */
#include "engine/Herrscherschritte.h"

#include <chrono>
#include <deque>

#include "engine/Motordialog.h"
#include "herrscher/Herrscherlauf.h"
#include "model/Spiel.h"
#include "turn/Steuerung.h"

namespace valdor::engine {

namespace {

// A turn takes a few hundred clicks at most (hiring soldiers one by one);
// far beyond that the ruler is caught in a loop.
constexpr long kKlicksProZug = 5000;

}  // namespace

void TimerAblaufen(Spiel& s) {
    long ticks = 0;
    for (;;) {
        bool lief = TimerRunde(s, [&s] { return &s.screen; }, ticks);
        // The call stands before || so that it is never short-circuited. Both the main screen and
        // the top window get a round each pass, and the loop ends only when neither fired.
        lief = TimerRunde(s, [&s]() -> Bildschirm* { return s.fenster.empty() ? nullptr : &s.fenster.back(); },
                          ticks) || lief;
        if (!lief) break;
    }
}

void HerrscherSpielen(Spiel& s, herrscher::Herrscherlauf& lauf,
                      const std::function<void(int, const herrscher::Zug&)>& vorher,
                      const std::function<bool()>& nachher, Zeitanteile* zeit) {
    using Uhr = std::chrono::steady_clock;
    const auto seit = [](Uhr::time_point t) { return std::chrono::duration<double>(Uhr::now() - t).count(); };
    int slot = -1, jahr = 0;
    long klicks = 0;
    // The last clicks, named when the ruler is stuck.
    std::deque<std::string> zuletzt;
    while (lauf.AmZug()) {
        // The count restarts when the slot or the year changes, so the limit applies to each turn
        // separately.
        if (s.z.i != slot || s.z.Jahr != jahr) {
            slot = s.z.i;
            jahr = s.z.Jahr;
            klicks = 0;
        }
        if (++klicks > kKlicksProZug) {
            std::string liste;
            for (const std::string& k : zuletzt) liste += " " + k;
            throw InternerFehler("the computer ruler of slot " + std::to_string(slot) + " did not end its turn of " +
                                 std::to_string(jahr + 100) + " (last clicks:" + liste + ")");
        }
        const auto t0 = Uhr::now();
        const herrscher::Zug& z = lauf.Naechster();
        if (zeit) zeit->denken += seit(t0);
        zuletzt.push_back(z.klick);
        if (zuletzt.size() > 12) zuletzt.pop_front();
        // The click is checked before the vorher hook, so the hook never sees a click that would
        // be refused.
        const Steuerung::Ergebnis e = SteuerungVon(s).pruefe(s, z.klick);
        if (e != Steuerung::Ergebnis::Ok)
            throw InternerFehler("the computer ruler of slot " + std::to_string(slot) + " cannot click \"" + z.klick +
                                 "\": " + Steuerung::text(e));
        if (vorher) vorher(slot, z);
        const auto t1 = Uhr::now();
        SteuerungVon(s).klick(s, z.klick);
        const auto t2 = Uhr::now();
        lauf.Erledigt();
        const auto t3 = Uhr::now();
        TimerAblaufen(s);
        if (zeit) {
            // Playing time covers the click and the timers run after it; the time spent in
            // Erledigt counts as thinking.
            zeit->spielen += std::chrono::duration<double>(t2 - t1).count() + seit(t3);
            zeit->denken += std::chrono::duration<double>(t3 - t2).count();
        }
        // A false from nachher stops play even while the ruler is still to move.
        if (nachher && !nachher()) return;
    }
}

}  // namespace valdor::engine
