#pragma once
// The main screen: the ruler's caption, year, arms and portrait in the banner,
// the page area with one Seite per page, the money indicator, the WEITER
// control and the page-8 buttons. It shows what the rules wrote into
// s.screen and sends every press through SteuerungVon(s); after each click
// and each timer tick every visible widget is refreshed from s.screen.

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "ui/Bindung.h"

class QLabel;
class QPushButton;
class QTimer;

namespace valdor {

namespace netz {
class Netzsitzung;
}
struct Spiel;
class Seite;
class WeiterKnopf;
class BildFeld;
class Fensterknopf;
class Muenze;
class FensterAnsicht;
class QtSpielerdialog;
class Herrscheruhr;
namespace herrscher {
class Herrscherlauf;
class Herrscherdialog;
}  // namespace herrscher
class Hilfeflaeche;

class frmValdor : public QWidget {
    Q_OBJECT
public:
    static constexpr int Breite = 800;
    static constexpr int Hoehe = 600;

    explicit frmValdor(Spiel& s, QWidget* parent = nullptr);
    ~frmValdor() override;

    // Places the window (centred, or at the stored position), shows it and
    // starts the first turn.
    void oeffnen();

    // Makes this window the owner of every box and dialog the port opens,
    // and has the port bring this window up to date before each one opens.
    void anbinden(QtSpielerdialog& port);
    // The computer rulers' turns are played on this window at the set pace;
    // meanwhile the person's presses are not taken.
    void herrscherAnbinden(herrscher::Herrscherlauf& lauf, herrscher::Herrscherdialog& dialog);
    // A computer ruler's press (taken while the person's are not).
    void herrscherKlick(const std::string& name);
    // A computer ruler plays its turn on this window.
    bool herrscherAmZug() const;
    // The page-1 reveal finishes at once, as after a key.
    void anzeigeBeenden() { anzeigeAbkuerzen(); }
    // The view of the window the player (or a computer ruler) opened by a
    // click, while it is open.
    QWidget* offeneAnsicht() const;

    // A press of a named control, run through the rules, then a refresh.
    void klick(const std::string& name);
    // The mouse moves over a control of this window or of the window the
    // player opened (by the control's name, the ground by the window's).
    void schwebe(const std::string& name);
    void aktualisieren();
    // True while the rules work on a click or tick (presses are dropped then).
    bool beschaeftigt() const { return beschaeftigt_; }

    // The page widget of page n (1..8, SEITE_FLOTTE), shown or not.
    Seite* seite(int nummer) const;
    Seite* sichtbareSeite() const;
    QWidget* control(const std::string& name) const;

    // Set by the shell: the help (F1 and "?"), minimising the background
    // window, and what follows a confirmed quit (final standings, farewell).
    // Without `hilfe` the "?" and F1 click cmdHilfe: the current page's help.
    std::function<void()> hilfe;
    std::function<void()> hintergrundMinimieren;
    std::function<void()> beimBeenden;
    // Once, when the window has closed for good (the game is over).
    std::function<void()> geschlossen;
    // Once the game-over sequence runs, closing asks nothing.
    void setSpielVorbei(bool v) { spielVorbei_ = v; }

    // A network game: what arrives is handled whenever the rules rest, the
    // connection watchdog (Timer2) runs, and only the host may close.
    void netzAnbinden(netz::Netzsitzung& n);
    static constexpr int TIMER2_MS = 900;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bauen();
    void hilfeOeffnen();
    void kopfzeileSetzen();
    // The mouse over this window: the control under it, once per control.
    void hauptSchweben(const std::string& name);
    std::string schwebeziel(QWidget* unter) const;
    void fokusVerloren();
    void geldSetzen();
    void seitenUmschalten();
    void timerAbgleichen();
    void fensterAbgleichen();
    void spielendePruefen();
    void timerTick(const std::string& name);
    // A press during the page-1 reveal finishes it at once.
    void anzeigeAbkuerzen();
    // Runs a piece of the rules; an error becomes a message, never a crash.
    void regelnAusfuehren(const std::function<void()>& f);
    void zurueckZiehen();
    void positionSpeichern();
    // The network's queue, worked off while the rules rest; the end of the
    // network game once the rules have unwound.
    void netzAbarbeiten();
    void netzEnde();

    Spiel& s_;
    Bindung bindung_;
    std::map<int, Seite*> seiten_;
    std::map<std::string, QTimer*> timer_;
    // The timers of the window the player opened (the statistics' reveal).
    std::map<std::string, QTimer*> fensterTimer_;
    void fensterTimerAbgleichen(const Bildschirm* oben);
    void fensterTimerTick(const std::string& name);
    QWidget* moveForm_ = nullptr;
    QWidget* seitenFlaeche_ = nullptr;
    QLabel* lblName_ = nullptr;
    QLabel* lblJahr_ = nullptr;
    BildFeld* imgWappen_ = nullptr;
    BildFeld* imgKopf_ = nullptr;
    Hilfeflaeche* lblInfo_ = nullptr;
    QLabel* lblGeld_ = nullptr;
    WeiterKnopf* weiter_ = nullptr;
    QPushButton* aufgeben_ = nullptr;
    Fensterknopf* xm_ = nullptr;
    Fensterknopf* xn_ = nullptr;
    Muenze* muenze_ = nullptr;
    // The view of the window the player opened by a click, while it is open.
    FensterAnsicht* ansicht_ = nullptr;
    std::string ansichtName_;

    bool beschaeftigt_ = false;
    netz::Netzsitzung* netz_ = nullptr;
    QTimer* wachhund_ = nullptr;
    QLabel* lblWarten_ = nullptr;
    bool netzAngestossen_ = false;
    bool netzEndeLaeuft_ = false;
    Herrscheruhr* uhr_ = nullptr;
    bool herrscherKlick_ = false;
    // The setting "Tempo" is "schnell": the main screen's timers tick at
    // most every SCHNELL_TAKT_MS.
    bool schnell_ = false;
    static constexpr int SCHNELL_TAKT_MS = 5;
    // The control the mouse was last over, until the next redraw.
    std::string letzteSchwebe_;
    // A press came while the rules were busy; the reveal ends after them.
    bool anzeigeAbkuerzen_ = false;
    bool leertaste_ = false;
    bool spielVorbei_ = false;
    bool geschlossenGemeldet_ = false;
    bool beendet_ = false;
    int hg_ = 1;
    QPoint ziehAbstand_;
    bool ziehen_ = false;
};

}  // namespace valdor
