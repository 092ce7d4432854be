#pragma once
// Random scenarios for the soak: plausible games (several years of WEITER,
// page clicks, trades with amounts, odd but legal values) and malformed ones
// (broken text, wrong types, values and names outside their ranges). The
// same seed gives the same scenario.

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace valdor::soak {

// The clickable controls of each page, found by a probe game before the soak
// starts; scenarios depend only on these and their seed.
class Steuerwissen {
public:
    void seite(int seite, const std::vector<std::string>& namen);
    std::vector<std::string> namen(int seite) const;

private:
    mutable std::mutex m_;
    std::map<int, std::vector<std::string>> seiten_;
};

struct Szenario {
    QByteArray text;
    QJsonObject json;    // empty for a malformed text
    bool fehlerhaft = false;
    std::string art;     // what kind of scenario (for the report)
};

class Erzeuger {
public:
    Erzeuger(std::uint64_t seed, const Steuerwissen& wissen) : rnd_(seed), wissen_(wissen) {}

    // A plausible game, or (about one in five) a malformed scenario.
    Szenario naechstes();
    Szenario plausibel();
    Szenario kaputt();

    // A step the engine refused: dropped, or its "enter" added or taken away;
    // `verirrt` counts the clicks that found another page than foreseen.
    static bool schrittReparieren(QJsonObject& sz, int schritt, const std::string& fehler, int& verirrt);

private:
    int zahl(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rnd_); }
    template <typename T>
    const T& waehle(const std::vector<T>& v) { return v[static_cast<std::size_t>(zahl(0, static_cast<int>(v.size()) - 1))]; }

    QJsonObject neuesSpiel();
    QJsonValue betrag();
    QJsonObject seltsameWerte(bool imSchritt);

    std::mt19937_64 rnd_;
    const Steuerwissen& wissen_;
};

}  // namespace valdor::soak
