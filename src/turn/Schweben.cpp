#include "turn/Schweben.h"

#include <string>

#include "actions/Hilfeflaechen.h"
#include "actions/Seiten.h"
#include "model/Spiel.h"
#include "records/Statistik.h"

namespace valdor {

namespace {

constexpr int kJede = Steuerung::JEDE_SEITE;

// The main screen itself: its ground, the money label, WEITER, the help and
// window buttons, the year, and the controls that act as its ground.
void Hauptschirm(Steuerung& t) {
    const auto reg = [&t](const std::string& name, int seite, std::function<void(Spiel&)> f) {
        t.registriere(name, "frmValdor", seite, std::move(f));
    };
    reg("frmValdor", kJede, FensterBeruehrt);
    reg("lblGeld", kJede, GeldBeruehrt);
    reg("cmdWeiter", kJede, WeiterBeruehrt);
    reg("cmdHilfe", kJede, HilfeknopfBeruehrt);
    reg("X_M", kJede, [](Spiel& s) { FensterknopfBeruehrt(s, false); });
    reg("X_N", kJede, [](Spiel& s) { FensterknopfBeruehrt(s, true); });
    reg("lblJahr", kJede, JahrBeruehrt);
    for (const char* name : {"picMusic", "cmdMusic", "lblHilfe"}) reg(name, kJede, FensterBeruehrt);
    // The money line of page 8 in either of its two layouts.
    for (const char* name : {"lblGeld8", "lblGeldK8"}) reg(name, 8, FensterBeruehrt);
    for (const Schwebefeld& f : SeitenSchweben()) reg(f.name, f.seite, f.aktion);
}

}  // namespace

const Steuerung& Schwebesteuerung() {
    static const Steuerung st = [] {
        Steuerung t;
        Hauptschirm(t);
        // The player statistics: a row (caption or rank) draws its chart and
        // tells its hover text; the ground and the close button take it away.
        for (int k = 0; k < 10; ++k)
            for (const char* feld : {"Label1", "Label3"})
                t.registriere(std::string(feld) + "(" + std::to_string(k) + ")", "frmStatistik", kJede,
                              [k](Spiel& s) { StatistikZeileBeruehrt(s, k); });
        for (const char* name : {"frmStatistik", "Command1"})
            t.registriere(name, "frmStatistik", kJede, StatistikInfoWeg);
        return t;
    }();
    return st;
}

Steuerung::Ergebnis Schweben(Spiel& s, const std::string& name) {
    using E = Steuerung::Ergebnis;
    const Steuerung& schweben = Schwebesteuerung();
    const Bildschirm& b = s.aktuellerSchirm();
    // The window under a disabled control: its ground, where it has a MouseMove.
    const auto fenster = [&] {
        const std::string grund = b.fenster;
        if (schweben.pruefe(s, grund) == E::Ok) schweben.klick(s, grund);
        return E::Ok;
    };
    const E e = schweben.pruefe(s, name);
    if (e == E::Ok) return schweben.klick(s, name);
    if (e == E::Inaktiv) return fenster();
    if (e != E::Unbekannt && e != E::FalschesFenster) return e;
    // No MouseMove of its own: the control must still be there to be pointed at.
    const E k = SteuerungVon(s).pruefe(s, name);
    auto c = b.ctl.find(name);
    if (c == b.ctl.end() && (k == E::Unbekannt || k == E::FalschesFenster))
        return e == E::Unbekannt && k == E::Unbekannt ? E::Unbekannt : E::FalschesFenster;
    if (c != b.ctl.end() && !c->second.sichtbar) return E::Verborgen;
    if (k == E::NichtAufSeite) return k;
    if ((c != b.ctl.end() && !c->second.aktiv) || k == E::Inaktiv) return fenster();
    return E::Ok;
}

}  // namespace valdor
