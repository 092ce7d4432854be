#pragma once
// The record lists: the five best results of each of the six difficulties,
// their files, their check values, the sort of a game's candidates into a
// list, and the window RekordForm that shows them.
//
// Window RekordForm (control names):
//   Caption          "Valdor II"
//   lblTitel         " Ewige Rekorde fuer Valdor II "
//   lblGRAD          the difficulty of the list shown
//   lblRang(1..4)    "2." .. "5."
//   lblRek(k)        name line of rank k = 0..4 (rank 0 is shown large)
//   lblPunkte(k)     points + " Pt."
//   lblDate(k)       "dd.mm.yy", or "noch nix"
//   lblJahr(k)       "Jahr 1523", or "Jahr 1499"
//   K(k)             portrait "kopf0".."kopf7", or "Frage"
//   cmdWeiter        ">>" the next list
//   cmdLoschen       "Rekordliste &löschen"
//   cmdOnline        "--> &Rekord veröffentlichen"
//   Command1         closes
//   Timer1           entry mode: enables Command1, cmdLoschen and cmdWeiter
//                    when it fires (the view runs it and sends its name)

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Bildschirm.h"
#include "core/Rekordablage.h"
#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"
#include "core/Zahlen.h"

namespace valdor {

constexpr int REKORD_LISTEN = 6;
constexpr int REKORD_PLAETZE = 5;
// The list "Profi !" (list numbers 0..4 are the values of Erleichterung).
constexpr int PROFI_LISTE = 5;

struct Rekord {
    Integer punkte = 0;
    std::string name;   // title word + " " + name + " von " + land
    std::string datum;  // the day the record was made
    std::string jahr;   // "Jahr " + displayed year
    std::string bild;   // portrait index 0..7 as text, or empty

    friend bool operator==(const Rekord&, const Rekord&) = default;
};

// List number of a game: Erleichterung, or PROFI_LISTE for "Profi !".
int ListenNummer(int erleichterung, int profi);
// File name of list 0..5 ("records4.v2r" …) and the caption of lblGRAD.
std::string RekordDatei(int liste);
std::string RekordGrad(int liste);

// Five entries of 5 .. 1 points by "Programmer Edrik von Bayern".
std::vector<Rekord> StandardListe();

struct GeleseneListe {
    std::vector<Rekord> eintraege;  // five, fields the file lacks are empty
    int zeilen = 0;
    // The text cannot be a record list (too short, a points line without a
    // number, binary or overlong); its entries are then those of the
    // default list.
    bool beschaedigt = false;
};
// Reads a list text (CR LF or LF). Files with two lines per entry (10
// lines) or four (20) are read as well.
GeleseneListe ListeLesen(const std::string& text);
// Five lines per entry, each ended by CR LF; the points with a blank (or
// the minus sign) before and a blank after the digits.
std::string ListeSchreiben(const std::vector<Rekord>& liste);

// The check value of a list, from its points: any rise of a points value
// raises it.
long long CheckWert(const std::vector<Rekord>& liste);

// The stored entries and the candidates sorted together by points, highest
// first; on equal points the earlier entry stays ahead (a stored record
// before a new one, candidates in slot order). erster: index of the entry
// at the top in the merged input (stored 0..4, candidates from 5 on).
struct Einsortiert {
    std::vector<Rekord> liste;  // the best five
    int erster = 0;
};
Einsortiert Einsortieren(const std::vector<Rekord>& gespeichert, const std::vector<Rekord>& kandidaten);

// "dd.mm.yy" for a date written as "dd.mm.yyyy"; "noch nix" for none.
std::string DatumAnzeige(const std::string& datum);

// The address the browser opens for a published first place: the server
// address with the fields as its URL-encoded query.
std::string VeroeffentlichungsAdresse(const std::string& server, const Rekord& erster, const std::string& version,
                                      int liste);
// Percent-encoding of a query value (UTF-8 bytes; letters, digits and
// "-._~" stay as they are).
std::string UrlKodiert(const std::string& text);

// The rules of the window RekordForm.
class Rekordfenster {
public:
    Rekordfenster(Spielerdialog& ui, Einstellungen& cfg, Rekordablage& ablage);

    // View mode (from the setup screen): list 2, or the Profi list.
    Bildschirm Ansehen(bool profi);

    struct Eintrag {
        int liste = 2;
        std::vector<Rekord> kandidaten;  // one per human slot, in slot order
        bool netz = false;
        bool cheatsAn = false;
        bool soundAn = true;
    };
    // Entry mode at the end of a game: checks the stored list, sorts the
    // candidates in, writes the best five and shows them.
    Bildschirm Eintragen(const Eintrag& e);

    // The window's own buttons and its timer (eigeneKlicks of the table).
    void Klick(Bildschirm& f, const std::string& name);
    // After Command1 closed the window: the entry mode's sound stops.
    void Geschlossen();

    // The check found a list edited by hand: the game's points are halved.
    bool cheatsAn() const { return cheatsAn_; }
    int liste() const { return liste_; }
    bool nurAnsehen() const { return onlyShow_; }

    static constexpr int TIMER_MS = 2500;
    static constexpr int TIMER_OHNE_SOUND_MS = 100;

private:
    Bildschirm Grundtafel();
    // Chooses list n: writes the default list when the file is missing or
    // damaged; notes whether the check value is missing.
    void Waehlen(Bildschirm& f, int liste);
    // Shows the list from its file (rewriting an old 10-line file), or the
    // entries given when they could not be stored.
    void Zeigen(Bildschirm& f, const std::vector<Rekord>* ungespeichert = nullptr);
    void AnsichtsModus(Bildschirm& f);
    void Pruefen(const std::vector<Rekord>& gelesen);
    void StandardSchreiben(int liste);
    // False (and reported) when the list could not be stored.
    bool Schreiben(int liste, const std::vector<Rekord>& eintraege);

    void Weiter(Bildschirm& f);
    void Loeschen(Bildschirm& f);
    void Online(Bildschirm& f);

    Spielerdialog& ui_;
    Einstellungen& cfg_;
    Rekordablage& ablage_;
    int liste_ = 2;
    bool onlyShow_ = true;
    bool checkFehlt_ = false;
    bool neu_ = false;
    bool cheatsAn_ = false;
    bool sound_ = false;
};

// The record lists kept in memory (the headless engine, tests). Heute()
// gives a fixed date, so that a game played twice gives the same list.
class Rekordspeicher : public Rekordablage {
public:
    std::optional<std::string> Lesen(int liste) override;
    bool Schreiben(int liste, const std::string& inhalt) override;
    void Protokoll(const std::string& zeile) override { protokoll.push_back(zeile); }
    std::string Heute() override { return datum; }
    bool AdresseOeffnen(const std::string& adresse) override {
        geoeffnet.push_back(adresse);
        return browser;
    }

    std::map<int, std::string> dateien;
    std::vector<std::string> protokoll;
    std::vector<std::string> geoeffnet;
    std::string datum = "01.01.00";
    bool beschreibbar = true;
    bool browser = true;
};

}  // namespace valdor
