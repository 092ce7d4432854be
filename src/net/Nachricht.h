#pragma once
// The texts of a network game: every kind of message, how each is
// recognised, read and written, and the scrambler. Plain C++, no sockets:
// the session (Sitzung.h) handles what is read here, the transport only
// carries the texts. Every message is untrusted: a field that does not parse
// reads as 0, a slot outside 0..3 makes the message invalid, and nothing
// here can overflow or throw on what a peer sends.
//
// The wire text is UTF-8. A message never contains "|" (the frame's end,
// Rahmen.h). The table of messages is in docs/network.md.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdor::netz {

// The scrambler: every character's code is combined with SCHLUESSEL by
// exclusive or; twice gives the text back. 0x1F keeps every character the
// scrambled kinds use (digits, ";", ":", ".", "-", "!" and the letters of
// their prefixes) printable and away from "|", and turns their first
// characters into "$", ">" and "/".."&", which no plain kind begins with.
constexpr char32_t SCHLUESSEL = 0x1F;
std::string Verwuerfeln(std::string_view text);

// The kinds, in the order a receiver tries them.
enum class Art {
    Ende,        // "Ende" [+ text]: the host ends the game
    Verbunden,   // "verbunden" + n: a guest was accepted as player n
    Start,       // "Start" + n: the setup begins, n guests
    SpielStart,  // "!START!" + d: the game begins with difficulty d
    Fertig,      // p + "Fertig" + name ";" land sex ";" portrait ";" [difficulty]
    Land,        // "Land :" + k: a land list position was taken
    Anteile,     // ":A:" p ":" k ":" rest ":" value
    Titel,       // ":TIT:" p ":" title
    Schulden,    // ":SCHULD:" p
    Armee,       // ":!SD!RT:" p ":" SD ":" RT ":" Ausb ":" Ausr ":" power
    Krieg,       // "!KRIEG;" p ";" q ";" w ";"
    Status,      // scrambled: ";" p ";" 14 fields each + ";"
    Version,     // scrambled: p ":!V!:" version
    Schlacht,    // scrambled: ";EGEIRK;" then the battle fields each + ";"
    Endpunkte,   // scrambled: "!ENS!" e1 ";" e3 ";" e0 ";" e2 ";"
    Chat,        // "!" + line
    Unbekannt,
};
const char* ArtName(Art a);

// The plain text of a received message (unscrambled when it was scrambled)
// and its kind. A message that fits no kind, or whose slot lies outside
// 0..3, is Unbekannt.
struct Erkannt {
    Art art = Art::Unbekannt;
    std::string text;
};
Erkannt Erkennen(std::string_view nachricht);

// A number field: the decimal text, or 0 when it does not parse (also for
// NaN, infinity and anything past the value's range, which is clamped).
double Zahl(std::string_view feld);
// Whole numbers clamped to 16 and 32 bits.
int Ganz16(std::string_view feld);
long Ganz32(std::string_view feld);
// A decimal text without exponent that reads back as the same double.
std::string ZahlText(double x);

// --- The game's messages --------------------------------------------------

// The status line of a player at the end of his year.
struct Status {
    int slot = 0;
    // Tit, RT, SD, Kraft, AWert, end_Sp, Punkte, MP, KM, GH, Bod, Vol, AL1, Verl.
    int Tit = 0, RT = 0, SD = 0, Kraft = 0;
    double AWert = 0;
    bool end_Sp = false;
    int Punkte = 0;
    double MP = 0, KM = 0, GH = 0, Bod = 0;
    long Vol = 0;
    int AL1 = 0;
    double Verl = 0;
    // A second block for the rival's slot (only ever read, never written
    // by this program): Tit, RT, SD, Kraft, AWert, end_Sp, Punkte, Verl.
    struct Rivale {
        int Tit = 0, RT = 0, SD = 0, Kraft = 0;
        double AWert = 0;
        bool end_Sp = false;
        int Punkte = 0;
        double Verl = 0;
    };
    std::optional<Rivale> rivale;
};
std::string StatusText(const Status& s);  // plain, not yet scrambled
std::optional<Status> StatusLesen(std::string_view text);

struct Armee {
    int slot = 0, SD = 0, RT = 0, Ausb = 0, Ausr = 0, kraft = 0;
};
std::string ArmeeText(const Armee& a);
std::optional<Armee> ArmeeLesen(std::string_view text);

struct Anteile {
    int slot = 0;
    int land = 1;  // 1..4
    int rest = 0, wert = 0;
};
std::string AnteileText(const Anteile& a);
std::optional<Anteile> AnteileLesen(std::string_view text);

struct Titel {
    int slot = 0, titel = 1;
};
std::string TitelText(const Titel& t);
std::optional<Titel> TitelLesen(std::string_view text);

std::string SchuldenText(int slot);
std::optional<int> SchuldenLesen(std::string_view text);

struct Krieg {
    int p = 0, q = 0;
    bool krieg = false;
};
std::string KriegText(const Krieg& k);
std::optional<Krieg> KriegLesen(std::string_view text);

// The battle table: blocks of seven fields, one per ordered pair of lands.
constexpr int SCHLACHT_FELDER = 84;
using Schlachtfelder = std::array<long, SCHLACHT_FELDER>;
std::string SchlachtText(const Schlachtfelder& f);
std::optional<Schlachtfelder> SchlachtLesen(std::string_view text);

// The final points of slots 0..3.
std::string EndpunkteText(const std::array<int, 4>& e);
std::optional<std::array<int, 4>> EndpunkteLesen(std::string_view text);

// --- Connection and setup -------------------------------------------------

std::string VerbundenText(int n);
std::optional<int> VerbundenLesen(std::string_view text);
std::string StartText(int gaeste);
std::optional<int> StartLesen(std::string_view text);
std::string SpielStartText(int regler);
std::optional<int> SpielStartLesen(std::string_view text);
std::string LandText(int position);
std::optional<int> LandLesen(std::string_view text);

struct Fertig {
    int slot = 0;
    std::string name, land;
    bool mann = true;
    int kopf = 0;
    std::optional<int> regler;  // the host's difficulty slider
};
std::string FertigText(const Fertig& f);
std::optional<Fertig> FertigLesen(std::string_view text);

struct Version {
    int slot = 0;
    std::string version;
};
std::string VersionText(const Version& v);  // plain, not yet scrambled
std::optional<Version> VersionLesen(std::string_view text);

std::string EndeText(const std::string& grund = {});
std::string EndeLesen(std::string_view text);  // the text after "Ende"

std::string ChatText(const std::string& zeile);  // "!" + line
std::string ChatLesen(std::string_view text);     // the line without "!"

// A text that goes into a message (a name, a land, a chat line) loses what
// would break the frame or the fields: "|" becomes "¦", and with ohneFelder
// also ";" becomes ",".
std::string Bereinigt(std::string_view text, bool ohneFelder);

// Splits at `trenner`; an empty text gives one empty field.
std::vector<std::string_view> Felder(std::string_view text, char trenner);

}  // namespace valdor::netz
