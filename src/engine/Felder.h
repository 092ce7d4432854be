#pragma once
// The engine's view of the game state by name. Every part of the state lists
// its fields once through its felder(v) visitor; the two visitors here turn
// those lists into JSON (for the state output) and find a field by its name
// (for "set"), so a field added to a visitor is printed and settable at once.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Zahlen.h"
#include "model/Spiel.h"

namespace valdor::engine {

template <typename T>
struct IstArray : std::false_type {};
template <typename T, std::size_t N>
struct IstArray<std::array<T, N>> : std::true_type {};

template <typename>
inline constexpr bool immerFalsch = false;

// One value of the game's kinds as JSON. Currency is printed as its value
// (14000.5), arrays as nested JSON arrays.
template <typename T>
QJsonValue alsJson(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return QJsonValue(v);
    } else if constexpr (std::is_same_v<T, Integer> || std::is_same_v<T, Long>) {
        return QJsonValue(static_cast<int>(v));
    } else if constexpr (std::is_same_v<T, double>) {
        return QJsonValue(v);
    } else if constexpr (std::is_same_v<T, Currency>) {
        return QJsonValue(v.toDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return QJsonValue(QString::fromStdString(v));
    } else if constexpr (IstArray<T>::value) {
        QJsonArray a;
        for (const auto& e : v) a.append(alsJson(e));
        return a;
    } else {
        static_assert(immerFalsch<T>, "a field kind without a JSON form");
    }
}

// Name of a JSON value's type for messages.
std::string JsonTyp(const QJsonValue& j);

// Reads a JSON value into a field of the game's kinds. Returns an empty string
// on success, else what was wrong ("expected an integer 0..32767, got 1.5");
// the field is left unchanged then.
template <typename T>
std::string ausJson(const QJsonValue& j, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.isBool()) return "expected true or false, got " + JsonTyp(j);
        v = j.toBool();
    } else if constexpr (std::is_same_v<T, Integer> || std::is_same_v<T, Long>) {
        const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
        const std::string art = std::is_same_v<T, Integer> ? "a 16-bit integer" : "a 32-bit integer";
        if (!j.isDouble()) return "expected " + art + ", got " + JsonTyp(j);
        const double d = j.toDouble();
        if (std::floor(d) != d) return "expected " + art + ", got " + NumText(d);
        if (d < lo || d > hi) return "expected " + art + ", " + NumText(d) + " is out of range";
        v = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.isDouble()) return "expected a number, got " + JsonTyp(j);
        v = j.toDouble();
    } else if constexpr (std::is_same_v<T, Currency>) {
        if (!j.isDouble()) return "expected an amount, got " + JsonTyp(j);
        try {
            v = Currency::FromDouble(j.toDouble());
        } catch (const OverflowError&) {
            return "amount " + NumText(j.toDouble()) + " is out of range";
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.isString()) return "expected a string, got " + JsonTyp(j);
        v = j.toString().toStdString();
    } else if constexpr (IstArray<T>::value) {
        return "a whole array cannot be set; name one element with [index]";
    } else {
        static_assert(immerFalsch<T>, "a field kind without a JSON form");
    }
    return {};
}

// The values a field may hold where the rules pick a slot, a table row or a
// picture by it (`Tit` 1..10, `Wappen` 1..4, `i` a slot of a human player,
// ...), by the field's name without indexes; nothing for a field whose kind
// alone limits it. A value outside is refused, so a scenario cannot build a
// state the rules never hold.
struct Wertebereich {
    long long lo, hi;
};
std::optional<Wertebereich> BereichVon(const Spiel& s, const std::string& basis);

// What a set left that the game itself can never reach and would fail on:
// empty when the state holds together. The rival sits in a slot no player
// holds (0: no rival).
std::string Widerspruch(const Spiel& s);

// The texts a text field may hold where the rules read it as a mark (the war
// marks Kriegswahl2..4: "", "K" or "F"); nullptr for a free text.
const std::vector<std::string>* TexteVon(const std::string& basis);

// ausJson for a text field limited to the texts `erlaubt`.
std::string TextAusJson(const QJsonValue& j, std::string& v, const std::vector<std::string>& erlaubt);

// ausJson, and for a field with a range the value must lie in it.
template <typename T>
std::string ausJsonImBereich(const QJsonValue& j, T& v, const Wertebereich* b) {
    if constexpr (std::is_same_v<T, Integer> || std::is_same_v<T, Long>) {
        if (b) {
            T neu = v;
            const std::string fehler = ausJson(j, neu);
            if (!fehler.empty()) return fehler;
            if (neu < b->lo || neu > b->hi)
                return "expected a whole number " + std::to_string(b->lo) + ".." + std::to_string(b->hi) + ", got " +
                       std::to_string(neu);
            v = neu;
            return {};
        }
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Currency>) {
        if (b) {
            T neu = v;
            const std::string fehler = ausJson(j, neu);
            if (!fehler.empty()) return fehler;
            double d;
            if constexpr (std::is_same_v<T, Currency>) d = neu.toDouble();
            else d = neu;
            if (!(d >= static_cast<double>(b->lo) && d <= static_cast<double>(b->hi)))
                return std::string(std::is_same_v<T, Currency> ? "expected an amount " : "expected a number ") +
                       std::to_string(b->lo) + ".." + std::to_string(b->hi) + ", got " + NumText(j.toDouble());
            v = neu;
            return {};
        }
    }
    return ausJson(j, v);
}

// Writes into element idx[from..] of a (nested) array field, or into the field
// itself once the indexes are used up.
template <typename T>
std::string setzeIndiziert(T& feld, const std::vector<int>& idx, std::size_t from, const QJsonValue& j,
                           const Wertebereich* b) {
    if (from == idx.size()) return ausJsonImBereich(j, feld, b);
    if constexpr (IstArray<T>::value) {
        const int k = idx[from];
        if (k < 0 || static_cast<std::size_t>(k) >= feld.size())
            return "index " + std::to_string(k) + " is outside 0.." + std::to_string(feld.size() - 1);
        return setzeIndiziert(feld[static_cast<std::size_t>(k)], idx, from + 1, j, b);
    } else {
        return "is not an array";
    }
}

// Puts a value into a JSON object under the visitor's name. Names of the form
// "X[k]" are gathered into the array "X", so "MilStaerke[2]" prints as
// element 2 of "MilStaerke" and is set by the same name.
void Einsetzen(QJsonObject& o, const std::string& name, const QJsonValue& wert);

// Visitor that prints every field it is shown.
struct JsonSchreiber {
    QJsonObject& o;
    template <typename T>
    void operator()(const std::string& name, T& feld) {
        Einsetzen(o, name, alsJson(feld));
    }
};

template <typename R>
QJsonObject AlsObjekt(R& rec) {
    QJsonObject o;
    rec.felder(JsonSchreiber{o});
    return o;
}

// A field name as written in a scenario: "Gel", "MilStaerke[2]", "H_Ein[12][0]".
struct Feldname {
    std::string voll;      // as written
    std::string basis;     // without the indexes
    std::vector<int> idx;  // the indexes, outer first
};
// Splits a name; returns false when its brackets are malformed.
bool FeldnameLesen(const std::string& text, Feldname& n);

// Visitor that finds one field by name and sets it.
struct Setzer {
    Setzer(const Feldname& n, const QJsonValue& w, std::optional<Wertebereich> b = std::nullopt)
        : name(n), wert(w), bereich(b) {}
    const Feldname& name;
    const QJsonValue& wert;
    std::optional<Wertebereich> bereich;
    bool gefunden = false;
    std::string fehler;

    template <typename T>
    void operator()(const std::string& feldname, T& feld) {
        if (gefunden) return;
        if (feldname == name.voll) {
            gefunden = true;
            if constexpr (std::is_same_v<T, std::string>) {
                if (const auto* texte = TexteVon(name.basis)) {
                    fehler = TextAusJson(wert, feld, *texte);
                    return;
                }
            }
            fehler = ausJsonImBereich(wert, feld, bereich ? &*bereich : nullptr);
        } else if (!name.idx.empty() && feldname == name.basis) {
            gefunden = true;
            fehler = setzeIndiziert(feld, name.idx, 0, wert, bereich ? &*bereich : nullptr);
        }
    }
};

// The sections of the state that are set by their plain names, in the order a
// name is looked up; a section may be made of several records ("turn"). The
// working copy comes last and is used only in a step.
template <typename F>
void Bereiche(Spiel& s, F&& f) {
    f("turn", s.z);
    s.seitenwerte([&](auto& rec) { f("turn", rec); });
    f("globals", s.g);
    f("comparison", s.v);
    f("history", s.h);
    f("working", s.w);
}

// The whole state as printed in the output and in every dump.
QJsonObject Zustand(Spiel& s);
// The screen: window, page, and every control's text and states.
QJsonObject SchirmAlsJson(const Bildschirm& b);

// Sets one field by its scenario name. `schritt` is false for the top-level
// "set", where the working copy does not exist yet. Returns an empty string on
// success, else the message for the user.
std::string Setze(Spiel& s, const std::string& name, const QJsonValue& wert, bool schritt);

}  // namespace valdor::engine
