/*
 * Checks the shape of a scenario's JSON before any step runs, and throws SzenarioFehler with a
 * message that says where the problem is. Small readers (zahl, schalter, liste) return a default
 * for a missing key and reject a value of the wrong type, while nurBekannte rejects unknown keys.
 * schrittPruefen checks a main step and passes each of its "windows" lists to
 * fensterSchritteListe. unterschritteListe checks menu and help steps through unterschrittPruefen
 * and puts the step index in front of each error. keinNul walks any JSON value and rejects NUL
 * characters, using Sichtbar to print control characters readably.
 */
#include "engine/Szenariopruefung.h"

#include <cstdio>

#include <cmath>

#include "engine/Felder.h"
#include "engine/Motordialog.h"

namespace valdor::engine {

namespace {

// Turns a QString into std::string, only for building error texts.
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

// Throws on the first key of `o` that is not in `erlaubt`. `wo` is added after the key, so it
// should read like " in the step", not like a prefix.
void nurBekannte(const QJsonObject& o, const Schluessel& erlaubt, const std::string& wo) {
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!erlaubt.count(it.key())) throw SzenarioFehler("unknown key \"" + s(it.key()) + "\"" + wo);
}

// True only for a JSON number with no fractional part inside [lo, hi]: 3.0 passes, 3.5 fails the
// floor test, and the string "3" fails isDouble.
bool ganzeZahl(const QJsonValue& v, double lo, double hi) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    return std::floor(d) == d && d >= lo && d <= hi;
}

// A missing key returns `vorgabe` without any range check. Here `wo` is a prefix put in front of
// the key name, unlike in nurBekannte.
int zahl(const QJsonObject& o, const char* key, int lo, int hi, int vorgabe, const std::string& wo) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return vorgabe;
    if (!ganzeZahl(v, lo, hi))
        throw SzenarioFehler(wo + key + " must be a whole number " + std::to_string(lo) + ".." + std::to_string(hi) +
                             ", got " + (v.isDouble() ? NumText(v.toDouble()) : JsonTyp(v)));
    // The cast is exact because ganzeZahl has already proved the value whole and inside lo..hi,
    // which are ints.
    return static_cast<int>(v.toDouble());
}

// A missing key means false. A present 1 or "true" throws, because only a JSON bool is accepted.
bool schalter(const QJsonObject& o, const char* key, const std::string& wo) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return false;
    if (!v.isBool()) throw SzenarioFehler(wo + key + " must be true or false, got " + JsonTyp(v));
    return v.toBool();
}

// A missing key gives an empty array, so callers can loop over the result without first checking
// that the key exists.
QJsonArray liste(const QJsonObject& o, const char* key, const std::string& wo) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return {};
    if (!v.isArray()) throw SzenarioFehler(wo + key + " must be an array, got " + JsonTyp(v));
    return v.toArray();
}

// Checks a step's form before anything runs, so that a typo late in a long
// scenario is reported at once.
void schrittPruefen(const QJsonValue& v) {
    if (!v.isObject()) throw SzenarioFehler("a step must be an object, got " + JsonTyp(v));
    const QJsonObject st = v.toObject();
    // "enter" and "windows" are allowed keys but not actions; they only change a click.
    nurBekannte(st, {"click", "hover", "enter", "windows", "set", "dump", "until", "save", "chat"}, " in the step");
    int aktionen = 0;
    // "until" counts as an action here, so a step holding only "until" passes this count and is
    // then refused at the check below. A step with only "enter" counts zero and throws.
    for (const char* k : {"click", "hover", "set", "dump", "until", "save", "chat"}) aktionen += st.contains(k) ? 1 : 0;
    if (aktionen != 1)
        throw SzenarioFehler(
            "a step needs exactly one of \"click\", \"hover\", \"set\", \"dump\", \"save\", \"chat\"");
    if (st.contains("chat") && !st.value("chat").isString())
        throw SzenarioFehler("\"chat\" must be the text of a chat line, got " + JsonTyp(st.value("chat")));
    if (st.contains("save") && !st.value("save").isString())
        throw SzenarioFehler("\"save\" must be a savegame name, got " + JsonTyp(st.value("save")));
    // Comes after the count, so a step that mixes "until" with another action gets the count error
    // instead.
    if (st.contains("until")) throw SzenarioFehler("\"until\" is not available yet (it comes with the bots)");
    if (st.contains("click") && !st.value("click").isString())
        throw SzenarioFehler("\"click\" must name a control, got " + JsonTyp(st.value("click")));
    if (st.contains("hover") && !st.value("hover").isString())
        throw SzenarioFehler("\"hover\" must name a control, got " + JsonTyp(st.value("hover")));
    // null is accepted as a value of "enter"; a number must be whole and between 0 and kGanzMax.
    if (st.contains("enter")) {
        if (!st.contains("click")) throw SzenarioFehler("\"enter\" belongs to a \"click\" step");
        const QJsonValue e = st.value("enter");
        // The dialog holds its amount as a double: every digit counts up to 2^53.
        if (!e.isNull() && !ganzeZahl(e, 0, kGanzMax))
            throw SzenarioFehler("\"enter\" must be a whole number 0..2^53 or null, got " +
                                 (e.isDouble() ? NumText(e.toDouble()) : JsonTyp(e)));
    }
    if (st.contains("windows")) {
        if (!st.contains("click")) throw SzenarioFehler("\"windows\" belongs to a \"click\" step");
        if (!st.value("windows").isObject())
            throw SzenarioFehler("\"windows\" must be an object of window names, got " + JsonTyp(st.value("windows")));
        // Each window name maps to its own step list, checked with the location "windows.<name>",
        // so an error reads like "windows.X step 2: ...".
        const QJsonObject fenster = st.value("windows").toObject();
        for (auto it = fenster.begin(); it != fenster.end(); ++it)
            fensterSchritteListe(it.value(), "windows." + it.key().toStdString());
    }
    if (st.contains("set") && !st.value("set").isObject())
        throw SzenarioFehler("\"set\" must be an object, got " + JsonTyp(st.value("set")));
    if (st.contains("dump") && !st.value("dump").isString())
        throw SzenarioFehler("\"dump\" must be a label text, got " + JsonTyp(st.value("dump")));
}

// The steps on a window the click opens in its flow: hovers and dumps.
void fensterSchritteListe(const QJsonValue& v, const std::string& wo) {
    if (!v.isArray()) throw SzenarioFehler(wo + " must be an array of steps, got " + JsonTyp(v));
    const QJsonArray a = v.toArray();
    for (qsizetype k = 0; k < a.size(); ++k) {
        const std::string hier = wo + " step " + std::to_string(k) + ": ";
        if (!a[k].isObject()) throw SzenarioFehler(hier + "a step must be an object, got " + JsonTyp(a[k]));
        const QJsonObject st = a[k].toObject();
        // The nurBekannte message carries no step position, so it is caught and thrown again with
        // `hier` in front.
        try {
            nurBekannte(st, {"hover", "dump"}, " in the step");
        } catch (const SzenarioFehler& e) {
            throw SzenarioFehler(hier + e.what());
        }
        // Equal results mean both keys or neither, so this enforces exactly one of "hover" and
        // "dump".
        if (st.contains("hover") == st.contains("dump"))
            throw SzenarioFehler(hier + "a step needs exactly one of \"hover\", \"dump\"");
        if (st.contains("hover") && !st.value("hover").isString())
            throw SzenarioFehler(hier + "\"hover\" must name a control, got " + JsonTyp(st.value("hover")));
        if (st.contains("dump") && !st.value("dump").isString())
            throw SzenarioFehler(hier + "\"dump\" must be a label text, got " + JsonTyp(st.value("dump")));
    }
}

// A step of the main menu or of the short help: a click (with a slider's or
// a choice's "value") or a dump.
void unterschrittPruefen(const QJsonValue& v) {
    if (!v.isObject()) throw SzenarioFehler("a step must be an object, got " + JsonTyp(v));
    const QJsonObject st = v.toObject();
    nurBekannte(st, {"click", "value", "dump"}, " in the step");
    // Same test as in fensterSchritteListe: exactly one of "click" and "dump".
    if (st.contains("click") == st.contains("dump")) throw SzenarioFehler("a step needs exactly one of \"click\", \"dump\"");
    if (st.contains("click") && !st.value("click").isString())
        throw SzenarioFehler("\"click\" must name a control, got " + JsonTyp(st.value("click")));
    if (st.contains("dump") && !st.value("dump").isString())
        throw SzenarioFehler("\"dump\" must be a label text, got " + JsonTyp(st.value("dump")));
    if (st.contains("value")) {
        if (!st.contains("click")) throw SzenarioFehler("\"value\" belongs to a \"click\" step");
        // Limits "value" to the 32-bit signed range; fractions, strings and null are refused.
        if (!ganzeZahl(st.value("value"), -2147483648.0, 2147483647.0))
            throw SzenarioFehler("\"value\" must be a whole number, got " +
                                 (st.value("value").isDouble() ? NumText(st.value("value").toDouble())
                                                              : JsonTyp(st.value("value"))));
    }
}

// Checks a list of such steps; an error names the step as `name n`.
void unterschritteListe(const QJsonValue& v, const std::string& name, const std::string& schluessel) {
    // `schluessel` names the array in a type error, and `name` prefixes each step's error: name
    // "menu" at index 3 gives "menu 3: ...".
    if (!v.isArray()) throw SzenarioFehler(schluessel + " must be an array of steps, got " + JsonTyp(v));
    const QJsonArray a = v.toArray();
    for (qsizetype k = 0; k < a.size(); ++k) {
        try {
            unterschrittPruefen(a[k]);
        } catch (const SzenarioFehler& e) {
            throw SzenarioFehler(name + " " + std::to_string(k) + ": " + e.what());
        }
    }
}

std::string Sichtbar(const std::string& text) {
    std::string t;
    for (const char c : text) {
        // The cast matters where char is signed: otherwise bytes of 0x80 and above would be
        // negative and would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
            t += esc;
        } else {
            t += c;
        }
    }
    return t;
}

// Walks arrays and objects depth first; numbers, bools and null are skipped. An empty `wo` stands
// for the root and is reported as "the scenario".
void keinNul(const QJsonValue& v, const std::string& wo) {
    const auto pruefe = [&](const QString& text, const std::string& stelle) {
        if (text.contains(QChar(u'\0')))
            throw SzenarioFehler(stelle + " holds a NUL character: \"" + Sichtbar(text.toStdString()) + "\"");
    };
    if (v.isString()) {
        pruefe(v.toString(), wo.empty() ? "the scenario" : wo);
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype k = 0; k < a.size(); ++k) keinNul(a[k], wo + "[" + std::to_string(k) + "]");
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            // Paths join object keys with dots and indices with brackets, for example
            // "steps[2].click".
            const std::string stelle = (wo.empty() ? "" : wo + ".") + it.key().toStdString();
            // Keys are checked as well as values, because a key holding a NUL would otherwise be
            // reported as part of a broken path.
            pruefe(it.key(), "a key of " + (wo.empty() ? std::string("the scenario") : wo));
            keinNul(it.value(), stelle);
        }
    }
}

}  // namespace valdor::engine
