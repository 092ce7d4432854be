// Page 5, home policy: taxes, customs and justice follow the people's mood,
// and a mood that sinks too low is lifted by a measure the ruler can pay.

#include <algorithm>
#include <string>

#include "herrscher/Lage.h"
#include "herrscher/Plan.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

namespace {

struct Saetze {
    int steuer, zoll, justiz;
};

Saetze Ziel(const Plan& p) {
    const Stil& st = p.st;
    const int stim = p.s.w.Stim;
    Saetze z{st.steuer, st.zoll, st.justiz};
    if (st.staerke >= 2) {
        if (stim >= 8) z.steuer += 4;
        else if (stim >= st.stimmungZiel + 2) z.steuer += 2;
        else if (stim < st.stimmungZiel) {
            z.steuer -= 4;
            z.justiz = 1;
        }
        if (stim <= 3) {
            z.steuer -= 6;
            z.zoll = 5;
        }
    } else if (stim <= 3) {
        // A newcomer notices the unrest late and then lowers the taxes and
        // the hardness of justice a little.
        z.steuer -= 5;
        z.justiz = std::min(z.justiz, 2);
    }
    z.steuer = std::clamp(z.steuer, 0, 100);
    z.zoll = std::clamp(z.zoll, 0, 100);
    z.justiz = std::clamp(z.justiz, 1, 5);
    return z;
}

// One step of a rate towards its target; the summary names the new rate.
std::optional<Zug> Pfeil(const Plan& p, int ist, int soll, const char* runter, const char* hoch,
                         const std::string& name, const std::string& einheit) {
    if (ist > soll && p.kann(runter)) return Klick(runter, name, std::to_string(ist - 1) + einheit);
    if (ist < soll && p.kann(hoch)) return Klick(hoch, name, std::to_string(ist + 1) + einheit);
    return std::nullopt;
}

// The measure that lifts the mood most for what the ruler can pay; before
// the panel is open, only whether there is one.
std::optional<Zug> Massnahme(const Plan& p, bool offen) {
    auto geht = [&](const char* name) { return !offen || p.kann(name); };
    const Spiel& s = p.s;
    const Innenwerte& in = s.innen;
    const double gel = s.w.Gel.toDouble();
    const int fehlt = p.st.stimmungZiel - s.w.Stim;
    // Below 3 the people rise: anything goes that the money allows.
    const double frei = s.w.Stim <= 2 ? gel - s.w.Minus : Verfuegbar(s, p.st) + 2000;
    if (fehlt >= 3 && frei >= in.Verfolgungspreis && geht("Opp5"))
        return Klick("Opp5", "Opposition verfolgt");
    if (fehlt >= 2 && frei >= in.Hinrichtungspreis && geht("Hin5"))
        return Klick("Hin5", "öffentliche Hinrichtung");
    if (frei >= in.Propagandapreis && geht("Pro5")) return Klick("Pro5", "Propaganda");
    return std::nullopt;
}

}  // namespace

std::optional<Zug> Innenplan(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    // An open panel is closed or used first: WEITER waits for it.
    if (p.kann("Zu5")) {
        if (auto z = Massnahme(p, true)) return z;
        return Schalter("Zu5");
    }
    if (p.kann("Zur5")) return Schalter("Zur5");
    if (p.st.staerke == 0) return std::nullopt;

    const Saetze z = Ziel(p);
    if (auto k = Pfeil(p, w.Seu, z.steuer, "c15", "c25", "Steuern", " %")) return k;
    if (auto k = Pfeil(p, w.Zol, z.zoll, "c35", "c45", "Zölle", " %")) return k;
    if (auto k = Pfeil(p, w.JT, z.justiz, "c55", "c65", "Justiz", "")) return k;

    const bool noetig = p.st.massnahmen ? w.Stim < p.st.stimmungZiel : w.Stim <= 1;
    if (noetig && !s.innen.Massnahme && p.kann("Command85")) {
        // Opened only when one of the measures can be paid.
        if (Massnahme(p, false)) return Schalter("Command85");
    }
    return std::nullopt;
}

}  // namespace valdor::herrscher
