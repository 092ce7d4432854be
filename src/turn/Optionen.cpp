/*
 * Builds frmOptions from the stored settings and turns each click into a settings write, a message
 * and a preview. The constructor runs every setter once while laden_ is true, so Schreiben,
 * Schalten and Meldung do nothing and the design preview appears at once. Clearing laden_ at its
 * end makes later clicks write and report. Toggles keep their state in markiert_, and each click
 * handler passes the negated mark to its setter. Timers drive the previews: Timer1 ends the sound
 * mark, Vorschau reveals the design fields one by one, Timer2 and Timer3 hide previews, and OK
 * stops them all.
 */
#include "turn/Optionen.h"

#include <algorithm>

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "core/Spielerdialog.h"

namespace valdor {

namespace {

std::string Nr(int n) { return std::to_string(n); }
// Builds the indexed control names, for example Feld("imgAlt", 2) gives "imgAlt(2)".
std::string Feld(const char* name, int k) { return std::string(name) + "(" + Nr(k) + ")"; }

// What the money fields of the design preview show.
constexpr const char* GELD[Optionen::VORSCHAU_FELDER] = {"1250 Taler", "830 Taler",  "4711 Taler",
                                                        "2090 Taler", "9640 Taler", "375 Taler"};

const std::string SOUND_AUS = Zeilen({"Diese Einstellung stellt die Soundeffekte", "des kompletten Spiels aus !"});
const std::string SOUND_AN = "Soundeffekte wieder eingeschaltet !";
const std::string HISTORIE_AUS = "Es werden keine geschichtlichen Hintergrund-Informationen mehr angezeigt !";
const std::string HISTORIE_AN = Zeilen({"Am Schluss einer Runde werden nun", "(ab und wann) geschichtliche",
                                        "Hintergrund-Informationen angezeigt !"});
const std::string GROESSE_INFO =
    Zeilen({"Die neue Fenstergröße gilt ab dem nächsten Start", "von Valdor II !"});
const std::string KEINE_UPDATESEITE =
    Zeilen({"Die Suche nach Updates ist nicht eingerichtet:", "Es ist keine Update-Adresse angegeben",
            "(Einstellung \"Updateseite\")."});

// True for an empty string or one of only spaces and tabs; a newline or other character counts as
// content.
bool Leer(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

Optionen::Optionen(Schalendienste& d) : d_(d) {
    screen_.fenster = "frmOptions";
    screen_.setText("frmOptions", "Optionen");
    screen_.setText("Label1", " Optionen - Quorvalis`s Valdor II ");
    const char* zeilen[] = {"--> Soundeffekte an/aus",
                            "--> Historisches                  Geschehen",
                            "--> Spiel-Design",
                            "--> Hintergrundbild",
                            "--> Fensterposition",
                            "--> Vollbildmodus",
                            "-> Transparenz",
                            "-> Hintergrundbild",
                            "--> Fenstergröße"};
    // The nine row texts go to Label2..Label10: k = 0 gives Label2 and k = 8 gives Label10.
    for (int k = 0; k < 9; ++k) screen_.setText("Label" + Nr(k + 2), zeilen[k]);
    screen_.setText("Label13", "--> Spieltempo");
    screen_.setText("Label14", "Computerzüge");
    screen_["Combo2"].tooltip = "Wie schnell die Computerherrscher ihre Züge machen";
    screen_.setText("Label11", "unsichtbar");
    screen_.setText("Label12", "sichtbar");

    screen_["chkSound"].tooltip = "Soundeffekte";
    screen_["chkTempo"].tooltip = "Wie lange das Spiel zwischen den Seiten und bei den Anzeigen wartet";
    for (const char* c : {"Check1", "Check2", "Check3", "Check4"}) screen_[c];
    // Both option groups are captioned Bild 1..3: k = 5 gives (4 % 3) + 1 = 2, so Option5 reads
    // "Bild 2".
    for (int k = 1; k <= 6; ++k) screen_.setText("Option" + Nr(k), "Bild " + Nr((k - 1) % 3 + 1));
    screen_["Slider1"].tooltip = "nur bei Win2000 und XP";
    screen_["Picture1"];
    screen_["Image1"];
    screen_["Image2"];
    screen_["Image3"];
    screen_.setText("cmdUpdate", "&Update Valdor II");
    screen_["cmdUpdate"].tooltip = "suche im Internet...";
    screen_.setText("OKButton", "&OK");

    // 1. The old-style preview fields get their picture; both previews wait
    // hidden until the design is known.
    for (int k = 0; k < VORSCHAU_FELDER; ++k) {
        Steuerelement& alt = screen_[Feld("imgAlt", k)];
        alt.bild = "feld_alt";
        alt.text = GELD[k];
        alt.sichtbar = false;
        screen_.setText(Feld("lblGeld1", k), GELD[k]);
        screen_.zeige(Feld("lblGeld1", k), false);
    }
    // 2. The slider.
    regler_ = opt::HgTransRegler(Lesen(opt::HG_Trans));
    screen_.setText("Slider1", Nr(regler_));
    // 3. Sound; Timer1 ends the sound box's mark.
    Sound(!An(opt::Sound));
    // 4. The window position.
    Position(An(opt::Position));
    // 5. Historical notes.
    Historie(!An(opt::Historie));
    // 6. The design, its preview shown.
    Design(An(opt::Design));
    // 7. The full-screen picture.
    const std::string play = Lesen(opt::HG_Play);
    // Any stored value other than "2" or "3" shows full-screen picture 1.
    Vollbildbild(play == "2" ? 2 : play == "3" ? 3 : 1);
    // 8. The full-screen background window.
    const bool hgSpiel = An(opt::HG_Spiel);
    // Vollbild reads HG_Play again and repeats the Option4..6 marks that Vollbildbild just set, or
    // greys them out when the window is off.
    Vollbild(!hgSpiel);
    // 9. What OK compares with.
    hgSpielAlt_ = hgSpiel;
    // OK compares the background switch and transparency against these opening values.
    hgTransAlt_ = opt::HgTransGelesen(Lesen(opt::HG_Trans));
    // 10. The main-screen picture.
    const std::string hg = Lesen(opt::HG);
    // Any stored value other than "1" or "3" shows main-screen picture 2.
    Hauptbild(hg == "1" ? 1 : hg == "3" ? 3 : 2);
    // The window size (a stored value not in the list counts as automatic).
    const std::string groesse = Lesen(opt::Fenstergroesse);
    int index = 0;
    // If several entries match, the last one wins; with no match the index stays 0, which is
    // "automatisch". For example "150" gives index 3.
    for (std::size_t k = 0; k < GROESSEN.size(); ++k)
        if (groesse == GROESSEN[k].wert) index = static_cast<int>(k);
    GroesseWaehlen(index);
    Tempo(An(opt::Tempo));
    // The computer rulers' pace (an unknown value counts as the default).
    const std::string tempo = Lesen(opt::Computerzuege);
    // Index 1 is "schnell", the fallback when the stored pace matches no entry.
    int t = 1;
    for (std::size_t k = 0; k < ZUEGE.size(); ++k)
        if (tempo == ZUEGE[k]) t = static_cast<int>(k);
    ZuegeWaehlen(t);
    // 11.
    laden_ = false;
    // Until Timer1 fires, 200 ms later, soundMarke_ stays true and chkSound clicks are ignored.
    TimerAn("Timer1", TIMER1_MS);
    ++screen_.version;
}

// A name that was never marked counts as unchecked.
bool Optionen::markiert(std::string_view name) const {
    const auto it = markiert_.find(name);
    return it != markiert_.end() && it->second;
}

// Without a settings store, each option reads as its default.
std::string Optionen::Lesen(const opt::Option& o) const { return d_.cfg ? d_.cfg->Lies(o) : std::string(o.def); }

bool Optionen::An(const opt::Option& o) const {
    // Without a settings store, an option is on exactly when its default equals its on-value.
    return d_.cfg ? d_.cfg->An(o) : std::string_view(o.def) == o.an;
}

void Optionen::Schreiben(const opt::Option& o, const std::string& wert) {
    // During opening nothing is written, so showing the stored values cannot change them.
    if (d_.cfg && !laden_) d_.cfg->Schreibe(o, wert);
}

void Optionen::Schalten(const opt::Option& o, bool an) {
    if (d_.cfg && !laden_) d_.cfg->Schalte(o, an);
}

void Optionen::Meldung(const std::string& text, const std::string& titel) {
    if (d_.ui && !laden_) d_.ui->ShowMessageBox(text, titel, false);
}

void Optionen::Markieren(const std::string& name, bool an) { markiert_[name] = an; }

bool Optionen::Ausfuehren(std::string_view name, int wert) {
    if (name == "chkSound") {
        // While the dialog settles a click does not toggle the box, so the
        // box never shows a state that was not written.
        if (!soundMarke_) Sound(!markiert("chkSound"));
    } else if (name == "Check2") {
        Historie(!markiert("Check2"));
    } else if (name == "Check3") {
        Design(!markiert("Check3"));
    } else if (name == "Check1") {
        Position(!markiert("Check1"));
    } else if (name == "Check4") {
        Vollbild(!markiert("Check4"));
    } else if (name == "chkTempo") {
        Tempo(!markiert("chkTempo"));
    } else if (name == "Option1" || name == "Option2" || name == "Option3") {
        // The last digit picks the picture: Option3 gives '3' - '0' = 3.
        Hauptbild(name.back() - '0');
    } else if (name == "Option4" || name == "Option5" || name == "Option6") {
        // Shifted by three: Option4 gives 1 and Option6 gives 3.
        Vollbildbild(name.back() - '3');
    } else if (name == "Slider1") {
        // Out-of-range positions are pinned: 30 becomes 25 and -2 becomes 0.
        regler_ = std::clamp(wert, 0, SLIDER_MAX);
        screen_.setText("Slider1", Nr(regler_));
    } else if (name == "Combo1") {
        // An invalid index is ignored but still reported as handled.
        if (wert < 0 || wert >= static_cast<int>(GROESSEN.size())) return true;
        // Choosing the size already shown writes nothing and repeats no message.
        if (wert != groesse_) GroesseWaehlen(wert);
    } else if (name == "Combo2") {
        if (wert < 0 || wert >= static_cast<int>(ZUEGE.size())) return true;
        // Unlike Combo1, choosing the same pace again still writes it.
        ZuegeWaehlen(wert);
    } else if (name == "cmdUpdate") {
        Update();
    } else if (name == "OKButton") {
        OK();
    } else {
        return false;
    }
    return true;
}

void Optionen::Ablauf(std::string_view timer) {
    if (timer == "Timer1") {
        soundMarke_ = false;
    } else if (timer == "Vorschau") {
        // The current design decides which of the two field sets is revealed.
        const bool alt = markiert("Check3");
        // One field is shown per tick and the timer re-arms until all six are visible, so the
        // reveal takes about 6 × 120 ms.
        if (zaehler_ < VORSCHAU_FELDER) screen_.zeige(Feld(alt ? "imgAlt" : "lblGeld1", zaehler_++), true);
        if (zaehler_ < VORSCHAU_FELDER) TimerAn("Vorschau", VORSCHAU_MS);
    } else if (timer == "Timer2") {
        // Timer2 fires 2200 ms after a design click; it stops a reveal still running and hides all
        // twelve fields.
        TimerAus("Vorschau");
        for (int k = 0; k < VORSCHAU_FELDER; ++k) {
            screen_.zeige(Feld("imgAlt", k), false);
            screen_.zeige(Feld("lblGeld1", k), false);
        }
    } else if (timer == "Timer3") {
        screen_.zeige("Image3", false);
    }
}

void Optionen::Sound(bool aus) {
    Markieren("chkSound", aus);
    // The speaker says it, and so does the word beside it.
    screen_.setText("chkSound", aus ? "aus" : "an");
    Meldung(aus ? SOUND_AUS : SOUND_AN);
    // The stored switch is "sound on", the opposite of the pressed state.
    Schalten(opt::Sound, !aus);
}

void Optionen::Historie(bool keins) {
    Markieren("Check2", keins);
    screen_.setText("Check2", keins ? "keins" : "zeigen");
    Meldung(keins ? HISTORIE_AUS : HISTORIE_AN);
    Schalten(opt::Historie, !keins);
}

void Optionen::Design(bool alt) {
    Markieren("Check3", alt);
    screen_.setText("Check3", alt ? "altertümlich" : "neumodisch");
    Schalten(opt::Design, alt);
    for (int k = 0; k < VORSCHAU_FELDER; ++k) {
        // Opening shows the design at once; a click builds it up field by field.
        screen_.zeige(Feld("imgAlt", k), laden_ && alt);
        screen_.zeige(Feld("lblGeld1", k), laden_ && !alt);
    }
    // On opening no reveal runs and no hide timer starts, so the preview stays in place.
    if (laden_) return;
    zaehler_ = 0;
    TimerAn("Vorschau", VORSCHAU_MS);
    TimerAn("Timer2", TIMER2_MS);
}

void Optionen::Position(bool merken) {
    Markieren("Check1", merken);
    screen_.setText("Check1", merken ? "merken" : "mittig");
    // Image3 moves to the chosen preview spot. It is hidden by Timer3 only after a click, so on
    // opening it stays visible.
    image3_ = merken ? IMAGE3_MERKEN : IMAGE3_MITTIG;
    Schalten(opt::Position, merken);
    screen_.zeige("Image3", true);
    if (!laden_) TimerAn("Timer3", TIMER3_MS);
}

void Optionen::Vollbild(bool aus) {
    Markieren("Check4", aus);
    screen_.setText("Check4", aus ? "aus" : "an");
    // Switching the window off greys out the frame and Option4..6 and clears the picture.
    // Switching it on restores the stored picture and its marks.
    screen_["Picture1"].aktiv = !aus;
    for (int k = 4; k <= 6; ++k) screen_["Option" + Nr(k)].aktiv = !aus;
    if (aus) {
        screen_["Image2"].bild.clear();
    } else {
        const std::string play = Lesen(opt::HG_Play);
        const int bild = play == "2" ? 2 : play == "3" ? 3 : 1;
        for (int k = 1; k <= 3; ++k) Markieren("Option" + Nr(k + 3), k == bild);
        screen_["Image2"].bild = "hintergrund" + Nr(bild);
    }
    // The switch is stored at once; OK only tells the front end if it differs from the value at
    // opening.
    Schalten(opt::HG_Spiel, !aus);
}

void Optionen::Hauptbild(int bild) {
    for (int k = 1; k <= 3; ++k) Markieren("Option" + Nr(k), k == bild);
    screen_["Image1"].bild = "hauptschirm" + Nr(bild);
    Schreiben(opt::HG, Nr(bild));
}

void Optionen::Vollbildbild(int bild) {
    for (int k = 1; k <= 3; ++k) Markieren("Option" + Nr(k + 3), k == bild);
    screen_["Image2"].bild = "hintergrund" + Nr(bild);
    Schreiben(opt::HG_Play, Nr(bild));
}

void Optionen::GroesseWaehlen(int index) {
    groesse_ = index;
    const Groesse& g = GROESSEN[static_cast<std::size_t>(index)];
    screen_.setText("Combo1", g.text);
    Schreiben(opt::Fenstergroesse, g.wert);
    // Each size change after opening shows the note that the new size takes effect at the next
    // start.
    Meldung(GROESSE_INFO);
}

void Optionen::Tempo(bool schnell) {
    Markieren("chkTempo", schnell);
    screen_.setText("chkTempo", schnell ? "schnell" : "normal");
    Schalten(opt::Tempo, schnell);
}

void Optionen::ZuegeWaehlen(int index) {
    zuege_ = index;
    screen_.setText("Combo2", ZUEGE[static_cast<std::size_t>(index)]);
    Schreiben(opt::Computerzuege, ZUEGE[static_cast<std::size_t>(index)]);
}

void Optionen::Update() {
    const std::string adresse = Lesen(opt::Updateseite);
    // A blank Updateseite setting gives the not-configured message; a browser that is missing or
    // fails gives the connection error.
    if (Leer(adresse)) {
        Meldung(KEINE_UPDATESEITE);
        return;
    }
    if (d_.browser && d_.browser(adresse)) return;
    Meldung("Fehler bei der Verbindung zum Internet!", "Achtung!");
}

void Optionen::OK() {
    // 1. The background window switched on or off.
    const bool hgSpiel = An(opt::HG_Spiel);
    // Only the net change since opening counts: switching on, off and on again means no switch.
    const bool wechsel = hgSpiel != hgSpielAlt_;
    if (wechsel && hintergrundWechsel) hintergrundWechsel(hgSpiel);
    // 2. The transparency; the slider's top means fully opaque.
    const int trans = opt::HgTransWert(regler_);
    // The transparency is written on every OK, even if it is unchanged.
    Schreiben(opt::HG_Trans, Nr(trans));
    // 3. A visible background window fades to it.
    if (trans != hgTransAlt_ && hgSpiel && transparenz) transparenz(trans);
    // 4. The background window's picture.
    if (hgSpiel && !wechsel && hintergrundBild) {
        int bild = 1;
        for (int k = 1; k <= 3; ++k)
            if (markiert("Option" + Nr(k + 3))) bild = k;
        hintergrundBild(bild);
    }
    // 5.
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Vorschau"}) TimerAus(t);
    Schliessen();
}

}  // namespace valdor
