#pragma once
// The main menu frmSpiel as plain C++: its pictures, the version label, the
// label shown while a game given on the command line loads, and its timers.
// Clicks on the pictures ask the front end, through the callbacks below, to
// open the setup screen, the load dialog, the options or the information
// window, or to end the program.
//
//   Hauptmenue m(dienste);
//   m.neuesSpiel = ...; m.laden = ...; ...   // what the front end opens
//   m.Laden(version, mitArgument, debug, absturzGemeldet);
//   m.Klick("Image2");                        // the options
//   m.Zeitgeber("Timer1");                    // 100 ms after loading: the tip

#include <functional>
#include <string>

#include "turn/Schalenfenster.h"

namespace valdor {

class Hauptmenue : public Schalenfenster {
public:
    static constexpr int TIMER1_MS = 100;   // the tip of the day, once
    static constexpr int TIMER2_MS = 1100;  // the end of the program
    static constexpr int TIMER34_MS = 500;  // the background window off / on


    explicit Hauptmenue(Schalendienste& d);

    // Loading the menu. Started with an argument or in debug mode only the
    // version label is set; otherwise the tip timer starts. absturzGemeldet:
    // the crash message was shown in this start (then no tip).
    void Laden(const std::string& versionText, bool mitArgument, bool debug, bool absturzGemeldet);

    // A game given on the command line is loading: the label
    // "Spiel wird geladen..." instead of the pictures.
    void SpielWirdGeladen();

    // The options switched the background window on or off: Timer4 (on) or
    // Timer3 (off) does it.
    void HintergrundWechsel(bool an);
    bool wechselAnstehend() const { return wechsel_; }

    // Closing the menu (Image10 or the window's close): the exit procedure
    // runs, then the program ends — at once without the background window,
    // else after Timer2 with "Bye bye ..." on the background.
    enum class Ende { Sofort, NachTimer };
    Ende Beenden();
    bool zumLaden() const { return zumLaden_; }

    // What the front end does for the menu.
    std::function<void()> neuesSpiel;       // Image5: the setup screen, menu hidden
    std::function<void()> laden;            // Image3: the save/load dialog in load mode
    std::function<void()> netzwerk;         // Image7: the connection dialog frmNetz
    std::function<void()> optionen;         // Image2: frmOptions, modal
    std::function<void()> info;             // Image11: frmInfo
    std::function<void()> tipps;            // Timer1: the tip window, modal
    std::function<void()> beendenProzedur;  // the exit procedure (settings, logs)
    std::function<void(bool byeBye)> schliessen;  // hide the menu; byeBye: show "Bye bye ..."
    std::function<void()> programmEnde;     // Timer2, or at once: the program ends
    std::function<void(bool an)> hintergrundSchalten;  // Timer3 / Timer4

protected:
    bool Ausfuehren(std::string_view name, int wert) override;
    void Ablauf(std::string_view timer) override;

private:
    Schalendienste& d_;
    bool mitArgument_ = false;
    bool absturz_ = false;
    bool tippGezeigt_ = false;
    bool wechsel_ = false;
    bool wechselAn_ = false;
    bool zumLaden_ = false;
};

}  // namespace valdor
