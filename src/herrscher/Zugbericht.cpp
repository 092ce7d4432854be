/*
 * Builds the text of one turn's summary. Hinzu merges deeds of the same kind, adding up their
 * counts and keeping the latest value. Meldung joins a box's title and the first line of its text
 * into one line and skips repeats. Text writes the ruler and the year, then the deeds joined by
 * commas (or "keine Änderungen"), then each message after "» ", with every line ending in CRLF.
 */
#include "herrscher/Zugbericht.h"

#include <algorithm>

namespace valdor::herrscher {

namespace {

// Trims spaces, tabs, CR and LF at both ends, so an all-blank string comes back empty.
std::string Getrimmt(std::string t) {
    const auto leer = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && leer(static_cast<unsigned char>(t.back()))) t.pop_back();
    std::size_t a = 0;
    while (a < t.size() && leer(static_cast<unsigned char>(t[a]))) ++a;
    return t.substr(a);
}

}  // namespace

std::string ErsteZeile(const std::string& text) {
    std::string t = Getrimmt(text);
    // Trimming first skips leading blank lines: "\r\n Hallo\nWelt" gives "Hallo".
    const std::size_t nl = t.find_first_of("\r\n");
    return Getrimmt(nl == std::string::npos ? t : t.substr(0, nl));
}

void Zugbericht::Hinzu(const std::string& art, long long menge, const std::string& wert) {
    if (art.empty()) return;
    auto it = std::find_if(taten.begin(), taten.end(), [&](const Tat& t) { return t.art == art; });
    if (it == taten.end()) {
        taten.push_back({art, menge, wert});
        return;
    }
    // Steuern at "12 %" and then "13 %" shows only "13 %".
    it->menge += menge;
    if (!wert.empty()) it->wert = wert;
}

void Zugbericht::Meldung(const std::string& titel, const std::string& text) {
    std::string m = Getrimmt(titel);
    const std::string erste = ErsteZeile(text);
    // "Achtung!" runs on into its text; a plain title takes a colon.
    if (!erste.empty()) {
        // "Achtung!" with "Kein Geld" gives "Achtung! Kein Geld"; "Markt" gives "Markt: Kein
        // Geld".
        const bool satzzeichen = !m.empty() && std::string("!?:.").find(m.back()) != std::string::npos;
        m += m.empty() ? erste : (satzzeichen ? " " : ": ") + erste;
    }
    if (m.empty()) return;
    // The same message twice in one turn (two refusals) is one line.
    if (std::find(meldungen.begin(), meldungen.end(), m) == meldungen.end()) meldungen.push_back(m);
}

std::string Zugbericht::Text() const {
    std::string aus = herrscher + " – " + std::to_string(jahr) + "\r\n";
    std::string zeile;
    for (const Tat& t : taten) {
        std::string teil = t.art;
        // A value outranks the count, and a count of 0 leaves the kind alone.
        if (!t.wert.empty()) teil += ": " + t.wert;
        else if (t.menge > 0) teil += ": " + std::to_string(t.menge);
        zeile += (zeile.empty() ? "" : ", ") + teil;
    }
    aus += (zeile.empty() ? std::string("keine Änderungen") : zeile) + "\r\n";
    for (const std::string& m : meldungen) aus += "» " + m + "\r\n";
    return aus;
}

}  // namespace valdor::herrscher
