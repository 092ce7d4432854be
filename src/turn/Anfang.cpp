/*
 * State and rules of the game's setup screen. It holds four player rows (name, land, sex, head
 * picture, human or computer, strength), the shield order, the difficulty slider and three
 * toggles. These are kept in screen_, whose version counter is raised after changes so the view
 * can redraw. Choosing a land locks that row and removes the entry from the other unlocked rows'
 * lists; LaenderVorschlagen then proposes free lands for unlocked computer rows. StartKlick checks
 * names and lands and fills einrichtung_ through Beginne. With netz_ set, only the own row can be
 * edited, NetzStartKlick sends it, and BereitTick or NetzStart lead to the same BeginneOhneFrage.
 */
#include "turn/Anfang.h"

#include <algorithm>
#include <stdexcept>

#include "core/Helfer.h"
#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"
#include "events/Spielende.h"
#include "records/Rekorde.h"

namespace valdor {

const std::array<std::string, 7> Anfang::LAENDER{"Bayern", "Franken", "Preußen", "Hessen",
                                                 "Nassau", "Mähren",  "Kärnten"};
const std::array<std::string, 6> Anfang::STUFEN{"Leicht", "Einfach", "Mittel", "Knifflig", "Schwer", "Profi !"};
const std::array<std::string, 3> Anfang::STAERKEN{"Leicht", "Mittel", "Schwer"};
// Rulers of German lands about 1500.
const std::array<std::string, 12> Anfang::NAMEN_MANN{"Albrecht", "Friedrich", "Georg",    "Joachim",
                                                     "Johann",   "Ludwig",    "Maximilian", "Philipp",
                                                     "Ulrich",   "Wilhelm",   "Eberhard", "Heinrich"};
const std::array<std::string, 12> Anfang::NAMEN_FRAU{"Anna",      "Barbara", "Elisabeth", "Katharina",
                                                     "Kunigunde", "Margarete", "Sibylle", "Sophia",
                                                     "Agnes",     "Magdalena", "Ursula", "Helene"};

namespace {

// Indexed by the slider value 0..5. For example, "Leicht" gives 4, "Mittel" 2, and "Schwer" and
// "Profi !" give 0.
constexpr int ERLEICHTERUNG[6] = {4, 3, 2, 1, 0, 0};

// Names are measured in characters, not bytes: "Jürgen" has six.
std::size_t Zeichen(const std::string& s) {
    // Counts every byte that is not a UTF-8 continuation byte (bit pattern 10xxxxxx), so the
    // second byte of "ü" is skipped.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Cuts before the lead byte of character n+1; shorter strings come back whole. For example, n=3 on
// "Jürgen" finds lead bytes at 0, 1, 3 and 4, reaches count 3 at byte 4 and returns "Jür".
std::string ErsteZeichen(const std::string& s, std::size_t n) {
    std::size_t gezaehlt = 0;
    for (std::size_t b = 0; b < s.size(); ++b) {
        if ((static_cast<unsigned char>(s[b]) & 0xC0) != 0x80) {
            if (gezaehlt == n) return s.substr(0, b);
            ++gezaehlt;
        }
    }
    return s;
}

std::string Nr(int n) { return std::to_string(n); }

std::string Standardname(int row) { return "Spieler " + Nr(row); }

// Rows are numbered 1..4; every public per-row accessor that calls this throws std::out_of_range
// outside that range.
void PruefeZeile(int row) {
    if (row < 1 || row > 4) throw std::out_of_range("Zeile außerhalb 1..4: " + Nr(row));
}

}  // namespace

Anfang::Anfang(Spielerdialog& ui, Einstellungen* cfg, Anfangsnetz* netz) : ui_(ui), cfg_(cfg), netz_(netz) {
    tickerText_ = TICKER_TITEL;
    // The site address, when Webseite returns one, is appended in parentheses to the text the
    // caption ticker types out.
    if (const std::string adresse = Webseite(cfg); !adresse.empty()) tickerText_ += "(" + adresse + ")";
    screen_.fenster = "frmAnfang";
    screen_.setText("frmAnfang", "");
    const char* optionen[] = {"&Alleine", "&2 Spieler", "&3 Spieler", "&4 Spieler"};
    for (int n = 1; n <= 4; ++n) {
        screen_.setText("Option" + Nr(n), optionen[n - 1]);
        screen_.setText("Text" + Nr(n), Standardname(n));
        screen_.setText("Combo" + Nr(n), LAND_WAEHLEN);
        listen_[n - 1].assign(LAENDER.begin(), LAENDER.end());
        // Each row owns two sex buttons, at indices 2n-2 and 2n-1. Row 1 uses MW1(0) and MW1(1),
        // and row 4 uses MW1(6) and MW1(7).
        Steuerelement& m = screen_["MW1(" + Nr(2 * n - 2) + ")"];
        m.text = "M";
        m.tooltip = "Männlich";
        Steuerelement& w = screen_["MW1(" + Nr(2 * n - 1) + ")"];
        w.text = "W";
        w.tooltip = "Weiblich";
        KopfZeigen(n);
    }
    WappenZeigen();
    screen_.setText("Slider1", Nr(regler_));
    screen_.setText("Label3", STUFEN[static_cast<std::size_t>(regler_)]);
    screen_.setText("chkENDLOS", "Endlosspiel aus");
    screen_.setText("chkGegner", "Gegner passiv");
    screen_.setText("Option5", "Hilfemodus deaktiviert");
    screen_.setText("Command3", "&Rekorde");
    screen_.setText("Command2", "       &Hilfe nötig?");
    screen_.setText("cmdWeiter", "&Spiel starten!");
    screen_.setText("lblW", "Warten auf andere Spieler...");
    screen_.zeige("lblW", false);
    for (int n = 1; n <= 4; ++n) ArtZeigen(n);
    if (netz_) {
        // Only the own row; the host also chooses the difficulty and, with a
        // rival slot left, whether the rival plays actively.
        screen_.setText("cmdWeiter", "&Fertig!");
        // The player count comes from the network and is clamped to 1..4; the option buttons for
        // the count are disabled, so it cannot change here.
        anzahl_ = std::clamp(netz_->Spieler(), 1, 4);
        const bool host = netz_->EigeneNr() == 0;
        screen_["Slider1"].aktiv = host;
        screen_["chkENDLOS"].aktiv = false;
        // The rival toggle is offered only to the host, and only while fewer than four players
        // leave a slot free.
        screen_["chkGegner"].aktiv = host && anzahl_ < 4;
        screen_["Command3"].aktiv = false;
        for (int n = 1; n <= 4; ++n) screen_["Option" + Nr(n)].aktiv = false;
    }
    ZeilenFreigeben();
}

// Maps the network number 0..3 (clamped) to row 1..4; without a network the player always owns row
// 1.
int Anfang::eigeneZeile() const { return netz_ ? std::clamp(netz_->EigeneNr(), 0, 3) + 1 : 1; }

Steuerelement& Anfang::row(const std::string& prefix, int r) { return screen_[prefix + Nr(r)]; }

void Anfang::ZeilenFreigeben() {
    for (int n = 1; n <= 4; ++n) {
        // In a network game only the own row is editable, and only until it pressed "&Fertig!"
        // (wartet_). Locally, rows 1..anzahl_ are editable.
        const bool an = netz_ ? n == eigeneZeile() && !wartet_ : n <= anzahl_;
        row("Text", n).aktiv = an;
        row("Combo", n).aktiv = an;
        screen_["MW1(" + Nr(2 * n - 2) + ")"].aktiv = an;
        screen_["MW1(" + Nr(2 * n - 1) + ")"].aktiv = an;
        // In a network game every row is a person at his own computer.
        row("Art", n).aktiv = an && !netz_;
        row("Staerke", n).aktiv = an && !netz_;
    }
    ++screen_.version;
}

void Anfang::ArtZeigen(int r) {
    const auto n = static_cast<std::size_t>(r - 1);
    row("Art", r).text = computer_[n] ? "Computer" : "Mensch";
    row("Art", r).tooltip = "Mensch oder Computer";
    Steuerelement& st = row("Staerke", r);
    // Strength 1..3 maps to STAERKEN index 0..2; the strength control is shown only for computer
    // rows.
    st.text = STAERKEN[static_cast<std::size_t>(staerke_[n] - 1)];
    st.tooltip = "Spielstärke des Computers";
    st.sichtbar = computer_[n];
    ++screen_.version;
}

// Walks the list of the row's sex starting at namensVersatz (negative counts as 0), wrapping
// round, and takes the first name no other row shows. For example, an offset of 11 on the male
// list tries Heinrich, then Albrecht. If every candidate is taken, it falls back to the list's
// first name.
std::string Anfang::Herrschername(int r) const {
    const auto& namen = mann_[static_cast<std::size_t>(r - 1)] ? NAMEN_MANN : NAMEN_FRAU;
    for (std::size_t k = 0; k < namen.size(); ++k) {
        const std::string& kandidat = namen[(static_cast<std::size_t>(std::max(0, namensVersatz)) + k) % namen.size()];
        bool frei = true;
        for (int m = 1; m <= 4; ++m)
            if (m != r && name(m) == kandidat) frei = false;
        if (frei) return kandidat;
    }
    return namen.front();
}

void Anfang::LaenderVorschlagen() {
    std::vector<std::string> vergeben;
    // Lands of locked rows are taken first; proposals are made only for computer rows that are not
    // locked.
    for (int r = 1; r <= 4; ++r)
        if (gesperrt_[static_cast<std::size_t>(r - 1)]) vergeben.push_back(land(r));
    const auto offen = [&](int r) {
        const auto n = static_cast<std::size_t>(r - 1);
        return computer_[n] && !gesperrt_[n];
    };
    const auto frei = [&](std::size_t n, const std::string& l) {
        return !l.empty() && std::find(vergeben.begin(), vergeben.end(), l) == vergeben.end() &&
               std::find(listen_[n].begin(), listen_[n].end(), l) != listen_[n].end();
    };
    // A row keeps the land it was given while that stays free; only the rows
    // that lost theirs get the next free one.
    for (int r = 1; r <= 4; ++r) {
        const auto n = static_cast<std::size_t>(r - 1);
        if (!offen(r)) continue;
        if (frei(n, vorschlagLand_[n]))
            vergeben.push_back(vorschlagLand_[n]);
        else
            vorschlagLand_[n].clear();
    }
    for (int r = 1; r <= 4; ++r) {
        const auto n = static_cast<std::size_t>(r - 1);
        if (!offen(r)) continue;
        // Second pass: an empty proposal takes the first free entry of the row's own list. If none
        // is free, the combo shows the placeholder.
        if (vorschlagLand_[n].empty())
            for (const std::string& k : listen_[n])
                if (frei(n, k)) {
                    vorschlagLand_[n] = k;
                    vergeben.push_back(k);
                    break;
                }
        row("Combo", r).text = vorschlagLand_[n].empty() ? LAND_WAEHLEN : vorschlagLand_[n];
    }
    ++screen_.version;
}

void Anfang::ArtWaehlen(int r, bool comp) {
    PruefeZeile(r);
    const auto n = static_cast<std::size_t>(r - 1);
    // Does nothing when the kind does not change or the button is disabled (rows beyond the player
    // count, any row in a network game).
    if (computer_[n] == comp || !row("Art", r).aktiv) return;
    computer_[n] = comp;
    if (comp) {
        // Only a default or nearly empty name (under 2 characters) is replaced by a ruler's name.
        // That proposal is remembered, so switching back can undo it.
        if (name(r) == Standardname(r) || Zeichen(name(r)) < 2) {
            vorschlagName_[n] = Herrschername(r);
            SetzeName(r, vorschlagName_[n]);
        }
    } else {
        // Back to human: the name is reset only if it still is the proposal, and the land
        // placeholder returns unless the row is locked.
        if (!vorschlagName_[n].empty() && name(r) == vorschlagName_[n]) SetzeName(r, Standardname(r));
        if (!gesperrt_[n]) row("Combo", r).text = LAND_WAEHLEN;
        vorschlagName_[n].clear();
        vorschlagLand_[n].clear();
    }
    ArtZeigen(r);
    LaenderVorschlagen();
}

bool Anfang::computer(int r) const {
    PruefeZeile(r);
    return computer_[static_cast<std::size_t>(r - 1)];
}

void Anfang::StaerkeWaehlen(int r, int st) {
    PruefeZeile(r);
    // Values outside 1..3 and human rows are ignored, so a human row keeps its last strength.
    if (st < 1 || st > 3 || !computer_[static_cast<std::size_t>(r - 1)]) return;
    staerke_[static_cast<std::size_t>(r - 1)] = st;
    ArtZeigen(r);
}

int Anfang::staerke(int r) const {
    PruefeZeile(r);
    return staerke_[static_cast<std::size_t>(r - 1)];
}

// Sets only the picture name; the callers raise screen_.version.
void Anfang::KopfZeigen(int r) { screen_["Kopf(" + Nr(r - 1) + ")"].bild = "kopf" + Nr(kopf_[r - 1]); }

void Anfang::WappenZeigen() {
    for (int k = 0; k < 4; ++k) screen_["Shield(" + Nr(k) + ")"].bild = "wappen" + Nr(wappen_[k]);
    ++screen_.version;
}

int Anfang::Box(const std::string& text, const std::string& title, bool frage) {
    return ui_.ShowMessageBox(text, title, frage, "&OK");
}

void Anfang::SpielerZahl(int n) {
    PruefeZeile(n);
    // The network fixes the player count, so the call is ignored there.
    if (netz_) return;
    anzahl_ = n;
    // Four humans leave no slot for the rival state.
    Steuerelement& g = screen_["chkGegner"];
    g.aktiv = n < 4;
    // Dropping the rival toggle at four players also resets an active rival to passive.
    if (n == 4 && gegner_) {
        gegner_ = false;
        g.text = "Gegner passiv";
    }
    ZeilenFreigeben();
}

void Anfang::SetzeName(int r, std::string text) {
    row("Text", r).text = std::move(text);
    ++screen_.version;
}

void Anfang::NameKlick(int r) {
    PruefeZeile(r);
    SetzeName(r, "");
}

void Anfang::NameFokus(int r) {
    PruefeZeile(r);
    if (name(r) == Standardname(r)) SetzeName(r, "");
}

bool Anfang::NameTaste(int r, bool ruecktaste) {
    PruefeZeile(r);
    // Returns whether the key may go through: backspace always, others while the name is under
    // NAMENSLAENGE characters. Otherwise the name is cut to that length and the key is refused.
    if (ruecktaste || Zeichen(name(r)) < NAMENSLAENGE) return true;
    SetzeName(r, ErsteZeichen(name(r), NAMENSLAENGE));
    return false;
}

void Anfang::NameGesetzt(int r, const std::string& text) {
    PruefeZeile(r);
    SetzeName(r, text);
}

const std::string& Anfang::name(int r) const {
    PruefeZeile(r);
    return screen_.ctl.at("Text" + Nr(r)).text;
}

void Anfang::Geschlecht(int r, bool mann) {
    PruefeZeile(r);
    mann_[r - 1] = mann;
    // Men get pictures 0..3 and women 4..7 by row. For example, row 2 gets 1 as a man and 5 as a
    // woman.
    kopf_[r - 1] = mann ? r - 1 : r + 3;
    KopfZeigen(r);
    // A computer ruler keeps a name of its sex while it has the one filled in.
    std::string& vorschlag = vorschlagName_[static_cast<std::size_t>(r - 1)];
    if (computer_[static_cast<std::size_t>(r - 1)] && !vorschlag.empty() && name(r) == vorschlag) {
        vorschlag = Herrschername(r);
        SetzeName(r, vorschlag);
    }
    ++screen_.version;
}

bool Anfang::mann(int r) const {
    PruefeZeile(r);
    return mann_[r - 1];
}

void Anfang::KopfGewaehlt(int r, int bild) {
    PruefeZeile(r);
    // Only pictures 0..7 exist; other values are ignored.
    if (bild < 0 || bild > 7) return;
    kopf_[r - 1] = bild;
    KopfZeigen(r);
    ++screen_.version;
}

int Anfang::kopf(int r) const {
    PruefeZeile(r);
    return kopf_[r - 1];
}

void Anfang::ShieldKlick(int k) {
    if (k < 0 || k > 2) return;
    // Moves the shield at k to the end and shifts the later ones left. For example, {a,b,c,d} with
    // k=1 becomes {a,c,d,b}; k above 2 is ignored.
    std::rotate(wappen_.begin() + k, wappen_.begin() + k + 1, wappen_.end());
    WappenZeigen();
}

void Anfang::LandWaehlen(int r, int position) {
    PruefeZeile(r);
    const std::size_t n = static_cast<std::size_t>(r - 1);
    // A locked row keeps its land; a second choice is ignored.
    if (gesperrt_[n]) return;
    if (position < 0 || position >= static_cast<int>(listen_[n].size())) {
        // An invalid choice shows a box and sets the focus locally; in a network game it is
        // ignored silently.
        if (!netz_) {
            Box("Sie müssen ein Land auswählen!", "Hallo");
            fokus_ = "Combo" + Nr(r);
        }
        return;
    }
    // The network is told before the local lists change.
    if (netz_) netz_->LandGewaehlt(position);
    const auto pos = static_cast<std::size_t>(position);
    row("Combo", r).text = listen_[n][pos];
    // The same index is erased from every other unlocked row's list, so the chosen land is offered
    // nowhere else.
    for (std::size_t m = 0; m < 4; ++m)
        if (m != n && !gesperrt_[m]) listen_[m].erase(listen_[m].begin() + static_cast<std::ptrdiff_t>(pos));
    gesperrt_[n] = true;
    vorschlagLand_[n].clear();
    LaenderVorschlagen();
    ++screen_.version;
}

void Anfang::LandWaehlen(int r, const std::string& landName) {
    PruefeZeile(r);
    const auto& l = listen_[static_cast<std::size_t>(r - 1)];
    const auto it = std::find(l.begin(), l.end(), landName);
    // An unknown name becomes position -1 and takes the invalid-choice path.
    LandWaehlen(r, it == l.end() ? -1 : static_cast<int>(it - l.begin()));
}

const std::vector<std::string>& Anfang::liste(int r) const {
    PruefeZeile(r);
    return listen_[static_cast<std::size_t>(r - 1)];
}

bool Anfang::gesperrt(int r) const {
    PruefeZeile(r);
    return gesperrt_[static_cast<std::size_t>(r - 1)];
}

const std::string& Anfang::land(int r) const {
    PruefeZeile(r);
    return screen_.ctl.at("Combo" + Nr(r)).text;
}

void Anfang::SchiebeRegler(int wert) {
    // Clamped to 0..5, the indices of STUFEN and ERLEICHTERUNG.
    regler_ = std::clamp(wert, 0, 5);
    screen_.setText("Slider1", Nr(regler_));
    screen_.setText("Label3", STUFEN[static_cast<std::size_t>(regler_)]);
    ++screen_.version;
}

void Anfang::EndlosKlick() {
    endlos_ = !endlos_;
    screen_.setText("chkENDLOS", endlos_ ? "Endlosspiel ein" : "Endlosspiel aus");
    ++screen_.version;
    if (endlos_)
        Box(Zeilen({"Dadurch haben Sie zwar keine", "Zeitbegrenzung im Spiel,",
                    "allerdings kommen Sie auch nicht in die Rekordliste!"}),
            "Info");
}

void Anfang::GegnerKlick() {
    // Ignored while disabled (four players, or a network player who is not host).
    if (!screen_["chkGegner"].aktiv) return;
    gegner_ = !gegner_;
    screen_.setText("chkGegner", gegner_ ? "Gegner aktiv" : "Gegner passiv");
    ++screen_.version;
    if (gegner_)
        Box(Zeilen({"Dadurch spielt Österreich aktiv mit und kann",
                    "selbst einen Krieg gegen menschliche Mitspieler beginnen!"}),
            "Vorsicht!");
}

void Anfang::HilfeKlick() {
    hilfe_ = !hilfe_;
    screen_.setText("Option5", hilfe_ ? "Hilfemodus aktiviert" : "Hilfemodus deaktiviert");
    ++screen_.version;
    if (hilfe_)
        Box(Zeilen({"Dadurch erscheint während des Spieles", "rechts oben ein Fragezeichen, ", "bei dem es 'auf Klick' ",
                    "eine kurze Hilfe gibt!"}),
            "Info");
}

void Anfang::RekordeKlick() {
    // With records and settings present, the screen shows its own records window; otherwise it
    // uses the rekordeZeigen callback if one is set.
    if (rekorde && cfg_) {
        // The setup screen knows no difficulty yet: the list "Mittel" first.
        Rekordfenster fenster(ui_, *cfg_, *rekorde);
        Bildschirm f = fenster.Ansehen(false);
        ui_.Fenster(f);
        return;
    }
    if (rekordeZeigen) rekordeZeigen();
}

void Anfang::HilfeNoetigKlick() {
    if (hilfeZeigen) hilfeZeigen();
}

// Too-long names, then special characters; true when the start may go on.
bool Anfang::NamenPruefen() {
    for (int r = 1; r <= 4; ++r) {
        // Rows are checked one at a time; the first too-long name is cut and the start is refused,
        // so the player sees the shortened name.
        if (Zeichen(name(r)) > static_cast<std::size_t>(NAMENSLAENGE)) {
            SetzeName(r, ErsteZeichen(name(r), NAMENSLAENGE));
            Box(Zeilen({"Bitte überprüfen sie nochmals den Namen!",
                        "Der Name von Spieler " + Nr(r) + " war leider zu lang!"}),
                "Achtung");
            return false;
        }
    }
    // Each row whose name holds one of !_-* is asked about. After any yes, later calls skip the
    // question for the rest of this screen.
    if (!sonderzeichenOk_) {
        for (int r = 1; r <= 4; ++r) {
            if (name(r).find_first_of("!_-*") == std::string::npos) continue;
            const int a = Box(Zeilen({"Der Name von Spieler " + Nr(r) + " enthält Sonderzeichen!",
                                      "Damit kann ein evtl. Rekord nicht im Internet veröffentlicht werden!",
                                      "Dennoch spielen?"}),
                              "Info", true);
            if (a != MB_JA) return false;
            sonderzeichenOk_ = true;
        }
    }
    return true;
}

Anfang::Ergebnis Anfang::StartKlick() {
    if (netz_) return NetzStartKlick();
    bool mensch = false;
    // Only rows up to the player count are checked; they need at least one human.
    for (int r = 1; r <= anzahl_; ++r) mensch = mensch || !computer_[static_cast<std::size_t>(r - 1)];
    if (!mensch) {
        Box("Mindestens ein Spieler muss ein Mensch sein!", "HALLO");
        return Ergebnis::Abgewiesen;
    }
    if (!NamenPruefen()) return Ergebnis::Abgewiesen;

    for (int r = 1; r <= anzahl_; ++r) {
        const std::string& n = name(r);
        // A name counts as missing when it is still the default or shorter than 2 characters.
        if (n == Standardname(r) || Zeichen(n) < 2) {
            if (anzahl_ == 1) {
                Box("Sie sollten noch einen richtigen Namen für Spieler 1 angeben!", "HALLO");
                SetzeName(1, "");
                fokus_ = "Text1";
            } else {
                Box("Sie sollten noch einen richtigen Namen für die Spieler angeben!", "HALLO");
            }
            return Ergebnis::Abgewiesen;
        }
    }
    for (int r = 1; r <= anzahl_; ++r) {
        const std::string& l = land(r);
        // A land counts as missing when it is the placeholder or shorter than 5 characters.
        if (l == LAND_WAEHLEN || Zeichen(l) < 5) {
            if (anzahl_ == 1) {
                Box("Sie sollten noch ein Land für Spieler 1 angeben!", "HALLO");
                fokus_ = "Combo1";
            } else {
                Box("Sie sollten noch ein Land für die Spieler angeben!", "HALLO");
            }
            return Ergebnis::Abgewiesen;
        }
    }
    return Beginne();
}

// The "Profi !" questions; false when both were declined.
bool Anfang::ProfiFrage() {
    // Only "Profi !" (slider 5) asks; the player gets a second question after declining the first.
    if (regler_ != 5) return true;
    const int a = Box(Zeilen({"Sie haben", "Schwierigkeitsgrad: Profi gewählt!", "Hoffentlich wissen sie genau,",
                              "was sie tun :-)"}),
                      "Aaaachtung!", true);
    if (a == MB_JA) return true;
    const int b = Box(Zeilen({"Dieser Modus ist 'nur' für Spieler gedacht, die die wirkliche Herausvorderung "
                              "suchen!",
                              "(die Rangübersicht kann hier", "nicht mehr eingesehen werden)",
                              "Spiel trotzdem beginnen?"}),
                      "Aaaachtung!", true);
    return b == MB_JA;
}

Anfang::Ergebnis Anfang::Beginne() {
    // In a network game the host was asked when it pressed "&Fertig!".
    if (!netz_ && !ProfiFrage()) return Ergebnis::Zurueck;
    return BeginneOhneFrage();
}

Anfang::Ergebnis Anfang::BeginneOhneFrage() {
    Einrichtung& e = einrichtung_;
    // For example, slider 5 gives profi 1 and relief 0, and slider 1 gives profi 0 and relief 3.
    e.profi = regler_ == 5 ? 1 : 0;
    e.erleichterung = ERLEICHTERUNG[regler_];
    screen_.zeige("Slider1", false);
    e.hilfe = hilfe_;

    ui_.SpieleSound("valdor2.wav", 1);
    Box(Zeilen({"Lasst das Spiel beginnen!", "Ein kleines Anwesen sowie ein paar Taler ",
                "stehen jedem Spieler zur Verfügung!", "Wir befinden uns im Jahre 1499 des Herrn..."}),
        "LETS PLAY :-)");

    // The window-closing callback runs first, then the screen is marked invisible and the hiding
    // callback runs; both callbacks are optional.
    ui_.Pause(5);
    if (fensterSchliessen) fensterSchliessen();
    ui_.Pause(2);
    sichtbar_ = false;
    ++screen_.version;
    if (verbergen) verbergen();
    ui_.Pause(5);

    // Without settings the background window is always used.
    hintergrund_ = !cfg_ || cfg_->An(opt::HG_Spiel);

    e.anzahl = anzahl_;
    // All four rows are copied, including those beyond the player count.
    for (int r = 1; r <= 4; ++r) {
        const auto n = static_cast<std::size_t>(r - 1);
        e.namen[n] = name(r);
        e.laender[n] = land(r);
        e.mann[n] = mann_[n];
        e.kopf[n] = kopf_[n];
        e.wappen[n] = wappen_[n];
        e.computer[n] = computer_[n];
        e.staerke[n] = staerke_[n];
        // The others' rows as they announced them.
        if (netz_ && r <= anzahl_ && r != eigeneZeile()) {
            const Netzzeile z = netz_->Zeile(r - 1);
            e.namen[n] = z.name;
            e.laender[n] = z.land;
            e.mann[n] = z.mann;
            e.kopf[n] = z.kopf;
        }
    }
    e.endlos = endlos_;
    e.gegnerAktiv = gegner_;
    return Ergebnis::Begonnen;
}

// --- Network game ---------------------------------------------------------

Anfang::Ergebnis Anfang::NetzStartKlick() {
    const int r = eigeneZeile();
    const std::string& n = name(r);
    const std::string& l = land(r);
    // The network check is stricter: a name needs at least 3 characters and a land at least 6.
    if (n == Standardname(r) || Zeichen(n) < 3 || l == LAND_WAEHLEN || Zeichen(l) < 6) {
        Box(Zeilen({"Sie sollten einen Namen eingeben", "und/oder ein Land auswählen!"}), "HALLO");
        return Ergebnis::Abgewiesen;
    }
    if (!netz_->Verbunden()) {
        Box(Zeilen({"Das Netzwerkspiel wurde beendet,", "da ein Spieler ausgestiegen ist!"}), "Achtung!");
        return Ergebnis::Beenden;
    }
    const bool host = netz_->EigeneNr() == 0;
    // The host answers the "Profi !" questions before its choice goes out:
    // once the start message is sent, every computer begins.
    if (host && !ProfiFrage()) return Ergebnis::Zurueck;
    // wartet_ is set before ZeilenFreigeben, so the own row is locked as well.
    wartet_ = true;
    screen_.zeige("lblW", true);
    for (const char* c : {"cmdWeiter", "Slider1", "chkGegner", "Option5", "Command2"}) screen_[c].aktiv = false;
    ZeilenFreigeben();
    netz_->Fertig(n, l, mann_[static_cast<std::size_t>(r - 1)], kopf_[static_cast<std::size_t>(r - 1)],
                  host ? regler_ : -1);
    // Only the host polls BereitTick afterwards.
    bereitLaeuft_ = host;
    return Ergebnis::Warten;
}

void Anfang::DEL_LAND(int position) {
    // Removes an entry from the own list only while the row is unlocked and has not yet pressed
    // "&Fertig!".
    if (!netz_ || wartet_) return;
    const std::size_t n = static_cast<std::size_t>(eigeneZeile() - 1);
    if (gesperrt_[n] || position < 0 || position >= static_cast<int>(listen_[n].size())) return;
    listen_[n].erase(listen_[n].begin() + position);
    ++screen_.version;
}

void Anfang::NetzFertig(int slot, bool mann, int kopf, int regler) {
    if (!netz_ || slot < 0 || slot > 3) return;
    // A non-negative slider value (the host's) moves the slider even for the own slot; the other
    // fields apply only to the other rows.
    if (regler >= 0) SchiebeRegler(regler);
    const int r = slot + 1;
    if (r == eigeneZeile()) return;
    mann_[static_cast<std::size_t>(slot)] = mann;
    kopf_[static_cast<std::size_t>(slot)] = std::clamp(kopf, 0, 7);
    KopfZeigen(r);
    ++screen_.version;
}

void Anfang::VersionWarnen() {
    Box(Zeilen({"Sie spielen mit unterschiedlichen Versionen von Valdor II!", "Bitte aktualisieren Sie Ihre Versionen!",
                "Sonst kann es zu Problemen kommen!"}),
        "Achtung!");
}

Anfang::Ergebnis Anfang::BereitTick() {
    // Works only for the host after its "&Fertig!". It keeps returning Warten until everyone is
    // ready, then warns on differing versions, sends the start with the slider value and begins.
    if (!netz_ || !bereitLaeuft_) return Ergebnis::Abgewiesen;
    if (!netz_->AlleBereit()) return Ergebnis::Warten;
    bereitLaeuft_ = false;
    if (!netz_->VersionErhalten()) VersionWarnen();
    netz_->Starten(regler_);
    return BeginneOhneFrage();
}

// The start as a non-host player receives it: the host's slider value is applied before beginning.
Anfang::Ergebnis Anfang::NetzStart(int regler) {
    if (!netz_) return Ergebnis::Abgewiesen;
    SchiebeRegler(regler);
    return BeginneOhneFrage();
}

void Anfang::KopieTick() {
    if (!netz_) return;
    // Copies the other rows' announced name and land; rows with an empty announced name are
    // skipped.
    for (int r = 1; r <= anzahl_; ++r) {
        if (r == eigeneZeile()) continue;
        const Netzzeile z = netz_->Zeile(r - 1);
        if (z.name.empty()) continue;
        if (name(r) != z.name) SetzeName(r, z.name);
        if (land(r) != z.land) {
            row("Combo", r).text = z.land;
            ++screen_.version;
        }
    }
}

std::string Anfang::FokusNehmen() {
    std::string f;
    // Returns the pending focus target once and clears it.
    f.swap(fokus_);
    return f;
}

bool Anfang::TickerSchritt() {
    if (!tickerLaeuft()) return false;
    std::string& c = screen_["frmAnfang"].text;
    // The trailing '_' cursor is removed, the next character is appended and the cursor is put
    // back. For example, "Va_" becomes "Val_".
    if (!c.empty()) c.pop_back();
    // One character per step; the bytes of a multi-byte character go together.
    do {
        c += tickerText_[tickerPos_++];
    } while (tickerLaeuft() && (static_cast<unsigned char>(tickerText_[tickerPos_]) & 0xC0) == 0x80);
    c += '_';
    ++screen_.version;
    return tickerLaeuft();
}

bool Anfang::SchliessenFrage() {
    if (netz_) {
        // In a network game only the host may end the setup; after its yes, the network is closed.
        if (netz_->EigeneNr() != 0) {
            Box("Nur der Spieler, der das Netzwerkspiel begonnen hat, kann es auch beenden !", "Achtung!");
            return false;
        }
        if (ui_.FrageMitNein("Sie möchten das Netzwerkspiel wirklich beenden ?", "Achtung!") != MB_JA) return false;
        ui_.SpieleSound("valdor2.wav", 0);
        netz_->Beenden();
        return true;
    }
    // A local close needs a yes to the question.
    if (ui_.FrageMitNein("Hiermit beenden Sie das Spiel bevor es begonnen hat !", "OCH NÖ!") != MB_JA) return false;
    ui_.SpieleSound("valdor2.wav", 1);
    return true;
}

}  // namespace valdor
