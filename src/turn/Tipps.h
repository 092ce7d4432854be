#pragma once
// The tip of the day (frmTip), the short help of the setup screen (frmHilfe)
// and the addresses of the help pages, as plain C++.
//
//   Tipfenster t(dienste);
//   if (t.Oeffnen(false)) { ... show it until t.sichtbar() is false ... }
//   t.Klick("cmdNextTip");              // another tip at random
//   t.Klick("chkLoadTipsAtStartup");    // toggles, writes "Show Tips at Startup"
//
//   Kurzhilfe h(dienste, InstPfadStandard());
//   h.tippsZeigen = [&] { ... a Tipfenster opened with ausKurzhilfe = true ... };
//   h.Klick("Command3");                // the full help in the browser

#include <functional>
#include <string>
#include <vector>

#include "turn/Schalenfenster.h"

namespace valdor {

struct Spiel;

// The tip window. Its table: the window's caption under "frmTip" (visible
// while the window is shown), Label1, lblTipText, cmdOK, cmdNextTip,
// chkLoadTipsAtStartup (text "1" checked, "0" not) and Label2 beside it.
class Tipfenster : public Schalenfenster {
public:
    static constexpr const char* DATEI = "tipofday.txt";
    // Shown instead of a tip when the file cannot be read (or holds no tip).
    static const std::string FEHLT_TEXT;

    explicit Tipfenster(Schalendienste& d);

    // Opens the window. ausKurzhilfe: opened by the short help, which shows
    // the tips whatever the start-up setting says. False when the window is
    // not shown (the tips file is missing, or tips at start are switched
    // off); it is closed then, as it is after cmdOK.
    bool Oeffnen(bool ausKurzhilfe);

    bool sichtbar() const;
    bool angehakt() const;
    // The tips read from the file, and the current one (1-based; 0: none).
    const std::vector<std::string>& tipps() const { return tipps_; }
    int aktuell() const { return aktuell_; }

protected:
    bool Ausfuehren(std::string_view name, int wert) override;

private:
    void Ziehen();
    void Haken(bool an);

    Schalendienste& d_;
    std::vector<std::string> tipps_;
    int aktuell_ = 0;
};

// The short help. Its table: the caption under "frmHilfe", the heading
// lblUeberschrift, the lines Label1..Label5 and the buttons Command1..3.
class Kurzhilfe : public Schalenfenster {
public:
    static constexpr int ZEILEN = 5;

    // instPfadStandard: where the help pages lie when "Inst_Path" was never
    // written (the program folder, blanks as "%20").
    Kurzhilfe(Schalendienste& d, std::string instPfadStandard);

    // True while the short help opens the tip window (the tip window then
    // ignores the start-up setting).
    bool shown() const { return shown_; }

    // What the front end does: show the tip window modally (opened with
    // ausKurzhilfe = true), and bring the setup screen to the front.
    std::function<void()> tippsZeigen;
    std::function<void()> anfangNachVorn;

protected:
    bool Ausfuehren(std::string_view name, int wert) override;

private:
    Schalendienste& d_;
    std::string standard_;
    bool shown_ = false;
};

// The folder of the help pages: the setting "Inst_Path", or standard when it
// was never written.
std::string HilfeOrdner(Einstellungen* cfg, const std::string& standard);
// The address of a local file below that folder, e.g. "hilfe.htm".
std::string HilfeDateiAdresse(const std::string& ordner, const std::string& datei);
// The full help.
std::string HilfeAdresse(Einstellungen* cfg, const std::string& standard);
// The help file of a page of the main screen, relative to the help folder:
// "hilfe/1.htm" .. "hilfe/8.htm", the fleet page "hilfe/flotte.htm", and
// the overview "hilfe/index.htm" for anything else.
std::string HilfeSeitenDatei(int seite);
// The help page of a page of the main screen.
std::string HilfeSeitenAdresse(Einstellungen* cfg, const std::string& standard, int seite);

// cmdHilfe of the main screen: opens the help page of the current page
// through s.browser; a failure is ignored. The folder is the setting
// "Inst_Path", or s.hilfeStandard when it was never written (the front end
// sets that: the turn layer knows no paths).
void HilfeSeiteOeffnen(Spiel& s);

}  // namespace valdor
