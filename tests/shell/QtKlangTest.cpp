// The Qt side of sound and music. The machines that run these tests have no
// audio device: everything must stay silent and keep working.

#include "persistence/Einstellungsspeicher.h"
#include "core/Einstellungen.h"
#include "persistence/Pfade.h"
#include "shell/Musik.h"
#include "shell/Medien.h"
#include "shell/QtKlang.h"
#include "support/FakeDialog.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace valdor {
namespace {

class QtKlang : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QByteArray altConfig = qgetenv("XDG_CONFIG_HOME");

    void SetUp() override { qputenv("XDG_CONFIG_HOME", tmp.filePath("config").toLocal8Bit()); }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", altConfig); }
};

TEST_F(QtKlang, EffectsWithoutAudioDeviceStaySilentAndDoNotFail) {
    for (const char* name : {klang::Splash, klang::Befoerderung, klang::Rekorde}) {
        SpieleSound(name, SOUND_START);
        QCoreApplication::processEvents();
    }
    SpieleSound(klang::Rekordliste, SOUND_SCHLEIFE);
    QTest::qWait(50);
    StoppeAlleKlaenge();
    for (const char* name : {klang::Splash, klang::Befoerderung, klang::Rekordliste, klang::Rekorde})
        SpieleSound(name, SOUND_STOP);
    SpieleSound("fehlt.wav", SOUND_START);  // a missing file is ignored as well
    QTest::qWait(50);
    SpieleSound("fehlt.wav", SOUND_STOP);
}

TEST_F(QtKlang, TheSoundPluginLoadsBesideTheProgram) {
    // The tests run beside the program, so the plugin is found there.
    ASSERT_NE(Medien(), nullptr);
}

TEST_F(QtKlang, OutputKeepsOneInstancePerAliasAndClosesIt) {
    Medienausgabe* m = Medien();
    ASSERT_NE(m, nullptr);
    test::MemorySettings cfg;
    Klangsteuerung k(cfg, m->Klaenge(), ProgrammOrdner().toStdString());
    const int vorher = m->KlaengeOffen();
    k.SpieleSound(klang::Splash, SOUND_START);
    k.SpieleSound(klang::Splash, SOUND_START);
    EXPECT_EQ(m->KlaengeOffen() - vorher, m->GeraetVorhanden() ? 1 : 0);
    k.SpieleSound(klang::Splash, SOUND_STOP);
    EXPECT_EQ(m->KlaengeOffen(), vorher);
    cfg.Schreibe(opt::Sound, "off");
    k.SpieleSound(klang::Splash, SOUND_START);
    EXPECT_EQ(m->KlaengeOffen(), vorher);
}

TEST_F(QtKlang, MusicSwitchAndTimerDriveTheSchedule) {
    test::MemorySettings cfg;
    std::deque<double> draws{0.0, 0.5, 0.95};  // tracks 1, 5, 9
    MusikSteuerung musik(cfg, [&] {
        const double r = draws.front();
        draws.pop_front();
        return r;
    });
    MusikSchalter schalter(musik);
    QToolButton* knopf = schalter.findChild<QToolButton*>("cmdMusic");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(schalter.objectName(), "picMusic");

    musik.SpielBeginnt();
    EXPECT_TRUE(musik.an());
    EXPECT_EQ(musik.plan().track(), 1);
    EXPECT_TRUE(musik.timer()->isActive());
    EXPECT_EQ(musik.timer()->interval(), 55000);
    EXPECT_EQ(knopf->toolTip(), "Musik ausschalten");

    // Track 1 is over at its first tick; the next one plays a minute first.
    ASSERT_TRUE(QMetaObject::invokeMethod(musik.timer(), "timeout"));
    EXPECT_EQ(musik.plan().track(), 5);
    EXPECT_EQ(musik.timer()->interval(), 60000);
    EXPECT_TRUE(musik.timer()->isActive());

    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_FALSE(musik.an());
    EXPECT_FALSE(musik.timer()->isActive());
    EXPECT_EQ(knopf->toolTip(), "Musik einschalten");
    EXPECT_TRUE(knopf->isVisible() || !schalter.isVisible());  // the switch stays usable

    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(musik.an());
    EXPECT_EQ(musik.plan().track(), 9);
    EXPECT_TRUE(musik.timer()->isActive());

    musik.Stoppe();
    EXPECT_FALSE(musik.timer()->isActive());
    QCoreApplication::processEvents();
}

TEST_F(QtKlang, TheGameSettingsStoreSilencesTheMusic) {
    WriteSetting(opt::Sound, "off");
    MusikSteuerung musik;  // over the real settings store and the screen's generator
    musik.SpielBeginnt();
    EXPECT_GE(musik.plan().track(), 1);
    EXPECT_LE(musik.plan().track(), 9);
    EXPECT_FALSE(musik.spielerAktiv());  // nothing was handed to a player
    EXPECT_TRUE(musik.timer()->isActive());
    musik.Stoppe();
}

}  // namespace
}  // namespace valdor
