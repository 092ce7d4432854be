// Files written whole and files read: a write that fails at its last flush
// (a full disk) keeps the old file, and nothing that is not a regular file is
// ever read — a FIFO would freeze the game.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/Dateien.h"
#include "persistence/Einstellungsspeicher.h"
#include "persistence/Pfade.h"
#include "persistence/Profil.h"
#include "persistence/Rekorddateien.h"
#include "persistence/SpielstandDatei.h"

namespace valdor {
namespace {

using DateienTest = test::FrischesProfil;

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// While it lives, no file of this process may grow beyond `bytes`: a write
// past that fails as on a full disk (EFBIG instead of ENOSPC). Qt buffers
// small writes, so the failure shows only at the final flush.
class VolleDisk {
public:
    explicit VolleDisk(rlim_t bytes) {
        alterHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~VolleDisk() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterHandler_);
    }

private:
    rlimit alt_{};
    void (*alterHandler_)(int) = nullptr;
};

TEST_F(DateienTest, AWriteThatFailsAtItsLastFlushKeepsTheOldFile) {
    const QString pfad = tmp.filePath("liste.txt");
    ASSERT_TRUE(GanzSchreiben(pfad, "alt\r\n"));
    {
        VolleDisk voll(100);
        EXPECT_FALSE(GanzSchreiben(pfad, QByteArray(4000, 'n')));
    }
    EXPECT_EQ(Inhalt(pfad), "alt\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.txt")});
}

TEST_F(DateienTest, RecordListsAndSavegamesOnAFullDiskStayAsTheyWere) {
    Rekorddateien d;
    ASSERT_TRUE(d.Schreiben(2, " 5 \r\nalt\r\n"));
    const QString spiel = SpielstandOrdner() + "/alt.v2s";
    ASSERT_TRUE(SpielstandSchreiben(spiel, "alter Spielstand\r\n"));
    {
        VolleDisk voll(50);
        EXPECT_FALSE(d.Schreiben(2, std::string(3000, 'x')));
        EXPECT_FALSE(SpielstandSchreiben(spiel, std::string(3000, 'y')));
    }
    EXPECT_EQ(d.Lesen(2).value_or("?"), " 5 \r\nalt\r\n");
    EXPECT_EQ(Inhalt(spiel), "alter Spielstand\r\n");
}

TEST_F(DateienTest, SettingsOnAFullDiskOrInAReadOnlyFolderAreReportedAndKept) {
    ASSERT_TRUE(WriteSetting(opt::Runtimes, "7"));
    for (int k = 0; k < 40; ++k) ASSERT_TRUE(WriteSetting(opt::LastLoadPath, QString(k, 'p')));
    const QByteArray vorher = Inhalt(EinstellungsDatei());
    Einstellungsspeicher cfg;
    int meldungen = 0;
    cfg.nichtGespeichert = [&] { ++meldungen; };
    {
        VolleDisk voll(static_cast<rlim_t>(vorher.size()));
        EXPECT_FALSE(cfg.Schreibe(opt::Sound, "off"));
        EXPECT_FALSE(cfg.Schreibe(opt::Runtimes, std::string(200, '9')));
    }
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(Inhalt(EinstellungsDatei()), vorher);
    EXPECT_EQ(cfg.Lies(opt::Runtimes), "7");
    EXPECT_TRUE(cfg.An(opt::Sound));

    const QString ordner = QFileInfo(EinstellungsDatei()).absolutePath();
    ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0500), 0);
    const bool geschrieben = cfg.Schreibe(opt::Sound, "off");
    ::chmod(QFile::encodeName(ordner).constData(), 0700);
    if (::geteuid() != 0) EXPECT_FALSE(geschrieben);  // root writes anyway
    EXPECT_EQ(meldungen, 1) << "told once only";
}

// What is not a regular file is refused at once, without being opened in a
// way that could block.
TEST_F(DateienTest, NonRegularFilesAreRefusedAtOnce) {
    const QString fifo = tmp.filePath("fifo.v2s");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString ordner = tmp.filePath("ordner.v2s");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const struct {
        QString pfad;
        Lesefehler fehler;
    } faelle[] = {
        {fifo, Lesefehler::KeineDatei},
        {ordner, Lesefehler::KeineDatei},
        {QStringLiteral("/dev/null"), Lesefehler::KeineDatei},
        {tmp.filePath("fehlt.v2s"), Lesefehler::Fehlt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        EXPECT_EQ(DateiLesen(f.pfad, 1000).fehler, f.fehler);
        EXPECT_FALSE(RegulaereDatei(f.pfad));
        EXPECT_FALSE(SpielstandLesen(f.pfad).has_value());
        // Nothing is written over it either.
        EXPECT_FALSE(GanzSchreiben(f.pfad, "x") && f.fehler != Lesefehler::Fehlt);
    }
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST_F(DateienTest, ARecordListThatIsNoFileReadsAsADamagedList) {
    Rekorddateien d;
    ASSERT_EQ(::mkfifo(QFile::encodeName(RekordPfad(3)).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(RekordPfad(1)));
    for (int liste : {3, 1}) {
        SCOPED_TRACE(liste);
        const auto text = d.Lesen(liste);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, "");
        EXPECT_FALSE(d.Schreiben(liste, " 5 \r\n"));
    }
}

TEST_F(DateienTest, ASettingsFileThatIsNoFileReadsAsDefaults) {
    QDir().mkpath(QFileInfo(EinstellungsDatei()).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(EinstellungsDatei()).constData(), 0600), 0);
    Einstellungsspeicher cfg;
    EXPECT_EQ(cfg.Lies(opt::HG_Trans), "230");
    EXPECT_FALSE(cfg.Schreibe(opt::HG_Trans, "100"));
}

}  // namespace
}  // namespace valdor
