#pragma once
// The two panels of a network game, the chat (frmChat) and the player
// information (frmNetzInfo), share one design: an invisible list `Aus` of text
// entries and a window of fixed rows over it, moved by the scroll bar
// `VScroll1`. A row shows an entry split into a speaker column `L(k)` and a
// text column `LT(k)`, coloured by the speaker; one row is highlighted.
//
//   NetzInfo info;
//   info.spielerName = [&s](int k) { return s.Spieler[k].Nam; };
//   info.Add("1500: Bayern greift Franken an!");
//   info.Aus();                 // the entries, oldest first, as stored
//   info.Klick("VScroll1", 2);  // the scroll bar moved to 2
//   info.Highlight(3);          // the mouse is over row 3
//
// The control table (screen()): the caption under the window's name, the rows
// with text, colour and background, and VScroll1 (enabled or not).

#include <functional>
#include <string>
#include <vector>

#include "turn/Schalenfenster.h"

namespace valdor {

// An entry as its row shows it.
struct Tafelzeile {
    std::string sprecher;  // the speaker column, ":" included
    std::string text;      // the text column
};

class Tafel : public Schalenfenster {
public:
    // Entries longer than this are wrapped before they enter the list.
    static constexpr int BREITE = 48;
    // The most pieces one entry is wrapped into; text beyond them is dropped.
    static constexpr int STUECKE = 8;
    // The list keeps this many entries; older ones drop out, so that a flood
    // of lines from a peer cannot fill the memory.
    static constexpr std::size_t HOECHSTENS = 1000;

    // The colours of a row as "#rrggbb".
    static constexpr const char* HINTERGRUND_HELL = "#000082";          // the highlighted row
    static constexpr const char* HINTERGRUND_SPRECHER = "#f9f5f7";      // any other row
    static constexpr const char* HINTERGRUND_TEXT = "#f4f7f7";

    // The names of the players by slot 0..3, "" for a slot without one; read
    // on every redraw. None: no names.
    std::function<std::string(int)> spielerName;
    // Called after every change of the table; the Qt window redraws then.
    std::function<void()> geaendert;

    // Appends an entry (wrapped when longer than BREITE), scrolls so that the
    // newest entry shows at the bottom and highlights it.
    void Add(const std::string& text);
    // The mouse is over row 1..zeilen(). A row without text, or a number
    // beyond the rows, highlights the last filled row instead.
    void Highlight(int zeile);
    // Draws the rows anew, e.g. after the names changed.
    void Neuzeichnen();

    const std::vector<std::string>& Aus() const { return aus_; }
    int zeilen() const { return zeilen_; }
    // The scroll bar: enabled once the list holds more entries than rows; its
    // value is the entry (1-based) shown in the first row.
    bool scrollAktiv() const;
    int scrollWert() const { return scrollWert_; }
    int scrollMax() const;
    // The highlighted row (1-based; 0: none) and the one before it.
    int hervorgehoben() const { return hervor_; }
    int vorher() const { return vorher_; }
    // Entry k (0-based) as a row shows it.
    Tafelzeile Zerlegt(std::size_t k) const;

    // The text colour of a row, normal and highlighted, by its speaker.
    std::string Farbe(const std::string& sprecher, bool hell) const;

protected:
    // fenster: "frmChat" or "frmNetzInfo"; chat: after the ":" of the speaker
    // the chat drops one more character (the tab of its lines).
    Tafel(std::string fenster, std::string titel, int zeilen, bool chat);

    // An entry the panel writes itself with a leading mark ("1Willkommen…"):
    // the mark is not shown.
    void AddMarkiert(const std::string& text);
    bool Ausfuehren(std::string_view name, int wert) override;
    void Melden();

private:
    void Aufnehmen(const std::string& text, bool markiert);
    void Zeile(int k, bool hell);
    int gefuellt() const;

    int zeilen_;
    bool chat_;
    std::vector<std::string> aus_;
    // Per entry: it carries a leading mark (a continuation piece, or a line
    // of the panel's own) that is not shown.
    std::vector<bool> markiert_;
    int scrollWert_ = 1;
    int hervor_ = 0;
    int vorher_ = 0;
};

// The player-information window: nine rows, no input; the protocol adds the
// promotions, bankruptcies, declarations of war and peace treaties.
class NetzInfo : public Tafel {
public:
    static constexpr int ZEILEN = 9;
    static constexpr const char* TITEL = "         VALDOR II             SPIELER - INFOS";
    static constexpr const char* ERSTE_ZEILE = "Hier stehen aktuelle Infos zu den Mitspielern!";
    NetzInfo();
};

// The pieces an entry is stored as: the first as given, every later one with
// "1" in front. Invalid UTF-8 is stored with U+FFFD in its place.
std::vector<std::string> Umbrochen(const std::string& text);

}  // namespace valdor
