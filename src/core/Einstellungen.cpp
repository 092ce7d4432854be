/*
 * Finds a setting's entry by its store key, maps the options dialog's transparency slider to a
 * stored opacity and back, and builds the store's reads, switch reads and writes on the two
 * virtual calls Wert and Ablegen. A read of a key never written gives the entry's default. A
 * failed write returns false, and the first failure that finds nichtGespeichert set is reported
 * through it.
 */
#include "core/Einstellungen.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace valdor {
namespace opt {

// A linear scan of Alle; the key must match exactly, case included.
const Option* Suche(std::string_view key) {
    for (const Option* o : Alle)
        if (key == o->key) return o;
    return nullptr;
}

const Option& RekordPruefwert(int liste) {
    static constexpr const Option* LISTEN[] = {&V2_0, &V2_1, &V2_2, &V2_3, &V2_4, &V2_5};
    if (liste < 0 || liste > 5) throw std::out_of_range("record list " + std::to_string(liste));
    return *LISTEN[liste];
}

int HgTransWert(int regler) {
    regler = std::clamp(regler, 0, HG_TRANS_REGLER_MAX);
    // The top slider position is 255, not 250: 12 gives 120, 25 gives 255, and -3 is first clamped
    // to 0.
    return regler == HG_TRANS_REGLER_MAX ? 255 : regler * 10;
}

int HgTransGelesen(std::string_view gespeichert) {
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!gespeichert.empty() && leer(gespeichert.front())) gespeichert.remove_prefix(1);
    while (!gespeichert.empty() && leer(gespeichert.back())) gespeichert.remove_suffix(1);
    // from_chars takes no '+', so one is dropped here; a lone "+" is kept and then fails as
    // unreadable.
    if (gespeichert.size() > 1 && gespeichert.front() == '+') gespeichert.remove_prefix(1);
    int wert = 0;
    const char* ende = gespeichert.data() + gespeichert.size();
    const auto [p, fehler] = std::from_chars(gespeichert.data(), ende, wert);
    // Empty text, text from_chars rejects or out of int range, or any character left after the
    // number gives the default 230: " 180 " reads as 180, "18x" as 230.
    if (gespeichert.empty() || fehler != std::errc() || p != ende) return 230;
    return wert;
}

int HgTransRegler(std::string_view gespeichert) {
    // "230" gives 23, and 250 to 259 all give 25; a negative value gives 0.
    return std::clamp(HgTransGelesen(gespeichert) / 10, 0, HG_TRANS_REGLER_MAX);
}

}  // namespace opt

std::string Einstellungen::Lies(const opt::Option& o) { return Wert(o.key).value_or(o.def); }

bool Einstellungen::An(const opt::Option& o) {
    const std::string wert = Lies(o);
    if (wert == o.an) return true;
    if (wert == o.aus) return false;
    // A stored "yes" for Sound is neither spelling, so it falls back to the default "on" and reads
    // as true.
    return std::string_view(o.def) == o.an;
}

bool Einstellungen::Vorhanden(const opt::Option& o) { return Wert(o.key).has_value(); }

bool Einstellungen::Schreibe(const opt::Option& o, const std::string& wert) {
    if (Ablegen(o.key, wert)) return true;
    // The report is marked as sent only when a handler is set, so a failure before
    // nichtGespeichert is assigned does not use up the one report.
    if (!gemeldet_ && nichtGespeichert) {
        gemeldet_ = true;
        nichtGespeichert();
    }
    return false;
}

bool Einstellungen::Schalte(const opt::Option& o, bool an) { return Schreibe(o, an ? o.an : o.aus); }

}  // namespace valdor
