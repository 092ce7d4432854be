/*
 * Tests for the main log and the run log in the user folder under XDG_DATA_HOME. When a log file
 * is first created, it gets a header built from the settings of that moment: six lines for the
 * main log and three for the run log. Later calls only append, and every line ends with CRLF.
 * Write failures come back through the return values, and FileExists holds only for readable
 * files.
 */
#include "persistence/Einstellungsspeicher.h"
#include "persistence/Pfade.h"
#include "persistence/Profil.h"
#include "persistence/Protokoll.h"

#include <QFile>

namespace valdor {
namespace {

using Protokoll = test::FrischesProfil;

// "<fehlt>" stands for a missing file, so it never compares equal to expected log text.
QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Appends CRLF after every line, the last one included, as the logs do.
QByteArray Zeilen(std::initializer_list<const char*> zeilen) {
    QByteArray b;
    for (const char* z : zeilen) b += QByteArray(z) + "\r\n";
    return b;
}

// The separator line that starts each header.
const char* const STRICHE = "------------------------------------------";

TEST_F(Protokoll, MainLogStartsWithItsSixLineHeaderAndAppendsAfterwards) {
    WriteSetting(opt::InstPath, "/opt/Valdor%20II");
    WriteSetting(opt::LastLoadPath, "/home/k/spiele");
    WriteSetting(opt::Runtimes, "3");
    WriteSetting(opt::Date, "01.02.2024");
    WriteSetting(opt::HG_Spiel, "0");

    // The settings are written before the first call, since the header is taken when the file is
    // created; the second call only appends.
    ASSERT_TRUE(MainLog("- save ok -"));
    ASSERT_TRUE(MainLog("- load error2 -"));
    EXPECT_EQ(MainLogPfad(), tmp.filePath("data") + "/ValdorII/bin/main.log");
    EXPECT_EQ(Inhalt(MainLogPfad()),
              Zeilen({STRICHE, "/opt/Valdor%20II", "/home/k/spiele", "RUN=3", "DATE=01.02.2024", "HG=0",
                      "- save ok -", "- load error2 -"}));
}

TEST_F(Protokoll, RunLogStartsWithItsThreeLineHeaderFromDefaults) {
    ASSERT_TRUE(RunLog("- net start -"));
    // With nothing written, the header shows RUN=0 and an empty DATE.
    EXPECT_EQ(Inhalt(RunLogPfad()), Zeilen({STRICHE, "RUN=0", "DATE=", "- net start -"}));
}

TEST_F(Protokoll, DeletedMainLogIsRecreatedWithTheSettingsOfThatMoment) {
    WriteSetting(opt::Runtimes, "1");
    ASSERT_TRUE(MainLog("- save ok -"));
    ASSERT_TRUE(QFile::remove(MainLogPfad()));
    WriteSetting(opt::Runtimes, "2");
    ASSERT_TRUE(MainLog("- exit game -"));

    const QList<QByteArray> zeilen = Inhalt(MainLogPfad()).split('\n');
    // Splitting on '\n' gives the six header lines, the new line, and an empty part after the
    // final CRLF. Each line keeps its "\r".
    ASSERT_EQ(zeilen.size(), 8) << Inhalt(MainLogPfad()).toStdString();  // 6 header + 1 + empty tail
    EXPECT_EQ(zeilen[0], QByteArray(STRICHE) + "\r");
    EXPECT_EQ(zeilen[3], "RUN=2\r");
    EXPECT_EQ(zeilen[6], "- exit game -\r");
}

TEST_F(Protokoll, TextIsWrittenAsUtf8) {
    ASSERT_TRUE(RunLog("Grüße aus Kärnten"));
    EXPECT_TRUE(Inhalt(RunLogPfad()).endsWith("Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xA4rnten\r\n"));
}

TEST_F(Protokoll, RunHeadersGoToBothLogs) {
    WriteSetting(opt::Runtimes, "5");
    ASSERT_TRUE(SchreibeLaufKoepfe("2.0.0", true));
    const QList<QByteArray> haupt = Inhalt(MainLogPfad()).split('\n');
    ASSERT_EQ(haupt.size(), 6 + 5 + 1);
    EXPECT_EQ(haupt[6], QByteArray(STRICHE) + "\r");
    EXPECT_EQ(haupt[8], "2.0.0\r");
    EXPECT_EQ(haupt[9], "#5\r");
    EXPECT_EQ(haupt[10], "--- Debug-Modus ---\r");
    EXPECT_TRUE(Inhalt(RunLogPfad()).endsWith(QByteArray(STRICHE) + "\r\n#5\r\n"));
}

TEST_F(Protokoll, AFailedWriteIsReportedToTheCaller) {
    // Root may write anywhere, so the failures are made with files standing
    // where folders belong (and the other way round). Each case gets a user
    // folder of its own below `basis`.
    struct Fall {
        const char* was;
        // A lambda without captures converts to this function pointer. An ASSERT inside it ends
        // only that preparation, not the test.
        void (*vorbereiten)(const QString& basis);
    };
    const Fall faelle[] = {
        {"user folder cannot be created",
         [](const QString& basis) {
             QFile f(basis + "/datei");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // With XDG_DATA_HOME below a regular file, the user folder cannot be created.
             setze("XDG_DATA_HOME", basis + "/datei/unter");
         }},
        {"bin is a file",
         [](const QString& basis) {
             QDir().mkpath(basis + "/ValdorII");
             QFile f(basis + "/ValdorII/bin");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"log is a folder",
         [](const QString& basis) {
             QDir().mkpath(basis + "/ValdorII/bin/main.log");
             QDir().mkpath(basis + "/ValdorII/bin/v2.log");
         }},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        // Each case gets its own basis, so no obstacle from an earlier case remains.
        const QString basis = tmp.filePath(QString("fall%1").arg(++n));
        QDir().mkpath(basis);
        setze("XDG_DATA_HOME", basis);
        f.vorbereiten(basis);
        // MainLog reports both a flag and an error text; RunLog and SchreibeLaufKoepfe are tested
        // directly as truth values.
        const LogErgebnis main = MainLog("- save error -");
        EXPECT_FALSE(main.ok) << f.was;
        EXPECT_FALSE(main.fehler.isEmpty()) << f.was;
        EXPECT_FALSE(RunLog("- net game error -")) << f.was;
        EXPECT_FALSE(SchreibeLaufKoepfe("2.0.0", false)) << f.was;
    }
}

TEST_F(Protokoll, FileExistsOnlyForReadableFiles) {
    QFile f(tmp.filePath("da.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(FileExists(tmp.filePath("da.txt")));
    EXPECT_FALSE(FileExists(tmp.filePath("fehlt.txt")));
    // A folder and an empty path are not counted as existing files.
    EXPECT_FALSE(FileExists(tmp.path()));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace
}  // namespace valdor
