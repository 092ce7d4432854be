/*
 * Plays the player's side of the game for a scripted run. Message boxes and multi-button windows
 * take their answers in order from the front of the Protokoll's answer queue. The number-entry
 * dialog is typed digit by digit from the step's "enter" value. Boxes, dialogs, windows and sounds
 * are each appended to the log, stamped with the running step. Before a window is logged, its
 * timers run until none is left running; any hover or dump steps the click gave for that window
 * then run once. Scenario problems raise SzenarioFehler and runaway timers raise InternerFehler.
 */
#include "engine/Motordialog.h"

#include <QJsonArray>
#include <QString>

#include <cstdint>
#include <string>

#include "actions/Zahleneingabe.h"
#include "core/Bildschirm.h"
#include "core/Nachrichtenbox.h"
#include "core/Zahlen.h"
#include "model/Spiel.h"

namespace valdor::engine {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The "step" is -1 during setup. The sub-step field is added only while a sub-step runs. The
// returned index lets a caller fill in fields later, as Zahleneingabe does after typing.
std::size_t Protokoll::schreibe(QJsonObject eintrag) {
    eintrag.insert("step", schritt);
    if (unterSchritt >= 0) eintrag.insert(unterName, unterSchritt);
    eintraege.push_back(std::move(eintrag));
    return eintraege.size() - 1;
}

// Passes neinVorgabe false, so the logged box has no "default" field.
int Motordialog::ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                                const std::string& okCaption) {
    return meldung(text, title, frage, okCaption, false);
}

int Motordialog::FrageMitNein(const std::string& text, const std::string& title) {
    return meldung(text, title, true, "&OK", true);
}

// A question takes exactly one answer from the front of the queue, and that answer must be a JSON
// bool. A plain box is clicked OK. Its caption is logged only when it differs from "&OK".
int Motordialog::meldung(const std::string& text, const std::string& title, bool frage, const std::string& okCaption,
                         bool neinVorgabe) {
    QJsonObject box{{"title", q(title)}, {"text", q(text)}, {"question", frage}};
    if (neinVorgabe) box.insert("default", "no");
    // Recorded before any answer is checked, so even a box whose answer is missing or malformed is
    // the last one kept.
    p_.letzterTitel = title;
    p_.letzterText = text;
    Nachrichtenbox nb(frage, okCaption);
    if (frage) {
        // With answers [true, "Ende"], the first question pops true and clicks yes. A second
        // question then finds "Ende", which is not a bool, and throws.
        if (p_.antworten.empty()) throw SzenarioFehler("no answer left for question \"" + title + "\"");
        if (!p_.antworten.front().isBool())
            throw SzenarioFehler("the answer to the question \"" + title + "\" must be true or false, got \"" +
                                 p_.antworten.front().toString().toStdString() + "\"");
        const bool ja = p_.antworten.front().toBool();
        p_.antworten.pop_front();
        ja ? nb.klickJa() : nb.klickNein();
        box.insert("answer", ja);
    } else {
        if (okCaption != "&OK") box.insert("button", q(okCaption));
        nb.klickOk();
    }
    p_.schreibe({{"box", box}});
    return nb.ergebnis();
}

void Motordialog::Zahleneingabe(valdor::Zahleneingabe& d) {
    d.Laden();
    // The entry is written before typing, and later fields are filled through its index rather
    // than a reference. An index stays valid when typing appends more entries and the vector
    // grows.
    const std::size_t eintrag = p_.schreibe({{"dialog", "frmEingabe"},
                                              {"caption", q(d.caption)},
                                              {"Max", d.Max},
                                              {"Min", static_cast<int>(d.Min)}});
    if (!p_.eingabe)
        throw SzenarioFehler("the click opened the number-entry dialog \"" + d.caption +
                             "\" but the step has no \"enter\"");
    // One "enter" serves one dialog. eingabeBenutzt marks it spent, so a second dialog in the same
    // step is refused.
    if (p_.eingabeBenutzt)
        throw SzenarioFehler("a second number-entry dialog \"" + d.caption +
                             "\" opened, but the step has only one \"enter\"");
    p_.eingabeBenutzt = true;

    // A JSON null cancels the dialog, and "entered" is logged as null.
    if (p_.eingabe->isNull()) {
        d.Abbrechen();
        p_.eintraege[eintrag].insert("entered", QJsonValue());
    } else {
        // The scenario checked that the value is a whole number 0..2^53, so
        // its digits are exact.
        const double n = p_.eingabe->toDouble();
        // Each decimal digit goes to Ziffer in order; 305 gives Ziffer(3), Ziffer(0), Ziffer(5).
        for (char c : std::to_string(static_cast<std::uint64_t>(n))) d.Ziffer(c - '0', true, *this);
        // Boxes shown while typing or on OK come after the dialog in the log.
        d.Ok(*this);
        QJsonObject& e = p_.eintraege[eintrag];
        e.insert("entered", n);
        e.insert("accepted", d.Kauf);
        e.insert("Zahl", d.Zahl);
    }
    // Reached on both the cancel path and the OK path, after the log entry is complete.
    d.Entladen();
}

bool TimerRunde(Spiel& s, const std::function<Bildschirm*()>& schirm, long& ticks) {
    // Generous: the slowest timer (a money ticker counting up) needs a few
    // hundred ticks.
    constexpr long kMaxTicks = 200000;
    Bildschirm* b = schirm();
    if (!b) return false;
    // Names are gathered first because a tick can add, replace or remove entries of b->timer,
    // which would break an iteration over the map itself.
    std::vector<std::string> laufend;
    for (const auto& [name, t] : b->timer)
        if (t.an) laufend.push_back(name);
    for (const auto& name : laufend) {
        b = schirm();
        if (!b) break;
        auto it = b->timer.find(name);
        // A timer that an earlier tick in this round stopped or removed is skipped.
        if (it == b->timer.end() || !it->second.an) continue;
        if (!it->second.tick) throw InternerFehler("timer \"" + name + "\" is on but has nothing to run");
        // `ticks` belongs to the caller and runs across all rounds, so the limit bounds the whole
        // settling, not one round.
        if (++ticks > kMaxTicks) throw InternerFehler("timer \"" + name + "\" never stops");
        // A copy: the tick may replace or remove its own timer.
        const auto tick = it->second.tick;
        tick(s);
    }
    // True whenever some timer was running at the round's start, even if each was stopped before
    // its turn. The caller's next round then finds none and returns false.
    return !laufend.empty();
}

std::string Motordialog::Fenster(Bildschirm& f) {
    // The window as the player sees it once its timers are through (the
    // final standings reveal their figures one after the other).
    if (spiel_) {
        long ticks = 0;
        // Passes repeat until one runs neither a handler timer nor a ticking one.
        for (bool laeuft = true; laeuft;) {
            laeuft = false;
            // Timers the window's own rules take by name, as its view
            // presses them when they run out (the record list's Timer1).
            if (f.eigeneKlicks) {
                // Timers that are on but have no tick go to the window's handler. Without
                // eigeneKlicks, such a timer reaches TimerRunde, which throws.
                std::vector<std::string> namen;
                for (const auto& [name, t] : f.timer)
                    if (t.an && !t.tick) namen.push_back(name);
                for (const auto& name : namen) {
                    if (++ticks > 200000) throw InternerFehler("timer \"" + name + "\" never stops");
                    f.eigeneKlicks(f, name);
                    laeuft = true;
                }
            }
            if (TimerRunde(*spiel_, [&f] { return &f; }, ticks)) laeuft = true;
        }
    }
    QJsonObject eintrag = Fenstereintrag(f);
    // No buttons give an empty answer. One button closes the window without consuming an answer.
    std::string antwort = f.knoepfe.empty() ? std::string() : f.knoepfe.front();
    if (f.knoepfe.size() >= 2) {
        // A choice: true / false pick the first / second button, a text names one.
        if (p_.antworten.empty()) throw SzenarioFehler("no answer left for the window \"" + f.fenster + "\"");
        const QJsonValue a = p_.antworten.front();
        p_.antworten.pop_front();
        if (a.isBool()) {
            // With buttons {"&Ja", "&Nein"}, false picks "&Nein".
            antwort = f.knoepfe[a.toBool() ? 0 : 1];
        } else {
            antwort = a.toString().toStdString();
            bool bekannt = false;
            for (const auto& k : f.knoepfe) bekannt = bekannt || k == antwort;
            if (!bekannt) throw SzenarioFehler("the window \"" + f.fenster + "\" has no button \"" + antwort + "\"");
        }
    }
    eintrag.insert("closed_by", q(antwort));
    p_.schreibe(eintrag);
    // Runs after the window's own entry is written, so hover and dump entries follow it in the
    // log.
    fensterSchritte(f);
    return antwort;
}

void Motordialog::fensterSchritte(Bildschirm& f) {
    auto it = p_.fensterSchritte.find(f.fenster);
    if (it == p_.fensterSchritte.end()) return;
    const QJsonArray schritte = it->second;
    // Erased before the steps run, so each window name's steps run at most once per click, even if
    // a step opens that window again.
    p_.fensterSchritte.erase(it);
    const char* name = p_.unterName;
    const int unter = p_.unterSchritt;
    // The running step's sub-step name and index are saved and switched to "window_step" with k,
    // then restored after the loop.
    p_.unterName = "window_step";
    for (qsizetype k = 0; k < schritte.size(); ++k) {
        const QJsonObject st = schritte[k].toObject();
        p_.unterSchritt = static_cast<int>(k);
        const std::string wo = "windows." + f.fenster + " step " + std::to_string(k) + ": ";
        if (st.contains("dump")) {
            // Without a state source, the dump logs an empty object.
            p_.schreibe({{"dump", st.value("dump")}, {"state", p_.zustand ? p_.zustand() : QJsonObject()}});
            continue;
        }
        // The mouse over a control of the window, or over its ground by the
        // window's name; a disabled control takes no moves: the ground does.
        std::string ziel = st.value("hover").toString().toStdString();
        if (ziel != f.fenster) {
            auto c = f.ctl.find(ziel);
            if (c == f.ctl.end()) throw SzenarioFehler(wo + "unknown control \"" + ziel + "\" on " + f.fenster);
            if (!c->second.sichtbar) throw SzenarioFehler(wo + "cannot hover \"" + ziel + "\": control is hidden");
            // A disabled control passes the move to the window's ground. A hidden one is refused
            // instead.
            if (!c->second.aktiv) ziel = f.fenster;
        }
        if (f.eigenesSchweben) f.eigenesSchweben(f, ziel);
    }
    p_.unterName = name;
    p_.unterSchritt = unter;
}

void Motordialog::SpieleSound(const std::string& name, int mode) {
    p_.schreibe({{"sound", q(name)}, {"mode", mode}});
}

std::optional<std::string> Speichereinstellungen::Wert(const std::string& key) {
    const auto it = werte.find(key);
    // nullopt for any key neither given by the scenario nor stored since.
    if (it == werte.end()) return std::nullopt;
    return it->second;
}

QJsonObject Fenstereintrag(const Bildschirm& f) {
    QJsonObject texte, bilder, tips, farben;
    QJsonArray verborgen;
    // Tool tips are recorded even for hidden controls. A hidden control adds nothing else, and
    // empty texts, pictures and colours are left out.
    for (const auto& name : f.namen()) {
        const Steuerelement& c = f.ctl.at(name);
        if (!c.tooltip.empty()) tips.insert(q(name), q(c.tooltip));
        if (!c.sichtbar) {
            verborgen.append(q(name));
            continue;
        }
        if (!c.text.empty()) texte.insert(q(name), q(c.text));
        if (!c.bild.empty()) bilder.insert(q(name), q(c.bild));
        if (!c.farbe.empty()) farben.insert(q(name), q(c.farbe));
    }
    QJsonObject eintrag{{"dialog", q(f.fenster)}, {"texts", texte},     {"pictures", bilder},
                        {"hidden", verborgen},    {"tooltips", tips}};
    // Text colours only where the window gives some (the lands at war in the war report).
    if (!farben.isEmpty()) eintrag.insert("colors", farben);
    return eintrag;
}

}  // namespace valdor::engine
