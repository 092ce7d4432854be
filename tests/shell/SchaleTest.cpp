// The start-up flow: required files, window scale, splash, the menu's exit
// and the loaded game that does not load.

#include "shell/Schale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Profil.h"
#include "persistence/SpielstandDialog.h"
#include "shell/Startpruefung.h"
#include "support/FakeDialog.h"
#include "ui/Spielstart.h"
#include "ui/frmHG.h"
#include "ui/frmLaden.h"
#include "ui/frmValdor.h"
#include "ui/frmSpiel.h"
#include "ui/frmSplash.h"

namespace valdor {
namespace {

// Creates the parent folders first, so a path like prog/hilfe/index.htm can be written into a
// fresh tree. The default content "x" leaves the file non-empty. The ASSERT only leaves this
// helper, not the calling test, which then goes on to its own checks.
void Datei(const QString& pfad, const QByteArray& inhalt = "x") {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

// Takes its temporary folder, tmp, from the FrischesProfil fixture.
class Pflichtdateien : public test::FrischesProfil {};

// The four cases cover none present, only lesen.txt missing, only lesen.txt present and all
// present. The expected lists always keep the order sounds, hilfe, lesen.txt, whichever files
// exist.
TEST_F(Pflichtdateien, EveryMissingFileIsListed) {
    const QString prog = tmp.filePath(QStringLiteral("prog"));
    // da is the files created for the case, and fehlt is exactly what FehlendeDateien must return.
    struct Fall {
        std::vector<const char*> da;
        std::vector<std::string> fehlt;
    } faelle[] = {
        {{}, {"sounds/valdor2.wav", "hilfe/index.htm", "lesen.txt"}},
        {{"sounds/valdor2.wav", "hilfe/index.htm"}, {"lesen.txt"}},
        {{"lesen.txt"}, {"sounds/valdor2.wav", "hilfe/index.htm"}},
        {{"sounds/valdor2.wav", "hilfe/index.htm", "lesen.txt"}, {}},
    };
    for (const Fall& f : faelle) {
        // Each case starts from an empty prog folder, so files written for an earlier case cannot
        // hide a missing one.
        QDir(prog).removeRecursively();
        QDir().mkpath(prog);
        for (const char* d : f.da) Datei(prog + QLatin1Char('/') + QString::fromLatin1(d));
        EXPECT_EQ(FehlendeDateien(prog), f.fehlt) << f.da.size() << " present";
    }
    // A folder of that name is no file.
    QDir(prog).remove(QStringLiteral("lesen.txt"));
    // After the last case all three files exist. Replacing lesen.txt with a directory of that name
    // must list it again, so the check asks for a file, not merely a path.
    QDir().mkpath(prog + QStringLiteral("/lesen.txt"));
    EXPECT_EQ(FehlendeDateien(prog), std::vector<std::string>{"lesen.txt"});
    // The text uses \r\n line breaks, as the other message texts in these tests do.
    EXPECT_EQ(FehlerBeimLaden(), "Fehler beim Laden!\r\nBitte installieren Sie Valdor II erneut!");
}

// Worked example, 1280 × 993 gives 125: at 150% the height is 640·1.5+34 = 994 > 993, while 125%
// needs 834. A fixed "137" that fits stays 137. "200" at 1920 × 1080 needs 1314 rows, so it drops
// to 150, the auto result. 640 × 480 and 0 × 0 still get 100, and 7680 × 4320 stops at 300. Every
// value outside 100..300 or not a plain number ("99", "301", "", "150%", "abc", "-150") gives the
// same result as "auto".
TEST(Fensterskala, AutoFitsTheLargestWindowAndFixedStepsAreLoweredWhenItWouldNot) {
    // The largest window is 840 × 640, with up to 8 × 34 pixels of frame.
    struct Fall {
        const char* wert;
        int breite, hoehe;
        int prozent;
    } faelle[] = {
        {"auto", 800, 600, 100},    {"auto", 1024, 768, 100},  {"auto", 1280, 800, 100},
        {"auto", 1280, 1024, 150},  {"auto", 1280, 993, 125},  {"auto", 1920, 1050, 150},
        {"auto", 1920, 1080, 150},  {"auto", 2560, 1400, 200}, {"auto", 3840, 2100, 300},
        {"auto", 7680, 4320, 300},  {"auto", 640, 480, 100},   {"auto", 1600, 1200, 175},
        {"auto", 1477, 1200, 150},  {"100", 4000, 3000, 100},  {"137", 1920, 1080, 137},
        {"200", 1920, 1080, 150},   {"150", 800, 600, 100},    {"300", 0, 0, 100},
        {"99", 1920, 1050, 150},    {"301", 1920, 1050, 150},  {"", 1920, 1050, 150},
        {"150%", 1920, 1050, 150},  {"abc", 1280, 1024, 150},  {"-150", 1280, 1024, 150},
    };
    // The message names the value and screen size, so a failing row can be found in the table.
    for (const Fall& f : faelle)
        EXPECT_EQ(Fensterskala(f.wert, f.breite, f.hoehe), f.prozent)
            << '"' << f.wert << "\" " << f.breite << 'x' << f.hoehe;
}

// With sound, timer1 runs 1900 ms; without sound it runs 10 ms. The wait is 3500 ms either way.
// Measuring sets both timers to 0, whatever the sound setting.
TEST(Splash, DurationsBySoundAndMeasuring) {
    struct Fall {
        bool sound, messen;
        int timer1, warten;
    } faelle[] = {{true, false, 1900, 3500}, {false, false, 10, 3500}, {true, true, 0, 0}, {false, true, 0, 0}};
    for (const Fall& f : faelle) {
        frmSplash s(SplashDauer(f.sound, f.messen));
        EXPECT_EQ(s.timer1()->interval(), f.timer1) << f.sound << f.messen;
        EXPECT_EQ(s.warten()->interval(), f.warten) << f.sound << f.messen;
    }
}

// The splash is started with sound, so timer1 would need 1.9 s. Finishing within the 1.5 s wait
// shows that the key skipped it.
TEST(Splash, TheWaitFollowsTimer1AndAKeyEndsAtOnce) {
    frmSplash s(SplashDauer(true, false));
    QSignalSpy fertig(&s, &frmSplash::fertig);
    s.starten();
    EXPECT_TRUE(s.timer1()->isActive());
    EXPECT_FALSE(s.warten()->isActive());
    // The key is sent straight to the splash, so no window focus is needed on the offscreen
    // platform.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&s, &taste);
    EXPECT_FALSE(s.timer1()->isActive());
    EXPECT_FALSE(s.warten()->isActive());
    // Only the fade-out is left, far shorter than 1.9 s.
    EXPECT_TRUE(fertig.wait(1500));
    EXPECT_FALSE(s.isVisible());
}

// Each Schale gets programmEnde swapped for a recorder. The exit codes collect in enden, so tests
// can check whether, when and with which code the program would end.
class Ablauf : public test::FrischesProfil {
protected:
    Einstellungsspeicher e;
    test::FakeDialog ui;
    std::vector<int> enden;

    // Passing the fixture's store and fake dialog means settings written by a test are the ones
    // the Schale reads.
    std::unique_ptr<Schale> NeueSchale(const Kommandozeile& kz = {}) {
        auto s = std::make_unique<Schale>(e, ui, kz);
        s->programmEnde = [this](int code) { enden.push_back(code); };
        return s;
    }
};

TEST_F(Ablauf, TheSplashFollowsTheSoundSetting) {
    struct Fall {
        const char* sound;
        bool messen;
        int timer1;
        std::vector<std::string> gespielt;
    } faelle[] = {{"on", false, 1900, {"valdor2.wav:1"}}, {"off", false, 10, {}}, {"on", true, 0, {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sound) + (f.messen ? " messen" : ""));
        e.Schreibe(opt::Sound, f.sound);
        Kommandozeile kz;
        kz.messen = f.messen;
        auto s = NeueSchale(kz);
        std::vector<std::string> gespielt;
        // The lambda records "name:mode" pairs through a reference to this iteration's local
        // vector, so each case starts with an empty record.
        s->sound = [&](const std::string& name, int mode) { gespielt.push_back(name + ":" + std::to_string(mode)); };
        s->splashZeigen();
        ASSERT_TRUE(s->splash());
        EXPECT_EQ(s->splash()->timer1()->interval(), f.timer1);
        EXPECT_TRUE(s->splash()->isVisible());
        EXPECT_EQ(gespielt, f.gespielt);
        // The splash only reads the sound setting; it never writes it back.
        EXPECT_EQ(e.Lies(opt::Sound), f.sound);
    }
}

TEST_F(Ablauf, Image10RunsTheExitProcedure) {
    for (const char* hg : {"0", "1"}) {
        SCOPED_TRACE(hg);
        // The fixture is shared by both passes, so exit codes from the "0" pass must be cleared
        // first.
        enden.clear();
        e.Schreibe(opt::Ende, "1");
        e.Schreibe(opt::DasErsteMal, "1");
        e.Schreibe(opt::HG_Spiel, hg);
        auto s = NeueSchale();
        s->menuePhase();
        ASSERT_TRUE(s->menueFenster()->isVisible());
        // menuePhase sets Ende to "0" while the menu runs. The exit click writes "1" back, as
        // checked below.
        EXPECT_EQ(e.Lies(opt::Ende), "0");
        EXPECT_EQ(s->hintergrund() != nullptr, std::string(hg) == "1");

        QTest::mouseClick(s->menueFenster()->bild("Image10"), Qt::LeftButton);
        EXPECT_EQ(e.Lies(opt::Ende), "1");
        EXPECT_FALSE(s->menueFenster()->isVisible());
        // Without the background the exit is immediate, with code 0.
        if (std::string(hg) == "0") {
            EXPECT_EQ(enden, std::vector<int>{0});
            continue;
        }
        // With the background: "Bye bye ..." on it, the end 1.1 s later.
        EXPECT_TRUE(enden.empty());
        EXPECT_TRUE(s->hintergrund()->label1()->isVisible());
        EXPECT_EQ(s->hintergrund()->label1()->text(), "Bye bye ...");
        ASSERT_TRUE(s->menueFenster()->timer("Timer2"));
        EXPECT_EQ(s->menueFenster()->timer("Timer2")->interval(), Hauptmenue::TIMER2_MS);
        // Waits up to 3 s, well past Timer2's interval, for the delayed exit to arrive.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !enden.empty(); }, 3000));
        EXPECT_EQ(enden, std::vector<int>{0});
    }
}

// Closing the window must have the same effect as Image10: Ende is back to "1", exit code 0, and
// the window is hidden.
TEST_F(Ablauf, ClosingTheMenuWindowIsTheSameExit) {
    e.Schreibe(opt::Ende, "1");
    e.Schreibe(opt::HG_Spiel, "0");
    Kommandozeile kz;
    kz.mitArgument = true;
    auto s = NeueSchale(kz);
    s->menuePhase();
    EXPECT_EQ(s->menueFenster()->label("lblVersion")->text().toStdString(), "Version " + Versionstext());
    // close() returning false means the window refused the close itself; hiding it is left to the
    // exit procedure.
    EXPECT_FALSE(s->menueFenster()->close());  // the model decides, the window follows
    EXPECT_EQ(e.Lies(opt::Ende), "1");
    EXPECT_EQ(enden, std::vector<int>{0});
    EXPECT_FALSE(s->menueFenster()->isVisible());
}

// A file whose content is not a savegame is given on the command line. The program must show the
// loader's message, end with 0 and create no session.
TEST_F(Ablauf, ASavegameThatDoesNotLoadEndsWithoutTheMenu) {
    e.Schreibe(opt::Ende, "1");
    e.Schreibe(opt::HG_Spiel, "0");
    const QString datei = tmp.filePath(QStringLiteral("kaputt.v2s"));
    Datei(datei, "kein Spielstand\r\n");
    Kommandozeile kz;
    kz.mitArgument = true;
    kz.spielstand = datei.toStdString();
    auto s = NeueSchale(kz);
    // The loader's message is answered as a player would.
    std::vector<QString> boxen;
    // menuePhase shows modal boxes while it runs, so this timer polls every 50 ms for the active
    // one and accepts it with Return. Each title is recorded.
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            boxen.push_back(w->windowTitle());
            QTest::keyClick(w, Qt::Key_Return);
        }
    });
    antwort.start(50);
    s->menuePhase();
    antwort.stop();
    EXPECT_FALSE(boxen.empty());
    EXPECT_EQ(enden, std::vector<int>{0});
    // The menu window still exists after the failed load; only Label1 is shown, and Image5 stays
    // hidden.
    EXPECT_EQ(s->sitzung(), nullptr);
    // The menu only said "Spiel wird geladen..." and offered nothing.
    EXPECT_TRUE(s->menueFenster()->label("Label1")->isVisibleTo(s->menueFenster()));
    EXPECT_FALSE(s->menueFenster()->bild("Image5")->isVisibleTo(s->menueFenster()));
    EXPECT_EQ(e.Lies(opt::Ende), "1");
}

// A game saved through SpeichereST and read back by SpielstandSitzung must be wired like a new
// session. Its record lists, settings store and dialog port point into the loaded session itself.
TEST_F(Ablauf, ALoadedGameReachesTheRecordListsAsANewOneDoes) {
    // The messages of saving and loading are answered as a player would.
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Return);
    });
    antwort.start(50);
    Einrichtung ein;
    ein.anzahl = 1;
    ein.namen[0] = "Karl";
    ein.laender[0] = "Bayern";
    auto neu = NeueSitzung(ein, e);
    const std::string datei = tmp.filePath(QStringLiteral("karl.v2s")).toStdString();
    ASSERT_TRUE(SpeichereST(neu->spiel, datei, "karl"));
    bool beenden = false;
    // beenden is an output flag of the loader, passed by reference. The test only checks that a
    // session came back.
    auto geladen = SpielstandSitzung(datei, e, beenden);
    antwort.stop();
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->spiel.rekorde, &geladen->rekorde);
    EXPECT_EQ(geladen->spiel.cfg, &e);
    // The game talks to the port in front of the window's, which answers for
    // the computer rulers.
    EXPECT_EQ(geladen->spiel.ui, &geladen->herrscherDialog);
}

// Sound is off and a savegame argument is set, as in the other exit tests. Closing the game window
// must lead through its dialogs to frmSplashEnd, exit 0 and set Ende to "1".
TEST_F(Ablauf, QuittingTheGameShowsTheFarewellAndEnds) {
    e.Schreibe(opt::Ende, "1");
    e.Schreibe(opt::Sound, "off");
    Kommandozeile kz;
    kz.mitArgument = true;
    auto s = NeueSchale(kz);
    s->menuePhase();
    // Every window that waits for the player is answered: the question
    // whether to end with "JA", anything else with its default key.
    std::vector<std::string> fenster;
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        fenster.push_back(w->objectName().toStdString());
        // Windows that offer cmdJA are answered yes, so the quit question really ends the game. A
        // window without cmdJA is accepted with Return.
        if (auto* ja = w->findChild<QAbstractButton*>(QStringLiteral("cmdJA"))) ja->click();
        else QTest::keyClick(w, Qt::Key_Return);
    });
    antwort.start(50);
    Einrichtung ein;
    ein.anzahl = 1;
    ein.namen[0] = "Karl";
    ein.laender[0] = "Bayern";
    // Starting the game hides the menu and sets Ende to "0" until the clean end.
    s->spielBeginnen(NeueSitzung(ein, e));
    ASSERT_TRUE(s->sitzung());
    EXPECT_FALSE(s->menueFenster()->isVisible());
    EXPECT_EQ(e.Lies(opt::Ende), "0");
    s->sitzung()->fenster->close();
    // 8 s leaves room for all the dialogs, each answered on a 50 ms tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !enden.empty(); }, 8000));
    antwort.stop();
    EXPECT_EQ(enden, std::vector<int>{0});
    // The list of answered window names is printed on failure, to show where the flow went
    // instead.
    EXPECT_NE(std::find(fenster.begin(), fenster.end(), "frmSplashEnd"), fenster.end()) << ::testing::PrintToString(fenster);
    EXPECT_EQ(e.Lies(opt::Ende), "1");
}

}  // namespace
}  // namespace valdor
