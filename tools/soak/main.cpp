// valdor-soak: plays random scenarios through valdor-engine, each in its own
// process, and fails on anything but a clean end: a sanitizer report, a crash,
// a hang, a game failure (exit 1), an output with a number that is not one
// (printed as null) or a label showing "inf" or "nan". Every fifth run is a
// seeded game of computer rulers only (`valdor-engine play`) at random
// strengths and difficulty, which must end with exit 0.
//
//   valdor-soak [--engine PATH] [--seconds N] [--count N] [--seed S] [--jobs J]
//               [--timeout SECONDS] [--failures DIR] [--verbose]
//
// Scenario k is made from seed S + k, so a failure is repeated with
// --seed <its seed> --count 1; the failing scenario is also saved in DIR.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tools/soak/Erzeuger.h"
#include "model/Spiel.h"
#include "turn/Steuerung.h"

using namespace valdor::soak;

namespace {

struct Optionen {
    QString engine;
    double sekunden = 180;
    long anzahl = 1000000;
    std::uint64_t seed = 1;
    int jobs = 2;
    int timeout = 120;
    QString fehlerOrdner = "soak-failures";
    bool gespraechig = false;
};

struct Lauf {
    int code = -1;
    bool haengt = false;
    QByteArray out, err;
};

Lauf starte(const Optionen& o, const QStringList& argumente) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(o.engine, argumente);
    Lauf l;
    if (!p.waitForStarted(30000)) {
        l.err = "the engine did not start: " + o.engine.toUtf8();
        return l;
    }
    if (!p.waitForFinished(o.timeout * 1000)) {
        p.kill();
        p.waitForFinished(10000);
        l.haengt = true;
    }
    l.out = p.readAllStandardOutput();
    l.err = p.readAllStandardError();
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return l;
}

// True when the text shows "inf" or "nan" as a word of its own (a number
// printed from a division by zero), not inside a word such as "Info".
bool zeigtUnzahl(const QString& t) {
    for (const QString wort : {QStringLiteral("inf"), QStringLiteral("nan")}) {
        for (qsizetype k = t.indexOf(wort, 0, Qt::CaseInsensitive); k >= 0;
             k = t.indexOf(wort, k + 1, Qt::CaseInsensitive)) {
            const bool davor = k > 0 && t[k - 1].isLetter();
            const bool danach = k + 3 < t.size() && t[k + 3].isLetter();
            if (!davor && !danach) return true;
        }
    }
    return false;
}

// The first problem of an output document, or an empty text.
std::string pruefeDokument(const QJsonValue& v, const std::string& pfad) {
    switch (v.type()) {
        case QJsonValue::Null:
            // A cancelled number entry is the one null of the output.
            if (pfad.size() >= 8 && pfad.compare(pfad.size() - 8, 8, ".entered") == 0) return {};
            return "null at " + pfad;
        case QJsonValue::String:
            if (zeigtUnzahl(v.toString())) return "\"" + v.toString().toStdString() + "\" at " + pfad;
            return {};
        case QJsonValue::Array: {
            const QJsonArray a = v.toArray();
            for (qsizetype k = 0; k < a.size(); ++k) {
                const std::string f = pruefeDokument(a[k], pfad + "[" + std::to_string(k) + "]");
                if (!f.empty()) return f;
            }
            return {};
        }
        case QJsonValue::Object: {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                // Texts of the state are checked, the scenario's own labels too.
                const std::string f = pruefeDokument(it.value(), pfad + "." + it.key().toStdString());
                if (!f.empty()) return f;
            }
            return {};
        }
        default: return {};
    }
}

// A game of computer rulers only (`valdor-engine play`), from the seed: any
// number of rulers at any strengths and difficulty, to its end or for some
// years, endless ones too.
QStringList Partie(std::uint64_t seed) {
    std::mt19937_64 r(seed);
    auto zahl = [&r](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); };
    const int spieler = zahl(1, 4);
    QStringList staerken;
    for (int k = 0; k < spieler; ++k) staerken << QString::number(zahl(0, 3));
    QStringList a{"play", "--seed", QString::number(seed), "--players", QString::number(spieler), "--strength",
                  staerken.join(','), "--difficulty", QString::number(zahl(0, 5))};
    if (zahl(0, 4) == 0) a << "--endless" << "--years" << QString::number(zahl(5, 120));
    else if (zahl(0, 3) == 0) a << "--years" << QString::number(zahl(1, 79));
    return a;
}

// The problem of a finished game of computer rulers, or an empty text.
std::string beurteilePartie(const Lauf& l) {
    std::string err = l.err.toStdString();
    while (!err.empty() && (err.back() == '\n' || err.back() == '\r')) err.pop_back();
    if (l.haengt) return "hangs (no end within the time limit)";
    for (const char* s : {"Sanitizer", "runtime error:", "LeakSanitizer"})
        if (err.find(s) != std::string::npos) return "sanitizer report: " + err.substr(0, 2000);
    if (l.code != 0) return "exit code " + std::to_string(l.code) + ": " + err.substr(0, 2000);
    if (!err.empty()) return "exit 0 with standard error: " + err;
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(l.out, &pe);
    if (pe.error != QJsonParseError::NoError || !d.isObject()) return "exit 0 without one JSON line";
    QJsonObject o = d.object();
    // A game stopped after its years has no end to report.
    if (o.value("game_over").isNull()) o.remove("game_over");
    return pruefeDokument(o, "");
}

// The problem of a finished run, or an empty text.
std::string beurteile(const Lauf& l) {
    std::string err = l.err.toStdString();
    while (!err.empty() && (err.back() == '\n' || err.back() == '\r')) err.pop_back();
    if (l.haengt) return "hangs (no end within the time limit)";
    for (const char* s : {"Sanitizer", "runtime error:", "LeakSanitizer"})
        if (err.find(s) != std::string::npos) return "sanitizer report: " + err.substr(0, 2000);
    if (l.code == 1) return "the game failed: " + err;
    if (l.code != 0 && l.code != 2) return "exit code " + std::to_string(l.code) + ": " + err.substr(0, 2000);
    if (l.code == 2) {
        if (!l.out.isEmpty()) return "exit 2 with output";
        if (err.rfind("step ", 0) != 0 || err.find('\n') != std::string::npos)
            return "exit 2 without one line \"step N: ...\": " + err;
        return {};
    }
    if (!err.empty()) return "exit 0 with standard error: " + err;
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(l.out, &pe);
    if (pe.error != QJsonParseError::NoError || !d.isObject()) return "exit 0 without a JSON document";
    return pruefeDokument(d.object(), "");
}

// Which controls each page offers, from a probe game with a dump after every
// click: visible, enabled, and known to the click registry.
bool erkunde(const Optionen& o, const QString& ordner, Steuerwissen& wissen) {
    QJsonArray steps;
    for (int zug = 0; zug < 6; ++zug)
        for (int k = 0; k < 8; ++k) {
            steps.append(QJsonObject{{"dump", "probe"}});
            steps.append(QJsonObject{{"click", "cmdWeiter"}});
        }
    QJsonObject ng{{"players", 2}, {"names", QJsonArray{"Anna", "Bert"}}, {"lands", QJsonArray{"Bayern", "Hessen"}}};
    QJsonArray antworten;
    for (int k = 0; k < 100; ++k) antworten.append(false);
    const QJsonObject sz{{"new_game", ng}, {"seed", 11}, {"steps", steps}, {"answers", antworten},
                         {"set", QJsonObject{{"Spieler[0].Tit", 5}, {"Spieler[0].Kre", 500}}}};
    QFile f(ordner + "/probe.json");
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QJsonDocument(sz).toJson(QJsonDocument::Compact));
    f.close();
    const Lauf l = starte(o, {"run", f.fileName()});
    const std::string problem = beurteile(l);
    if (l.code != 0 || !problem.empty()) {
        std::cerr << "valdor-soak: the probe game failed: " << (problem.empty() ? l.err.toStdString() : problem) << "\n";
        return false;
    }
    const valdor::Steuerung& st = valdor::Hauptsteuerung();
    for (const QJsonValue e : QJsonDocument::fromJson(l.out)["log"].toArray()) {
        if (!e.toObject().contains("dump")) continue;
        const QJsonObject schirm = e["state"]["screen"].toObject();
        // The registry tells which page a control belongs to.
        valdor::Spiel seite;
        seite.screen.fenster = schirm["window"].toString().toStdString();
        seite.screen.seite = schirm["page"].toInt();
        std::vector<std::string> aus;
        for (const QJsonValue n : schirm["hidden"].toArray()) aus.push_back(n.toString().toStdString());
        for (const QJsonValue n : schirm["disabled"].toArray()) aus.push_back(n.toString().toStdString());
        std::vector<std::string> namen;
        const QJsonObject texte = schirm["texts"].toObject();
        for (auto it = texte.begin(); it != texte.end(); ++it) {
            const std::string n = it.key().toStdString();
            if (n == "cmdWeiter" || std::find(aus.begin(), aus.end(), n) != aus.end()) continue;
            if (st.pruefe(seite, n) != valdor::Steuerung::Ergebnis::Ok) continue;
            namen.push_back(n);
        }
        wissen.seite(schirm["page"].toInt(), namen);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Optionen o;
    o.engine = QFileInfo(QCoreApplication::applicationDirPath() + "/valdor-engine").absoluteFilePath();
    const QStringList a = app.arguments();
    for (qsizetype k = 1; k < a.size(); ++k) {
        const QString& x = a[k];
        const bool mitWert = k + 1 < a.size();
        if (x == "--engine" && mitWert) o.engine = a[++k];
        else if (x == "--seconds" && mitWert) o.sekunden = a[++k].toDouble();
        else if (x == "--count" && mitWert) o.anzahl = a[++k].toLong();
        else if (x == "--seed" && mitWert) o.seed = a[++k].toULongLong();
        else if (x == "--jobs" && mitWert) o.jobs = std::max(1, a[++k].toInt());
        else if (x == "--timeout" && mitWert) o.timeout = std::max(1, a[++k].toInt());
        else if (x == "--failures" && mitWert) o.fehlerOrdner = a[++k];
        else if (x == "--verbose") o.gespraechig = true;
        else {
            std::cerr << "usage: valdor-soak [--engine PATH] [--seconds N] [--count N] [--seed S] [--jobs J]\n"
                         "                   [--timeout SECONDS] [--failures DIR] [--verbose]\n";
            return 2;
        }
    }
    QTemporaryDir tmp;
    if (!tmp.isValid()) return 2;
    Steuerwissen wissen;
    if (!erkunde(o, tmp.path(), wissen)) return 1;
    for (int seite = 1; seite <= 8; ++seite) {
        std::cout << "page " << seite << ":";
        for (const auto& n : wissen.namen(seite)) std::cout << " " << n;
        std::cout << "\n";
    }

    const auto start = std::chrono::steady_clock::now();
    const auto ende = start + std::chrono::duration<double>(o.sekunden);
    std::atomic<long> naechster{0}, fehler{0}, beendet{0}, abgewiesen{0}, kaputtAbgewiesen{0}, schritte{0},
        partien{0};
    std::mutex ausgabe;

    auto arbeiter = [&](int nr) {
        const QString datei = tmp.path() + QString("/run%1.json").arg(nr);
        for (;;) {
            const long k = naechster++;
            if (k >= o.anzahl || std::chrono::steady_clock::now() >= ende) return;
            const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(k);
            // Every fifth run is a game of computer rulers only.
            if (k % 5 == 4) {
                const QStringList argumente = Partie(seed);
                const Lauf l = starte(o, argumente);
                const std::string problem = beurteilePartie(l);
                if (problem.empty()) {
                    ++partien;
                    continue;
                }
                ++fehler;
                std::lock_guard<std::mutex> lk(ausgabe);
                std::cout << "FAIL seed " << seed << " (computer rulers): " << problem
                          << "\n   repeat: valdor-engine " << argumente.join(' ').toStdString() << std::endl;
                continue;
            }
            Erzeuger erz(seed, wissen);
            Szenario sz = erz.naechstes();
            Lauf l;
            // A plausible game is repaired where the engine refused a click
            // the generator could not foresee, and played again.
            int verirrt = 0;
            for (int versuch = 0;; ++versuch) {
                QFile f(datei);
                if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
                f.write(sz.text);
                f.close();
                l = starte(o, {"run", datei});
                if (sz.fehlerhaft || l.code != 2 || versuch >= 10) break;
                const std::string err = l.err.toStdString();
                std::smatch m;
                if (!std::regex_search(err, m, std::regex("^step (\\d+): "))) break;
                if (!Erzeuger::schrittReparieren(sz.json, std::stoi(m[1]), err, verirrt)) break;
                sz.text = QJsonDocument(sz.json).toJson(QJsonDocument::Compact);
            }
            const std::string problem = beurteile(l);
            if (problem.empty() && l.code == 2 && o.gespraechig) {
                std::lock_guard<std::mutex> lk(ausgabe);
                std::cout << "refused seed " << seed << " (" << sz.art << "): " << l.err.toStdString();
            }
            if (problem.empty()) {
                (l.code == 0 ? beendet : sz.fehlerhaft ? kaputtAbgewiesen : abgewiesen)++;
                // Steps played: all of them, or those before the refused one.
                std::smatch m;
                const std::string err = l.err.toStdString();
                if (l.code == 0) schritte += sz.json["steps"].toArray().size();
                else if (std::regex_search(err, m, std::regex("^step (\\d+): "))) schritte += std::stol(m[1]);
                continue;
            }
            ++fehler;
            QDir().mkpath(o.fehlerOrdner);
            const QString ziel = o.fehlerOrdner + QString("/soak-%1.json").arg(seed);
            QFile::remove(ziel);
            QFile::copy(datei, ziel);
            std::lock_guard<std::mutex> lk(ausgabe);
            std::cout << "FAIL seed " << seed << " (" << sz.art << "): " << problem << "\n   scenario: "
                      << ziel.toStdString() << std::endl;
        }
    };
    std::vector<std::thread> faeden;
    for (int j = 0; j < o.jobs; ++j) faeden.emplace_back(arbeiter, j);
    for (auto& t : faeden) t.join();

    const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long runs = beendet + abgewiesen + kaputtAbgewiesen + partien + fehler;
    std::printf("%ld runs in %.0f s (seeds %llu..): %ld scenarios played to the end, %ld plausible ones refused on "
                "the way, %ld malformed ones refused, %ld steps played, %ld games of computer rulers, %ld failed\n",
                runs, dauer, static_cast<unsigned long long>(o.seed), beendet.load(), abgewiesen.load(),
                kaputtAbgewiesen.load(), schritte.load(), partien.load(), fehler.load());
    return fehler == 0 ? 0 : 1;
}
