#pragma once
// The new-game setup screen frmAnfang as plain C++: its controls, their
// enabled states and captions, and every handler from the player-count
// options to the start button and Beginne. The Qt dialog only displays the
// control table and forwards events; the headless engine drives the same
// class for a scenario's "new_game".
//
// Driving it (the order a scenario fills the screen, top to bottom):
//
//   Anfang a(port, &settings);          // opening the screen
//   a.SpielerZahl(2);                   // Option1..Option4
//   a.NameGesetzt(1, "Anna");           // Text1..Text4 (1-based rows)
//   a.Geschlecht(2, false);             // MW1 pair of row 2: "W"
//   a.LandWaehlen(1, "Bayern");         // Combo1..Combo4; a name no longer in
//   a.LandWaehlen(2, "Hessen");         //   the list counts as "nothing selected"
//   a.SchiebeRegler(3);                 // Slider1 0..5
//   a.EndlosKlick(); a.GegnerKlick(); a.HilfeKlick();   // only to check them
//   auto r = a.StartKlick();            // cmdWeiter: checks, then Beginne
//   if (r == Anfang::Ergebnis::Begonnen) {
//       NeuesSpiel(s, a.einrichtung());
//       HauptschirmOeffnen(s);
//   }
//
// Messages and questions go through the Spielerdialog port in the order the
// screen shows them; a refused start leaves every entry as it was, so the
// start button can simply be pressed again. Rows are numbered 1..4 as the
// controls are (Text1..Text4); arrays of pictures (Kopf, Shield, MW1) keep
// their 0-based indexes.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Bildschirm.h"
#include "turn/Zugablauf.h"

namespace valdor {

class Spielerdialog;
class Einstellungen;
class Rekordablage;

// What a player announced on the setup screen of a network game.
struct Netzzeile {
    std::string name, land;  // empty name: nothing announced yet
    bool mann = true;
    int kopf = 0;
};

// The network as the setup screen of a network game sees it (the network
// session implements it). The screen collects only this computer's row.
class Anfangsnetz {
public:
    virtual ~Anfangsnetz() = default;
    virtual int EigeneNr() const = 0;
    // The players connected: the guests and the host.
    virtual int Spieler() const = 0;
    // False once a connection was lost.
    virtual bool Verbunden() const = 0;
    virtual void LandGewaehlt(int position) = 0;
    // Own entries done: the setup line (the host adds its slider value,
    // regler; a guest passes -1) and the version line.
    virtual void Fertig(const std::string& name, const std::string& land, bool mann, int kopf, int regler) = 0;
    // Host: every connected player has sent his setup line; a version line
    // came from one of them.
    virtual bool AlleBereit() const = 0;
    virtual bool VersionErhalten() const = 0;
    // Host: the game begins everywhere with this difficulty; the ready flags
    // are cleared.
    virtual void Starten(int regler) = 0;
    // Host: the others are told the game ends.
    virtual void Beenden() = 0;
    virtual Netzzeile Zeile(int slot) const = 0;
};

class Anfang {
public:
    static constexpr int NAMENSLAENGE = 13;
    static constexpr const char* LAND_WAEHLEN = "Land wählen";
    static const std::array<std::string, 7> LAENDER;
    static const std::array<std::string, 6> STUFEN;  // Label3 words for 0..5

    // The caption ticker: first step after TICKER_START_MS, then every
    // TICKER_MS until the whole text stands in the caption.
    static constexpr int TICKER_START_MS = 250;
    static constexpr int TICKER_MS = 40;
    static constexpr const char* TICKER_TITEL = "   SPIEL-EINSTELLUNGEN   ";

    enum class Ergebnis {
        Abgewiesen,  // a check failed; its message was shown, the screen stays
        Zurueck,     // the "Profi !" questions were declined
        Begonnen,    // Beginne ran: einrichtung() is ready for the main screen
        Warten,      // network: the own row is sent, the others are awaited
        Beenden,     // network: the connection is gone; the program ends
    };

    // Opening the screen. The settings store is read by Beginne ("HG_Spiel");
    // it may be null, which reads every setting as its default. With `netz`
    // the screen is the setup of a network game.
    Anfang(Spielerdialog& ui, Einstellungen* cfg, Anfangsnetz* netz = nullptr);

    // --- Network game ---
    // Intervals of the host's readiness timer and of the copy of the other
    // players' rows.
    static constexpr int BEREIT_MS = 200;
    static constexpr int KOPIE_MS = 800;
    bool netz() const { return netz_ != nullptr; }
    // The own row of this computer (1..4).
    int eigeneZeile() const;
    // Another player took the land at this list position.
    void DEL_LAND(int position);
    // Another player's setup line: his sex option and portrait; the host's
    // difficulty when it came with one.
    void NetzFertig(int slot, bool mann, int kopf, int regler);
    // The host's readiness timer (after "&Fertig!"): once every player is
    // ready, the version warning, the start message and Beginne. Warten
    // while it goes on polling.
    Ergebnis BereitTick();
    bool bereitLaeuft() const { return bereitLaeuft_; }
    // A guest: the host started the game with this difficulty.
    Ergebnis NetzStart(int regler);
    // The copy of the names and lands the others announced into their rows.
    void KopieTick();
    bool wartet() const { return wartet_; }

    // Control table (window "frmAnfang"): captions, texts, enabled and visible
    // states of Option1..5, Text1..4, MW1(0..7), Kopf(0..3), Shield(0..3),
    // Combo1..4, Slider1, Label3, chkENDLOS, chkGegner, Command2, Command3,
    // cmdWeiter, lblW; the window caption under "frmAnfang". Picture controls
    // carry their picture name in `bild` ("kopf5", "wappen2").
    const Bildschirm& screen() const { return screen_; }

    // Player count: Option1..Option4 (n = 1..4).
    void SpielerZahl(int n);
    int anzahl() const { return anzahl_; }

    // Name boxes, rows 1..4.
    void NameKlick(int row);   // a click clears the box
    void NameFokus(int row);   // the focus clears a default text
    // A key pressed in the box; false when it must be dropped (the box then
    // holds its first 13 characters).
    bool NameTaste(int row, bool ruecktaste);
    // The box's text after typing or pasting.
    void NameGesetzt(int row, const std::string& text);
    const std::string& name(int row) const;

    // Sex ("M"/"W" of row 1..4) and portraits.
    void Geschlecht(int row, bool mann);
    bool mann(int row) const;
    // Whether the portrait chooser for Kopf(row-1) shows the female pictures.
    bool KopfWahlWeiblich(int row) const { return !mann(row); }
    // The portrait index 0..7 chosen in the chooser for this row.
    void KopfGewaehlt(int row, int bild);
    int kopf(int row) const;

    // Coats of arms: a click on Shield(k), k = 0..3.
    void ShieldKlick(int k);
    const std::array<int, 4>& wappen() const { return wappen_; }

    // Land lists, rows 1..4. `position` is the index in the list as it is now,
    // -1 for nothing selected.
    void LandWaehlen(int row, int position);
    void LandWaehlen(int row, const std::string& land);
    const std::vector<std::string>& liste(int row) const;
    bool gesperrt(int row) const;
    const std::string& land(int row) const;

    // Who plays a row: a person or a computer ruler (Art1..Art4 read "Mensch"
    // or "Computer"), and the computer ruler's strength 1..3 (Staerke1..4
    // read "Leicht", "Mittel", "Schwer"; shown for computer rows only). A
    // computer row gets a name from the period names (for its sex) and a free
    // land, both changeable; its land is kept free for it until a person
    // takes that land, then it gets another. Back to a person, the row loses
    // what was filled in for it and is left unchanged otherwise.
    void ArtWaehlen(int row, bool computer);
    bool computer(int row) const;
    void StaerkeWaehlen(int row, int staerke);
    int staerke(int row) const;
    static const std::array<std::string, 3> STAERKEN;
    static const std::array<std::string, 12> NAMEN_MANN;
    static const std::array<std::string, 12> NAMEN_FRAU;
    // Where the list of names starts (the game window turns it by chance,
    // so the same names do not come every time).
    int namensVersatz = 0;

    // Difficulty slider 0..5.
    void SchiebeRegler(int wert);
    int regler() const { return regler_; }

    // The three check buttons toggle on each click.
    void EndlosKlick();
    void GegnerKlick();
    void HilfeKlick();
    bool endlos() const { return endlos_; }
    bool gegner() const { return gegner_; }
    bool hilfe() const { return hilfe_; }

    // Command3 shows the record lists (window RekordForm) in view mode from
    // `rekorde`, or calls rekordeZeigen when there are none; Command2 opens
    // the help window through its hook once the shell provides it.
    void RekordeKlick();
    Rekordablage* rekorde = nullptr;
    void HilfeNoetigKlick();
    std::function<void()> rekordeZeigen;
    std::function<void()> hilfeZeigen;
    // Closes the help, tip and info windows when the game begins.
    std::function<void()> fensterSchliessen;
    // Hides the window when Beginne is done with it, before the last pause.
    std::function<void()> verbergen;

    // The start button cmdWeiter.
    Ergebnis StartKlick();
    // Fixes the settings and hands over to the main screen.
    Ergebnis Beginne();
    // Valid after Beginne returned Begonnen.
    const Einrichtung& einrichtung() const { return einrichtung_; }
    // After Beginne: true to show the main screen in front of the background
    // window, false for the taskbar variant ("HG_Spiel" = "0").
    bool mitHintergrund() const { return hintergrund_; }
    bool sichtbar() const { return sichtbar_; }

    // A control that a handler wants focused ("Text1", "Combo2"); the view
    // takes it and the request is cleared.
    std::string FokusNehmen();

    // The caption ticker. TickerSchritt returns false once the text is complete.
    bool TickerSchritt();
    bool tickerLaeuft() const { return tickerPos_ < tickerText_.size(); }
    // The whole text the ticker types: the title, then the maker's web
    // address in parentheses when the setting "Webseite" holds one.
    const std::string& tickerText() const { return tickerText_; }

    // Closing the window: asks and answers true when the program must end
    // (the shell then runs its exit procedure).
    bool SchliessenFrage();

private:
    Steuerelement& row(const std::string& prefix, int row);
    void ZeilenFreigeben();
    void KopfZeigen(int row);
    void WappenZeigen();
    void SetzeName(int row, std::string text);
    bool NamenPruefen();
    void ArtZeigen(int row);
    std::string Herrschername(int row) const;
    // The free land of every computer row whose list is not locked.
    void LaenderVorschlagen();
    int Box(const std::string& text, const std::string& title, bool frage = false);

    bool ProfiFrage();
    Ergebnis BeginneOhneFrage();
    Ergebnis NetzStartKlick();
    void VersionWarnen();

    Spielerdialog& ui_;
    Einstellungen* cfg_;
    Bildschirm screen_;
    // A network game collects only the local row and waits for the others.
    Anfangsnetz* const netz_;
    bool wartet_ = false, bereitLaeuft_ = false;

    int anzahl_ = 1;
    std::array<bool, 4> mann_{true, true, true, true};
    std::array<int, 4> kopf_{0, 1, 2, 3};
    std::array<int, 4> wappen_{1, 2, 3, 4};
    std::array<std::vector<std::string>, 4> listen_;
    std::array<bool, 4> gesperrt_{};
    std::array<bool, 4> computer_{};
    std::array<int, 4> staerke_{2, 2, 2, 2};
    // What was filled in for a computer row (empty: nothing).
    std::array<std::string, 4> vorschlagName_{}, vorschlagLand_{};
    int regler_ = 2;
    bool endlos_ = false, gegner_ = false, hilfe_ = false;
    bool sonderzeichenOk_ = false;
    bool sichtbar_ = true, hintergrund_ = true;
    std::string tickerText_;
    std::size_t tickerPos_ = 0;
    std::string fokus_;
    Einrichtung einrichtung_;
};

}  // namespace valdor
