/*
 * Implements "valdor-engine play". It parses options into an Auftrag, then plays each game with
 * computer rulers only, using seeds that count up from --seed. The output is either one compact
 * JSON line per game or, with --table, a markdown table averaged per strength. Each game builds
 * its own Spiel, random source, in-memory settings and silent dialog. HerrscherSpielen then runs
 * until the game is over or the year limit is reached, and each seat is scored with RecordPunkte.
 * A failing game is reported with its seed and sets exit code 1 while the remaining games still
 * run; bad arguments give 2.
 */
#include "engine/Partien.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cstdint>
#include <iomanip>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "core/Bildschirm.h"
#include "core/Nachrichtenbox.h"
#include "core/Zufall.h"
#include "engine/Endbericht.h"
#include "engine/Herrscherschritte.h"
#include "engine/Motordialog.h"
#include "events/Spielende.h"
#include "herrscher/Herrscherdialog.h"
#include "herrscher/Herrscherlauf.h"
#include "model/Spiel.h"
#include "turn/Anfang.h"
#include "turn/Zugablauf.h"

namespace valdor::engine {

namespace {

const char* const kHilfe =
    "usage: valdor-engine play [--games N] [--seed S] [--players K] [--strength A,B,C,D | mixed]\n"
    "                          [--difficulty D] [--endless] [--years Y] [--table] [--timing]\n";

// Defaults: one game, seed 1, four players, strength 2 for every seat, difficulty 2, played to the
// end.
struct Auftrag {
    long long spiele = 1;
    std::uint64_t seed = 1;
    int spieler = 4;
    std::vector<int> staerken{2};
    bool gemischt = false;
    int stufe = 2;
    bool endlos = false;
    int jahre = 0;  // 0: to the end
    bool tabelle = false;
    bool zeiten = false;
};

// Nothing of a game of computer rulers is shown: every box is confirmed,
// every window closed by its close button.
class Stille : public Spielerdialog {
public:
    // A question is left unclicked, so its result is whatever an unanswered Nachrichtenbox
    // reports.
    int ShowMessageBox(const std::string&, const std::string&, bool frage, const std::string& ok) override {
        Nachrichtenbox nb(frage, ok);
        if (!frage) nb.klickOk();
        return nb.ergebnis();
    }
    void Zahleneingabe(valdor::Zahleneingabe&) override {}
    void Pause(int) override {}
    void SpieleSound(const std::string&, int) override {}
    std::string Fenster(Bildschirm& f) override { return f.knoepfe.empty() ? std::string() : f.knoepfe.front(); }
};

std::optional<long long> Zahl(const std::string& t, long long lo, long long hi) {
    // Only plain digits, at most 16 of them, so std::stoll cannot overflow and signs or spaces are
    // refused. "007" reads as 7.
    if (t.empty() || t.size() > 16) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    const long long n = std::stoll(t);
    if (n < lo || n > hi) return std::nullopt;
    return n;
}

// Reads the arguments; an empty text, or the problem.
std::string Lesen(const std::vector<std::string>& args, Auftrag& a) {
    // The three flags take no value. Every other option consumes the next argument.
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& o = args[k];
        if (o == "--endless") {
            a.endlos = true;
            continue;
        }
        if (o == "--table") {
            a.tabelle = true;
            continue;
        }
        if (o == "--timing") {
            a.zeiten = true;
            continue;
        }
        if (k + 1 >= args.size()) return o + " needs a value";
        const std::string& v = args[++k];
        if (o == "--games") {
            const auto n = Zahl(v, 1, 1000000);
            if (!n) return "--games must be a whole number 1..1000000, got \"" + v + "\"";
            a.spiele = *n;
        } else if (o == "--seed") {
            const auto n = Zahl(v, 0, (1LL << 53));
            if (!n) return "--seed must be a whole number 0..2^53, got \"" + v + "\"";
            a.seed = static_cast<std::uint64_t>(*n);
        } else if (o == "--players") {
            const auto n = Zahl(v, 1, 4);
            if (!n) return "--players must be 1..4, got \"" + v + "\"";
            a.spieler = static_cast<int>(*n);
        } else if (o == "--difficulty") {
            const auto n = Zahl(v, 0, 5);
            if (!n) return "--difficulty must be 0..5, got \"" + v + "\"";
            a.stufe = static_cast<int>(*n);
        } else if (o == "--years") {
            const auto n = Zahl(v, 1, 30000);
            if (!n) return "--years must be a whole number 1..30000, got \"" + v + "\"";
            a.jahre = static_cast<int>(*n);
        } else if (o == "--strength") {
            // A later --strength replaces an earlier one. "mixed" leaves the list empty and sets
            // gemischt.
            a.staerken.clear();
            a.gemischt = v == "mixed";
            if (a.gemischt) continue;
            std::stringstream ss(v);
            // "1,3" gives {1, 3}. An empty piece, as in "1,,2", fails Zahl.
            for (std::string teil; std::getline(ss, teil, ',');) {
                const auto n = Zahl(teil, 0, 3);
                if (!n) return "--strength takes strengths 0..3 separated by commas, or \"mixed\", got \"" + v + "\"";
                a.staerken.push_back(static_cast<int>(*n));
            }
            if (a.staerken.empty()) return "--strength needs at least one strength";
        } else {
            return "unknown option \"" + o + "\"";
        }
    }
    // Checked after all options, so their order does not matter: "--strength 1,2 --players 2"
    // passes.
    if (!a.gemischt && a.staerken.size() != 1 && static_cast<int>(a.staerken.size()) != a.spieler)
        return "--strength needs one strength, or one per player (" + std::to_string(a.spieler) + ")";
    if (a.endlos && a.jahre == 0) return "--endless needs --years (an endless game never ends)";
    return {};
}

int StaerkeVon(const Auftrag& a, long long spiel, int sitz) {
    // Mixed: every seat plays every strength in turn.
    if (a.gemischt) return static_cast<int>((spiel + sitz) % 4);
    // A single strength applies to every seat. Otherwise the list has one entry per player.
    return a.staerken.size() == 1 ? a.staerken.front() : a.staerken[static_cast<std::size_t>(sitz)];
}

struct Ergebnis {
    QJsonObject zeile;
    // Indexed by seat. Seats past the players' count stay 0.
    std::array<int, 4> staerke{}, punkte{}, titel{};
    std::array<bool, 4> erster{};
};

Ergebnis Spielen(const Auftrag& a, long long nummer, std::uint64_t seed, Zeitanteile& zeit) {
    Spiel s;
    Zufall zufall(seed);
    Speichereinstellungen cfg;
    Stille still;
    herrscher::Herrscherlauf lauf(s);
    herrscher::Herrscherdialog dialog(lauf, still);
    dialog.pausen = false;
    s.ui = &dialog;
    s.zufall = &zufall;
    s.cfg = &cfg;

    Einrichtung e;
    e.anzahl = a.spieler;
    // Difficulty 0..5 maps to erleichterung 4..0, with 4 and 5 both giving 0. Only 5 also sets
    // profi.
    static const int kErleichterung[6] = {4, 3, 2, 1, 0, 0};
    e.erleichterung = kErleichterung[a.stufe];
    e.profi = a.stufe == 5 ? 1 : 0;
    e.endlos = a.endlos;
    Ergebnis r;
    for (int k = 0; k < 4; ++k) {
        const auto n = static_cast<std::size_t>(k);
        e.namen[n] = Anfang::NAMEN_MANN[n];
        e.laender[n] = Anfang::LAENDER[n];
        // Every seat is a computer ruler, including the empty ones.
        e.computer[n] = true;
        // Seats past the players' count stay empty; only the players have a strength.
        e.staerke[n] = k < a.spieler ? StaerkeVon(a, nummer, k) : 0;
        r.staerke[n] = e.staerke[n];
    }
    // The game is set up, its main screen opened and the screen's timers run out before any ruler
    // moves.
    NeuesSpiel(s, e);
    HauptschirmOeffnen(s);
    TimerAblaufen(s);
    const auto genug = [&] { return a.jahre > 0 && s.z.j >= a.jahre; };
    while (!s.ende.SpielVorbei && !genug()) {
        if (!lauf.AmZug()) throw InternerFehler("no computer ruler can go on in " + std::to_string(s.z.Jahr + 100));
        // The after-click check stops play mid-turn as soon as the year limit is reached.
        HerrscherSpielen(s, lauf, {}, [&] { return !genug(); }, &zeit);
    }

    QJsonArray herrscher;
    int beste = -1;
    for (int k = 0; k < a.spieler; ++k) {
        const Person& p = s.rec(k);
        // The current year counts toward the points only for a ruler holding Valdor_Titel.
        // Otherwise 0 is passed.
        const int punkte = RecordPunkte(s, p, p.Valdor_Titel ? s.z.Jahr : 0);
        const auto n = static_cast<std::size_t>(k);
        r.punkte[n] = punkte;
        r.titel[n] = p.Tit;
        beste = std::max(beste, punkte);
        herrscher.append(QJsonObject{{"slot", k},
                                     {"strength", r.staerke[n]},
                                     {"points", punkte},
                                     {"Tit", p.Tit},
                                     {"Vol", static_cast<double>(p.Vol)},
                                     {"Gel", p.Gel.toDouble()},
                                     {"Bod", p.Bod},
                                     {"end_Sp", p.end_Sp}});
    }
    // Every seat tied at the best score counts as first.
    for (int k = 0; k < a.spieler; ++k) r.erster[static_cast<std::size_t>(k)] = r.punkte[static_cast<std::size_t>(k)] == beste;
    // game_over is null when the year limit stopped the game before its end.
    r.zeile = QJsonObject{{"seed", static_cast<double>(seed)},
                          {"years", s.z.j},
                          {"game_over", s.ende.SpielVorbei ? QJsonValue(Spielendebericht(s)) : QJsonValue()},
                          {"rulers", herrscher}};
    return r;
}

const char* const kStaerkename[] = {"0 (only WEITER)", "1 Leicht", "2 Mittel", "3 Schwer"};

}  // namespace

int PartienSpielen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Auftrag a;
    if (const std::string fehler = Lesen(args, a); !fehler.empty()) {
        err << "valdor-engine play: " << fehler << "\n" << kHilfe;
        return 2;
    }
    struct Summe {
        long long herrscher = 0, punkte = 0, titel = 0, erste = 0;
    };
    std::map<int, Summe> tabelle;
    Zeitanteile zeit;
    long long jahre = 0;
    int code = 0;
    for (long long g = 0; g < a.spiele; ++g) {
        // With --seed 10 --games 3, the seeds are 10, 11 and 12. The game index g is also passed
        // on for mixed strengths.
        const std::uint64_t seed = a.seed + static_cast<std::uint64_t>(g);
        try {
            const Ergebnis r = Spielen(a, g, seed, zeit);
            // Years are summed only for games that finished without an exception.
            jahre += r.zeile.value("years").toInt();
            if (a.tabelle) {
                for (int k = 0; k < a.spieler; ++k) {
                    const auto n = static_cast<std::size_t>(k);
                    // Keyed by strength, so the table lists strengths in ascending order.
                    Summe& t = tabelle[r.staerke[n]];
                    ++t.herrscher;
                    t.punkte += r.punkte[n];
                    t.titel += r.titel[n];
                    t.erste += r.erster[n] ? 1 : 0;
                }
            } else {
                out << QJsonDocument(r.zeile).toJson(QJsonDocument::Compact).toStdString() << "\n";
                out.flush();
            }
        } catch (const std::exception& e) {
            std::string text = e.what();
            // Line breaks in the message are flattened, so each failure stays on one line of err.
            for (char& c : text)
                if (c == '\n' || c == '\r') c = ' ';
            err << "seed " << seed << ": the game failed: " << text << "\n";
            code = 1;
        }
    }
    if (a.zeiten)
        err << std::fixed << std::setprecision(3) << "years played: " << jahre << ", deciding: " << zeit.denken
            << " s, the clicks' rules: " << zeit.spielen << " s\n";
    if (a.tabelle) {
        out << "| strength | rulers | mean points | mean final title | first place |\n";
        out << "|---|---|---|---|---|\n";
        for (const auto& [st, t] : tabelle) {
            // Guards the division, although every row has at least one ruler.
            const double n = static_cast<double>(std::max<long long>(1, t.herrscher));
            out << "| " << kStaerkename[st] << " | " << t.herrscher << " | " << std::fixed << std::setprecision(1)
                << t.punkte / n << " | " << std::setprecision(2) << t.titel / n << " | " << std::setprecision(0)
                << 100.0 * t.erste / n << " % |\n";
        }
    }
    return code;
}

}  // namespace valdor::engine
