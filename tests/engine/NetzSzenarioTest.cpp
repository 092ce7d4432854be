// Real network games on loopback: valdor-engine processes, one hosting and
// the others joining over TCP, played for a few years.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "support/Testport.h"

namespace {

QString Programm() {
    return QString::fromStdString(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "valdor-engine").string());
}

using valdor::test::FreierPort;

struct Ergebnis {
    int code = -1;
    QJsonObject aus;
    std::string fehler;
};

QJsonObject Klick(const char* name) { return {{"click", name}}; }

// A year of WEITER: pages 1 to 8, the last click ends the turn (and waits
// for the others).
constexpr int JAHR = 8;

QJsonArray Weiter(int n) {
    QJsonArray a;
    for (int k = 0; k < n; ++k) a.append(Klick("cmdWeiter"));
    return a;
}

QJsonArray Plus(QJsonArray a, const QJsonArray& b) {
    for (const QJsonValue v : b) a.append(v);
    return a;
}

QJsonObject Host(int port, int gaeste, const QJsonObject& neu, const QJsonArray& schritte) {
    return {{"net", QJsonObject{{"role", "host"}, {"address", "127.0.0.1"}, {"port", port}, {"guests", gaeste},
                                {"timeout_s", 60}}},
            {"new_game", neu},
            {"seed", 11},
            {"steps", schritte}};
}

QJsonObject Gast(int port, const QJsonObject& neu, const QJsonArray& schritte, int sekunden = 60) {
    return {{"net", QJsonObject{{"role", "guest"}, {"host", "127.0.0.1"}, {"port", port}, {"timeout_s", sekunden}}},
            {"new_game", neu},
            {"seed", 23},
            {"steps", schritte}};
}

QJsonObject Neu(const char* name, const char* land, bool mann = true) {
    return {{"names", QJsonArray{name}}, {"lands", QJsonArray{land}}, {"male", QJsonArray{mann}}};
}

// Runs the host first, then the guests one after the other; `danach`
// may act on the running processes (kill one) before they are awaited.
// `spaeter`: from this one on the computers start once the others are in.
std::vector<Ergebnis> Spielen(std::vector<QJsonObject> szenarien,
                              const std::function<void(std::vector<std::unique_ptr<QProcess>>&)>& danach = {},
                              std::size_t spaeter = 99) {
    std::vector<std::unique_ptr<QProcess>> prozesse;
    for (std::size_t k = 0; k < szenarien.size(); ++k) {
        if (k == spaeter) QThread::msleep(2500);
        auto p = std::make_unique<QProcess>();
        p->start(Programm(), {"run", "-"});
        if (!p->waitForStarted()) return {};
        // Every one may answer "no" to the questions of its own year.
        QJsonArray nein;
        for (int n = 0; n < 60; ++n) nein.append(false);
        szenarien[k].insert("answers", nein);
        szenarien[k].insert("settings", QJsonObject{{"Sound", "off"}});
        p->write(QJsonDocument(szenarien[k]).toJson(QJsonDocument::Compact));
        // Written now: the others start before this one is awaited.
        p->waitForBytesWritten();
        p->closeWriteChannel();
        prozesse.push_back(std::move(p));
        // The host listens before the first guest calls.
        if (k == 0) QThread::msleep(300);
    }
    if (danach) danach(prozesse);
    std::vector<Ergebnis> r;
    for (auto& p : prozesse) {
        Ergebnis e;
        if (!p->waitForFinished(180000)) p->kill();
        e.code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        e.aus = QJsonDocument::fromJson(p->readAllStandardOutput()).object();
        e.fehler = p->readAllStandardError().toStdString();
        r.push_back(std::move(e));
    }
    return r;
}

std::vector<QJsonObject> Eintraege(const QJsonObject& aus, const char* key) {
    std::vector<QJsonObject> v;
    for (const QJsonValue e : aus["log"].toArray())
        if (e.toObject().contains(key)) v.push_back(e.toObject());
    return v;
}

bool Gesendet(const QJsonObject& aus, const QString& anfang) {
    for (const QJsonObject& e : Eintraege(aus, "net_out"))
        if (e["net_out"].toString().startsWith(anfang)) return true;
    return false;
}

// The fields of the status line: every computer must hold the same for every slot.
const char* const kStatusFelder[] = {"Tit", "RT",  "SD", "Kraft", "AWert", "end_Sp", "Punkte",
                                     "MP",  "KM",  "GH", "Bod",   "Vol",   "AL1",    "Verl"};

void GleicherStand(const std::vector<Ergebnis>& r, int anzahl) {
    const QJsonArray vorbild = r[0].aus["state"]["Spieler"].toArray();
    for (std::size_t k = 1; k < r.size(); ++k) {
        const QJsonArray spieler = r[k].aus["state"]["Spieler"].toArray();
        for (int s = 0; s < anzahl; ++s)
            for (const char* f : kStatusFelder)
                EXPECT_EQ(spieler[s][f], vorbild[s][f]) << "computer " << k << " slot " << s << " " << f;
    }
}

TEST(NetzSzenario, TwoComputersPlayWithAWarAndAShareTrade) {
    const int port = FreierPort();
    // Both begin in 1510 (bonds may be traded) with the host a baron able to
    // wage war; the same "set" on both computers keeps the records alike.
    const QJsonObject setzen{{"Jahr", 1410},
                             {"Spieler[0].Tit", 3},
                             {"Spieler[0].SD", 60},
                             {"Spieler[0].RT", 20},
                             {"Spieler[0].Ausb", 6},
                             {"Spieler[0].Ausr", 6},
                             {"Spieler[1].SD", 40},
                             {"Spieler[1].RT", 10},
                             {"Spieler[1].Ausb", 6},
                             {"Spieler[1].Ausr", 6}};
    // Page 1 is open: on to page 4, buy a bond of Hessen (row 2), on to
    // page 6, declare war on the first opponent (Hessen), end the year; then
    // four more years. Both end at the same year's end, so each holds what
    // the other sent last.
    const QJsonArray jahr1 = Plus(Plus(Weiter(3), {Klick("Command64")}),
                                  Plus(Weiter(2), {Klick("Command26"), Klick("Command86")}));
    const QJsonArray gruss{QJsonObject{{"chat", "  Guten Tag!"}}};
    QJsonObject host =
        Host(port, 1, Neu("Anna", "Bayern", false), Plus(gruss, Plus(Plus(jahr1, Weiter(3)), Weiter(4 * JAHR))));
    host.insert("set", setzen);
    QJsonObject gast = Gast(port, Neu("Bert", "Hessen"), Plus({QJsonObject{{"chat", "Servus"}}}, Weiter(5 * JAHR)));
    gast.insert("set", setzen);
    const std::vector<Ergebnis> r = Spielen({host, gast});
    ASSERT_EQ(r.size(), 2u);
    for (const Ergebnis& e : r) ASSERT_EQ(e.code, 0) << e.fehler;
    for (const Ergebnis& e : r) {
        EXPECT_EQ(e.aus["state"]["turn"]["Jahr"].toInt(), 1415);
        EXPECT_EQ(e.aus["skipped_steps"].toInt(), 0);
    }

    EXPECT_TRUE(Gesendet(r[0].aus, ":A:0:2:"));
    EXPECT_TRUE(Gesendet(r[0].aus, "!KRIEG;0;1;1;"));
    // The guest saw the war break out, and later the war report.
    bool krieg = false;
    for (const QJsonObject& b : Eintraege(r[1].aus, "box"))
        krieg = krieg || b["box"]["title"].toString() == "Achtung! Kriegsausbruch!";
    EXPECT_TRUE(krieg);
    bool bericht = false;
    for (const QJsonObject& d : Eintraege(r[1].aus, "dialog")) bericht = bericht || d["dialog"] == "frmKrieg";
    EXPECT_TRUE(bericht);
    EXPECT_TRUE(Gesendet(r[0].aus, ";EGEIRK;"));
    // The host closed the game at its last step; the guest got "Ende".
    EXPECT_TRUE(Gesendet(r[0].aus, "Ende"));
    const QJsonObject net = r[1].aus["state"]["net"].toObject();
    EXPECT_EQ(net["EigeneNr"].toInt(), 1);
    EXPECT_EQ(net["NetzName"].toArray()[0].toString(), "Anna");
    GleicherStand(r, 3);
    // Both chats hold both lines (the guest's own came back from the host).
    for (const Ergebnis& e : r) {
        const QJsonArray chat = e.aus["state"]["net"]["chat"].toArray();
        EXPECT_TRUE(chat.contains("Anna : \tGuten Tag!")) << QJsonDocument(chat).toJson().toStdString();
        EXPECT_TRUE(chat.contains("Bert : \tServus"));
    }
    // The information panel of the guest has the war.
    const QJsonArray info = r[1].aus["state"]["net"]["info"].toArray();
    EXPECT_TRUE(info.contains("1510: Bayern greift Hessen an!")) << QJsonDocument(info).toJson().toStdString();
}

TEST(NetzSzenario, FourComputersPlayThreeYears) {
    const int port = FreierPort();
    std::vector<QJsonObject> s{Host(port, 3, Neu("Anna", "Bayern"), Weiter(3 * JAHR))};
    const char* namen[] = {"Bert", "Cora", "Dirk"};
    const char* laender[] = {"Hessen", "Nassau", "Franken"};
    for (int k = 0; k < 3; ++k) s.push_back(Gast(port, Neu(namen[k], laender[k]), Weiter(3 * JAHR)));
    const std::vector<Ergebnis> r = Spielen(s);
    ASSERT_EQ(r.size(), 4u);
    for (const Ergebnis& e : r) ASSERT_EQ(e.code, 0) << e.fehler;
    // Three years passed on every computer, and no step was left over.
    for (const Ergebnis& e : r) {
        EXPECT_EQ(e.aus["state"]["turn"]["Jahr"].toInt(), 1402);
        EXPECT_EQ(e.aus["skipped_steps"].toInt(), 0);
    }
    GleicherStand(r, 4);
}

TEST(NetzSzenario, AGuestThatDropsEndsTheGameOnTheHost) {
    const int port = FreierPort();
    const std::vector<Ergebnis> r =
        // The host has more steps than the guest: once the guest's are used
        // up the host waits for him, however fast the two play, and cannot
        // end the game itself before the guest leaves.
        Spielen({Host(port, 1, Neu("Anna", "Bayern"), Weiter(400)), Gast(port, Neu("Bert", "Hessen"), Weiter(40))},
                [](std::vector<std::unique_ptr<QProcess>>& p) {
                    // The guest leaves once the game runs.
                    QThread::msleep(3000);
                    p[1]->kill();
                });
    ASSERT_EQ(r[0].code, 0) << r[0].fehler;
    bool meldung = false;
    for (const QJsonObject& b : Eintraege(r[0].aus, "box"))
        meldung = meldung || b["box"]["text"] == "Das Netzwerkspiel wurde beendet,\r\nda ein Spieler ausgestiegen ist!";
    EXPECT_TRUE(meldung);
    bool log = false;
    for (const QJsonObject& e : Eintraege(r[0].aus, "run_log")) log = log || e["run_log"] == "- end client -";
    EXPECT_TRUE(log);
}

TEST(NetzSzenario, TheFourthGuestIsRefused) {
    const int port = FreierPort();
    std::vector<QJsonObject> s{Host(port, 3, Neu("Anna", "Bayern"), {})};
    const char* namen[] = {"Bert", "Cora", "Dirk"};
    const char* laender[] = {"Hessen", "Nassau", "Franken"};
    for (int k = 0; k < 3; ++k) s.push_back(Gast(port, Neu(namen[k], laender[k]), {}));
    s.push_back(Gast(port, Neu("Emil", "Mähren"), {}, 6));
    const std::vector<Ergebnis> r = Spielen(s, {}, 4);
    ASSERT_EQ(r.size(), 5u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r[static_cast<std::size_t>(k)].code, 0) << r[static_cast<std::size_t>(k)].fehler;
    EXPECT_EQ(r[4].code, 2);
    EXPECT_EQ(r[4].fehler.rfind("step -1: no host answered within 6 s; last message", 0), 0u) << r[4].fehler;
}

TEST(NetzSzenario, NoHostThere) {
    const std::vector<Ergebnis> r = Spielen({Gast(FreierPort(), Neu("Bert", "Hessen"), {}, 5)});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].code, 2);
    EXPECT_EQ(r[0].fehler.rfind("step -1: no host answered within 5 s; last message", 0), 0u) << r[0].fehler;
}

}  // namespace
