/*
 * Keeps the shell's windows as a stack whose top window takes the clicks, builds windows by name
 * from the table given to the constructor, and logs every opening and closing. A factory may build
 * nothing: without a tips file the tip window is not opened and the stack stays as it was. After
 * each click the timers run, topmost window with a running timer first, and windows no longer open
 * are removed and logged with the control that closed them.
 */
#include "engine/Schalenstapel.h"

#include <QJsonArray>
#include <QString>

#include "engine/Motordialog.h"
#include "persistence/Pfade.h"
#include "turn/Hauptmenue.h"
#include "turn/Info.h"
#include "turn/Optionen.h"
#include "turn/Tipps.h"

namespace valdor::engine {

namespace {

// The tip window as the short help opens it (whatever the start-up setting).
constexpr const char* TIPPS_AUS_KURZHILFE = "frmTip aus frmHilfe";

QString q(const std::string& s) { return QString::fromStdString(s); }

std::unique_ptr<Schalenfenster> NeuesInfo(const Fensterbau& b) {
    return std::make_unique<Info>(b.dienste, b.version, ProgrammOrdner().toStdString(),
                                  BenutzerOrdnerPfad().toStdString());
}

std::unique_ptr<Schalenfenster> NeueOptionen(const Fensterbau& b) {
    auto o = std::make_unique<Optionen>(b.dienste);
    if (Hauptmenue* m = b.menue) o->hintergrundWechsel = [m](bool an) { m->HintergrundWechsel(an); };
    return o;
}

// The tip window; a window that did not open (no tips file) is not shown.
std::unique_ptr<Schalenfenster> NeueTipps(const Fensterbau& b, bool ausKurzhilfe) {
    auto t = std::make_unique<Tipfenster>(b.dienste);
    // A null result tells Oeffnen to put nothing on the stack.
    if (!t->Oeffnen(ausKurzhilfe)) return nullptr;
    return t;
}

std::unique_ptr<Schalenfenster> NeueKurzhilfe(const Fensterbau& b) {
    auto k = std::make_unique<Kurzhilfe>(b.dienste, InstPfadStandard().toStdString());
    // The open callback is copied into the lambda, so the short help can still open the tips after
    // this temporary Fensterbau is gone.
    k->tippsZeigen = [oeffnen = b.oeffnen] { oeffnen(TIPPS_AUS_KURZHILFE); };
    return k;
}

}  // namespace

const Fenstertafel& Fenstertabelle() {
    static const Fenstertafel tabelle = {
        {"frmInfo", NeuesInfo},
        {"frmOptions", NeueOptionen},
        {"frmTip", [](const Fensterbau& b) { return NeueTipps(b, false); }},
        {TIPPS_AUS_KURZHILFE, [](const Fensterbau& b) { return NeueTipps(b, true); }},
        {"frmHilfe", NeueKurzhilfe},
    };
    return tabelle;
}

void Schalenstapel::Oeffnen(const std::string& name) {
    // Uses the table handed to the constructor, which may differ from Fenstertabelle().
    const auto& tabelle = tafel_;
    const auto it = tabelle.find(name);
    if (it == tabelle.end()) throw SzenarioFehler("the window \"" + name + "\" cannot be opened in the engine yet");
    auto f = it->second(Fensterbau{d_, version_, menue, [this](const std::string& n) { Oeffnen(n); }});
    // Skipped when the factory returned null, so nothing is logged for that window.
    if (f) Hinlegen(std::move(f));
}

void Schalenstapel::Hinlegen(std::shared_ptr<Schalenfenster> f) {
    p_.schreibe(Fenstereintrag(f->screen()));
    fenster_.push_back(std::move(f));
}

void Schalenstapel::Klick(const std::string& name, int wert) {
    Schalenfenster* f = oben();
    if (!f) throw SzenarioFehler("no window is open to click \"" + name + "\" on");
    // Kept apart: the click may open windows on top of it.
    const std::string fenster = f->screen().fenster;
    const Steuerung::Ergebnis e = f->Klick(name, wert);
    if (e == Steuerung::Ergebnis::Unbekannt) throw SzenarioFehler("unknown control \"" + name + "\" on " + fenster);
    if (e != Steuerung::Ergebnis::Ok)
        throw SzenarioFehler("cannot click \"" + name + "\" on " + fenster + ": " + Steuerung::text(e));
    // If the click closed this window, Aufraeumen names this control as the one that closed it.
    zuletzt_[f] = name;
    TimerAblaufen();
}

void Schalenstapel::TimerAblaufen() {
    // A timer may open a window (the tip) or close one; each pass runs the
    // timers of the topmost window that has any, until none is left.
    for (int runde = 0;; ++runde) {
        // Stops timers that keep restarting one another: after 10001 passes the run fails with an
        // internal error.
        if (runde > 10000) throw InternerFehler("the timers of the shell's windows never stop");
        Schalenfenster* laufend = nullptr;
        for (auto k = fenster_.size(); k-- > 0 && !laufend;)
            for (const auto& [name, t] : fenster_[k]->screen().timer)
                if (t.an) {
                    laufend = fenster_[k].get();
                    break;
                }
        if (!laufend) break;
        laufend->TimerAblaufen();
    }
    Aufraeumen();
}

void Schalenstapel::Aufraeumen() {
    // Runs from the top down so that erasing index k does not move the windows still to check. For
    // example, with three windows and the middle one closed, only index 1 is erased and the bottom
    // window stays at 0.
    for (auto k = fenster_.size(); k-- > 0;) {
        Schalenfenster* f = fenster_[k].get();
        if (f->offen()) continue;
        const auto z = zuletzt_.find(f);
        p_.schreibe({{"dialog", q(f->screen().fenster)}, {"closed_by", q(z == zuletzt_.end() ? "" : z->second)}});
        if (z != zuletzt_.end()) zuletzt_.erase(z);
        // Cleared so that windows opened later get a null menu, and the options window then
        // switches no background.
        if (f == menue) menue = nullptr;
        fenster_.erase(fenster_.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void Schalenstapel::AllesSchliessen() {
    while (!fenster_.empty()) {
        Schalenfenster* f = fenster_.back().get();
        // Every window is logged as closed by nobody, whether or not it was still open.
        p_.schreibe({{"dialog", q(f->screen().fenster)}, {"closed_by", ""}});
        zuletzt_.erase(f);
        if (f == menue) menue = nullptr;
        fenster_.pop_back();
    }
}

}  // namespace valdor::engine
