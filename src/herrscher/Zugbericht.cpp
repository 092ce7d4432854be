#include "herrscher/Zugbericht.h"

#include <algorithm>

namespace valdor::herrscher {

namespace {

std::string Getrimmt(std::string t) {
    const auto leer = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && leer(static_cast<unsigned char>(t.back()))) t.pop_back();
    std::size_t a = 0;
    while (a < t.size() && leer(static_cast<unsigned char>(t[a]))) ++a;
    return t.substr(a);
}

// A list of items joined into lines of about `breite` characters.
void Umbrechen(const std::vector<std::string>& teile, std::string& aus, std::size_t breite) {
    std::string zeile;
    for (const std::string& t : teile) {
        if (!zeile.empty() && zeile.size() + 3 + t.size() > breite) {
            aus += "   " + zeile + ",\r\n";
            zeile.clear();
        }
        zeile += (zeile.empty() ? "" : ", ") + t;
    }
    if (!zeile.empty()) aus += "   " + zeile + "\r\n";
}

}  // namespace

std::string ErsteZeile(const std::string& text) {
    std::string t = Getrimmt(text);
    const std::size_t nl = t.find_first_of("\r\n");
    return Getrimmt(nl == std::string::npos ? t : t.substr(0, nl));
}

void Zugbericht::Tat(const std::string& art, long long menge) {
    if (art.empty()) return;
    // "Steuern: 12 %" states a value: the latest replaces the earlier one.
    const std::size_t dp = art.find(':');
    const std::string schluessel = dp == std::string::npos ? art : art.substr(0, dp + 1);
    auto it = std::find_if(taten.begin(), taten.end(), [&](const auto& t) {
        return dp == std::string::npos ? t.first == art : t.first.compare(0, schluessel.size(), schluessel) == 0;
    });
    if (it != taten.end() && dp != std::string::npos) {
        it->first = art;
        return;
    }
    if (it == taten.end()) taten.emplace_back(art, menge);
    else it->second += menge;
}

void Zugbericht::Meldung(const std::string& titel, const std::string& text) {
    std::string m = Getrimmt(titel);
    const std::string erste = ErsteZeile(text);
    if (!erste.empty()) m += (m.empty() ? "" : ": ") + erste;
    if (m.empty()) return;
    // The same message twice in one turn (two refusals) is one line.
    if (std::find(meldungen.begin(), meldungen.end(), m) == meldungen.end()) meldungen.push_back(m);
}

std::string Zugbericht::Text() const {
    std::string aus = herrscher + ", " + std::to_string(jahr) + ":\r\n";
    std::vector<std::string> teile;
    for (const auto& [art, menge] : taten) {
        // Rates and switches count clicks, not things: no number for them.
        const bool zahl = art.find(':') == std::string::npos && menge > 1;
        teile.push_back(zahl ? art + " (" + std::to_string(menge) + ")" : art);
    }
    if (teile.empty()) teile.push_back("keine Änderungen");
    Umbrechen(teile, aus, 70);
    for (const std::string& m : meldungen) aus += "   » " + m + "\r\n";
    return aus;
}

}  // namespace valdor::herrscher
