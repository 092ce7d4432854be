/*
 * Keeps the chat and player-info panels: each entry is decoded to characters, wrapped into at most
 * STUECKE pieces of BREITE characters, and appended to aus_ with a matching flag in markiert_; the
 * oldest entries drop out beyond HOECHSTENS. Neuzeichnen then fills the zeilen_ rows from the
 * entry at scrollWert_, splits each entry with Zerlegt into the L(k) and LT(k) controls, colours
 * the rows by speaker through Farbe and Zeile, and highlights the last filled row. Highlight and
 * the VScroll1 handler in Ausfuehren move the highlight or the window. aus_ and markiert_ must
 * always have the same length, since Zerlegt reads both at one index.
 */
#include "net/Tafel.h"

#include <algorithm>

#include "net/Zeichen.h"

namespace valdor {

namespace {

// The first ":" within this many characters ends the speaker part.
constexpr std::size_t kSprecherBis = 13;

// A row's text colour, plain and highlighted; Farbe picks one of the two by its hell flag.
struct Sprecherfarbe {
    const char* normal;
    const char* hell;
};
// Players 1..4 (slots 0..3), then anyone else.
constexpr Sprecherfarbe kFarben[] = {
    {"#a041fa", "#be9bfa"}, {"#0000ff", "#32b4ff"}, {"#ff0000", "#ff0000"}, {"#b9b928", "#ffff00"},
};
// Used when the speaker matches no player's name, or when spielerName is not set.
constexpr Sprecherfarbe kNiemand = {"#000000", "#ffffff"};

// The control names of row k's speaker and text columns; L(3) gives "L(3)". The constructor
// creates them for k = 1..zeilen_.
std::string L(int k) { return "L(" + std::to_string(k) + ")"; }
std::string LT(int k) { return "LT(" + std::to_string(k) + ")"; }

bool Blank(char32_t c) { return c == U' ' || c == U'\t'; }

// Strips spaces and tabs at both ends, so a padded name still matches. An all-blank text becomes
// empty.
std::u32string Getrimmt(std::u32string t) {
    while (!t.empty() && Blank(t.back())) t.pop_back();
    std::size_t a = 0;
    while (a < t.size() && Blank(t[a])) ++a;
    return t.substr(a);
}

// A row is one line: a tab, a line break or another control character from
// a peer shows as a blank.
std::string Zeigbar(std::u32string t) {
    for (char32_t& c : t)
        if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) c = U' ';
    return Kodiert(t);
}

}  // namespace

// Example with BREITE 48: a 100-character text without blanks gives pieces of 48 and 48 characters
// plus a rest of 4. The second and third pieces get a "1" in front.
std::vector<std::string> Umbrochen(const std::string& text) {
    std::u32string rest = Dekodiert(text);
    // A short entry, including an empty one, stays a single piece without a mark.
    if (rest.size() <= static_cast<std::size_t>(Tafel::BREITE)) return {Kodiert(rest)};
    std::vector<std::string> stuecke;
    while (rest.size() > static_cast<std::size_t>(Tafel::BREITE) && stuecke.size() < Tafel::STUECKE) {
        const std::u32string stueck = rest.substr(0, Tafel::BREITE);
        // Cut before the last blank and skip it; a blank in the first place
        // would leave an empty piece, so it does not count.
        const std::size_t blank = stueck.rfind(U' ');
        if (blank != std::u32string::npos && blank > 0) {
            stuecke.push_back(Kodiert(stueck.substr(0, blank)));
            // blank + 1 also removes the blank itself, so the next piece does not start with it.
            rest.erase(0, blank + 1);
        } else {
            stuecke.push_back(Kodiert(stueck));
            // There is no usable blank, so the text is cut hard at BREITE characters.
            rest.erase(0, Tafel::BREITE);
        }
    }
    // After STUECKE full pieces, whatever is left is dropped.
    if (stuecke.size() < Tafel::STUECKE && !rest.empty()) stuecke.push_back(Kodiert(rest));
    // Zerlegt strips this mark, because Aufnehmen flags every piece after the first as markiert.
    for (std::size_t k = 1; k < stuecke.size(); ++k) stuecke[k].insert(0, "1");
    return stuecke;
}

// Creates every row control empty and disables the scroll bar before the first draw. Because the
// list is empty, nothing gets highlighted.
Tafel::Tafel(std::string fenster, std::string titel, int zeilen, bool chat) : zeilen_(zeilen), chat_(chat) {
    screen_.fenster = fenster;
    screen_.setText(fenster, std::move(titel));
    for (int k = 1; k <= zeilen_; ++k) {
        screen_.setText(L(k), "");
        screen_.setText(LT(k), "");
    }
    screen_["VScroll1"].aktiv = false;
    Neuzeichnen();
}

bool Tafel::scrollAktiv() const { return aus_.size() > static_cast<std::size_t>(zeilen_); }

// Example: with 9 rows and 12 entries the maximum is 4, so entries 4..12 are shown.
int Tafel::scrollMax() const {
    // The newest entry in the last row.
    return scrollAktiv() ? static_cast<int>(aus_.size()) - zeilen_ + 1 : 1;
}

// The number of rows that hold an entry. With 5 entries and 9 rows it is 5; at scroll value 4 of
// 12 entries it is 12 − 3 = 9.
int Tafel::gefuellt() const {
    const int ab = scrollAktiv() ? scrollWert_ - 1 : 0;
    return std::clamp(static_cast<int>(aus_.size()) - ab, 0, zeilen_);
}

void Tafel::Add(const std::string& text) { Aufnehmen(text, false); }

void Tafel::AddMarkiert(const std::string& text) { Aufnehmen(text, true); }

// Any append jumps the view to the newest entry, even after the user has scrolled up.
void Tafel::Aufnehmen(const std::string& text, bool markiert) {
    const std::vector<std::string> stuecke = Umbrochen(text);
    for (std::size_t k = 0; k < stuecke.size(); ++k) {
        aus_.push_back(stuecke[k]);
        markiert_.push_back(markiert || k > 0);
    }
    // Both vectors are trimmed by the same count from the front, so the flags keep matching their
    // entries.
    if (aus_.size() > HOECHSTENS) {
        const auto weg = static_cast<std::ptrdiff_t>(aus_.size() - HOECHSTENS);
        aus_.erase(aus_.begin(), aus_.begin() + weg);
        markiert_.erase(markiert_.begin(), markiert_.begin() + weg);
    }
    scrollWert_ = scrollMax();
    screen_["VScroll1"].aktiv = scrollAktiv();
    Neuzeichnen();
}

Tafelzeile Tafel::Zerlegt(std::size_t k) const {
    const std::u32string e = Dekodiert(aus_.at(k));
    std::u32string sprecher, text;
    if (markiert_.at(k)) {
        // Drops the one-character mark; the min keeps an empty entry from throwing.
        text = e.substr(std::min<std::size_t>(1, e.size()));
    } else if (const std::size_t p = e.substr(0, kSprecherBis).find(U':'); p != std::u32string::npos) {
        sprecher = e.substr(0, p + 1);
        text = e.substr(p + 1);
        if (chat_ && !text.empty()) text.erase(0, 1);
        // A single character before the ":" is a player's slot digit.
        if (p == 1 && e[0] >= U'0' && e[0] <= U'3' && spielerName) {
            // Example: "2:hallo" shows player slot 2's name followed by ":" once that slot has a
            // name.
            const std::string name = spielerName(static_cast<int>(e[0] - U'0'));
            if (!name.empty()) sprecher = Dekodiert(name) + U":";
        }
    } else {
        text = e;
    }
    // When nothing is left after the speaker, as in "Bob:", the whole entry becomes the text.
    if (text.empty()) text = e;
    return {Zeigbar(sprecher), Zeigbar(text)};
}

// Removes the trailing ":" and the blanks, then compares the result with each of the four trimmed
// names; the first match picks that slot's colour.
std::string Tafel::Farbe(const std::string& sprecher, bool hell) const {
    std::u32string wer = Getrimmt(Dekodiert(sprecher));
    if (!wer.empty() && wer.back() == U':') wer = Getrimmt(wer.substr(0, wer.size() - 1));
    if (!wer.empty() && spielerName) {
        for (int k = 0; k < 4; ++k) {
            if (Getrimmt(Dekodiert(spielerName(k))) == wer) return hell ? kFarben[k].hell : kFarben[k].normal;
        }
    }
    return hell ? kNiemand.hell : kNiemand.normal;
}

// Takes the colour from L(k)'s current text, so it must run after the row's text is set. A k
// outside 1..zeilen_, such as 0, does nothing.
void Tafel::Zeile(int k, bool hell) {
    if (k < 1 || k > zeilen_) return;
    Steuerelement& l = screen_[L(k)];
    Steuerelement& lt = screen_[LT(k)];
    const std::string farbe = Farbe(l.text, hell);
    l.farbe = lt.farbe = farbe;
    l.hintergrund = hell ? HINTERGRUND_HELL : HINTERGRUND_SPRECHER;
    lt.hintergrund = hell ? HINTERGRUND_HELL : HINTERGRUND_TEXT;
}

void Tafel::Neuzeichnen() {
    const std::size_t ab = scrollAktiv() ? static_cast<std::size_t>(scrollWert_ - 1) : 0;
    for (int k = 1; k <= zeilen_; ++k) {
        const std::size_t e = ab + static_cast<std::size_t>(k - 1);
        // Rows past the last entry are cleared.
        const Tafelzeile z = e < aus_.size() ? Zerlegt(e) : Tafelzeile{};
        screen_.setText(L(k), z.sprecher);
        screen_.setText(LT(k), z.text);
        Zeile(k, false);
    }
    // Every drawn row was highlighted in turn: the last one keeps it.
    hervor_ = gefuellt();
    vorher_ = hervor_ > 0 ? hervor_ - 1 : 0;
    Zeile(hervor_, true);
    Melden();
}

void Tafel::Highlight(int zeile) {
    const int f = gefuellt();
    if (f == 0) return;
    // An out-of-range or empty row falls back to the last filled row.
    if (zeile < 1 || zeile > f || (screen_[L(zeile)].text.empty() && screen_[LT(zeile)].text.empty())) zeile = f;
    // An unchanged highlight does not call Melden.
    if (zeile == hervor_) return;
    vorher_ = hervor_;
    hervor_ = zeile;
    Zeile(vorher_, false);
    Zeile(hervor_, true);
    Melden();
}

bool Tafel::Ausfuehren(std::string_view name, int wert) {
    if (name != "VScroll1") return false;
    // Example: 0 becomes 1, and 99 with a maximum of 4 becomes 4.
    scrollWert_ = std::clamp(wert, 1, scrollMax());
    Neuzeichnen();
    return true;
}

// The version increment lets observers of the screen see that it changed.
void Tafel::Melden() {
    ++screen_.version;
    if (geaendert) geaendert();
}

NetzInfo::NetzInfo() : Tafel("frmNetzInfo", TITEL, ZEILEN, false) { Add(ERSTE_ZEILE); }

}  // namespace valdor
