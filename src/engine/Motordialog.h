#pragma once
// The engine's side of the player port: message boxes are answered from the
// scenario's list of answers, the number-entry dialog is typed from the
// step's "enter" value, and everything shown is written to the run's log.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"

namespace valdor {
struct Spiel;
}

namespace valdor::engine {

// A scenario that cannot run: the run ends with exit code 2.
// A window as the player sees it, for the log: its texts, pictures, hidden
// controls, tool tips and, where it has them, text colours.
QJsonObject Fenstereintrag(const Bildschirm& f);

class SzenarioFehler : public std::runtime_error {
public:
    explicit SzenarioFehler(const std::string& what) : std::runtime_error(what) {}
};

// The game itself failed (a rule raised an error, timers never settled): the
// run ends with exit code 1. These are faults of the game, not of the scenario.
class InternerFehler : public std::runtime_error {
public:
    explicit InternerFehler(const std::string& what) : std::runtime_error(what) {}
};

// What the run has logged so far and what it still has to answer with.
struct Protokoll {
    int schritt = -1;  // index of the running step, -1 for the setup
    // Index of the running step of the main menu (or of the short help),
    // logged as `unterName`; -1 outside them.
    int unterSchritt = -1;
    const char* unterName = "menu_step";
    std::vector<QJsonObject> eintraege;
    // true / false for yes-no questions and two-button windows, or the name
    // of the button that closes a window.
    std::deque<QJsonValue> antworten;
    // The last message box shown (a refused start names it).
    std::string letzterTitel, letzterText;

    // The "enter" of the running click step, when it has one (null cancels).
    std::optional<QJsonValue> eingabe;
    bool eingabeBenutzt = false;
    // The "windows" of the running click step: steps for a window of that
    // name opened in the click's flow, run the first time it opens (each
    // entry is removed then).
    std::map<std::string, QJsonArray> fensterSchritte;
    // The state for a dump inside such a window.
    std::function<QJsonObject()> zustand;

    // Adds an entry stamped with the running step; returns its index.
    std::size_t schreibe(QJsonObject eintrag);
};

class Motordialog : public Spielerdialog {
public:
    explicit Motordialog(Protokoll& p) : p_(p) {}

    int ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                       const std::string& okCaption = "&OK") override;
    int FrageMitNein(const std::string& text, const std::string& title) override;
    void Zahleneingabe(valdor::Zahleneingabe& dialog) override;
    void Pause(int) override {}
    void SpieleSound(const std::string& name, int mode) override;
    std::string Fenster(Bildschirm& f) override;

    // The game whose windows' timers run before a window is logged.
    void setSpiel(Spiel* s) { spiel_ = s; }

private:
    // A message box, logged and answered; `neinVorgabe` marks a question
    // whose default button is "&Nein".
    int meldung(const std::string& text, const std::string& title, bool frage, const std::string& okCaption,
                bool neinVorgabe);
    // The steps of the click for this window: hovers and dumps.
    void fensterSchritte(Bildschirm& f);

    Protokoll& p_;
    Spiel* spiel_ = nullptr;
};

// Runs one round of the running timers of a screen (each running timer ticks
// once); the screen is looked up afresh for every tick, as a tick may close
// it. Counts the ticks and raises InternerFehler past the limit, since a
// timer that never stops is a fault of the game. True when any timer ran.
bool TimerRunde(Spiel& s, const std::function<Bildschirm*()>& schirm, long& ticks);

// Settings kept in memory: a fresh profile plus the scenario's values. The
// engine never writes the user's settings file.
class Speichereinstellungen : public Einstellungen {
public:
    std::map<std::string, std::string> werte;

protected:
    std::optional<std::string> Wert(const std::string& key) override;
    bool Ablegen(const std::string& key, const std::string& wert) override {
        werte[key] = wert;
        return true;
    }
};

}  // namespace valdor::engine
