/*
 * Implements two shell windows and the help address helpers. Tipfenster reads tipofday.txt through
 * the service callbacks each time it opens, drops blank lines and shows a tip drawn at random; its
 * check box shows and writes the start-up setting. Kurzhilfe shows fixed lines and, by button,
 * opens the full help in the browser or has the front end show the tip window, with shown_ true
 * only while that callback runs. The address helpers build file addresses from the "Inst_Path"
 * setting or from a default folder.
 */
#include "turn/Tipps.h"

#include <algorithm>
#include <cmath>

#include "core/Helfer.h"
#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"
#include "core/Zufall.h"
#include "model/Spiel.h"

namespace valdor {

// ------------------------------------------------------------- tip window

const std::string Tipfenster::FEHLT_TEXT =
    std::string("Die Datei ") + DATEI + " wurde nicht gefunden? " + "\r\n" + "\r\n" + "Textdatei mit dem Namen " +
    DATEI + " unter Verwendung von NotePad mit 1 Tip pro Zeile erstellen. " +
    "Dann im selben Verzeichnis wie die Anwendung ablegen. ";

// The check box starts unchecked; Oeffnen sets it from the setting.
Tipfenster::Tipfenster(Schalendienste& d) : d_(d) {
    screen_.fenster = "frmTip";
    screen_.setText("frmTip", "Tips und Tricks");
    screen_.setText("Label1", "Wußten Sie schon..");
    screen_.setText("lblTipText", "");
    screen_.setText("cmdOK", "&OK");
    screen_.setText("cmdNextTip", "&Nächster Tip");
    screen_.setText("chkLoadTipsAtStartup", "0");
    screen_.setText("Label2", "&Tips beim Starten von Valdor II anzeigen");
    screen_.knoepfe = {"cmdOK"};
}

bool Tipfenster::sichtbar() const { return offen_ && screen_.ctl.at("frmTip").sichtbar; }
bool Tipfenster::angehakt() const { return screen_.ctl.at("chkLoadTipsAtStartup").text == "1"; }

bool Tipfenster::Oeffnen(bool ausKurzhilfe) {
    // Without a vorhanden callback the check is skipped; a missing file closes the window before
    // it is shown.
    if (d_.vorhanden && !d_.vorhanden(DATEI)) {
        Schliessen();
        return false;
    }
    screen_.zeige("frmTip", true);
    // Without settings, tips at start count as on.
    const bool beimStart = !d_.cfg || d_.cfg->An(opt::ShowTips);
    // At start-up with tips switched off, the window is hidden and closed again and false comes
    // back.
    if (!ausKurzhilfe && !beimStart) {
        screen_.zeige("frmTip", false);
        Schliessen();
        return false;
    }
    // The box shows the setting as it stands (opened from the short help it
    // may be off).
    screen_.setText("chkLoadTipsAtStartup", beimStart ? "1" : "0");

    // The file is read again on every opening, so the list matches the file as it is then.
    tipps_.clear();
    std::vector<std::string> zeilen;
    if (d_.textdatei && d_.textdatei(DATEI, zeilen)) {
        // A blank line is no tip.
        for (std::string& z : zeilen) {
            while (!z.empty() && (z.back() == '\r' || z.back() == '\n')) z.pop_back();
            if (z.find_first_not_of(" \t") != std::string::npos) tipps_.push_back(std::move(z));
        }
    }
    Ziehen();
    ++screen_.version;
    return true;
}

void Tipfenster::Ziehen() {
    if (tipps_.empty()) {
        // An unreadable file, or one without a single tip.
        aktuell_ = 0;
        screen_.setText("lblTipText", FEHLT_TEXT);
        return;
    }
    const int n = static_cast<int>(tipps_.size());
    const double r = d_.zufall ? d_.zufall->Rnd() : 0.0;
    // r below 1 gives 1..n: with n = 4 and r = 0.6, floor(2.4) + 1 = 3, the third tip. The clamp
    // keeps out-of-range draws inside 1..n; without a random source the first tip is always shown.
    aktuell_ = std::clamp(static_cast<int>(std::floor(r * n)) + 1, 1, n);
    screen_.setText("lblTipText", tipps_[static_cast<std::size_t>(aktuell_ - 1)]);
}

void Tipfenster::Haken(bool an) {
    screen_.setText("chkLoadTipsAtStartup", an ? "1" : "0");
    // The setting is written at once, not when OK is clicked.
    if (d_.cfg) d_.cfg->Schalte(opt::ShowTips, an);
}

bool Tipfenster::Ausfuehren(std::string_view name, int) {
    if (name == "cmdOK") {
        // The window is hidden, not unloaded: whoever opened it may still
        // read it. For the front end it is closed.
        screen_.zeige("frmTip", false);
        // The flag for frmTip is cleared as well, so sichtbar() is false afterwards.
        Schliessen();
    } else if (name == "cmdNextTip") {
        Ziehen();
    } else if (name == "chkLoadTipsAtStartup" || name == "Label2") {
        // Clicking the label toggles the box as the box itself does.
        Haken(!angehakt());
    } else {
        return false;
    }
    return true;
}

// ------------------------------------------------------------- short help

Kurzhilfe::Kurzhilfe(Schalendienste& d, std::string instPfadStandard) : d_(d), standard_(std::move(instPfadStandard)) {
    screen_.fenster = "frmHilfe";
    screen_.setText("frmHilfe", "Valdor II - Hilfe");
    screen_.setText("lblUeberschrift", " KURZHILFE ");
    const char* zeilen[ZEILEN] = {
        "Das Spiel beginnt im historischen Jahre 1499. ",
        "Ihr Ziel ist es, durch geschicktes Handeln in den Bereichen Landwirtschaft, Vermögen und Politik bis zum "
        "VALDOR aufzusteigen! Werfen Sie dabei aber auch ein Auge auf die Stimmung Ihres Volkes und auf Ihre Gegner "
        "(Mitspieler) !",
        "Das Spiel verläuft rundenbasiert und ist übersichtlich aufgebaut, so dass sich auch \"Nicht-Valdor-Kenner\" "
        "schnell zurechtfinden können!",
        "Um einige wichtige Zusammenhänge im Spielverlauf zu verstehen, lesen Sie bitte die hiflreichen Tips und "
        "Tricks !",
        "Doch nun Viel Spaß beim Spielen :-)",
    };
    for (int k = 0; k < ZEILEN; ++k) screen_.setText("Label" + std::to_string(k + 1), zeilen[k]);
    screen_.setText("Command3", "&Ausführliche Hilfe");
    screen_.setText("Command2", "&Tips und Tricks");
    screen_.setText("Command1", "&Hilfe schließen");
    screen_.knoepfe = {"Command1"};
}

bool Kurzhilfe::Ausfuehren(std::string_view name, int) {
    if (name == "Command3") {
        // A failure of the browser is ignored: the window closes and the setup screen comes to the
        // front either way.
        if (d_.browser) d_.browser(HilfeAdresse(d_.cfg, standard_));
        Schliessen();
        if (anfangNachVorn) anfangNachVorn();
    } else if (name == "Command2") {
        // shown_ is true only during the callback, so a tip window opened from it can ask shown();
        // the short help closes once the callback returns.
        shown_ = true;
        if (tippsZeigen) tippsZeigen();
        shown_ = false;
        Schliessen();
    } else if (name == "Command1") {
        Schliessen();
    } else {
        return false;
    }
    return true;
}

// ------------------------------------------------------------- addresses

std::string HilfeOrdner(Einstellungen* cfg, const std::string& standard) {
    // Without settings, or with an empty setting, the default folder is used.
    const std::string ordner = cfg ? cfg->Lies(opt::InstPath) : "";
    return ordner.empty() ? standard : ordner;
}

std::string HilfeDateiAdresse(const std::string& ordner, const std::string& datei) {
    // A folder that starts at the root already brings its slash: three in
    // all, never four.
    const std::size_t anfang = std::min(ordner.find_first_not_of('/'), ordner.size());
    const std::string pfad = ordner.substr(anfang);
    return "file:///" + (pfad.empty() ? datei : pfad + "/" + datei);
}

std::string HilfeAdresse(Einstellungen* cfg, const std::string& standard) {
    return HilfeDateiAdresse(HilfeOrdner(cfg, standard), "hilfe.htm");
}

std::string HilfeSeitenDatei(int seite) {
    // Example: page 3 gives "hilfe/3.htm"; a value outside 1..8 that is not SEITE_FLOTTE gives the
    // index.
    if (seite >= 1 && seite <= 8) return "hilfe/" + std::to_string(seite) + ".htm";
    if (seite == SEITE_FLOTTE) return "hilfe/flotte.htm";
    return "hilfe/index.htm";
}

std::string HilfeSeitenAdresse(Einstellungen* cfg, const std::string& standard, int seite) {
    return HilfeDateiAdresse(HilfeOrdner(cfg, standard), HilfeSeitenDatei(seite));
}

void HilfeSeiteOeffnen(Spiel& s) {
    // Without a browser callback nothing happens; the page is the one shown when cmdHilfe is
    // clicked.
    if (s.browser) s.browser(HilfeSeitenAdresse(s.cfg, s.hilfeStandard, s.screen.seite));
}

}  // namespace valdor
