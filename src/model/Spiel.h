#pragma once
// The whole state of a running game: the four player records, the working copy
// of the player whose turn it is, the turn and comparison variables, the global
// settings of the game and the history arrays, plus the services the rules use
// (the player port, the random source, the settings store).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Logbuch.h"
#include "core/Spielerdialog.h"
#include "core/Zahlen.h"
#include "core/Zufall.h"
#include "core/Bildschirm.h"
#include "model/Flottenwerte.h"
#include "model/Historie.h"
#include "core/Rekordablage.h"
#include "model/Jahreswerte.h"
#include "model/Kriegswerte.h"
#include "model/Landwerte.h"
#include "model/Person.h"
#include "model/Schnappschuss.h"

namespace valdor {

class Steuerung;
class Netzdienst;
struct Spiel;

// The savegame layer sits above the rules and hooks in here: the save dialog
// opened after the snapshot was requested, and the autosave at the start of
// every round. Unset, neither happens (the rules alone, the tests of the rules).
struct Spielstandhaken {
    std::function<void(Spiel&)> speicherdialog;
    std::function<void(Spiel&)> rundenbeginn;
};

// The working copy of the current player (kinds differ from the record in
// places: Vol and PZ are Long, the shares Double).
struct Arbeitskopie {
    Currency Gel, Kre, Kor;
    double Bod = 0, GH = 0, ST = 0, MP = 0, KM = 0, Verl = 0;
    Long Vol = 0, PZ = 0;
    Integer Tit = 1, SD = 0, RT = 0, Kraft = 0, Castle = 1, Seu = 0, Stim = 0, Zol = 0, JT = 0, Ausb = 0,
            Ausr = 0, Schulden_Zeit = 0;
    bool Turm = false, Heirat = false, end_Sp = false, Krieg = false, Krieg2 = false, Krieg3 = false,
         Krieg4 = false, AGr = false, Mann = true;
    std::string Nam, Lan;
    double AL1 = 0, AL2 = 0, AL3 = 0, AL4 = 0;
    double AWert1 = 100;
    double Minus = 0;
    // Globals of the same names in the game: army pay and morale, the fleet.
    Integer Sold = 6;
    double Moral = 5;
    Integer HS_Hafen = 0, HS_Bau = 0, KS_Hafen = 0, KS_Bau = 0;
    Integer HS1_Am = 0, KS1_Am = 0, HS1_Af = 0, KS1_Af = 0, HS1_As = 0, KS1_As = 0;
    Long HS2_Am = 0;
    Integer KS2_Am = 0;
    Long HS2_Af = 0;
    Integer KS2_Af = 0;
    Long HS2_As = 0;
    Integer KS2_As = 0;
    Integer HS3_Am = 0, KS3_Am = 0, HS3_Af = 0, KS3_Af = 0, HS3_As = 0, KS3_As = 0;
    Long Kol_Am = 0, Kol_Af = 0, Kol_As = 0;
    Currency Inv_Am, Inv_Af, Inv_As;

    template <typename V>
    void felder(V&& v) {
        v("Gel", Gel); v("Kre", Kre); v("Kor", Kor); v("Bod", Bod); v("GH", GH); v("ST", ST); v("MP", MP);
        v("KM", KM); v("Verl", Verl); v("Vol", Vol); v("PZ", PZ); v("Tit", Tit); v("SD", SD); v("RT", RT);
        v("Kraft", Kraft); v("Castle", Castle); v("Seu", Seu); v("Stim", Stim); v("Zol", Zol); v("JT", JT);
        v("Ausb", Ausb); v("Ausr", Ausr); v("Schulden_Zeit", Schulden_Zeit); v("Turm", Turm);
        v("Heirat", Heirat); v("end_Sp", end_Sp); v("Krieg", Krieg); v("Krieg2", Krieg2);
        v("Krieg3", Krieg3); v("Krieg4", Krieg4); v("AGr", AGr); v("Mann", Mann); v("Nam", Nam);
        v("Lan", Lan); v("AL1", AL1); v("AL2", AL2); v("AL3", AL3); v("AL4", AL4); v("AWert1", AWert1);
        v("Minus", Minus); v("Sold", Sold); v("Moral", Moral);
        flotte(v);
    }
    template <typename V>
    void flotte(V&& v) {
        Flottenfelder(*this, v);
    }
    template <typename V>
    void flotte(V&& v) const {
        Flottenfelder(*this, v);
    }
};

// Values about the other three slots, filled by LadeVergleich. Index 2..4
// names "other slot 2..4" (the three slots other than i, ascending).
struct Vergleich {
    std::array<std::string, 5> Sp{}, La{}, Lan{}, Ti{};
    std::array<bool, 5> Mann{}, i_K_sp{};
    std::array<double, 5> AWert{};
    std::array<Long, 5> AP{};
    // AL[m][n]: share field ALn of the record of player m (slot m-1), m, n = 1..4.
    std::array<std::array<Integer, 5>, 5> AL{};
    std::array<Integer, 5> AL_Rest{};  // 1..4
    // SP_Werte[o][w]: other slot o = 1..3 (names SP_Werte1..3), value w = 1..6.
    std::array<std::array<Long, 7>, 4> SP_Werte{};
    std::array<Integer, 5> Points{};
    std::array<double, 5> AG{}, E{};

    template <typename V>
    void felder(V&& v) {
        for (int o = 2; o <= 4; ++o) {
            const std::string n = std::to_string(o);
            v("Sp" + n, Sp[o]); v("La" + n, La[o]); v("Lan" + n, Lan[o]); v("Ti" + n, Ti[o]);
            v("Mann" + n, Mann[o]); v("i_K_sp" + n, i_K_sp[o]); v("AWert" + n, AWert[o]); v("AP" + n, AP[o]);
            v("Points" + n, Points[o]); v("AG" + n, AG[o]); v("E" + n, E[o]);
        }
        for (int m = 1; m <= 4; ++m)
            for (int n = 1; n <= 4; ++n) v("AL" + std::to_string(m) + std::to_string(n), AL[m][n]);
        for (int n = 1; n <= 4; ++n) v("AL_Rest" + std::to_string(n), AL_Rest[n]);
        for (int o = 1; o <= 3; ++o)
            for (int w = 1; w <= 6; ++w) v("SP_Werte" + std::to_string(o) + "_" + std::to_string(w), SP_Werte[o][w]);
    }
};

// Turn and page variables of the main screen.
struct Zugwerte {
    Integer i = 0, Anzahl = 1, Jahr = 1399, j = 0, Form = 0;
    bool Schon = false, Change = false, Chk_Krieg = false;
    bool Knopf_Krieg1 = false, Knopf_Krieg2 = false, Knopf_Krieg3 = false;
    bool Sicher = false, sicherMoeglich = false;
    bool Ende_Spiel = false, Norm_Ende = false, Valdor_Ende = false;
    // Every ruler has left the game (ends it at the year end).
    bool AlleAus = false;
    Integer Hunger_Tote = 0, Tote = 0;
    double Ausw = 0, Einw = 0, Neue = 0;
    Long Soz = 0;
    // Buildings bought this turn (cleared when page 2 opens; draws immigrants).
    Long Gebaude_Neu = 0;
    double Korn_Ueber = 0, maxStr = 0;
    Long Aufstieg = 0;
    Integer Cheat = 0;
    Integer LadeJahr = 0;
    // The mood ended the year at 1 / at 0: a revolution / an assassination
    // attempt may follow (read by the year's events).
    Integer Revo = 0, Attentat = 0;
    // The mood ended the year at 2 and the unrest may rise (30 % chance).
    bool Revo2 = false;
    // The driver's own.
    Integer Warnstufe = 0;
    bool Verschoben = false, Flottenseite = false, Aussetzen = false;
    Integer RundenZaehler = 0;
    // A ruler's turn runs: from its start until the next ruler is chosen
    // (what happens between two turns, the year end, belongs to nobody).
    bool ZugLaeuft = false;

    template <typename V>
    void felder(V&& v) {
        v("i", i); v("Anzahl", Anzahl); v("Jahr", Jahr); v("j", j); v("Form", Form); v("Schon", Schon);
        v("Change", Change); v("Chk_Krieg", Chk_Krieg); v("Knopf_Krieg1", Knopf_Krieg1);
        v("Knopf_Krieg2", Knopf_Krieg2); v("Knopf_Krieg3", Knopf_Krieg3); v("Sicher", Sicher);
        v("sicherMoeglich", sicherMoeglich); v("Ende_Spiel", Ende_Spiel); v("Norm_Ende", Norm_Ende);
        v("Valdor_Ende", Valdor_Ende); v("AlleAus", AlleAus); v("Hunger_Tote", Hunger_Tote); v("Tote", Tote); v("Ausw", Ausw);
        v("Einw", Einw); v("Neue", Neue); v("Soz", Soz); v("Gebaude_Neu", Gebaude_Neu); v("Korn_Ueber", Korn_Ueber); v("maxStr", maxStr);
        v("Aufstieg", Aufstieg); v("Cheat", Cheat); v("LadeJahr", LadeJahr); v("Revo", Revo); v("Attentat", Attentat); v("Revo2", Revo2); v("Warnstufe", Warnstufe);
        v("Verschoben", Verschoben); v("Flottenseite", Flottenseite); v("Aussetzen", Aussetzen);
        v("RundenZaehler", RundenZaehler); v("ZugLaeuft", ZugLaeuft);
    }
};

// Settings of the game chosen at its start.
struct Globale {
    Integer Erleichterung = 2, Profi = 0;
    bool Endlos = false, HilfeAn = false, OeAktiv = false;
    Integer OeSlot = 0;
    bool OeZug = false, Netz = false;
    Integer Aktive = 0;
    bool Aufgegeben = false, Geladen = false, CheatsAn = false;
    std::array<Integer, 4> MilStaerke{};
    // Dialog-open flags (the network layer closes open dialogs by them).
    bool MB_Offen = false;
    // Slots played by a computer ruler, and its strength: 0 presses only
    // WEITER (and does what a page demands before it can be left), 1
    // "Leicht", 2 "Mittel", 3 "Schwer". Kept beside the savegame, not in it.
    std::array<bool, 4> Computer{};
    std::array<Integer, 4> Staerke{};

    template <typename V>
    void felder(V&& v) {
        v("Erleichterung", Erleichterung); v("Profi", Profi); v("Endlos", Endlos); v("HilfeAn", HilfeAn);
        v("OeAktiv", OeAktiv); v("OeSlot", OeSlot); v("OeZug", OeZug); v("Netz", Netz); v("Aktive", Aktive);
        v("Aufgegeben", Aufgegeben); v("Geladen", Geladen); v("CheatsAn", CheatsAn);
        for (int k = 0; k < 4; ++k) v("MilStaerke[" + std::to_string(k) + "]", MilStaerke[k]);
        for (int k = 0; k < 4; ++k) v("Computer[" + std::to_string(k) + "]", Computer[k]);
        for (int k = 0; k < 4; ++k) v("Staerke[" + std::to_string(k) + "]", Staerke[k]);
    }
};

constexpr int HISTORIE_SLOTS = 86;

template <typename T>
using Historienfeld = std::array<std::array<T, 4>, HISTORIE_SLOTS>;

struct Historie {
    Historienfeld<Integer> H_Vol{};
    Historienfeld<Long> H_Bod{};
    Historienfeld<Integer> H_Geb{};
    Historienfeld<Currency> H_Gel{};
    Historienfeld<Integer> H_Mil{};
    Historienfeld<Integer> H_AL{};
    Historienfeld<Long> H_AWert{};
    Historienfeld<Integer> H_Pkt{};
    Historienfeld<double> H_Aus{};
    Historienfeld<double> H_Ein{};

    // Visits each array by name.
    template <typename V>
    void felder(V&& v) {
        v("H_Vol", H_Vol); v("H_Bod", H_Bod); v("H_Geb", H_Geb); v("H_Gel", H_Gel); v("H_Mil", H_Mil);
        v("H_AL", H_AL); v("H_AWert", H_AWert); v("H_Pkt", H_Pkt); v("H_Aus", H_Aus); v("H_Ein", H_Ein);
    }
};

// Year slot of the history arrays: Jahr - 1398, capped at 80.
int JahrSlot(int jahr);

struct Spiel {
    std::array<Person, 4> Spieler{};
    Arbeitskopie w;
    Vergleich v;
    Zugwerte z;
    Globale g;
    Historie h;
    Marktwerte markt;      // page 1 figures of the current turn
    Volkswerte volk;       // hunger counters and the rates of page 7
    Bauwerte bau;          // page 2
    Ausgabenwerte ausgaben;  // page 3
    Anleihewerte anleihen;   // page 4
    Armeewerte armee;        // page 6
    Titelwerte titel;        // titles and promotion
    Endewerte ende;          // debts, death, the end of the game
    Innenwerte innen;      // page 5
    Einnahmewerte einnahmen;  // page 8
    Kriegswerte krieg;        // war and peace of the turn
    Flottenwerte flotte;      // the fleet dialog
    Statistikwerte statistik;  // the statistics windows
    // Every year of the reign, also those the 80-year history has dropped.
    Reichschronik chronik;
    Landwerte land;           // the land view and the note of the year
    Ereigniswerte ereignisse;  // the year's random events
    Hilfewerte hilfe;          // the help surfaces of the main screen
    Bildschirm screen;
    // The save snapshot: taken when a save is requested, filled by loading.
    std::shared_ptr<Schnappschuss> snap;

    // Every record of turn and page values beside z, each with its own
    // felder(v). A page that adds such a record lists it here too: the engine
    // prints these under "turn" and sets them by name.
    template <typename F>
    void seitenwerte(F&& f) {
        f(markt);
        f(volk);
        f(bau);
        f(ausgaben);
        f(anleihen);
        f(armee);
        f(titel);
        f(ende);
        f(innen);
        f(einnahmen);
        f(krieg);
        f(flotte);
        f(statistik);
        f(land);
        f(ereignisse);
        f(hilfe);
    }

    // Services.
    Spielerdialog* ui = nullptr;
    Zufall* zufall = nullptr;
    Einstellungen* cfg = nullptr;
    // The record lists (none: the end of a game shows no record list).
    Rekordablage* rekorde = nullptr;
    // Opens an address in the user's browser (the help pages); false when it
    // could not. None: nothing opens.
    std::function<bool(const std::string&)> browser;
    // The folder of the help pages when the setting "Inst_Path" is empty.
    std::string hilfeStandard;
    // The save dialog and the autosave of the savegame layer.
    Spielstandhaken spielstand;
    // The main log and the run log (none: the lines go nowhere).
    Logbuch* log = nullptr;
    // The click registry of this game's windows: the main screen's controls
    // and those of the windows of the layers above (the savegame dialog).
    // None: the main screen's registry alone (see SteuerungVon).
    std::shared_ptr<const Steuerung> steuerung;
    // The other computers of a network game (none in a local game).
    Netzdienst* netz = nullptr;

    double Rnd() { return zufall->Rnd(); }
    int Box(const std::string& text, const std::string& title, bool frage = false,
            const std::string& okCaption = "&OK");
    // A question whose Yes throws away progress: "&Nein" is its default.
    int FrageMitNein(const std::string& text, const std::string& title);
    void Pause(int zehntel) { ui->Pause(zehntel); }
    void MainLog(const std::string& zeile) {
        if (log) log->MainLog(zeile);
    }
    void RunLog(const std::string& zeile) {
        if (log) log->RunLog(zeile);
    }

    // Windows over the main screen, the top one last. A window the rules open
    // in their flow (FensterZeigen) is shown through the port and closed again
    // before the call returns, with the name of the button that closed it. A
    // window the player opens by a click (FensterOeffnen, e.g. the rank
    // overview) stays open until its own rules close it; meanwhile it is the
    // current screen, whose controls are clicked by name.
    std::vector<Bildschirm> fenster;
    std::string FensterZeigen(Bildschirm f);
    Bildschirm& FensterOeffnen(Bildschirm f);
    void FensterSchliessen(const std::string& name);
    // The top window, or the main screen when none is open.
    Bildschirm& aktuellerSchirm() { return fenster.empty() ? screen : fenster.back(); }
    const Bildschirm& aktuellerSchirm() const { return fenster.empty() ? screen : fenster.back(); }

    // Checked access to a record: a slot outside 0..3 is a caller's error.
    Person& rec(int k);
    const Person& rec(int k) const;
    Person& aktuell() { return rec(z.i); }
};

// The slot whose turn it is (or whose turn the year end follows) is played by
// a computer ruler.
inline bool ComputerAmZug(const Spiel& s) {
    return s.z.i >= 0 && s.z.i < 4 && s.g.Computer[static_cast<std::size_t>(s.z.i)];
}

// Raised for a slot index outside 0..3.
class SlotFehler : public std::out_of_range {
public:
    explicit SlotFehler(int k) : std::out_of_range("Spieler-Index außerhalb 0..3: " + std::to_string(k)) {}
};

}  // namespace valdor
