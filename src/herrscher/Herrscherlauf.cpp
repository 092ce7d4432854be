/*
 * Runs a computer ruler's turn one click at a time. Naechster asks Entscheide for the move on the
 * current screen and records a fingerprint of the game state. The caller then performs the click
 * and must call Erledigt, which compares the fingerprints and blocks any click that changed
 * nothing. A Gedaechtnis of clicks, switch counts and blocked buttons is kept per screen, player
 * and year, and is cleared when any of them changes. Summaries are kept per slot and are written
 * to the page 8 label.
 */
#include "herrscher/Herrscherlauf.h"

#include <bit>
#include <string_view>
#include <cstring>
#include <functional>
#include <type_traits>

#include "core/Helfer.h"
#include "core/Spielerdialog.h"
#include "herrscher/Herrscher.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor::herrscher {

namespace {

// Indexed by the slot's strength setting clamped to 0..3, for the summary heading.
const char* const kStufen[] = {"passiv", "Leicht", "Mittel", "Schwer"};

// How often a panel may be opened on one screen before the ruler leaves it be.
constexpr int kSchalterProSchirm = 4;

// Hashes values into one number, order by order.
struct Streuung {
    // Each value is xored into h and h is then multiplied by a fixed constant, so the same values
    // in another order give another result.
    std::uint64_t h = 1469598103934665603ull;
    void mische(std::uint64_t x) {
        h ^= x;
        h *= 1099511628211ull;
    }
    void mische(const std::string& t) {
        mische(static_cast<std::uint64_t>(std::hash<std::string>{}(t)));
    }
    // Called once per field by the felder visitors; the field name is ignored. Currency and double
    // are mixed by their bit pattern, so fractional changes count too, and any other type is mixed
    // after conversion to long long.
    template <typename T>
    void operator()(const char*, const T& v) {
        if constexpr (std::is_same_v<T, std::string>) mische(v);
        else if constexpr (std::is_same_v<T, Currency>) mische(std::bit_cast<std::uint64_t>(v.toDouble()));
        else if constexpr (std::is_same_v<T, double>) mische(std::bit_cast<std::uint64_t>(v));
        else mische(static_cast<std::uint64_t>(static_cast<long long>(v)));
    }
};

// A person is a slot within the player count and the first four that is not marked as computer and
// whose player has not ended.
bool Mensch(const Spiel& s, int slot) {
    return slot >= 0 && slot < s.z.Anzahl && slot < 4 && !s.g.Computer[static_cast<std::size_t>(slot)] &&
           !s.rec(slot).end_Sp;
}

// Known window names get a fixed kind. Otherwise the heading is used if its first line is not
// empty, and failing that the window name.
std::string Fensterart(const Bildschirm& f) {
    static const std::pair<const char*, const char*> namen[] = {
        {"frm95", "Beförderung"},   {"frmSchulden", "Schuldenturm"}, {"frmTotSp", "Tod des Herrschers"},
        {"frm99", "Ende der Herrschaft"}, {"frmPest", "Pest"},       {"frmHeirat", "Heirat"},
        {"frmGeburtstag", "Geburtstag"},
    };
    for (const auto& [name, art] : namen)
        if (f.fenster == name) return art;
    auto it = f.ctl.find("lblUeberschrift");
    if (it != f.ctl.end() && !ErsteZeile(it->second.text).empty()) return it->second.text;
    return f.fenster;
}

// The first visible label of these three, in this order, whose first line is not empty.
std::string Fenstertext(const Bildschirm& f) {
    for (const char* name : {"lblText1", "lbl1", "lblText2"}) {
        auto it = f.ctl.find(name);
        if (it != f.ctl.end() && it->second.sichtbar && !ErsteZeile(it->second.text).empty()) return it->second.text;
    }
    return "";
}

}  // namespace

// Net games never count as a ruler's turn here.
bool Herrscherlauf::ZugLaeuft() const { return s_.z.ZugLaeuft && ComputerAmZug(s_) && !s_.g.Netz; }

// The ruler acts only while the game is not over and its turn runs, with either no window or the
// fleet dialog on top, on a screen that Schirm names.
bool Herrscherlauf::AmZug() const {
    if (s_.ende.SpielVorbei || !ZugLaeuft()) return false;
    if (!s_.fenster.empty() && s_.fenster.back().fenster != "frmFlotte") return false;
    if (s_.fenster.empty() && s_.screen.seite == SEITE_KEINE) return false;
    return !Schirm(s_).empty();
}

const Zug& Herrscherlauf::Naechster() {
    aktuell();
    // The key joins screen, slot and year, so the memory is cleared when any of them changes.
    const std::string schirm =
        Schirm(s_) + "@" + std::to_string(s_.z.i) + "@" + std::to_string(s_.z.Jahr);
    if (schirm != g_.schirm) {
        g_ = Gedaechtnis{};
        g_.schirm = schirm;
    }
    const int slot = std::clamp<int>(s_.z.i, 0, 3);
    // The style comes from the strength setting of the slot whose turn it is.
    zug_ = Entscheide(s_, StilFuer(s_.g.Staerke[static_cast<std::size_t>(slot)]), g_);
    ++g_.klicks;
    zugSlot_ = slot;
    // Saved before the click so that Erledigt can tell what the click changed.
    vorher_ = Fingerabdruck();
    for (int k = 1; k <= 3; ++k) wahlVorher_[static_cast<std::size_t>(k - 1)] = s_.krieg.Kriegswahl(k);
    return *zug_;
}

void Herrscherlauf::Erledigt() {
    // Without a move from Naechster this does nothing, so a second call is harmless.
    if (!zug_) return;
    const Zug z = *zug_;
    zug_.reset();
    if (!z.sperrt.empty()) g_.abgelehnt.insert(z.sperrt);
    // A switch without a report, other than WEITER, is blocked once it has been done a fifth time
    // on this screen.
    if (z.bericht.empty() && z.klick != "cmdWeiter" && ++g_.schalter[z.klick] > kSchalterProSchirm)
        g_.abgelehnt.insert(z.klick);
    // A click that changed nothing measurable is blocked for the rest of this screen, and no
    // report is made, so Entscheide picks something else.
    if (Fingerabdruck() == vorher_) {
        g_.abgelehnt.insert(z.klick);
        return;
    }
    if (!z.bericht.empty()) {
        berichte_[static_cast<std::size_t>(zugSlot_)].Hinzu(z.bericht, z.menge, z.wert);
        neuerBericht_ = true;
    }
    // War and peace reach the person concerned at once.
    if (s_.z.i == zugSlot_) {
        // An opponent's war choice that is new and not empty is told to that opponent if a person
        // plays it: "K" as war, anything else as peace.
        const AndereSlots andere = Andere(zugSlot_);
        for (int k = 1; k <= 3; ++k) {
            const std::string& wahl = s_.krieg.Kriegswahl(k);
            if (wahl == wahlVorher_[static_cast<std::size_t>(k - 1)] || wahl.empty()) continue;
            const int gegner = andere.slot[k - 1];
            if (!Mensch(s_, gegner)) continue;
            const std::string& land = s_.rec(gegner).Lan;
            Mitteilen(wahl == "K" ? s_.w.Lan + " beginnt einen Krieg gegen " + land + "!"
                                  : s_.w.Lan + " schließt Frieden mit " + land + "!");
        }
    }
    // Page 8 shows the summary: it is written there and when the turn ends.
    if (neuerBericht_ && (s_.screen.seite == 8 || s_.z.i != zugSlot_ || !ZugLaeuft())) BerichtSchreiben();
}

void Herrscherlauf::Meldung(const std::string& titel, const std::string& text) {
    // Boxes and windows reach the label at once.
    aktuell().Meldung(titel, text);
    BerichtSchreiben();
}

void Herrscherlauf::FensterMeldung(const Bildschirm& f) {
    // A promotion names the new title.
    const std::string text = f.fenster == "frm95" ? TitleName(s_.w.Tit, s_.w.Mann) : Fenstertext(f);
    aktuell().Meldung(Fensterart(f), text);
    BerichtSchreiben();
}

Zugbericht& Herrscherlauf::aktuell() {
    const int slot = std::clamp<int>(s_.z.i, 0, 3);
    Zugbericht& b = berichte_[static_cast<std::size_t>(slot)];
    const int jahr = s_.z.Jahr + 100;
    // A report left from another slot or year is replaced by a fresh one.
    if (b.slot != slot || b.jahr != jahr) {
        b = Zugbericht{};
        b.slot = slot;
        b.jahr = jahr;
    }
    const int stufe = std::clamp<int>(s_.g.Staerke[static_cast<std::size_t>(slot)], 0, 3);
    // Rebuilt on every call, so a new title or name shows in the heading.
    b.herrscher = TitleName(s_.w.Tit, s_.w.Mann) + " " + s_.w.Nam + " von " + s_.w.Lan + " (" + kStufen[stufe] + ")";
    return b;
}

std::string Herrscherlauf::Berichtstext() const {
    std::string text;
    for (const Zugbericht& b : berichte_) {
        // Reports with a negative slot are left out.
        if (b.slot < 0) continue;
        if (!text.empty()) text += "\r\n";
        text += b.Text();
    }
    return text;
}

void Herrscherlauf::BerichtSchreiben() {
    neuerBericht_ = false;
    // The whole text of all slots replaces the label each time.
    s_.screen.setText("lblHerrscher8", Berichtstext());
}

std::uint64_t Herrscherlauf::Fingerabdruck() const {
    Streuung h;
    // Every field of the working copy and of the fleet values is part of the fingerprint.
    const_cast<Arbeitskopie&>(s_.w).felder(h);
    const_cast<Flottenwerte&>(s_.flotte).felder(h);
    h.mische(static_cast<std::uint64_t>(s_.fenster.size()));
    const Bildschirm& b = s_.aktuellerSchirm();
    h.mische(static_cast<std::uint64_t>(b.seite));
    // The panels the ruler opens and closes: their buttons' states, and what
    // the opponent buttons read.
    static const char* const kTafeln[] = {"Command56", "Command126", "Command66", "Command76", "cmd6Gering",
                                          "Command86", "Command96",  "Command106", "Opp5",      "Pro5",
                                          "Zu5",       "Zur5",       "Command85", "Command175", "cmdKreditZ1"};
    for (const char* name : kTafeln) {
        auto it = b.ctl.find(std::string_view(name));
        if (it == b.ctl.end()) continue;
        // Visibility times two plus enabled puts both flags into one value from 0 to 3.
        h.mische(static_cast<std::uint64_t>(it->second.sichtbar) * 2 + static_cast<std::uint64_t>(it->second.aktiv));
        h.mische(it->second.text);
    }
    return h.h;
}

void Herrscherlauf::Mitteilen(const std::string& text) {
    // Without a mitteilungen_ port the message is dropped.
    if (mitteilungen_) mitteilungen_->ShowMessageBox(text, "Achtung!", false);
}

}  // namespace valdor::herrscher
