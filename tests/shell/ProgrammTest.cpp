// Short runs of the real program.

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Profil.h"

namespace valdor {
namespace {

// Locates ValdorII in the folder of this test binary through the Linux /proc/self/exe link.
QString Programm() {
    return QString::fromStdString(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ValdorII").string());
}

// Each test runs in the fresh profile from FrischesProfil, whose tmp folder also holds a prog/
// folder.
class Programm_ : public test::FrischesProfil {
protected:
    void SetUp() override {
        FrischesProfil::SetUp();
        // The program folder holds what an installation must have.
        for (const char* datei : {"sounds/valdor2.wav", "hilfe/index.htm", "lesen.txt"}) {
            // Empty files are enough here; MissingFilesEndTheStart shows that start depends on
            // lesen.txt being present.
            const QString pfad = tmp.filePath(QStringLiteral("prog/") + QString::fromLatin1(datei));
            QDir().mkpath(QFileInfo(pfad).path());
            QFile f(pfad);
            // An ASSERT in SetUp aborts the test when a file cannot be created.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    void TearDown() override {
        // Runs still alive are killed before the profile is torn down, waiting up to 5 s each for
        // them to end.
        for (auto& p : laeufe_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        FrischesProfil::TearDown();
    }

    // A run in this test's profile on the offscreen platform.
    QProcess& Starte(const QStringList& argumente = {}) {
        // unique_ptr keeps each QProcess at a fixed address, so the returned reference survives
        // later runs growing the vector.
        auto& p = *laeufe_.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform needs no display. QT_SCALE_FACTOR is removed so an inherited
        // scale cannot change the screen the run sees.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        p.setProcessEnvironment(env);
        p.start(Programm(), argumente);
        EXPECT_TRUE(p.waitForStarted()) << Programm().toStdString();
        return p;
    }

    // Waits until the run wrote the text to stderr (its message boxes go
    // there too); everything read so far lands in err.
    static bool Warte(QProcess& p, QByteArray& err, const QByteArray& text, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            // Waiting at most 100 ms per round keeps the deadline and the exit check frequent.
            p.waitForReadyRead(100);
            err += p.readAllStandardError();
            if (err.contains(text)) return true;
            // A finished run writes no more; the read after the loop takes what was still
            // buffered.
            if (p.state() == QProcess::NotRunning) break;
        }
        err += p.readAllStandardError();
        return err.contains(text);
    }

private:
    std::vector<std::unique_ptr<QProcess>> laeufe_;
};

// No fixture is used: with every display variable removed, help and version must still end
// normally, print to stdout only and leave stderr empty.
TEST(ProgrammOhneAnzeige, HelpAndVersionNeedNoDisplay) {
    struct Fall {
        const char* argument;
        const char* ausgabe;
    } faelle[] = {{"--help", "Aufruf: ValdorII [debug] [spielstand.v2s]\n"}, {"--version", "Valdor II "}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argument);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
        p.setProcessEnvironment(env);
        p.start(Programm(), {QString::fromLatin1(f.argument)});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(p.readAllStandardOutput().startsWith(f.ausgabe));
        EXPECT_EQ(p.readAllStandardError(), QByteArray());
    }
}

TEST_F(Programm_, SecondCopyIsRefusedAndALockLeftByAKilledCopyIsNot) {
    QProcess& erste = Starte();
    QByteArray err1;
    // A fresh profile: the first copy stops at the greeting, holding the lock.
    ASSERT_TRUE(Warte(erste, err1, "HEUREKA UND WILLKOMMEN")) << err1.toStdString();

    QProcess& zweite = Starte();
    QByteArray err2;
    EXPECT_TRUE(Warte(zweite, err2, "Achtung!: Valdor II läuft bereits!")) << err2.toStdString();
    zweite.kill();
    zweite.waitForFinished(5000);
    // The refused copy neither counted as a run nor marked the first as ended.
    Einstellungsspeicher e;
    // Runtimes "1" and Ende "0" show only the first copy counted, still marked as running.
    EXPECT_EQ(e.Lies(opt::Runtimes), "1");
    EXPECT_EQ(e.Lies(opt::Ende), "0");

    erste.kill();  // SIGKILL: no exit procedure, the lock file stays behind
    ASSERT_TRUE(erste.waitForFinished(5000));

    // The stale lock of the killed copy leads to the improper-end notice, not a refusal, and this
    // start counts as run 2.
    QProcess& dritte = Starte();
    QByteArray err3;
    EXPECT_TRUE(Warte(dritte, err3, "Valdor II - Info: Das letzte Spiel wurde unsachgemäß beendet."))
        << err3.toStdString();
    EXPECT_FALSE(err3.contains("läuft bereits"));
    EXPECT_EQ(e.Lies(opt::Runtimes), "2");
}

// "--messen" ends by itself with code 0, and Ende becomes "1".
TEST_F(Programm_, MeasuringRunEndsCleanlyOnceTheMenuIsShown) {
    QProcess& p = Starte({QStringLiteral("--messen")});
    ASSERT_TRUE(p.waitForFinished(20000)) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    Einstellungsspeicher e;
    EXPECT_EQ(e.Lies(opt::Runtimes), "1");
    EXPECT_EQ(e.Lies(opt::Ende), "1");
    // Measuring leaves the player's settings as they were.
    EXPECT_FALSE(e.Vorhanden(opt::Sound));
}

// The remembered size 2560×1440 differs from the offscreen 800×800. The program overwrites the
// file with the new size and starts again, yet Runtimes stays "1".
TEST_F(Programm_, AChangedScreenIsRememberedAndTheStartRepeatedAtItsScale) {
    // Remembered from a large screen; the offscreen screen is 800×800.
    const QString merker = tmp.filePath(QStringLiteral("data/ValdorII/bildschirm.txt"));
    QDir().mkpath(QFileInfo(merker).path());
    {
        QFile f(merker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("2560 1440\n");
    }
    QProcess& p = Starte({QStringLiteral("--messen")});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(merker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().trimmed(), "800 800");
    // The repeated start is the only run that counted.
    EXPECT_EQ(Einstellungsspeicher().Lies(opt::Runtimes), "1");
}

// Without lesen.txt the start fails before any run is counted, so Runtimes is never written.
TEST_F(Programm_, MissingFilesEndTheStart) {
    QFile::remove(tmp.filePath(QStringLiteral("prog/lesen.txt")));
    QProcess& p = Starte();
    QByteArray err;
    EXPECT_TRUE(Warte(p, err, "Achtung: Fehler beim Laden!")) << err.toStdString();
    EXPECT_TRUE(err.contains("lesen.txt fehlt")) << err.toStdString();
    Einstellungsspeicher e;
    EXPECT_FALSE(e.Vorhanden(opt::Runtimes));
}

// A refused argument is reported through stderr and counts no run.
TEST_F(Programm_, RefusedArgumentIsNoRun) {
    QProcess& p = Starte({QStringLiteral("spiel.txt")});
    QByteArray err;
    EXPECT_TRUE(Warte(p, err, "spiel.txt: Diese Datei kann nicht geladen werden!")) << err.toStdString();
    Einstellungsspeicher e;
    EXPECT_FALSE(e.Vorhanden(opt::Runtimes));
}

}  // namespace
}  // namespace valdor
