/*
 * Builds and parses the text messages of a network game. Erkennen sorts an incoming line by its
 * prefix, and unscrambles it first when it starts with "!" and matches no plain prefix. The kinds
 * have writers (…Text) and readers (…Lesen), and a reader expects the text whose prefix Erkennen
 * matched. Readers split with Felder or Nach and turn a missing field into an empty view, which
 * Zahl, Ganz16 and Ganz32 read as 0; they reject a message only for a bad slot or a failed range
 * check. Verwuerfeln works on code points: it decodes the UTF-8, combines each code point with
 * SCHLUESSEL and encodes the result again.
 */
#include "net/Nachricht.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace valdor::netz {

namespace {

// substr clamps its length, so a text shorter than the prefix compares unequal instead of
// throwing.
bool Beginnt(std::string_view t, std::string_view vorn) { return t.substr(0, vorn.size()) == vorn; }

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// A slot digit 0..3 (one character), else nothing.
std::optional<int> Slot(std::string_view t) {
    // Exactly one character is accepted, so "12" and "" both fail; '2' gives 2.
    if (t.size() != 1 || t[0] < '0' || t[0] > '3') return std::nullopt;
    return t[0] - '0';
}

// UTF-8 to code points; a broken sequence reads as U+FFFD, byte by byte.
std::u32string Zeichen(std::string_view t) {
    std::u32string out;
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        // n is the number of continuation bytes the lead byte announces: 0 for ASCII, 1 for
        // 110xxxxx, 2 for 1110xxxx, 3 for 11110xxx, and -1 for a stray continuation byte or any
        // other byte.
        int n = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        // For n > 0 this requires all continuation bytes to lie inside the text; for n == 0 the +1
        // makes the test always true.
        bool gut = n >= 0 && i + static_cast<std::size_t>(n) < t.size() + (n == 0 ? 1 : 0);
        // Example: "é" as C3 A9 gives n = 1 and c = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        for (int k = 1; gut && k <= n; ++k) {
            const auto f = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) gut = false;
            else c = (c << 6) | (f & 0x3F);
        }
        // Code points above U+10FFFF and UTF-16 surrogate values are rejected like malformed
        // bytes.
        if (gut && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) gut = false;
        if (!gut) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a sequence cut off at the end yields one U+FFFD per
            // remaining byte.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(n) + 1;
    }
    return out;
}

// Inverse of Zeichen: the range picks 1 to 4 bytes, e.g. U+00E9 becomes C3 A9.
std::string Utf8(const std::u32string& z) {
    std::string out;
    for (char32_t c : z) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Fields after a prefix, split at `trenner`, with the trailing empty field
// of a closing separator dropped.
std::vector<std::string_view> Nach(std::string_view text, std::string_view vorn, char trenner, bool geschlossen) {
    // The text must start with vorn (Erkennen checked this); the fields are taken from what
    // follows it.
    std::vector<std::string_view> f = Felder(text.substr(vorn.size()), trenner);
    // For closed messages "1;2;" splits into "1", "2", "" and the trailing "" is dropped, so field
    // counts match the values written.
    if (geschlossen && !f.empty() && f.back().empty()) f.pop_back();
    return f;
}

// A missing field reads as an empty view, which the number readers turn into 0, so a short message
// never indexes past the vector.
std::string_view Feld(const std::vector<std::string_view>& f, std::size_t k) { return k < f.size() ? f[k] : ""; }

std::string Ganz(long long n) { return std::to_string(n); }

}  // namespace

// For kinds with a fixed plain prefix the name is that prefix; the other kinds get a word.
const char* ArtName(Art a) {
    switch (a) {
        case Art::Ende: return "Ende";
        case Art::Verbunden: return "verbunden";
        case Art::Start: return "Start";
        case Art::SpielStart: return "!START!";
        case Art::Fertig: return "Fertig";
        case Art::Land: return "Land";
        case Art::Anteile: return ":A:";
        case Art::Titel: return ":TIT:";
        case Art::Schulden: return ":SCHULD:";
        case Art::Armee: return ":!SD!RT:";
        case Art::Krieg: return "!KRIEG;";
        case Art::Status: return "Status";
        case Art::Version: return ":!V!:";
        case Art::Schlacht: return ";EGEIRK;";
        case Art::Endpunkte: return "!ENS!";
        case Art::Chat: return "Chat";
        case Art::Unbekannt: return "unbekannt";
    }
    // Reached only for a value outside the enumerators, e.g. one produced by a cast.
    return "";
}

std::string Verwuerfeln(std::string_view text) {
    std::u32string z = Zeichen(text);
    // Only the five low bits change, so each code point stays inside its aligned block of 32; it
    // never enters the surrogate range or passes U+10FFFF, and the output is valid UTF-8 again. A
    // broken input byte has already become U+FFFD, so scrambling twice gives U+FFFD at that place,
    // not the original byte.
    for (char32_t& c : z) c ^= SCHLUESSEL;
    return Utf8(z);
}

// "a;;b" gives "a", "", "b"; "x;" gives "x", "". A separator at either end yields an empty field.
std::vector<std::string_view> Felder(std::string_view text, char trenner) {
    std::vector<std::string_view> f;
    std::size_t von = 0;
    for (;;) {
        const std::size_t bis = text.find(trenner, von);
        if (bis == std::string_view::npos) {
            f.push_back(text.substr(von));
            return f;
        }
        f.push_back(text.substr(von, bis - von));
        von = bis + 1;
    }
}

double Zahl(std::string_view feld) {
    // Leading blanks and a "+" as the program of old wrote them.
    while (!feld.empty() && feld.front() == ' ') feld.remove_prefix(1);
    if (!feld.empty() && feld.front() == '+') feld.remove_prefix(1);
    // An empty field reads as 0, and so does one longer than 64 characters, without being parsed.
    if (feld.empty() || feld.size() > 64) return 0;
    double x = 0;
    const auto [p, ec] = std::from_chars(feld.data(), feld.data() + feld.size(), x);
    // from_chars must consume the whole field, so "12x" or "1,5" reads 0. It ignores the locale
    // and accepts an exponent such as "1e3".
    if (ec != std::errc() || p != feld.data() + feld.size() || !std::isfinite(x)) return 0;
    // Far beyond any value of the game: a Long's range is the limit.
    constexpr double grenze = 2147483647.0;
    // Example: "3000000000" reads as 2147483647.
    return std::clamp(x, -grenze, grenze);
}

int Ganz16(std::string_view feld) {
    // nearbyint uses the current rounding mode, which by default sends halves to even: "2.5" gives
    // 2 and "3.5" gives 4. The clamp then turns "40000" into 32767.
    const double x = std::nearbyint(Zahl(feld));
    return static_cast<int>(std::clamp(x, -32768.0, 32767.0));
}

long Ganz32(std::string_view feld) {
    const double x = std::nearbyint(Zahl(feld));
    // Zahl already clamps to ±2147483647, so the lower bound of this clamp is never reached.
    return static_cast<long>(std::clamp(x, -2147483648.0, 2147483647.0));
}

std::string ZahlText(double x) {
    if (!std::isfinite(x)) return "0";
    // This catches -0 as well, so "-0" never goes out.
    if (x == 0) return "0";
    char buf[512];
    // Without a precision, to_chars writes the shortest fixed text that reads back as the same
    // double, e.g. 0.1 gives "0.1". 512 bytes hold even DBL_MAX (309 integer digits) or the
    // smallest subnormal (324 decimals).
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, p);
}

// The first matching prefix wins, so the order of the tests decides the kind.
Erkannt Erkennen(std::string_view n) {
    auto plain = [&](Art a) { return Erkannt{a, std::string(n)}; };
    if (Beginnt(n, "Ende")) return plain(Art::Ende);
    if (Beginnt(n, "verbunden")) return plain(Art::Verbunden);
    if (Beginnt(n, "Start")) return plain(Art::Start);
    if (Beginnt(n, "!START!")) return plain(Art::SpielStart);
    // The digit at position 0 is the sender's slot and "Fertig" occupies positions 1..6, hence at
    // least 7 characters.
    if (n.size() >= 7 && Ziffer(n[0]) && n.substr(1, 6) == "Fertig") return plain(Art::Fertig);
    if (Beginnt(n, "Land :")) return plain(Art::Land);
    if (Beginnt(n, ":A:")) return plain(Art::Anteile);
    if (Beginnt(n, ":TIT:")) return plain(Art::Titel);
    if (Beginnt(n, ":SCHULD:")) return plain(Art::Schulden);
    if (Beginnt(n, ":!SD!RT:")) return plain(Art::Armee);
    if (Beginnt(n, "!KRIEG;")) return plain(Art::Krieg);
    // Only lines that begin with "!" are left scrambled. "!START!" and "!KRIEG;" were tried above,
    // so any other "!" line reaches the chat case.
    if (!Beginnt(n, "!")) {
        std::string klar = Verwuerfeln(n);
        // This prefix also begins with ";", so it must be tested before the status test below.
        if (Beginnt(klar, ";EGEIRK;")) return {Art::Schlacht, std::move(klar)};
        if (Beginnt(klar, ";")) return {Art::Status, std::move(klar)};
        if (Beginnt(klar, "!ENS!")) return {Art::Endpunkte, std::move(klar)};
        // A version line is a slot digit followed by the 5-character marker, 6 characters in all.
        if (klar.size() >= 6 && Ziffer(klar[0]) && klar.substr(1, 5) == ":!V!:") return {Art::Version, std::move(klar)};
        // The raw, still scrambled text is kept.
        return plain(Art::Unbekannt);
    }
    return plain(Art::Chat);
}

// --- Status ---------------------------------------------------------------

std::string StatusText(const Status& s) {
    // Example: slot 2 with Tit 3 begins ";2;3;". Every field, including the last, is followed by
    // ";". Whole numbers go through to_string and doubles through ZahlText.
    std::string t = ";" + Ganz(s.slot) + ";";
    const std::string felder[] = {Ganz(s.Tit),   Ganz(s.RT),      Ganz(s.SD),       Ganz(s.Kraft), ZahlText(s.AWert),
                                  Ganz(s.end_Sp), Ganz(s.Punkte), ZahlText(s.MP),   ZahlText(s.KM), ZahlText(s.GH),
                                  ZahlText(s.Bod), Ganz(s.Vol),   Ganz(s.AL1),      ZahlText(s.Verl)};
    for (const std::string& f : felder) t += f + ";";
    return t;
}

std::optional<Status> StatusLesen(std::string_view text) {
    if (!Beginnt(text, ";")) return std::nullopt;
    // The split is closed, so f[0] is the slot and f[1]..f[14] are the fields in StatusText's
    // order.
    const std::vector<std::string_view> f = Nach(text, ";", ';', true);
    const auto slot = Slot(Feld(f, 0));
    // Only the slot can reject the line; any other missing field reads as 0.
    if (!slot) return std::nullopt;
    Status s;
    s.slot = *slot;
    s.Tit = Ganz16(Feld(f, 1));
    s.RT = Ganz16(Feld(f, 2));
    s.SD = Ganz16(Feld(f, 3));
    s.Kraft = Ganz16(Feld(f, 4));
    s.AWert = Zahl(Feld(f, 5));
    // Any nonzero text, such as "1" or "-1", reads as true.
    s.end_Sp = Zahl(Feld(f, 6)) != 0;
    s.Punkte = Ganz16(Feld(f, 7));
    s.MP = Zahl(Feld(f, 8));
    s.KM = Zahl(Feld(f, 9));
    s.GH = Zahl(Feld(f, 10));
    s.Bod = Zahl(Feld(f, 11));
    s.Vol = Ganz32(Feld(f, 12));
    s.AL1 = Ganz16(Feld(f, 13));
    s.Verl = Zahl(Feld(f, 14));
    // More than 16 fields: the rival's block in f16..f23.
    if (f.size() > 16) {
        Status::Rivale r;
        r.Tit = Ganz16(Feld(f, 16));
        r.RT = Ganz16(Feld(f, 17));
        r.SD = Ganz16(Feld(f, 18));
        r.Kraft = Ganz16(Feld(f, 19));
        r.AWert = Zahl(Feld(f, 20));
        r.end_Sp = Zahl(Feld(f, 21)) != 0;
        r.Punkte = Ganz16(Feld(f, 22));
        r.Verl = Zahl(Feld(f, 23));
        s.rivale = r;
    }
    return s;
}

// --- Army, shares, titles, debts, war ---------------------------------------

std::string ArmeeText(const Armee& a) {
    // No closing separator is written, which is why ArmeeLesen splits the text open.
    return ":!SD!RT:" + Ganz(a.slot) + ":" + Ganz(a.SD) + ":" + Ganz(a.RT) + ":" + Ganz(a.Ausb) + ":" + Ganz(a.Ausr) +
           ":" + Ganz(a.kraft);
}

std::optional<Armee> ArmeeLesen(std::string_view text) {
    const auto f = Nach(text, ":!SD!RT:", ':', false);
    const auto slot = Slot(Feld(f, 0));
    if (!slot) return std::nullopt;
    // Missing fields read 0, fields after the sixth are ignored, and every value, kraft included,
    // is clamped to 16 bits.
    return Armee{*slot, Ganz16(Feld(f, 1)), Ganz16(Feld(f, 2)), Ganz16(Feld(f, 3)), Ganz16(Feld(f, 4)),
                 Ganz16(Feld(f, 5))};
}

std::string AnteileText(const Anteile& a) {
    return ":A:" + Ganz(a.slot) + ":" + Ganz(a.land) + ":" + Ganz(a.rest) + ":" + Ganz(a.wert);
}

std::optional<Anteile> AnteileLesen(std::string_view text) {
    const auto f = Nach(text, ":A:", ':', false);
    const auto slot = Slot(Feld(f, 0));
    const int land = Ganz16(Feld(f, 1));
    // A land outside 1..4 invalidates the message; a missing land reads 0 and fails too.
    if (!slot || land < 1 || land > 4) return std::nullopt;
    return Anteile{*slot, land, Ganz16(Feld(f, 2)), Ganz16(Feld(f, 3))};
}

std::string TitelText(const Titel& t) { return ":TIT:" + Ganz(t.slot) + ":" + Ganz(t.titel); }

std::optional<Titel> TitelLesen(std::string_view text) {
    const auto f = Nach(text, ":TIT:", ':', false);
    const auto slot = Slot(Feld(f, 0));
    if (!slot) return std::nullopt;
    // A title outside the ten the game knows is read as the nearest.
    return Titel{*slot, std::clamp(Ganz16(Feld(f, 1)), 1, 10)};
}

std::string SchuldenText(int slot) { return ":SCHULD:" + Ganz(slot); }

// substr(8) skips the 8-character prefix Erkennen matched. Only a single slot digit may follow, so
// ":SCHULD:12" fails.
std::optional<int> SchuldenLesen(std::string_view text) { return Slot(text.substr(8)); }

std::string KriegText(const Krieg& k) {
    // Example: {1, 3, true} gives "!KRIEG;1;3;1;".
    return "!KRIEG;" + Ganz(k.p) + ";" + Ganz(k.q) + ";" + (k.krieg ? "1" : "0") + ";";
}

std::optional<Krieg> KriegLesen(std::string_view text) {
    const auto f = Nach(text, "!KRIEG;", ';', true);
    const auto p = Slot(Feld(f, 0)), q = Slot(Feld(f, 1));
    // A war between a slot and itself is rejected.
    if (!p || !q || *p == *q) return std::nullopt;
    // Any third field other than "0" reads as war, a missing one included.
    return Krieg{*p, *q, Feld(f, 2) != "0"};
}

std::string SchlachtText(const Schlachtfelder& f) {
    std::string t = ";EGEIRK;";
    // 84 values, each followed by ";".
    for (long v : f) t += Ganz(v) + ";";
    return t;
}

std::optional<Schlachtfelder> SchlachtLesen(std::string_view text) {
    const auto f = Nach(text, ";EGEIRK;", ';', true);
    Schlachtfelder s{};
    // Missing fields read 0, and values after the 84th are ignored.
    for (std::size_t k = 0; k < s.size(); ++k) s[k] = Ganz32(Feld(f, k));
    return s;
}

std::string EndpunkteText(const std::array<int, 4>& e) {
    // The order of old: players 2, 4, 1, 3.
    return "!ENS!" + Ganz(e[1]) + ";" + Ganz(e[3]) + ";" + Ganz(e[0]) + ";" + Ganz(e[2]) + ";";
}

std::optional<std::array<int, 4>> EndpunkteLesen(std::string_view text) {
    const auto f = Nach(text, "!ENS!", ';', true);
    // Trace: e = {10,20,30,40} is written as "!ENS!20;40;10;30;", so f = {20,40,10,30}, and
    // {f2,f0,f3,f1} rebuilds {10,20,30,40}.
    return std::array<int, 4>{Ganz16(Feld(f, 2)), Ganz16(Feld(f, 0)), Ganz16(Feld(f, 3)), Ganz16(Feld(f, 1))};
}

// --- Connection and setup -------------------------------------------------

namespace {
// A single digit in lo..hi after the prefix, and nothing else.
std::optional<int> EineZiffer(std::string_view text, std::size_t vorn, int lo, int hi) {
    // min keeps substr from throwing on a text shorter than its prefix.
    const std::string_view r = text.substr(std::min(vorn, text.size()));
    if (r.size() != 1 || !Ziffer(r[0])) return std::nullopt;
    const int n = r[0] - '0';
    if (n < lo || n > hi) return std::nullopt;
    return n;
}
}  // namespace

std::string VerbundenText(int n) { return "verbunden" + Ganz(n); }
// "verbunden" has 9 characters: "verbunden2" gives 2, while "verbunden0" and "verbunden12" give
// nothing.
std::optional<int> VerbundenLesen(std::string_view text) { return EineZiffer(text, 9, 1, 3); }
std::string StartText(int gaeste) { return "Start" + Ganz(gaeste); }
std::optional<int> StartLesen(std::string_view text) { return EineZiffer(text, 5, 1, 3); }
std::string SpielStartText(int regler) { return "!START!" + Ganz(regler); }
// "!START!" has 7 characters, and the difficulty is a single digit 0..5.
std::optional<int> SpielStartLesen(std::string_view text) { return EineZiffer(text, 7, 0, 5); }
std::string LandText(int position) { return "Land :" + Ganz(position); }

std::optional<int> LandLesen(std::string_view text) {
    const std::string_view r = text.substr(6);
    // One or two digits only, so "Land :05" gives 5 and "Land :-1" or "Land : 5" fails.
    if (r.empty() || r.size() > 2 || !std::all_of(r.begin(), r.end(), Ziffer)) return std::nullopt;
    const int n = Ganz16(r);
    if (n > 6) return std::nullopt;  // seven lands
    return n;
}

std::string FertigText(const Fertig& f) {
    // The land and the sex digit touch with no separator between them; the reader finds the sex
    // digit by its fixed position from the end. Clamping keeps the portrait and the difficulty to
    // one digit each.
    std::string t = Ganz(f.slot) + "Fertig" + Bereinigt(f.name, true) + ";" + Bereinigt(f.land, true) +
                    (f.mann ? "1" : "0") + ";" + Ganz(std::clamp(f.kopf, 0, 7)) + ";";
    if (f.regler) t += Ganz(std::clamp(*f.regler, 0, 5));
    return t;
}

std::optional<Fertig> FertigLesen(std::string_view text) {
    Fertig f;
    const auto slot = Slot(text.substr(0, 1));
    if (!slot) return std::nullopt;
    f.slot = *slot;
    // Working on code points makes the cuts and the positions counted from the end characters, not
    // bytes, so a non-ASCII name is not split inside a character.
    std::u32string z = Zeichen(text);
    // The host's difficulty: one digit after the last ";".
    if (!z.empty() && z.back() >= U'0' && z.back() <= U'9' && z.size() >= 2 && z[z.size() - 2] == U';') {
        // A digit above 5 is capped at 5.
        f.regler = std::min(5, static_cast<int>(z.back() - U'0'));
        z.pop_back();
    }
    // ...";" land sex ";" portrait ";"
    const std::size_t n = z.size();
    // Trace: "1FertigAnna;Nord1;3;2" loses the difficulty 2 above, leaving n = 20. z[19] and z[17]
    // are ";", the portrait is z[18] = '3' and the sex is z[16] = '1'.
    if (n < 7 + 6 || z[n - 1] != U';' || z[n - 3] != U';') return std::nullopt;
    const char32_t kopf = z[n - 2];
    f.kopf = kopf >= U'0' && kopf <= U'7' ? static_cast<int>(kopf - U'0') : 0;
    f.mann = z[n - 4] != U'0';
    // The first ";" after the 7-character prefix ends the name; it is at 11 in the example, so the
    // name is "Anna". FertigText's Bereinigt turns a ";" typed in a name into ",".
    const std::size_t erstes = z.find(U';', 7);
    if (erstes == std::u32string::npos || erstes + 1 > n - 4) return std::nullopt;
    f.name = Utf8(z.substr(7, erstes - 7));
    // The land is what lies between that ";" and the sex digit: z[12..16) = "Nord" in the example.
    f.land = Utf8(z.substr(erstes + 1, n - 4 - (erstes + 1)));
    return f;
}

std::string VersionText(const Version& v) { return Ganz(v.slot) + ":!V!:" + Bereinigt(v.version, true); }

std::optional<Version> VersionLesen(std::string_view text) {
    const auto slot = Slot(text.substr(0, 1));
    if (!slot) return std::nullopt;
    // The slot digit and the marker are 6 characters and are skipped; the rest is kept as sent.
    return Version{*slot, std::string(text.substr(std::min<std::size_t>(6, text.size())))};
}

std::string EndeText(const std::string& grund) { return "Ende" + Bereinigt(grund, false); }
// The text is expected to begin with "Ende", as Erkennen matched.
std::string EndeLesen(std::string_view text) { return std::string(text.substr(4)); }

std::string ChatText(const std::string& zeile) { return "!" + Bereinigt(zeile, false); }
// This drops the leading "!" that Erkennen saw.
std::string ChatLesen(std::string_view text) { return std::string(text.substr(1)); }

std::string Bereinigt(std::string_view text, bool ohneFelder) {
    std::string t;
    t.reserve(text.size());
    for (char c : text) {
        // Working byte by byte is enough, because every byte of a multi-byte UTF-8 character is at
        // least 0x80 and so can never equal '|' or ';'.
        if (c == '|') t += "\xC2\xA6";  // "¦"
        else if (ohneFelder && c == ';') t += ',';
        else t += c;
    }
    return t;
}

}  // namespace valdor::netz
