#include "persistence/Spielstand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <type_traits>

#include "core/Helfer.h"
#include "model/Flottenkopie.h"

namespace valdor {

namespace {

const char* const kKopfzeile =
    "Do not change this parameters! They are needed for the correct function of Valdor II Saves";
const char* const kCrLf = "\r\n";

// --- Scrambler tables ------------------------------------------------------

// The characters a written value can hold. Each table is a permutation of
// them (index i goes to (a·i + b) mod n with a prime to n), so every value
// comes back unchanged.
const char* const kZeichen[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "Ä", "Ö", "Ü", "ä", "ö", "ü", "ß", " ", "!", "(", ")", ",", "-", ".",
    // Beyond that, what a ruler's name may hold besides.
    "_", "*", "+", "'", "&", "?", ":", ";", "/", "=", "\"", "@", "$", "[", "]", "{", "}", "<", ">", "|", "~", "^",
    "`", "\\", "é", "è", "ê", "á", "à", "â", "ó", "ò", "ô", "ú", "ù", "û", "í", "ì", "î", "ç", "ñ", "É", "È", "Á",
    "À", "Ó", "Ú", "Ç", "Ñ"};
constexpr int kAnzahlZeichen = static_cast<int>(std::size(kZeichen));
constexpr int kVersatz[3] = {0, 11, 29};
// A factor prime to the number of characters, different for both tables.
int Faktor(int k) {
    int gefunden = 0;
    for (int a : {7, 11, 13, 17, 19, 23, 29, 31})
        if (std::gcd(a, kAnzahlZeichen) == 1 && ++gefunden == k) return a;
    return 1;
}

// Tokens of "1" and "0" hold a character no table gives, so no scrambled
// value can look like them.
const char* const kToken[3][2] = {{"", ""}, {"#qZ", "#Zq"}, {"%kW", "%Wk"}};

// Code words of the land names and of the fleet marker.
const std::pair<const char*, const char*> kCodewoerter[] = {
    {"Bayern", "qxvorb"},  {"Franken", "qxlumf"},  {"Preußen", "qxnipr"}, {"Hessen", "qxwesh"},
    {"Nassau", "qxdasn"},  {"Mähren", "qxjemh"},   {"Kärnten", "qxtark"}, {"Schiffe", "qxzsfch"},
};

const std::vector<std::string>& Zeichen() {
    static const std::vector<std::string> z(std::begin(kZeichen), std::end(kZeichen));
    return z;
}

// One UTF-8 character at position i (advances i); an invalid byte is one character.
std::string NaechstesZeichen(std::string_view t, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    std::size_t n = 1;
    if (c >= 0xC0 && c < 0xE0) n = 2;
    else if (c >= 0xE0 && c < 0xF0) n = 3;
    else if (c >= 0xF0) n = 4;
    if (i + n > t.size()) n = t.size() - i;
    std::string z(t.substr(i, n));
    i += n;
    return z;
}

struct Tabelle {
    std::map<std::string, std::string> hin, zurueck;
};

const Tabelle& TabelleFuer(int schluessel) {
    static const std::array<Tabelle, 3> tabellen = [] {
        std::array<Tabelle, 3> t;
        for (int k = 1; k <= 2; ++k)
            for (int i = 0; i < kAnzahlZeichen; ++i) {
                const int j = (Faktor(k) * i + kVersatz[k]) % kAnzahlZeichen;
                t[static_cast<std::size_t>(k)].hin[kZeichen[i]] = kZeichen[j];
                t[static_cast<std::size_t>(k)].zurueck[kZeichen[j]] = kZeichen[i];
            }
        return t;
    }();
    return tabellen[static_cast<std::size_t>(schluessel == 2 ? 2 : 1)];
}

std::string Ersetze(const std::string& text, const std::map<std::string, std::string>& tab) {
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string z = NaechstesZeichen(text, i);
        auto it = tab.find(z);
        if (it != tab.end()) r += it->second;
    }
    return r;
}

// --- Numbers ---------------------------------------------------------------

std::string DoubleText(double x) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string Text(bool b) { return b ? "True" : "False"; }
std::string Text(long long x) { return std::to_string(x); }
std::string Text(Currency c) { return c.toString(); }
std::string Text(double x) { return DoubleText(x); }

// The start of a line without blanks, as Val reads it: a number is never
// longer than this, so the rest of a long line does not matter.
struct Kompakt {
    std::array<char, 400> z;
    std::size_t n = 0;
    std::string_view text() const { return {z.data(), n}; }
};
Kompakt OhneBlanks(std::string_view zeile) {
    Kompakt k;
    for (char c : zeile) {
        if (c == ' ' || c == '\t') continue;
        if (k.n == k.z.size()) break;
        k.z[k.n++] = c;
    }
    return k;
}

// Length of the leading number of t (sign, digits, point, digits, exponent).
std::size_t ZahlLaenge(std::string_view t, bool& hatExponent) {
    std::size_t i = 0;
    hatExponent = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    }
    if (i == start || (i == start + 1 && t[start] == '.')) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < t.size() && (t[k] == '-' || t[k] == '+')) ++k;
        const std::size_t ks = k;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        if (k > ks) {
            i = k;
            hatExponent = true;
        }
    }
    return i;
}

// A currency value read exactly from its decimal text.
Currency CurrencyWert(std::string_view zeile) {
    const Kompakt k = OhneBlanks(zeile);
    const std::string_view t = k.text();
    bool exp = false;
    const std::size_t n = ZahlLaenge(t, exp);
    if (n == 0) return Currency(0);
    if (exp) return Currency::FromDouble(Val(zeile));
    std::size_t i = 0;
    bool negativ = false;
    if (t[i] == '-' || t[i] == '+') negativ = t[i++] == '-';
    __int128 ganz = 0;
    for (; i < n && t[i] != '.'; ++i) {
        ganz = ganz * 10 + (t[i] - '0');
        if (ganz > static_cast<__int128>(std::numeric_limits<std::int64_t>::max())) throw OverflowError("Currency");
    }
    __int128 bruch = 0;
    int stellen = 0;
    bool rest = false, halb = false, ueberHalb = false;
    if (i < n && t[i] == '.') ++i;
    for (; i < n; ++i) {
        const int d = t[i] - '0';
        if (stellen < 4) {
            bruch = bruch * 10 + d;
            ++stellen;
        } else if (!rest) {
            rest = true;
            halb = d == 5;
            ueberHalb = d > 5;
        } else if (d != 0 && halb) {
            ueberHalb = true;
        }
    }
    while (stellen < 4) {
        bruch *= 10;
        ++stellen;
    }
    __int128 raw = ganz * Currency::Scale + bruch;
    if (ueberHalb || (halb && (raw % 2) != 0)) ++raw;
    if (negativ) raw = -raw;
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        throw OverflowError("Currency");
    return Currency::FromRaw(static_cast<std::int64_t>(raw));
}

Integer IntWert(std::string_view z) { return CInt(Val(z)); }
Long LongWert(std::string_view z) { return CLng(Val(z)); }
bool BoolWert(std::string_view z) { return Val(z) != 0; }

// --- Checks ----------------------------------------------------------------

std::uint64_t Fnv(std::string_view t, std::uint64_t h = 1469598103934665603ULL) {
    for (unsigned char c : t) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// The 39 values of a player block, as texts, in the order of the file.
std::vector<std::string> Blockwerte(const Person& p) {
    return {Text(p.end_Sp),
            p.Nam,
            p.Lan,
            Text(static_cast<long long>(p.Tit)),
            Text(p.Gel),
            Text(p.Kre),
            Text(p.Kor),
            Text(static_cast<long long>(p.Bod)),
            Text(static_cast<long long>(p.Vol)),
            Text(static_cast<long long>(p.GH)),
            Text(static_cast<long long>(p.KM)),
            Text(static_cast<long long>(p.MP)),
            Text(static_cast<long long>(p.ST)),
            Text(static_cast<long long>(p.SD)),
            Text(static_cast<long long>(p.PZ)),
            Text(static_cast<long long>(p.Stim)),
            Text(static_cast<long long>(p.Seu)),
            Text(p.Turm),
            Text(static_cast<long long>(p.AL1)),
            Text(static_cast<long long>(p.AL2)),
            Text(static_cast<long long>(p.AL3)),
            Text(static_cast<long long>(p.AL4)),
            Text(static_cast<long long>(p.Zol)),
            Text(p.Krieg),
            Text(p.Krieg2),
            Text(p.Krieg3),
            Text(p.Krieg4),
            Text(p.AWert),
            Text(static_cast<long long>(p.JT)),
            Text(static_cast<long long>(p.Ausb)),
            Text(static_cast<long long>(p.Ausr)),
            Text(static_cast<long long>(p.RT)),
            Text(static_cast<long long>(p.Schulden_Zeit)),
            Text(p.Heirat),
            Text(p.AGr),
            Text(p.Verl),
            Text(static_cast<long long>(p.Castle)),
            Text(static_cast<long long>(p.Wappen)),
            Text(p.Mann)};
}

// The block's values back into a record (raises OverflowError for a value
// beyond its kind).
void BlockLesen(const std::vector<std::string>& z, Person& p) {
    p.end_Sp = BoolWert(z[0]);
    p.Nam = z[1];
    p.Lan = z[2];
    p.Tit = IntWert(z[3]);
    p.Gel = CurrencyWert(z[4]);
    p.Kre = CurrencyWert(z[5]);
    p.Kor = CurrencyWert(z[6]);
    p.Bod = LongWert(z[7]);
    p.Vol = IntWert(z[8]);
    p.GH = LongWert(z[9]);
    p.KM = LongWert(z[10]);
    p.MP = LongWert(z[11]);
    p.ST = LongWert(z[12]);
    p.SD = IntWert(z[13]);
    p.PZ = IntWert(z[14]);
    p.Stim = IntWert(z[15]);
    p.Seu = IntWert(z[16]);
    p.Turm = BoolWert(z[17]);
    p.AL1 = IntWert(z[18]);
    p.AL2 = IntWert(z[19]);
    p.AL3 = IntWert(z[20]);
    p.AL4 = IntWert(z[21]);
    p.Zol = IntWert(z[22]);
    p.Krieg = BoolWert(z[23]);
    p.Krieg2 = BoolWert(z[24]);
    p.Krieg3 = BoolWert(z[25]);
    p.Krieg4 = BoolWert(z[26]);
    p.AWert = Val(z[27]);
    p.JT = IntWert(z[28]);
    p.Ausb = IntWert(z[29]);
    p.Ausr = IntWert(z[30]);
    p.RT = IntWert(z[31]);
    p.Schulden_Zeit = IntWert(z[32]);
    p.Heirat = BoolWert(z[33]);
    p.AGr = BoolWert(z[34]);
    p.Verl = Val(z[35]);
    p.Castle = IntWert(z[36]);
    p.Wappen = IntWert(z[37]);
    p.Mann = BoolWert(z[38]);
}

// The 28 fleet fields in the order of section G.
template <typename F>
void FlotteFelder(Person& p, F&& f) {
    f(p.HS_Bau); f(p.KS_Bau); f(p.HS_Hafen); f(p.KS_Hafen);
    f(p.Kol_Am); f(p.Kol_Af); f(p.Kol_As);
    f(p.Inv_Am); f(p.Inv_Af); f(p.Inv_As);
    f(p.HS1_Am); f(p.HS1_Af); f(p.HS1_As); f(p.HS2_Am); f(p.HS2_Af); f(p.HS2_As);
    f(p.HS3_Am); f(p.HS3_Af); f(p.HS3_As);
    f(p.KS1_Am); f(p.KS1_Af); f(p.KS1_As); f(p.KS2_Am); f(p.KS2_Af); f(p.KS2_As);
    f(p.KS3_Am); f(p.KS3_Af); f(p.KS3_As);
}

// History masking: whole numbers are moved by an amount that grows with the
// year index, the fractional series change sign in odd years (exact both ways).
long long Versatz(int y) { return 11LL * y + 3; }
double DoubleMaske(int y) { return (y % 2) != 0 ? -1.0 : 1.0; }

template <typename F>
void HistorienWerte(int y, int p, F&& f) {
    (void)y;
    (void)p;
    f('L', 0); f('I', 1); f('C', 2); f('I', 3); f('L', 4); f('D', 5); f('D', 6); f('I', 7); f('I', 8); f('I', 9);
}

// --- Lines -----------------------------------------------------------------

struct Zeilenleser {
    std::string_view daten;
    std::size_t pos = 0;
    std::size_t letzterStart = 0;  // where the last line read starts
    std::string_view letzte;       // the last line read

    // The next line without its CR LF; nullopt at the end of the file.
    std::optional<std::string_view> lies() {
        if (pos >= daten.size()) return std::nullopt;
        letzterStart = pos;
        std::size_t nl = daten.find('\n', pos);
        std::size_t ende = nl == std::string_view::npos ? daten.size() : nl;
        pos = nl == std::string_view::npos ? daten.size() : nl + 1;
        if (ende > letzterStart && daten[ende - 1] == '\r') --ende;
        letzte = daten.substr(letzterStart, ende - letzterStart);
        return letzte;
    }
};

struct Lesefehler {};

std::string_view Muss(Zeilenleser& r) {
    auto z = r.lies();
    if (!z) throw Lesefehler{};
    return *z;
}

}  // namespace

// --- Scrambler -------------------------------------------------------------

int WaehleSchluessel(Spiel& s) { return static_cast<int>(Int(s.Rnd() * 2)) + 1; }

const std::vector<std::string>& SchluesselZeichen() { return Zeichen(); }

std::string Verschluessle(const std::string& text, int schluessel, bool name) {
    const int k = schluessel == 2 ? 2 : 1;
    if (text == "1") return kToken[k][0];
    if (text == "0") return kToken[k][1];
    if (!name)
        for (const auto& [land, code] : kCodewoerter)
            if (text == land) return Ersetze(code, TabelleFuer(k).hin);
    return Ersetze(text, TabelleFuer(k).hin);
}

std::string Entschluessle(const std::string& zeile, int schluessel, bool name) {
    const int k = schluessel == 2 ? 2 : 1;
    if (zeile == kToken[k][0]) return "1";
    if (zeile == kToken[k][1]) return "0";
    std::string t = Ersetze(zeile, TabelleFuer(k).zurueck);
    if (name) return t;
    for (const auto& [land, code] : kCodewoerter)
        if (t == code) return land;
    if (t == "True" || t == "Wahr") return "1";
    if (t == "False" || t == "Falsch") return "0";
    return t;
}

// --- Numbers ---------------------------------------------------------------

std::string ZahlZeile(double x) {
    const std::string t = DoubleText(x);
    return (t.starts_with('-') ? t : " " + t) + " ";
}
std::string ZahlZeile(long long x) { return (x < 0 ? std::to_string(x) : " " + std::to_string(x)) + " "; }
std::string ZahlZeile(Currency c) {
    const std::string t = c.toString();
    return (t.starts_with('-') ? t : " " + t) + " ";
}

double Val(std::string_view zeile) {
    const Kompakt kompakt = OhneBlanks(zeile);
    const std::string_view t = kompakt.text();
    bool exp = false;
    const std::size_t n = ZahlLaenge(t, exp);
    if (n == 0) return 0;
    const char* anfang = t.data() + (t[0] == '+' ? 1 : 0);
    double x = 0;
    auto [p, ec] = std::from_chars(anfang, t.data() + n, x);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is an overflow.
        if (std::fabs(x) > 1) throw OverflowError("Val");
        bool gross = false;
        for (const char* c = anfang; c < t.data() + n && *c != 'e' && *c != 'E'; ++c)
            if (*c >= '1' && *c <= '9') gross = true;
        if (gross && t.find("e-") == std::string_view::npos && t.find("E-") == std::string_view::npos)
            throw OverflowError("Val");
        return 0;
    }
    if (ec != std::errc()) return 0;
    if (!std::isfinite(x)) throw OverflowError("Val");
    return x;
}

// --- Checks ----------------------------------------------------------------

double SpielerPruefzahl(const Person& p, int slot) {
    std::uint64_t h = Fnv(std::to_string(slot));
    for (const std::string& w : Blockwerte(p)) h = Fnv(w + "\n", h);
    return static_cast<double>(h % 2147483647ULL);
}

double GesamtPruefzahl(const Schnappschuss& snap) {
    long long summe = 0;
    for (int k = 0; k < 4; ++k)
        summe += static_cast<long long>(SpielerPruefzahl(snap.sp[static_cast<std::size_t>(k)], k)) % 1000003;
    return static_cast<double>((summe * 7 + snap.Anzahl * 7919LL + snap.Jahr * 31LL) % 2147483647LL);
}

Integer SchwierigkeitsPruefzahl(const Schnappschuss& snap) {
    const long long v = (snap.Erleichterung * 1237LL + snap.Profi * 4099LL + snap.Jahr * 7LL + snap.Anzahl * 3LL) % 32749;
    return static_cast<Integer>(v);
}

std::string PruefText(const Schnappschuss& snap) {
    std::uint64_t h = Fnv(std::to_string(snap.Jahr) + "/" + std::to_string(snap.Anzahl));
    for (const Person& p : snap.sp) h = Fnv(p.Nam + "|" + p.Lan + "|", h);
    std::string t;
    for (int k = 0; k < 10; ++k) {
        t += static_cast<char>('A' + h % 26);
        h /= 26;
    }
    return t;
}

// --- Writing ---------------------------------------------------------------

Schnappschuss SchnappschussAus(const Spiel& s) {
    Schnappschuss snap;
    for (int k = 0; k < 4; ++k) {
        Person p = s.rec(k);
        p.Bod = CLngClamp(p.Bod);
        p.GH = CLngClamp(p.GH);
        p.KM = CLngClamp(p.KM);
        p.MP = CLngClamp(p.MP);
        p.ST = CLngClamp(p.ST);
        // The file keeps the population in 16 bits, and of a name only the
        // characters it can write.
        p.Vol = CIntClamp(p.Vol);
        p.Nam = Entschluessle(Verschluessle(p.Nam, 1, true), 1, true);
        p.Lan = Entschluessle(Verschluessle(p.Lan, 1), 1);
        snap.sp[static_cast<std::size_t>(k)] = p;
        snap.Kopf[static_cast<std::size_t>(k)] = p.KopfBild;
    }
    snap.Anzahl = s.z.Anzahl;
    snap.Jahr = s.z.Jahr;
    snap.Erleichterung = s.g.Erleichterung;
    snap.Profi = s.g.Profi;
    snap.HilfeAn = s.g.HilfeAn;
    snap.Endlos = s.g.Endlos;
    snap.OeAktiv = s.g.OeAktiv;
    snap.CheatsAn = s.g.CheatsAn;
    snap.armeeGelesen = true;
    if (s.zufall) snap.zufall = s.zufall->zustand();
    snap.computer = s.g.Computer;
    snap.staerke = s.g.Staerke;
    return snap;
}

std::string SpielstandText(const Schnappschuss& snap, const Historie& h, int schluessel) {
    const int k = schluessel == 2 ? 2 : 1;
    std::string f;
    f.reserve(48 * 1024);
    auto zeile = [&f](const std::string& z) {
        f += z;
        f += kCrLf;
    };
    auto geheim = [&](const std::string& t) { zeile(Verschluessle(t, k)); };

    // A header.
    zeile(kKopfzeile);
    geheim(std::to_string(snap.Anzahl));
    geheim(std::to_string(snap.Jahr));
    zeile(ZahlZeile(GesamtPruefzahl(snap)));
    zeile(ZahlZeile(static_cast<long long>(k)));
    // B player blocks.
    for (int p = 0; p < 4; ++p) {
        const Person& sp = snap.sp[static_cast<std::size_t>(p)];
        const std::vector<std::string> werte = Blockwerte(sp);
        for (std::size_t n = 0; n < werte.size(); ++n) zeile(Verschluessle(werte[n], k, n == 1));
        zeile(ZahlZeile(SpielerPruefzahl(sp, p)));
    }
    // C version, D difficulty.
    zeile(std::to_string(SPIELSTAND_VERSION));
    zeile(ZahlZeile(static_cast<long long>(snap.Erleichterung)));
    // E history.
    for (int y = 0; y <= 80; ++y)
        for (int p = 0; p < 4; ++p) {
            const auto Y = static_cast<std::size_t>(y);
            const auto P = static_cast<std::size_t>(p);
            const long long v = Versatz(y);
            zeile(ZahlZeile(h.H_Bod[Y][P] + v));
            zeile(ZahlZeile(h.H_Geb[Y][P] + v));
            zeile(ZahlZeile(Currency::FromRaw(h.H_Gel[Y][P].raw() + v * Currency::Scale)));
            zeile(ZahlZeile(h.H_AL[Y][P] + v));
            zeile(ZahlZeile(h.H_AWert[Y][P] + v));
            zeile(ZahlZeile(h.H_Aus[Y][P] * DoubleMaske(y)));
            zeile(ZahlZeile(h.H_Ein[Y][P] * DoubleMaske(y)));
            zeile(ZahlZeile(h.H_Mil[Y][P] + v));
            zeile(ZahlZeile(h.H_Pkt[Y][P] + v));
            zeile(ZahlZeile(h.H_Vol[Y][P] + v));
        }
    // F fleet marker.
    geheim("Schiffe");
    for (int n = 0; n < 6; ++n) zeile("0");
    zeile(ZahlZeile(static_cast<long long>(snap.Profi)));
    for (int n = 0; n < 5; ++n) zeile("0");
    zeile(ZahlZeile(static_cast<long long>(SchwierigkeitsPruefzahl(snap))));
    // G fleets.
    for (int p = 0; p < 4; ++p) {
        Person sp = snap.sp[static_cast<std::size_t>(p)];
        FlotteFelder(sp, [&](const auto& wert) {
            using T = std::decay_t<decltype(wert)>;
            if constexpr (std::is_same_v<T, Currency>) geheim(Text(wert));
            else geheim(Text(static_cast<long long>(wert)));
        });
    }
    // H army.
    for (const Person& sp : snap.sp) {
        zeile(ZahlZeile(sp.Moral));
        zeile(ZahlZeile(static_cast<long long>(sp.Sold)));
    }
    // I flags, J portraits.
    for (bool b : {snap.HilfeAn, snap.Endlos, snap.OeAktiv, snap.CheatsAn}) zeile(b ? "1" : "0");
    for (Integer kopf : snap.Kopf) zeile(ZahlZeile(static_cast<long long>(kopf)));
    // T trailer: the check number covers every byte before it.
    zeile(PruefText(snap));
    zeile(ZahlZeile(static_cast<double>(Fnv(f) % (1ULL << 52))));
    zeile(ZahlZeile(static_cast<long long>(f.size())));
    return f;
}

// --- Reading ---------------------------------------------------------------

namespace {

// A refusal: reading ends where it is found, and the file is refused for it.
struct Abgewiesen {
    Ablehnung grund;
};

// The leading number of a line, or nothing when it is beyond a double.
std::optional<double> ValOderNichts(std::string_view zeile) {
    try {
        return Val(zeile);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// Reads a savegame section by section into a Lesung. Each section has its
// own reader; a refusal anywhere throws Abgewiesen, and only lesen() turns it
// into the Lesung's refusal.
class Spielstandleser {
public:
    explicit Spielstandleser(std::string_view bytes) : bytes_(bytes), r_{bytes, 0, 0, {}} {}

    Lesung lesen() {
        try {
            kopfzeile();
            kopfUndSpieler();
            mittelteil();
            if (armeeGelesen_) anhang();
            else if (!laenge_.gefunden) laengeAusLetzterZeile();
            laengePruefen();
            anwenden();
            pruefwerte();
        } catch (const Abgewiesen& a) {
            l_.fehler = a.grund;
        }
        return std::move(l_);
    }

private:
    // The length line: where its text starts, how long it is, what it says.
    struct Laengenzeile {
        std::size_t text = 0;
        double wert = 0;
        bool gefunden = false;
        void setze(std::string_view zeile, double w) {
            text = zeile.size();
            wert = w;
            gefunden = true;
        }
    };

    // A1: a first line of more than 100 characters is no savegame.
    void kopfzeile() {
        const auto a1 = r_.lies();
        std::size_t zeichen = 0;
        if (a1)
            for (std::size_t i = 0; i < a1->size(); ++zeichen) NaechstesZeichen(*a1, i);
        if (zeichen > 100) throw Abgewiesen{Ablehnung::Defekt};
        if (!a1) throw Abgewiesen{Ablehnung::Unlesbar};
    }

    // A line of the header or the player blocks: a missing one refuses the file.
    std::string_view pflichtzeile() {
        const auto z = r_.lies();
        if (!z) throw Abgewiesen{Ablehnung::Unlesbar};
        return *z;
    }

    // A2..A5 and section B, kept as read; unscrambled once the file passed.
    void kopfUndSpieler() {
        a2_ = pflichtzeile();
        a3_ = pflichtzeile();
        a4_ = pflichtzeile();
        a5_ = pflichtzeile();
        for (std::size_t p = 0; p < 4; ++p) {
            for (int n = 0; n < 39; ++n) block_[p].emplace_back(pflichtzeile());
            blockPruef_[p] = pflichtzeile();
        }
        schluessel_ = ValOderNichts(a5_).value_or(0) == 2 ? 2 : 1;
    }

    // C..I: a missing line or an unreadable value ends the reading here; the
    // length test then judges the file by the last line read.
    void mittelteil() {
        try {
            version();
            historie();
            if (flottenkennung()) {
                flotten();
                armee();
                schalter();
            }
        } catch (const Lesefehler&) {
            laenge_.gefunden = false;
        } catch (const OverflowError&) {
            laenge_.gefunden = false;
        }
    }

    // C version, D difficulty (only after version 170).
    void version() {
        version_ = static_cast<int>(std::clamp(Val(Muss(r_)), -1e9, 1e9));
        l_.version = version_;
        l_.snap.Erleichterung = 2;
        if (version_ > 170) l_.snap.Erleichterung = IntWert(Muss(r_));
    }

    // E: ten series per year and player, masked.
    void historie() {
        inHistorie_ = true;
        for (int y = 0; y <= 80; ++y)
            for (int p = 0; p < 4; ++p) historienjahr(static_cast<std::size_t>(y), static_cast<std::size_t>(p));
        inHistorie_ = false;
    }

    void historienjahr(std::size_t y, std::size_t p) {
        Historie& h = l_.h;
        const long long v = Versatz(static_cast<int>(y));
        const auto zeile = [&] {
            const std::string_view z = Muss(r_);
            letzterHistorienwert_ = Val(z);
            return z;
        };
        const auto ganz = [&](auto& ziel, bool lang) {
            zeile();
            const double w = letzterHistorienwert_ - static_cast<double>(v);
            using T = std::remove_reference_t<decltype(ziel)>;
            ziel = static_cast<T>(lang ? CLng(w) : CInt(w));
        };
        ganz(h.H_Bod[y][p], true);
        ganz(h.H_Geb[y][p], false);
        h.H_Gel[y][p] = CurrencyWert(zeile()) - Currency(v);
        ganz(h.H_AL[y][p], false);
        ganz(h.H_AWert[y][p], true);
        zeile();
        h.H_Aus[y][p] = letzterHistorienwert_ * DoubleMaske(static_cast<int>(y));
        zeile();
        h.H_Ein[y][p] = letzterHistorienwert_ * DoubleMaske(static_cast<int>(y));
        ganz(h.H_Mil[y][p], false);
        ganz(h.H_Pkt[y][p], false);
        ganz(h.H_Vol[y][p], false);
    }

    // F: the fleet marker with F2..F14 (from version 210), or in an older
    // layout the length line. True when sections G to I follow.
    bool flottenkennung() {
        const std::string f1(Muss(r_));
        if (version_ >= 210 && f1.size() >= 7) {
            for (int n = 2; n <= 14; ++n) {
                const std::string_view z = Muss(r_);
                if (n == 8) l_.snap.Profi = IntWert(z);
                if (n == 14) diffPruef_ = IntWert(z);
            }
            if (Entschluessle(f1, schluessel_) == "Schiffe") {
                fGelesen_ = true;
                return true;
            }
        }
        laenge_.setze(f1, Val(f1));
        return false;
    }

    // G: the 28 fleet fields of each player.
    void flotten() {
        for (Person& p : flotte_)
            FlotteFelder(p, [&](auto& ziel) {
                const std::string z = Entschluessle(std::string(Muss(r_)), schluessel_);
                using T = std::remove_reference_t<decltype(ziel)>;
                if constexpr (std::is_same_v<T, Currency>) ziel = CurrencyWert(z);
                else if constexpr (std::is_same_v<T, Long>) ziel = LongWert(z);
                else ziel = IntWert(z);
            });
        l_.flotteGelesen = true;
    }

    // H: morale and pay; 0 is read as 5 and 6.
    void armee() {
        for (std::size_t p = 0; p < 4; ++p) {
            const double m = Val(Muss(r_));
            const Integer so = IntWert(Muss(r_));
            moral_[p] = m == 0 ? 5 : m;
            sold_[p] = so == 0 ? 6 : so;
        }
        armeeGelesen_ = true;
    }

    // I: help mode, endless game, active rival, cheats (after version 176).
    void schalter() {
        const auto eins = [this] { return OhneBlanks(Muss(r_)).text() == "1"; };
        Schnappschuss& snap = l_.snap;
        snap.HilfeAn = eins();
        snap.Endlos = eins();
        snap.OeAktiv = eins();
        if (version_ > 176) snap.CheatsAn = eins();
    }

    // Reading stopped in C..I: the last history value read when it is above
    // 2000, else the last line read less 2, is taken as the length line.
    void laengeAusLetzterZeile() {
        const double letzte = ValOderNichts(r_.letzte).value_or(0);
        laenge_.text = r_.letzte.size();
        laenge_.wert = inHistorie_ && letzterHistorienwert_ > 2000 ? letzterHistorienwert_ : letzte - 2;
        laenge_.gefunden = true;
    }

    // A line after section I; a missing one reads empty, nothing is an error.
    std::string anhangzeile() {
        const auto z = r_.lies();
        return z ? std::string(*z) : std::string();
    }

    // J portraits (after version 199), T1 check text, T2 check number (from
    // version 202), T3 the length line; a last line of 0 or less and longer
    // than 5 characters is the length line itself.
    void anhang() {
        if (version_ > 199)
            for (std::size_t p = 0; p < 4; ++p) {
                const double w = ValOderNichts(anhangzeile()).value_or(0);
                Integer kopf = 0;
                if (w >= 0 && w < 10) kopf = static_cast<Integer>(CInt(w));
                if (kopf == 0) kopf = static_cast<Integer>(p);
                // Only portraits 0..7 exist.
                if (kopf > 7) kopf = 0;
                l_.snap.Kopf[p] = kopf;
            }
        pruefText_ = anhangzeile();
        tTextGelesen_ = true;
        std::string letzte = pruefText_;
        if (version_ >= 202) {
            const std::string t2 = anhangzeile();
            pruefZahlStart_ = r_.letzterStart;
            pruefZahl_ = ValOderNichts(t2).value_or(0);
            tZahlGelesen_ = true;
            letzte = t2;
        }
        if (!(ValOderNichts(letzte).value_or(0) <= 0 && letzte.size() > 5)) {
            const std::string t3 = anhangzeile();
            if (!t3.empty()) {
                laenge_.setze(t3, ValOderNichts(t3).value_or(0));
                return;
            }
        }
        // The last line read is the length line: it is no check value.
        laenge_.setze(letzte, ValOderNichts(letzte).value_or(0));
        tTextGelesen_ = false;
        if (version_ >= 202) tZahlGelesen_ = false;
    }

    // The length line holds the file's length less the length line itself
    // with its CR LF; a file of a newer version is refused after it.
    void laengePruefen() {
        if (laenge_.wert != static_cast<double>(bytes_.size()) - static_cast<double>(laenge_.text + 2))
            throw Abgewiesen{Ablehnung::Laenge};
        if (version_ > SPIELSTAND_VERSION) throw Abgewiesen{Ablehnung::Neuer};
    }

    // Unscrambles and converts; a value beyond its kind or its range cannot
    // be played.
    void anwenden() {
        try {
            const auto a5 = ValOderNichts(a5_);
            if (!a5 || (*a5 != 1 && *a5 != 2)) throw Abgewiesen{Ablehnung::Unerwartet};
            Schnappschuss& snap = l_.snap;
            snap.Anzahl = IntWert(Entschluessle(a2_, schluessel_));
            snap.Jahr = IntWert(Entschluessle(a3_, schluessel_));
            for (std::size_t p = 0; p < 4; ++p) spielerAnwenden(p);
            snap.armeeGelesen = armeeGelesen_;
            if (!imBereich()) throw Abgewiesen{Ablehnung::Unerwartet};
        } catch (const Abgewiesen&) {
            throw;
        } catch (const std::exception&) {
            throw Abgewiesen{Ablehnung::Unerwartet};
        }
    }

    void spielerAnwenden(std::size_t p) {
        std::vector<std::string> z;
        for (const std::string& zeile : block_[p]) z.push_back(Entschluessle(zeile, schluessel_, z.size() == 1));
        Person& sp = l_.snap.sp[p];
        BlockLesen(z, sp);
        // The fleet from section G (zero when the file has none).
        FlotteKopieren(sp, flotte_[p]);
        if (armeeGelesen_) {
            sp.Moral = moral_[p];
            sp.Sold = sold_[p];
        }
        sp.KopfBild = l_.snap.Kopf[p];
    }

    // The ranges the rules rely on.
    bool imBereich() const {
        const Schnappschuss& snap = l_.snap;
        const auto innen = [](long long v, long long lo, long long hi) { return v >= lo && v <= hi; };
        bool ok = innen(snap.Anzahl, 1, 4) && innen(snap.Jahr, 1399, 32766) && innen(snap.Erleichterung, 0, 4) &&
                  innen(snap.Profi, 0, 1);
        for (const Person& p : snap.sp)
            ok = ok && innen(p.Tit, 1, 10) && innen(p.Wappen, 1, 4) && innen(p.Stim, 0, 10) && innen(p.JT, 1, 5) &&
                 innen(p.Castle, 1, 5) && innen(p.Seu, 0, 100) && innen(p.Zol, 0, 100) && std::isfinite(p.AWert) &&
                 std::isfinite(p.Verl) && std::isfinite(p.Moral);
        return ok;
    }

    // Every check value recomputed from what was read.
    void pruefwerte() const {
        const Schnappschuss& snap = l_.snap;
        bool gleich = true;
        for (std::size_t p = 0; p < 4; ++p)
            if (ValOderNichts(blockPruef_[p]).value_or(-1) != SpielerPruefzahl(snap.sp[p], static_cast<int>(p)))
                gleich = false;
        const auto gesamt = ValOderNichts(a4_);
        if (!gesamt || *gesamt != GesamtPruefzahl(snap)) gleich = false;
        if (tZahlGelesen_ && pruefZahl_ != static_cast<double>(Fnv(bytes_.substr(0, pruefZahlStart_)) % (1ULL << 52)))
            gleich = false;
        if (tTextGelesen_ && pruefText_ != PruefText(snap)) gleich = false;
        if (version_ >= 210 && fGelesen_ && diffPruef_ != SchwierigkeitsPruefzahl(snap)) gleich = false;
        if (!gleich) throw Abgewiesen{Ablehnung::Pruefwert};
    }

    std::string_view bytes_;
    Zeilenleser r_;
    Lesung l_;
    std::string a2_, a3_, a4_, a5_;
    std::array<std::vector<std::string>, 4> block_;
    std::array<std::string, 4> blockPruef_;
    int schluessel_ = 1;
    int version_ = 0;
    Laengenzeile laenge_;
    bool inHistorie_ = false;
    double letzterHistorienwert_ = 0;
    bool fGelesen_ = false, armeeGelesen_ = false;
    Integer diffPruef_ = 0;
    std::array<Person, 4> flotte_{};
    std::array<double, 4> moral_{};
    std::array<Integer, 4> sold_{};
    std::string pruefText_;
    bool tTextGelesen_ = false, tZahlGelesen_ = false;
    double pruefZahl_ = 0;
    std::size_t pruefZahlStart_ = 0;
};

}  // namespace

Lesung LiesSpielstand(std::string_view bytes) { return Spielstandleser(bytes).lesen(); }

Ablehnungsmeldung Meldung(Ablehnung a) {
    switch (a) {
        case Ablehnung::Keine: return {};
        case Ablehnung::Defekt: return {"Fehler beim Laden!", "Datei scheint defekt zu sein!", ""};
        case Ablehnung::Unlesbar:
            return {"Fehler beim Laden!", "Dieses Valdor II Savegame ist nicht mit der aktuellen Version spielbar!",
                    "- load error5 -"};
        case Ablehnung::Laenge:
            return {"Fehler beim Laden!",
                    Zeilen({"Dieses Valdor II Savegame ist nicht mit der aktuellen Version spielbar!",
                            "Womöglich wurden Änderungen an der Datei vorgenommen!"}),
                    "- load error4 -"};
        case Ablehnung::Neuer:
            return {"Fehler beim Laden!",
                    Zeilen({"Dieser Spielstand stammt von einer neueren Valdor II Version!",
                            "Bitte installieren Sie die aktuelle Version!"}),
                    "- load error3 -"};
        case Ablehnung::Pruefwert:
            return {"Fehler aufgetreten!",
                    Zeilen({"Das Savegame ist leider nicht mehr ladbar,", "da Änderungen an der Datei",
                            "festgestellt wurden!"}),
                    "- load error2 -"};
        case Ablehnung::Unerwartet: return {"Achtung!", "Unerwarteter Fehler beim Laden!", "- load error -"};
    }
    return {};
}

std::string LadeTitel(const Schnappschuss& snap) {
    return std::string("Glückwunsch ! ") + (snap.CheatsAn ? "(Cheats aktiv!)" : "");
}

std::string LadeText(const Schnappschuss& snap, const std::string& name) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < name.size();) {
        NaechstesZeichen(name, i);
        ++zeichen;
    }
    std::string t = zeichen < 17 ? "Spielstand '" + name : "'" + name;
    t += "' geladen!";
    t += kCrLf;
    t += "Schwierigkeit : ";
    if (snap.Profi == 1) {
        t += "Profi !";
    } else {
        static const char* const worte[] = {"Schwer", "Knifflig", "Mittel", "Einfach", "Leicht"};
        if (snap.Erleichterung >= 0 && snap.Erleichterung <= 4) t += worte[snap.Erleichterung];
    }
    t += kCrLf;
    t += std::to_string(snap.Anzahl) + " Spieler ";
    int tote = 0;
    for (int k = 0; k < snap.Anzahl && k < 4; ++k)
        if (snap.sp[static_cast<std::size_t>(k)].end_Sp) ++tote;
    if (tote > 0) t += "(" + std::to_string(tote) + " bereits tot) ";
    auto spieler = [&snap](int k) {
        const Person& p = snap.sp[static_cast<std::size_t>(k)];
        return TitleName(p.Tit, p.Mann) + " " + p.Nam;
    };
    if (snap.Endlos) {
        t += "im Endlosspiel :";
    } else {
        t += "im Jahre " + std::to_string(snap.Jahr + 100) + " :";
    }
    t += kCrLf;
    t += spieler(0);
    if (snap.Anzahl == 2) {
        t += kCrLf + spieler(1) + kCrLf;
    } else if (snap.Anzahl == 3) {
        t += "    " + spieler(1) + kCrLf + spieler(2) + "    ";
    } else if (snap.Anzahl == 4) {
        t += "    " + spieler(1) + kCrLf + spieler(2) + "    " + spieler(3);
    }
    return t;
}

}  // namespace valdor
