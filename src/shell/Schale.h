#pragma once
// The run of the program from the splash to its end, on Qt's event loop:
//
//   splash → background window (when "HG_Spiel" is not "0") → main menu
//   (crash test, first start, tips) → setup screen or load dialog → game →
//   farewell (the game's own window frmSplashEnd) → Beenden → end.
//
// A start with a savegame goes from the background straight to the loaded
// game. The exit procedure runs once on every way out, at the latest when
// the object is destroyed.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "core/Zufall.h"
#include "persistence/Protokoll.h"
#include "shell/Kommandozeile.h"
#include "turn/Hauptmenue.h"
#include "turn/Schalenfenster.h"
#include "ui/QtSpielerdialog.h"

namespace valdor {

class Einstellungen;
class frmHG;
class frmSpiel;
class frmSplash;
class MusikSteuerung;
struct Spielsitzung;

class Schale : public QObject {
    Q_OBJECT
public:
    Schale(Einstellungen& cfg, Spielerdialog& startDialog, const Kommandozeile& kz);
    ~Schale() override;

    // The program ends with this exit code (QCoreApplication::exit unless set).
    std::function<void(int)> programmEnde;
    // Plays or stops a sound by file name (none unless set).
    std::function<void(const std::string&, int)> sound;

    // The start: settings of the run, the splash; the rest follows on the clock.
    void starten();
    // The steps one by one (also for tests and review pictures).
    void splashZeigen();
    void menuePhase();
    void menueAufbauen();
    void spielBeginnen(std::unique_ptr<Spielsitzung> s);
    void spielZuEnde();
    void ende(int code = 0);

    bool mitHintergrund() const;
    frmSplash* splash() const { return splash_.get(); }
    frmHG* hintergrund() const { return hg_.get(); }
    frmSpiel* menueFenster() const { return menueFenster_.get(); }
    Hauptmenue* menue() const { return menue_.get(); }
    Spielsitzung* sitzung() const { return sitzung_.get(); }
    bool beendet() const { return beendet_; }

    // Runs the exit procedure once, when this run marked itself as running.
    void beenden();

private:
    void hintergrundSchalten(bool an);
    void neuesSpiel();
    void laden();
    // Image7: frmNetz, then the setup of the network game, then the game.
    void netzwerk();
    int netzPort() const;

    Einstellungen& cfg_;
    Spielerdialog& startDialog_;
    Kommandozeile kz_;
    std::string version_;
    bool laeuft_ = false;   // "Ende" is "0": Beenden is due
    bool beendet_ = false;  // Beenden has run
    bool absturz_ = false;

    Zufall zufall_;
    Logdateien logs_;
    QtSpielerdialog menueDialog_;
    Schalendienste dienste_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmHG> hg_;
    std::unique_ptr<Hauptmenue> menue_;
    std::unique_ptr<frmSpiel> menueFenster_;
    std::unique_ptr<Spielsitzung> sitzung_;
};

}  // namespace valdor

namespace valdor {

// Review pictures: the splash alone, and the main menu over the background
// window as the whole screen shows them. Nothing is written to the settings.
bool SplashBildschirmfoto(const QString& datei);
bool MenueBildschirmfoto(Einstellungen& cfg, const QString& datei);

}  // namespace valdor
