/*
 * Tests for the settings store of a fresh profile, with the fixture pointing the config, data and
 * program folders into a temporary directory. Unwritten keys read their defaults, and InstPath
 * defaults to the program folder, with each blank written as %20. Written values go to
 * ValdorII.ini under the [Options] section, and every read sees the file as it is at that moment.
 * ReadSetting/WriteSetting and Einstellungsspeicher share one store, and the HG_Trans slider maps
 * to stored values and back.
 */
#include "persistence/Einstellungsspeicher.h"
#include "core/Einstellungen.h"
#include "persistence/Pfade.h"
#include "persistence/Profil.h"

#include <QFile>
#include <QFileInfo>

namespace valdor {
namespace {

using test::FrischesProfil;
using Einstellungen_ = FrischesProfil;

TEST_F(Einstellungen_, EveryKeyReadsItsDefaultOnAFreshProfile) {
    // This is the folder the fixture puts into VALDOR_PROGRAM_DIR; InstPath's default comes from
    // it, not from its def string.
    const QString prog = QDir(tmp.filePath("prog")).absolutePath();
    Einstellungsspeicher cfg;
    for (const opt::Option* eintrag : opt::Alle) {
        const opt::Option& o = *eintrag;
        const QString erwartet = &o == &opt::InstPath ? prog : QString::fromUtf8(o.def);
        EXPECT_EQ(ReadSetting(o), erwartet) << o.key;
        // No key has been written yet, so every key counts as absent even though it reads its
        // default.
        EXPECT_FALSE(cfg.Vorhanden(o)) << o.key;
    }
    EXPECT_EQ(ReadSetting(opt::Sound), "on");
    EXPECT_EQ(ReadSetting(opt::HG_Trans), "230");
    EXPECT_EQ(ReadSetting(opt::Netz), "localhost");
    EXPECT_EQ(ReadSetting(opt::RekordPruefwert(3)), "");
}

TEST_F(Einstellungen_, ValuesRoundTripThroughTheIniFileOfTheUser) {
    struct Fall {
        const opt::Option& key;
        const char* wert;
    } faelle[] = {
        {opt::Sound, "off"},
        {opt::ShowTips, "0"},                           // blanks in the key
        {opt::Fenstergroesse, "150"},                   // umlaut and ß in the key
        {opt::LastLoadPath, "/home/a b/Mähren, alt"},  // blank, umlaut and comma in the value
        {opt::Netz, ""},                                // written empty is not missing
        {opt::V2_5, "123456"},
    };
    for (const Fall& f : faelle) EXPECT_TRUE(WriteSetting(f.key, QString::fromUtf8(f.wert))) << f.key.key;
    Einstellungsspeicher cfg;
    for (const Fall& f : faelle) {
        EXPECT_EQ(ReadSetting(f.key), QString::fromUtf8(f.wert)) << f.key.key;
        EXPECT_TRUE(cfg.Vorhanden(f.key)) << f.key.key;
    }

    // The path follows XDG_CONFIG_HOME as set by the fixture.
    const QString datei = tmp.filePath("config") + "/ValdorII/ValdorII.ini";
    EXPECT_EQ(EinstellungsDatei(), datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("[Options]")) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains("Sound=off")) << inhalt.toStdString();
}

TEST_F(Einstellungen_, EveryReadSeesTheFileAsItIsNow) {
    WriteSetting(opt::Runtimes, "1");
    ASSERT_EQ(ReadSetting(opt::Runtimes), "1");
    // Another program (or a second copy) changes the file behind our back.
    QFile f(EinstellungsDatei());
    // The file is replaced whole, with CRLF lines, and no call is made through the store in
    // between.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Options]\r\nRuntimes=17\r\nSound=off\r\n");
    f.close();
    EXPECT_EQ(ReadSetting(opt::Runtimes), "17");
    EXPECT_EQ(ReadSetting(opt::Sound), "off");
}

TEST_F(Einstellungen_, TheRulesInterfaceUsesTheSameStore) {
    Einstellungsspeicher cfg;
    EXPECT_EQ(cfg.Lies(opt::Profi), "0");
    cfg.Schreibe(opt::Profi, "1");
    EXPECT_EQ(ReadSetting(opt::Profi), "1");
    WriteSetting(opt::Netz, "192.168.0.7");
    EXPECT_EQ(cfg.Lies(opt::Netz), "192.168.0.7");
}

TEST_F(Einstellungen_, InstPathHasEveryBlankAsPercent20) {
    const QString prog = tmp.filePath("Mein Spiel/Valdor II");
    QDir().mkpath(prog);
    // This replaces the fixture's program folder; TearDown restores the variable afterwards.
    setze("VALDOR_PROGRAM_DIR", prog);
    const QString erwartet = QDir(prog).absolutePath().replace(" ", "%20");
    EXPECT_TRUE(erwartet.endsWith("/Mein%20Spiel/Valdor%20II")) << erwartet.toStdString();
    EXPECT_EQ(InstPfadStandard(), erwartet);
    EXPECT_EQ(ReadSetting(opt::InstPath), erwartet);  // default before the first start wrote it
    WriteSetting(opt::InstPath, InstPfadStandard());
    EXPECT_EQ(Einstellungsspeicher().Lies(opt::InstPath), erwartet.toStdString());
    // Every blank is replaced, including leading and trailing ones: the four blanks in "  a b "
    // each become %20.
    EXPECT_EQ(MitProzent20("  a b "), "%20%20a%20b%20");
}

TEST(HgTrans, SliderTopStores255AndReadingBackFindsTheSlider) {
    struct Fall {
        int regler;
        int wert;
    } faelle[] = {{0, 0}, {1, 10}, {23, 230}, {24, 240}, {25, 255}, {26, 255}, {-1, 0}};
    // Slider positions 0 to 24 store ten times the position, positions from 25 up store 255, and
    // negative positions store 0.
    for (const Fall& f : faelle) EXPECT_EQ(opt::HgTransWert(f.regler), f.wert) << f.regler;

    struct Rueck {
        const char* gespeichert;
        int regler;
    } rueck[] = {{"255", 25}, {"250", 25}, {"230", 23}, {"239", 23}, {"0", 0}, {"", 23}, {"abc", 23}, {"900", 25}};
    // Reading back divides by ten and rounds down (239 gives 23), stops at 25 for 250 and above,
    // and gives 23 for an empty or non-numeric value.
    for (const Rueck& r : rueck) EXPECT_EQ(opt::HgTransRegler(r.gespeichert), r.regler) << r.gespeichert;
}

}  // namespace
}  // namespace valdor
