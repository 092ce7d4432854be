/*
 * The program's main menu screen. The constructor fills the control table with the menu's pictures
 * and tool tips. Laden arms Timer1 only on a plain start, and Ablauf later opens the tips from it
 * once. Ausfuehren turns clicks on the picture buttons into the shell's hooks. Beenden plays the
 * closing sound and either ends the program at once or leaves that to Timer2.
 */
#include "turn/Hauptmenue.h"

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "core/Spielerdialog.h"

namespace valdor {

namespace {

// The menu's pictures: the clickable ones with their picture and tool tip,
// the five frames that take the picture of Image4.
struct Bildknopf {
    const char* name;
    const char* bild;
    const char* tipp;
};
constexpr Bildknopf KNOEPFE[] = {
    {"Image5", "menue_neu", "Neues Spiel"},      {"Image3", "menue_laden", "Spiel laden"},
    {"Image7", "menue_netz", "Netzwerkspiel"},    {"Image2", "menue_optionen", "Optionen"},
    {"Image11", "menue_info", "Information"},     {"Image10", "menue_ende", "Beenden"},
};
constexpr const char* RAHMEN[] = {"Image1", "Image6", "Image8", "Image9", "Image12"};

}  // namespace

Hauptmenue::Hauptmenue(Schalendienste& d) : d_(d) {
    screen_.fenster = "frmSpiel";
    screen_["frmSpiel"].bild = "menue_hintergrund";
    screen_["Image4"].bild = "menue_rahmen";
    // All five frames take the picture name Image4 holds at this point.
    for (const char* r : RAHMEN) screen_[r].bild = screen_["Image4"].bild;
    for (const Bildknopf& k : KNOEPFE) {
        Steuerelement& c = screen_[k.name];
        c.bild = k.bild;
        c.tooltip = k.tipp;
    }
    screen_.setText("lblVersion", "");
    screen_.setText("Label1", "Spiel wird geladen...");
    screen_.zeige("Label1", false);
}

void Hauptmenue::Laden(const std::string& versionText, bool mitArgument, bool debug, bool absturzGemeldet) {
    mitArgument_ = mitArgument;
    absturz_ = absturzGemeldet;
    // With an argument or in debug mode Timer1 is never armed, so the tips cannot open from this
    // start; debug mode shows its marker instead of the version.
    if (mitArgument || debug) {
        screen_.setText("lblVersion", debug ? "..Debug-Modus.." : "Version " + versionText);
        ++screen_.version;
        return;
    }
    screen_.setText("lblVersion", "Version " + versionText);
    TimerAn("Timer1", TIMER1_MS);
    ++screen_.version;
}

void Hauptmenue::SpielWirdGeladen() {
    screen_.zeige("Label1", true);
    for (const char* n : {"Image1", "Image2", "Image3", "Image5", "Image7", "Image10", "Image11"})
        screen_.zeige(n, false);
    ++screen_.version;
}

void Hauptmenue::HintergrundWechsel(bool an) {
    wechsel_ = true;
    wechselAn_ = an;
    // Timer4 switches the background on and Timer3 switches it off; Ablauf takes the direction
    // from the timer's name.
    TimerAn(an ? "Timer4" : "Timer3", TIMER34_MS);
    ++screen_.version;
}

Hauptmenue::Ende Hauptmenue::Beenden() {
    if (d_.ui) {
        d_.ui->Pause(1);
        d_.ui->SpieleSound("valdor2.wav", 0);
    }
    if (beendenProzedur) beendenProzedur();
    // Without a settings store HG_Spiel counts as on. When it is off the program ends at once;
    // otherwise Timer2 ends it later.
    const bool hg = !d_.cfg || d_.cfg->An(opt::HG_Spiel);
    Schliessen();
    if (schliessen) schliessen(hg);
    if (!hg) {
        if (programmEnde) programmEnde();
        return Ende::Sofort;
    }
    TimerAn("Timer2", TIMER2_MS);
    return Ende::NachTimer;
}

bool Hauptmenue::Ausfuehren(std::string_view name, int) {
    if (name == "Image5") {
        if (neuesSpiel) neuesSpiel();
    } else if (name == "Image3") {
        zumLaden_ = true;
        if (laden) laden();
    } else if (name == "Image7") {
        if (netzwerk) netzwerk();
    } else if (name == "Image2") {
        if (optionen) optionen();
    } else if (name == "Image11") {
        if (info) info();
    } else if (name == "Image10") {
        // The result of Beenden is dropped; the click still counts as handled.
        Beenden();
    } else {
        return false;
    }
    return true;
}

void Hauptmenue::Ablauf(std::string_view timer) {
    if (timer == "Timer1") {
        // The tips open at most once, even if Timer1 fires again.
        if (tippGezeigt_) return;
        tippGezeigt_ = true;
        const bool zeigen = !d_.cfg || d_.cfg->An(opt::ShowTips);
        if (!mitArgument_ && zeigen && !absturz_ && tipps) tipps();
    } else if (timer == "Timer2") {
        if (programmEnde) programmEnde();
    } else if (timer == "Timer3" || timer == "Timer4") {
        const bool an = timer == "Timer4";
        wechsel_ = false;
        if (hintergrundSchalten) hintergrundSchalten(an);
    }
}

}  // namespace valdor
