/*
 * Keeps the shell's windows as a stack whose top window takes the clicks, builds each window by
 * name from a static table of factories, and writes every change to the run's log. Opening a
 * window logs its visible state. A click goes to the top window and is remembered for that window.
 * Timers then run, topmost window first, until none is on, and windows no longer open are removed
 * and logged with the control last clicked on them.
 */
#include "engine/Schale.h"

#include <QJsonArray>
#include <QString>

#include "engine/Motordialog.h"
#include "persistence/Pfade.h"
#include "turn/Hauptmenue.h"
#include "turn/Info.h"
#include "turn/Optionen.h"

namespace valdor::engine {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The window as the player sees it: texts, pictures, hidden controls, tips.
QJsonObject Eintrag(const Bildschirm& f) {
    QJsonObject texte, bilder, tips;
    QJsonArray verborgen;
    for (const auto& name : f.namen()) {
        const Steuerelement& c = f.ctl.at(name);
        if (!c.tooltip.empty()) tips.insert(q(name), q(c.tooltip));
        if (!c.sichtbar) {
            verborgen.append(q(name));
            continue;
        }
        if (!c.text.empty()) texte.insert(q(name), q(c.text));
        if (!c.bild.empty()) bilder.insert(q(name), q(c.bild));
    }
    return {{"dialog", q(f.fenster)}, {"texts", texte}, {"pictures", bilder}, {"hidden", verborgen}, {"tooltips", tips}};
}

std::unique_ptr<Schalenfenster> NeuesInfo(const Fensterbau& b) {
    return std::make_unique<Info>(b.dienste, b.version, ProgrammOrdner().toStdString(),
                                  BenutzerOrdner().toStdString());
}

std::unique_ptr<Schalenfenster> NeueOptionen(const Fensterbau& b) {
    auto o = std::make_unique<Optionen>(b.dienste);
    // The background switch is wired only while a main menu is set; otherwise the options window
    // gets none.
    if (Hauptmenue* m = b.menue) o->hintergrundWechsel = [m](bool an) { m->HintergrundWechsel(an); };
    return o;
}

}  // namespace

std::map<std::string, Fensterfabrik>& Fenstertabelle() {
    // Built once and returned by reference, so entries a caller adds stay for later calls.
    static std::map<std::string, Fensterfabrik> tabelle = {
        {"frmInfo", NeuesInfo},
        {"frmOptions", NeueOptionen},
        // One line per window, e.g.
        // {"frmTip", [](const Fensterbau& b) { return std::make_unique<Tip>(b.dienste); }},
    };
    return tabelle;
}

void Schalenstapel::Oeffnen(const std::string& name) {
    const auto& tabelle = Fenstertabelle();
    const auto it = tabelle.find(name);
    if (it == tabelle.end()) throw SzenarioFehler("the window \"" + name + "\" cannot be opened in the engine yet");
    // The factory gets a callback back into Oeffnen, so a window can put another window on top of
    // itself.
    Hinlegen(it->second(Fensterbau{d_, version_, menue, [this](const std::string& n) { Oeffnen(n); }}));
}

void Schalenstapel::Hinlegen(std::shared_ptr<Schalenfenster> f) {
    p_.schreibe(Eintrag(f->screen()));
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
    // Remembered so that, if this click closed the window, Aufraeumen logs this control as the one
    // that closed it.
    zuletzt_[f] = name;
    TimerAblaufen();
}

void Schalenstapel::TimerAblaufen() {
    // A timer may open a window (the tip) or close one; each pass runs the
    // timers of the topmost window that has any, until none is left.
    for (int runde = 0;; ++runde) {
        // Guards against timers that keep restarting one another: after 10001 passes the run fails
        // instead of looping.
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
    // Walks from the top down so that erasing index k leaves the lower indices still to visit
    // unchanged. A window that was never clicked is logged as closed by an empty name.
    for (auto k = fenster_.size(); k-- > 0;) {
        Schalenfenster* f = fenster_[k].get();
        if (f->offen()) continue;
        const auto z = zuletzt_.find(f);
        p_.schreibe({{"dialog", q(f->screen().fenster)}, {"closed_by", q(z == zuletzt_.end() ? "" : z->second)}});
        if (z != zuletzt_.end()) zuletzt_.erase(z);
        // Cleared so that windows built later through Oeffnen see no main menu.
        if (f == menue) menue = nullptr;
        fenster_.erase(fenster_.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void Schalenstapel::AllesSchliessen() {
    while (!fenster_.empty()) {
        Schalenfenster* f = fenster_.back().get();
        p_.schreibe({{"dialog", q(f->screen().fenster)}, {"closed_by", ""}});
        zuletzt_.erase(f);
        if (f == menue) menue = nullptr;
        fenster_.pop_back();
    }
}

}  // namespace valdor::engine
