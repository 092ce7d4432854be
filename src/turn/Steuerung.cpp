/*
 * Maps control names to actions: each name holds one entry per window, with the page it belongs to
 * and its action. pruefe resolves a name against the current screen in a fixed order: the name
 * must be known, registered for the window shown and on its page, then visible and enabled in the
 * screen's table. klick runs the action only when that check gives Ok, then updates the money
 * display and increases the screen version. The main screen's registry is built once on first use,
 * and a game may carry its own registry instead.
 */
#include "turn/Steuerung.h"

#include "actions/Seiten.h"
#include "model/Spiel.h"
#include "records/Statistik.h"
#include "records/Landansicht.h"
#include "turn/Tipps.h"
#include "turn/Zugablauf.h"

namespace valdor {

void Steuerung::registriere(const std::string& name, const std::string& fenster, int seite,
                            std::function<void(Spiel&)> aktion) {
    // Registering the same name and window again replaces the entry; the same name may have
    // separate actions on different windows, as "Command1" does.
    ziele_[name][fenster] = Ziel{seite, std::move(aktion)};
}

bool Steuerung::kennt(const std::string& name) const { return ziele_.count(name) != 0; }

// Null when the name is unknown or has no entry for the window now shown.
const Steuerung::Ziel* Steuerung::ziel(const Spiel& s, const std::string& name) const {
    auto it = ziele_.find(name);
    if (it == ziele_.end()) return nullptr;
    auto f = it->second.find(s.aktuellerSchirm().fenster);
    return f == it->second.end() ? nullptr : &f->second;
}

Steuerung::Ergebnis Steuerung::pruefe(const Spiel& s, const std::string& name) const {
    if (!kennt(name)) return Ergebnis::Unbekannt;
    const Ziel* zp = ziel(s, name);
    if (!zp) return Ergebnis::FalschesFenster;
    const Ziel& z = *zp;
    const Bildschirm& b = s.aktuellerSchirm();
    // JEDE_SEITE matches every page.
    if (z.seite != JEDE_SEITE && z.seite != b.seite) return Ergebnis::NichtAufSeite;
    auto c = b.ctl.find(name);
    // A registered control that is missing from the screen table counts as visible and enabled.
    if (c != b.ctl.end()) {
        if (!c->second.sichtbar) return Ergebnis::Verborgen;
        if (!c->second.aktiv) return Ergebnis::Inaktiv;
    }
    return Ergebnis::Ok;
}

Steuerung::Ergebnis Steuerung::klick(Spiel& s, const std::string& name) const {
    const Ergebnis e = pruefe(s, name);
    if (e != Ergebnis::Ok) return e;
    // pruefe gave Ok, so ziel finds an entry here.
    ziel(s, name)->aktion(s);
    // With no page shown, the money display is not updated.
    if (s.screen.seite != SEITE_KEINE) GeldanzeigeNachfuehren(s);
    ++s.screen.version;
    return Ergebnis::Ok;
}

std::string Steuerung::text(Ergebnis e) {
    switch (e) {
        case Ergebnis::Ok: return "ok";
        case Ergebnis::Unbekannt: return "unknown control";
        case Ergebnis::FalschesFenster: return "control is not on the window shown";
        case Ergebnis::NichtAufSeite: return "control is not on the current page";
        case Ergebnis::Verborgen: return "control is hidden";
        case Ergebnis::Inaktiv: return "control is disabled";
    }
    // Reached only for a value outside the enum.
    return "";
}

namespace {

const Steuerung& Register() {
    // Built on the first call and kept for the program's run; later calls return the same object.
    static const Steuerung st = [] {
        Steuerung t;
        t.registriere("cmdWeiter", "frmValdor", Steuerung::JEDE_SEITE, [](Spiel& s) { Weiter(s); });
        t.registriere("cmdSpeichern8", "frmValdor", 8, [](Spiel& s) { SpeichernKlick(s); });
        t.registriere("cmdRang8", "frmValdor", 8, [](Spiel& s) { RangKlick(s); });
        t.registriere("cmdAufgeben8", "frmValdor", 8, [](Spiel& s) { AufgebenKlick(s); });
        t.registriere("Image1", "frmValdor", Steuerung::JEDE_SEITE, [](Spiel& s) { GeldCheat(s); });
        // The page buttons come from SeitenKnoepfe with their own window and page.
        for (const Seitenknopf& k : SeitenKnoepfe()) t.registriere(k.name, k.fenster, k.seite, k.aktion);
        // The player statistics, opened from the year's report.
        t.registriere("cmdStatistik", "frmValdor", 7, StatistikOeffnen);
        t.registriere("Command1", "frmStatistik", Steuerung::JEDE_SEITE, StatistikSchliessen);
        for (int k = 0; k < 6; ++k)
            t.registriere("Image1(" + std::to_string(k) + ")", "frmStatistik", Steuerung::JEDE_SEITE,
                          StatistikInfoWeg);
        // The land view: opened from page 2, a window of its own until closed.
        t.registriere("cmdLand2", "frmValdor", 2, LandOeffnen);
        t.registriere("Command1", "frmLand", Steuerung::JEDE_SEITE, LandSchliessen);
        // The help page of the current page, while the help mode shows "?".
        t.registriere("cmdHilfe", "frmValdor", Steuerung::JEDE_SEITE, HilfeSeiteOeffnen);
        return t;
    }();
    return st;
}

}  // namespace

const Steuerung& Hauptsteuerung() { return Register(); }

// A game without its own registry uses the main screen's.
const Steuerung& SteuerungVon(const Spiel& s) { return s.steuerung ? *s.steuerung : Register(); }

}  // namespace valdor
