#pragma once
// Background music of the main screen on QMediaPlayer, driven by Musikplan.
//
// The main window owns one MusikSteuerung: it calls SpielBeginnt() when it
// opens for a game and Stoppe() when it closes or the game ends, and places
// a MusikSchalter (the switch `cmdMusic` on its picture `picMusic`) where the
// player can reach it.

#include "shell/Musikplan.h"

#include <QObject>
#include <QWidget>
#include <memory>

class QTimer;
class QToolButton;

namespace valdor {

class Einstellungsspeicher;

class MusikSteuerung : public QObject, private Musikausgabe {
    Q_OBJECT
public:
    explicit MusikSteuerung(QObject* parent = nullptr);
    // For tests: a store and a generator of one's own.
    MusikSteuerung(Einstellungen& cfg, std::function<double()> zufall, QObject* parent = nullptr);
    ~MusikSteuerung() override;

    void SpielBeginnt();
    void Schalter();
    void Stoppe();

    bool an() const { return plan_.an(); }
    const Musikplan& plan() const { return plan_; }
    // The timer `TSound` (exposed so tests can fire it).
    QTimer* timer() const { return timer_; }
    // Whether a player was set up (false without an audio device).
    bool spielerAktiv() const { return gestartet_; }

signals:
    void geschaltet(bool an);

private:
    void Starte(const std::string& datei) override;
    void Stoppe(const std::string& datei) override;
    void Tick();
    void Stelle();

    std::unique_ptr<Einstellungsspeicher> eigene_;
    Musikplan plan_;
    QTimer* timer_;
    bool gestartet_ = false;
};

// The music switch: a small picture with a note, crossed out while the
// music is off. Clicking it switches the music.
class MusikSchalter : public QWidget {
    Q_OBJECT
public:
    MusikSchalter(MusikSteuerung& musik, QWidget* parent = nullptr);
    QToolButton* knopf() const { return knopf_; }

private:
    void Zeige(bool an);

    QToolButton* knopf_;
};

}  // namespace valdor
