#include "engine/Herrscherschritte.h"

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
        lief = TimerRunde(s, [&s]() -> Bildschirm* { return s.fenster.empty() ? nullptr : &s.fenster.back(); },
                          ticks) || lief;
        if (!lief) break;
    }
}

void HerrscherSpielen(Spiel& s, herrscher::Herrscherlauf& lauf,
                      const std::function<void(int, const herrscher::Zug&)>& vorher,
                      const std::function<bool()>& nachher) {
    int slot = -1, jahr = 0;
    long klicks = 0;
    // The last clicks, named when the ruler is stuck.
    std::deque<std::string> zuletzt;
    while (lauf.AmZug()) {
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
        const herrscher::Zug& z = lauf.Naechster();
        zuletzt.push_back(z.klick);
        if (zuletzt.size() > 12) zuletzt.pop_front();
        const Steuerung::Ergebnis e = Hauptsteuerung().pruefe(s, z.klick);
        if (e != Steuerung::Ergebnis::Ok)
            throw InternerFehler("the computer ruler of slot " + std::to_string(slot) + " cannot click \"" + z.klick +
                                 "\": " + Steuerung::text(e));
        if (vorher) vorher(slot, z);
        Hauptsteuerung().klick(s, z.klick);
        lauf.Erledigt();
        TimerAblaufen(s);
        if (nachher && !nachher()) return;
    }
}

}  // namespace valdor::engine
