/*
 * Builds random JSON scenarios for the engine from a seeded 64-bit Mersenne Twister, so one seed
 * with the same control knowledge always yields the same scenario. Steuerwissen holds the
 * clickable control names for each page number. plausibel reads those names to script years of
 * clicks, and every page in the script ends with cmdWeiter. kaputt starts from a plausible
 * scenario and breaks either its text or one part of its JSON, and naechstes picks between the
 * two. The static schrittReparieren edits a scenario's steps after the engine refuses one, so the
 * caller can serialise the scenario again and rerun it.
 */
#include "tools/soak/Erzeuger.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace valdor::soak {

// Merges names into the page's list under the lock. A name already listed, or repeated within
// namen, is kept once at its first position, so several dumps of the same page add up without
// duplicates.
void Steuerwissen::seite(int seite, const std::vector<std::string>& namen) {
    std::lock_guard<std::mutex> l(m_);
    auto& v = seiten_[seite];
    for (const auto& n : namen)
        if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
}

// Returns a copy taken under the lock, so a caller can iterate it while another thread calls
// seite. An unknown page gives an empty list.
std::vector<std::string> Steuerwissen::namen(int seite) const {
    std::lock_guard<std::mutex> l(m_);
    auto it = seiten_.find(seite);
    return it == seiten_.end() ? std::vector<std::string>{} : it->second;
}

namespace {

// Compact serialisation, used for the plausible text and again after kaputt edits the JSON.
QByteArray alsText(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// Player k only draws index 2k or 2k+1, so two players in one game never share a name; player 2,
// for example, gets Egon or Frieda.
const std::vector<QString> kNamen = {"Anna", "Bert", "Carl", "Dora", "Egon", "Frieda", "Gustav", "Hilde", "Ida",
                                     "Konradinusxyz"};
// Shuffled per game and taken from the front, so the players' lands are distinct.
const std::vector<QString> kLaender = {"Bayern", "Franken", "Preußen", "Hessen", "Nassau", "Mähren", "Kärnten"};

// Fields of the player and the turn with values that are odd but lie within
// what the game itself can reach: zero, a little below zero where the kind
// allows it, small and large but sane amounts, and the edges of the ranges
// the engine's `set` allows for people, land, grain and money.
struct Feld {
    const char* name;
    // An empty list marks a yes/no field, for which a random boolean is set instead of a number.
    std::vector<double> werte;
};
// These names are used bare (inside a step, mostly) or as Spieler[n].name with n from 0 to 3.
const std::vector<Feld> kPersonenfelder = {
    {"Gel", {-100000000, -20000, -1, 0, 1, 99, 15000, 250000, 3000000, 100000000}},
    {"Kor", {0, 1, 50, 5000, 100000, 2000000, 100000000}},
    {"Kre", {0, 1, 100, 5000, 60000, 500000, 100000000}},
    {"Bod", {0, 1, 999, 1000, 2010, 5001, 20000, 1000000, 100000000}},
    {"Vol", {0, 1, 2, 50, 280, 5000, 32767, 100000, 1000000}},
    {"Tit", {1, 2, 4, 5, 9, 10}},
    {"Seu", {-1, 0, 1, 15, 50, 100}},
    {"Zol", {0, 1, 15, 100}},
    {"JT", {1, 3, 5}},
    {"Stim", {0, 1, 2, 5, 10}},
    {"Castle", {1, 3, 5}},
    {"KM", {0, 1, 5, 40}},
    {"MP", {0, 1, 5, 40}},
    {"GH", {0, 1, 20, 300}},
    {"ST", {0, 5, 100}},
    {"SD", {0, 1, 2, 500}},
    {"RT", {0, 1, 300}},
    {"Kraft", {-5, 0, 5, 3000}},
    {"Verl", {-3, 0, 2.5, 1000}},
    {"Sold", {0, 1, 6, 12}},
    {"Moral", {0, 2.5, 5, 10}},
    {"Schulden_Zeit", {-1, 0, 1, 2, 5}},
    {"Heirat", {}},
    {"Turm", {}},
    {"Krieg2", {}},
};
// These names are always set exactly as written, bracketed ones included.
const std::vector<Feld> kZugfelder = {
    {"Jahr", {1399, 1400, 1440, 1478, 1479, 1480, 1481, 1520}},
    {"Kornpreis", {0, 1, 10, 200, 900}},
    {"Landpreis", {0, 2, 4, 5, 30, 300}},
    {"KornBedarf", {0, 1, 5600, 400000}},
    {"KornKaufRest", {0, 100, 30000}},
    {"LandKaufRest", {0, 10, 10000}},
    {"KreditLimit", {0, 100, 2374, 100000}},
    {"Erleichterung", {0, 2, 4}},
    {"Cheat", {0, 1, 5}},
    {"Endlos", {}},
    {"CheatsAn", {}},
    {"OeAktiv", {}},
    {"i", {0, 1, 2, 3}},
    {"Anzahl", {1, 2, 3, 4}},  // i and Anzahl the set refuses end the run: rarely
    {"OeSlot", {0, 1, 2, 3}},
    {"Form", {0, 1, 5, 6, 8}},
    {"Wetter", {0, 1, 5}},
    {"HungerZaehler[0]", {0, 1, 2, 5}},
    {"H_Ein[80][0]", {-5000, 0, 3300, 1e6}},
    {"H_Ein[1][1]", {0, 3300}},
};

}  // namespace

// The arrays names, lands and male get one entry per player in row order. Optional keys are left
// out rather than set to defaults.
QJsonObject Erzeuger::neuesSpiel() {
    const int spieler = zahl(1, 4);
    std::vector<QString> laender = kLaender;
    std::shuffle(laender.begin(), laender.end(), rnd_);
    QJsonArray namen, lan, mann;
    for (int k = 0; k < spieler; ++k) {
        namen.append(kNamen[static_cast<std::size_t>(k * 2 + zahl(0, 1))]);
        lan.append(laender[static_cast<std::size_t>(k)]);
        mann.append(chance(0.5));
    }
    QJsonObject ng{{"players", spieler}, {"names", namen}, {"lands", lan}, {"male", mann}};
    // Computer rulers in some rows after the first: they play their turns
    // between the person's clicks.
    if (spieler > 1 && chance(0.4)) {
        // Row 0 is always a person with strength 0, and a row drawn as no computer also gets 0, so
        // both arrays are as long as the player count.
        QJsonArray computer{false}, staerke{0};
        for (int k = 1; k < spieler; ++k) {
            const bool c = chance(0.7);
            computer.append(c);
            staerke.append(c ? zahl(0, 3) : 0);
        }
        ng["computer"] = computer;
        ng["strength"] = staerke;
    }
    if (chance(0.7)) ng["difficulty"] = zahl(0, 5);
    if (chance(0.2)) ng["endless"] = true;
    if (spieler < 4 && chance(0.3)) ng["rival_active"] = true;
    if (chance(0.2)) ng["help"] = true;
    return ng;
}

// Draws one of ten cases. Case 0 gives null, which stands for a cancelled entry, and the default
// takes draws 8 and 9, so about one amount in five lies between 10 and 5000.
QJsonValue Erzeuger::betrag() {
    switch (zahl(0, 9)) {
        case 0: return QJsonValue();  // cancel
        case 1: return 0;
        case 2: return zahl(1, 99);
        case 3: return zahl(100, 999);
        case 4: return zahl(1000, 30000);
        case 5: return zahl(30000, 2000000);
        case 6: return 999999999999999.0;
        // This value is 2^53, up to which a double holds every integer exactly.
        case 7: return 9007199254740992.0;  // the largest amount the dialog holds
        default: return zahl(10, 5000);
    }
}

// Draws one to three entries. A name drawn twice overwrites the first, so the object can hold
// fewer. With imSchritt a player field mostly goes without the Spieler[n] prefix.
QJsonObject Erzeuger::seltsameWerte(bool imSchritt) {
    QJsonObject set;
    const int n = zahl(1, 3);
    for (int k = 0; k < n; ++k) {
        if (chance(0.6)) {
            const Feld& f = waehle(kPersonenfelder);
            const QString name =
                imSchritt && chance(0.7) ? QString(f.name) : QString("Spieler[%1].%2").arg(zahl(0, 3)).arg(f.name);
            set[name] = f.werte.empty() ? QJsonValue(chance(0.5)) : QJsonValue(waehle(f.werte));
        } else {
            const Feld& f = waehle(kZugfelder);
            set[f.name] = f.werte.empty() ? QJsonValue(chance(0.5)) : QJsonValue(waehle(f.werte));
        }
    }
    return set;
}

Szenario Erzeuger::plausibel() {
    // Shifting the 64-bit draw right by 11 leaves 53 bits, so the seed fits exactly in a JSON
    // double.
    QJsonObject sz{{"new_game", neuesSpiel()}, {"seed", static_cast<double>(rnd_() >> 11)}};
    QJsonArray antworten;
    // A fixed list of 300 answers, each true with probability 0.3.
    for (int k = 0; k < 300; ++k) antworten.append(chance(0.3));
    sz["answers"] = antworten;
    if (chance(0.3)) sz["set"] = seltsameWerte(false);
    if (chance(0.1)) sz["settings"] = QJsonObject{{"Sound", "off"}};

    // Steps run year by year, then player by player, then through pages 1 to 8. Each page ends
    // with cmdWeiter, so 3 years with 2 players give 48 WEITER clicks plus the random ones.
    const int spieler = sz["new_game"].toObject()["players"].toInt();
    const int jahre = zahl(1, 8);
    QJsonArray steps;
    for (int j = 0; j < jahre; ++j) {
        for (int p = 0; p < spieler; ++p) {
            for (int seite = 1; seite <= 8; ++seite) {
                const std::vector<std::string> namen = wissen_.namen(seite);
                // Page 1 takes up to four clicks and the others up to two. A page with no known
                // controls gets none.
                const int klicks = namen.empty() ? 0 : zahl(0, seite == 1 ? 4 : 2);
                for (int k = 0; k < klicks; ++k) {
                    const std::string& name = waehle(namen);
                    QJsonObject st{{"click", QString::fromStdString(name)}};
                    // Whether the click opens the number entry is found out by
                    // playing (the runner adds or drops the amount).
                    if (chance(0.5)) st["enter"] = betrag();
                    steps.append(st);
                }
                if (chance(0.03)) steps.append(QJsonObject{{"set", seltsameWerte(true)}});
                if (chance(0.01)) steps.append(QJsonObject{{"click", "Image1"}});
                steps.append(QJsonObject{{"click", "cmdWeiter"}});
            }
            if (chance(0.1)) steps.append(QJsonObject{{"dump", QString("Jahr %1 Spieler %2").arg(j).arg(p)}});
        }
    }
    sz["steps"] = steps;
    return {alsText(sz), sz, false, "plausible"};
}

// Cases 0 to 2 return only broken text and leave json empty. The other cases edit one part of the
// plausible JSON and serialise it again, so the result still parses as JSON.
Szenario Erzeuger::kaputt() {
    Szenario s = plausibel();
    QJsonObject sz = s.json;
    QJsonArray steps = sz["steps"].toArray();
    // Chosen from the original steps before the switch, and used by cases 7, 8 and 10.
    const int wo = steps.isEmpty() ? 0 : zahl(0, static_cast<int>(steps.size()) - 1);
    const std::vector<QJsonValue> falsch = {QJsonValue(), "12", -1, 0.5, 1e300, -1e300, QJsonArray{1},
                                            QJsonObject{{"x", 1}}, true, 9007199254740994.0};
    Szenario aus;
    aus.fehlerhaft = true;
    switch (zahl(0, 11)) {
        case 0: {  // cut off anywhere
            // The length drawn is at most size minus one, so the text is always shorter than the
            // whole and may be empty.
            aus.text = s.text.left(zahl(0, static_cast<int>(s.text.size()) - 1));
            aus.art = "cut text";
            return aus;
        }
        case 1: {  // one byte changed
            aus.text = s.text;
            const int k = zahl(0, static_cast<int>(aus.text.size()) - 1);
            aus.text[k] = static_cast<char>(zahl(0, 255));
            aus.art = "changed byte";
            return aus;
        }
        case 2: {  // deeply nested
            // At least 100 opening brackets face at most three closing ones, so the nesting is
            // never closed.
            aus.text = QByteArray(zahl(100, 5000), '[') + QByteArray(zahl(0, 3), ']');
            aus.art = "nesting";
            return aus;
        }
        case 3: sz["new_game"] = waehle(falsch); aus.art = "new_game type"; break;
        case 4: {
            QJsonObject ng = sz["new_game"].toObject();
            const char* keys[] = {"players", "names", "lands", "male", "difficulty", "endless", "rival_active", "help"};
            ng[keys[zahl(0, 7)]] = waehle(falsch);
            sz["new_game"] = ng;
            aus.art = "new_game value";
            break;
        }
        case 5: {
            const char* keys[] = {"rnd", "seed", "set", "steps", "answers", "settings", "log_draws", "stepz"};
            sz[keys[zahl(0, 7)]] = waehle(falsch);
            aus.art = "top-level value";
            break;
        }
        case 6: {  // names and values outside their ranges
            const std::vector<std::pair<QString, QJsonValue>> fehl = {
                {"i", zahl(4, 32767)}, {"i", -1}, {"Anzahl", 0}, {"Anzahl", 5}, {"OeSlot", 4},
                {"Jahr", 0}, {"Jahr", 1398}, {"Jahr", -32768}, {"Form", 9}, {"Spieler[0].Tit", 0},
                {"Spieler[1].Tit", 11}, {"Spieler[2].Wappen", 5}, {"Spieler[3].KopfBild", 8},
                {"Spieler[0].Stim", 11}, {"Spieler[7].Gel", 1}, {"H_Ein[86][0]", 1}, {"H_Ein[1][4]", 1},
                {"MilStaerke[4]", 1}, {"Spieler[0].Gel", 1e300}, {"Spieler[0].Vol", 3e9},
                {"Spieler[0].Tit", 40000}, {"Geld", 1}, {"Gel", 1}, {"Spieler[0]", 1}, {"H_Ein[", 1},
                {"Erleichterung", 5}, {"Wetter", 6}};
            const auto& f = waehle(fehl);
            sz["set"] = QJsonObject{{f.first, f.second}};
            aus.art = "set out of range";
            break;
        }
        case 7:
        case 8: {  // a step's value of the wrong kind
            // With no steps, one WEITER is added so that index 0, which wo then holds, exists.
            if (steps.isEmpty()) steps.append(QJsonObject{{"click", "cmdWeiter"}});
            QJsonObject st = steps[wo].toObject();
            const char* keys[] = {"click", "enter", "set", "dump", "until", "push"};
            st[keys[zahl(0, 5)]] = waehle(falsch);
            steps[wo] = st;
            sz["steps"] = steps;
            aus.art = "step value";
            break;
        }
        case 9: {  // an amount the dialog cannot take
            const std::vector<QJsonValue> mengen = {-1, 0.5, 1e16, 1e300, 9007199254740994.0, "100"};
            // Inserted at index 0, so it is the first step the engine plays.
            steps.insert(0, QJsonObject{{"click", "cmdKkauf1"}, {"enter", waehle(mengen)}});
            sz["steps"] = steps;
            aus.art = "bad amount";
            break;
        }
        case 10: {  // a control that is not there
            const char* namen[] = {"cmdNirgends", "cmdSpeichern8", "lblGeld1", "", "cmdWeiter "};
            steps.insert(wo, QJsonObject{{"click", namen[zahl(0, 4)]}});
            sz["steps"] = steps;
            aus.art = "bad control";
            break;
        }
        default: {  // answers and draws used up
            // Reached only by draw 11. With no answers, three fixed draws in rnd and the seed
            // removed, a game needing more answers or draws runs short.
            sz["answers"] = QJsonArray{};
            sz["rnd"] = QJsonArray{0.5, 0.999, 0.0};
            sz.remove("seed");
            aus.art = "answers and draws used up";
            break;
        }
    }
    aus.json = sz;
    aus.text = alsText(sz);
    return aus;
}

Szenario Erzeuger::naechstes() { return chance(0.2) ? kaputt() : plausibel(); }

// Matches the engine's error text and edits the steps of sz in place. It returns false, with sz
// unchanged, for a step index out of range or a message none of the tests match.
bool Erzeuger::schrittReparieren(QJsonObject& sz, int schritt, const std::string& fehler, int& verirrt) {
    QJsonArray steps = sz["steps"].toArray();
    if (schritt < 0 || schritt >= steps.size()) return false;
    QJsonObject st = steps[schritt].toObject();
    if (fehler.find("but the step has no \"enter\"") != std::string::npos) {
        // The control opens the number entry: every later click of it gets an
        // amount too (a refusal instead of the dialog drops it again).
        const QString name = st["click"].toString();
        // Starts at the refused step itself. Amounts follow 100 + 37 × (k mod 50), so step 3 gets
        // 211 and step 53 gets 211 again.
        for (qsizetype k = schritt; k < steps.size(); ++k) {
            QJsonObject t = steps[k].toObject();
            if (t["click"].toString() != name || t.contains("enter")) continue;
            t["enter"] = 100 + 37 * (k % 50);
            steps[k] = t;
        }
    } else if (fehler.find("opened no number-entry dialog") != std::string::npos) {
        st.remove("enter");
        steps[schritt] = st;
    } else if (fehler.find("not on the current page") != std::string::npos && ++verirrt >= 3) {
        // The game went another way than the generator foresaw (the fleet
        // page, the tower, a ruler who left): from here on it is played with
        // WEITER alone.
        for (qsizetype k = steps.size() - 1; k >= schritt; --k) {
            // Walked backwards so that removeAt never shifts a step not yet visited; set and dump
            // steps and WEITER clicks stay. verirrt rises only when the message matches, and until
            // it reaches 3 this branch is skipped and the message goes on to the tests below.
            const QJsonObject t = steps[k].toObject();
            if (t.contains("click") && t["click"].toString() != QStringLiteral("cmdWeiter")) steps.removeAt(k);
        }
    } else if (fehler.find("cannot click") != std::string::npos ||
               fehler.find("unknown control") != std::string::npos ||
               fehler.find("a second number-entry dialog") != std::string::npos) {
        // Only the refused step is dropped, and the rest stay for the next run.
        steps.removeAt(schritt);
    } else {
        return false;
    }
    // The edited copy is written back only on success.
    sz["steps"] = steps;
    return true;
}

}  // namespace valdor::soak
