/*
 * Builds, writes and reads the side file of a savegame. On saving, ZusatzAus collects the
 * snapshot's extra values and a mark made from the savegame's bytes; ZusatzSchreiben turns them
 * into lines with ZusatzText and writes them under the path ZusatzPfad derives. On loading,
 * ZusatzLesen reads at most 64 KiB and splits the lines with ZusatzWerte, and ZusatzUebernehmen
 * applies the values only when the stored mark equals the hash of the bytes just loaded. So the
 * savegame's final bytes must be known before ZusatzAus is called.
 */
#include "persistence/Zusatzdatei.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

#include "model/Schnappschuss.h"
#include "persistence/Dateien.h"

namespace valdor {

namespace {

// Far more than any side file holds; a larger file is no side file.
constexpr qint64 ZUSATZ_MAX_BYTES = 64 * 1024;

// The header starts with "#", so ZusatzWerte skips it when the file is read back.
constexpr const char* KOPF = "# Valdor II - side file of a savegame: one key=value per line";
constexpr const char* MARKE = "Spielstand";
constexpr const char* ZUFALL = "Zufall";
constexpr const char* HERRSCHER = "Herrscher";

// A computer slot gives its strength and a person gives "-": computer {false,true,false,true} with
// strengths 3 and 1 gives "-,3,-,1". HerrscherLesen accepts only one digit 0..3 per slot.
std::string HerrscherText(const Schnappschuss& snap) {
    std::string t;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k > 0) t += ',';
        t += snap.computer[k] ? std::to_string(snap.staerke[k]) : std::string("-");
    }
    return t;
}

// Four entries or nothing: a damaged list leaves every ruler a person.
void HerrscherLesen(Schnappschuss& snap, const std::string& text) {
    // Entries are collected in locals and copied into snap only after all four have passed. Any
    // rejection returns early and leaves snap unchanged.
    std::array<bool, 4> computer{};
    std::array<Integer, 4> staerke{};
    std::size_t k = 0, anfang = 0;
    // Looping while anfang <= size also parses an empty last entry. For "-,3,-,1", anfang ends at
    // size+1 with k == 4. For "" there is one empty entry, which fails the digit check.
    for (; anfang <= text.size(); ++k) {
        std::size_t ende = text.find(',', anfang);
        if (ende == std::string::npos) ende = text.size();
        const std::string teil = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        // A fifth entry returns before anything is taken over.
        if (k >= 4) return;
        if (teil == "-") continue;
        if (teil.size() != 1 || teil[0] < '0' || teil[0] > '3') return;
        computer[k] = true;
        staerke[k] = teil[0] - '0';
    }
    // A list with fewer than four entries, such as "-,3", ends here with k == 2.
    if (k != 4) return;
    snap.computer = computer;
    snap.staerke = staerke;
}

}  // namespace

// The suffix test ignores case, so "A.V2S" gives "A.v2z", while "a.sav" gives "a.sav.v2z".
QString ZusatzPfad(const QString& spielstand) {
    if (spielstand.endsWith(QStringLiteral(".v2s"), Qt::CaseInsensitive))
        return spielstand.left(spielstand.size() - 4) + QStringLiteral(".v2z");
    return spielstand + QStringLiteral(".v2z");
}

std::string ZusatzText(const Zusatzwerte& werte) {
    std::string t = std::string(KOPF) + "\r\n";
    // Lines come out in the map's sorted key order.
    for (const auto& [key, wert] : werte) t += key + "=" + wert + "\r\n";
    return t;
}

Zusatzwerte ZusatzWerte(const std::string& text) {
    Zusatzwerte w;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        // Lines are split at LF, and a trailing CR is then dropped, so both CR LF and bare LF
        // files parse.
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile.front() == '#') continue;
        const std::size_t gleich = zeile.find('=');
        // An empty key is skipped. The value may be empty or contain more "=".
        if (gleich == std::string::npos || gleich == 0) continue;
        // emplace keeps the first of duplicate keys.
        w.emplace(zeile.substr(0, gleich), zeile.substr(gleich + 1));
    }
    return w;
}

std::string Spielstandmarke(const std::string& bytes) {
    // FNV-1a, 64 bits: enough to tell one savegame from another.
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char text[17];
    // 16 lowercase hex digits plus the terminating NUL fill the 17 chars.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

Zusatzwerte ZusatzAus(const Schnappschuss& snap, const std::string& spielstandBytes) {
    Zusatzwerte w;
    w[MARKE] = Spielstandmarke(spielstandBytes);
    // An empty random state is not written, so loading keeps the snapshot's own value.
    if (!snap.zufall.empty()) w[ZUFALL] = snap.zufall;
    // The key is written only when at least one slot is a computer. Each computer slot rewrites
    // the same text.
    for (const bool c : snap.computer)
        if (c) w[HERRSCHER] = HerrscherText(snap);
    return w;
}

void ZusatzUebernehmen(Schnappschuss& snap, const Zusatzwerte& werte, const std::string& spielstandBytes) {
    const auto marke = werte.find(MARKE);
    // A changed savegame hashes differently, so the whole file is ignored, not just single keys.
    if (marke == werte.end() || marke->second != Spielstandmarke(spielstandBytes)) return;
    if (const auto z = werte.find(ZUFALL); z != werte.end()) snap.zufall = z->second;
    if (const auto h = werte.find(HERRSCHER); h != werte.end()) HerrscherLesen(snap, h->second);
}

bool ZusatzSchreiben(const QString& spielstand, const Zusatzwerte& werte) {
    const std::string text = ZusatzText(werte);
    return GanzSchreiben(ZusatzPfad(spielstand), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

std::optional<Zusatzwerte> ZusatzLesen(const QString& spielstand) {
    const Leseergebnis r = DateiLesen(ZusatzPfad(spielstand), ZUSATZ_MAX_BYTES);
    // A missing file, a read error and an oversized file all give nullopt alike.
    if (r.fehler != Lesefehler::Keiner || r.zuGross) return std::nullopt;
    return ZusatzWerte(r.bytes.toStdString());
}

void ZusatzEntfernen(const QString& spielstand) {
    const QString pfad = ZusatzPfad(spielstand);
    // Only a regular file is removed; a missing path or a folder of that name is left as it is.
    if (QFileInfo(pfad).isFile()) QFile::remove(pfad);
}

}  // namespace valdor
