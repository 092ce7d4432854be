/*
 * Implements the shell window base. A click by name is checked against the window's control table
 * (known, visible, enabled) before the subclass's Ausfuehren runs. Timers live in the same table
 * and each fires once until its action switches it on again. Every click or timer action that is
 * handled increases screen_.version, so a front end can tell the table changed.
 */
#include "turn/Schalenfenster.h"

namespace valdor {

std::string DateiAdresse(const std::string& pfad) {
    std::string adresse = "file:///";
    const std::size_t anfang = !pfad.empty() && pfad.front() == '/' ? 1 : 0;
    for (std::size_t k = anfang; k < pfad.size(); ++k) {
        if (pfad[k] == ' ') adresse += "%20";
        else adresse += pfad[k];
    }
    return adresse;
}

Steuerung::Ergebnis Schalenfenster::Klick(std::string_view name, int wert) {
    const auto it = screen_.ctl.find(name);
    if (it == screen_.ctl.end()) return Steuerung::Ergebnis::Unbekannt;
    if (!it->second.sichtbar) return Steuerung::Ergebnis::Verborgen;
    if (!it->second.aktiv) return Steuerung::Ergebnis::Inaktiv;
    // A control in the table that Ausfuehren does not handle reports Unbekannt, and the version
    // stays unchanged.
    if (!Ausfuehren(name, wert)) return Steuerung::Ergebnis::Unbekannt;
    ++screen_.version;
    return Steuerung::Ergebnis::Ok;
}

void Schalenfenster::Zeitgeber(std::string_view name) {
    const auto it = screen_.timer.find(std::string(name));
    if (it == screen_.timer.end() || !it->second.an) return;
    // Every timer fires once; an action that repeats switches it on again.
    it->second.an = false;
    Ablauf(name);
    ++screen_.version;
}

void Schalenfenster::TimerAblaufen(int grenze) {
    // grenze bounds the loop when actions keep switching timers back on.
    for (int n = 0; n < grenze; ++n) {
        // The shortest running timer fires first, as it would on a clock.
        const std::string* naechster = nullptr;
        int kuerzeste = 0;
        for (const auto& [name, t] : screen_.timer) {
            if (!t.an) continue;
            // Only a strictly shorter interval replaces the choice, so among equal intervals the
            // first one in the table's order fires.
            if (!naechster || t.intervallMs < kuerzeste) {
                naechster = &name;
                kuerzeste = t.intervallMs;
            }
        }
        if (!naechster) return;
        Zeitgeber(std::string(*naechster));
    }
}

void Schalenfenster::TimerAn(const std::string& name, int ms) {
    // operator[] adds a timer not yet in the table, so TimerAn also creates new timers.
    ModellTimer& t = screen_.timer[name];
    t.intervallMs = ms;
    t.an = true;
}

void Schalenfenster::TimerAus(const std::string& name) {
    const auto it = screen_.timer.find(name);
    // Switching off a timer that is not in the table does nothing.
    if (it != screen_.timer.end()) it->second.an = false;
}

}  // namespace valdor
