/*
 * Covers the start-up bookkeeping. StartEinstellungen writes version, date and the run counter;
 * Absturztest then tells from Ende whether the last run ended without Beenden. ErsterStart checks
 * the screen width and greets once; Beenden marks the clean end in the settings and in the logs.
 * Each test calls Lauf before ErsterStart or Beenden, and calls Beenden between runs to stand for
 * a clean exit.
 */
#include "shell/Start.h"

#include <QFile>

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Profil.h"
#include "persistence/Protokoll.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

class Start : public test::FrischesProfil {
protected:
    Einstellungsspeicher e;
    test::FakeDialog ui;

    // One run as the program makes it up to its first window; returns whether
    // the crash message was shown.
    bool Lauf(bool mitDatei = false) {
        // The version and date are fixed, so the tests can compare Date and Version exactly.
        StartEinstellungen(e, "2.0.0", "13.12.2026");
        return Absturztest(e, ui, mitDatei);
    }

    // "<fehlt>" tells a setting that was never written apart from one written as empty.
    std::string Setting(const opt::Option& o) { return e.Vorhanden(o) ? e.Lies(o) : "<fehlt>"; }

    // Log lines end in \r\n, and empty pieces are dropped. A log that cannot be opened gives an
    // empty list rather than failing.
    static QStringList LogZeilen(const QString& pfad) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(Start, FirstStartWritesTheSettingsAndGreets) {
    EXPECT_FALSE(Lauf());
    // 1920 pixels is wide enough, so the greeting appears and DasErsteMal and InstPath are
    // written. InstPath is stored exactly as given, %20 included.
    ASSERT_TRUE(ErsterStart(e, ui, 1920, "/opt/Mein%20Spiel"));
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].title, "HEUREKA UND WILLKOMMEN");
    EXPECT_EQ(ui.meldungen[0].text, "ZU QUORVALIS´S VALDOR II\r\n\r\nViel Spaß beim Spielen :-)");
    EXPECT_EQ(Setting(opt::Ende), "0");
    EXPECT_EQ(Setting(opt::Date), "13.12.2026");
    EXPECT_EQ(Setting(opt::Runtimes), "1");
    EXPECT_EQ(Setting(opt::Version), "2.0.0");
    EXPECT_EQ(Setting(opt::DasErsteMal), "1");
    EXPECT_EQ(Setting(opt::InstPath), "/opt/Mein%20Spiel");

    // The next start counts on and greets no more.
    Beenden(e, false);
    ui.meldungen.clear();
    EXPECT_FALSE(Lauf());
    EXPECT_TRUE(ErsterStart(e, ui, 1920, "/opt/Mein%20Spiel"));
    EXPECT_TRUE(ui.meldungen.empty());
    // The counter goes from "1" to "2" without any greeting.
    EXPECT_EQ(Setting(opt::Runtimes), "2");
}

TEST_F(Start, ScreenTooSmallAtTheFirstStartEndsWithoutNotingIt) {
    Lauf();
    // 640 pixels is too narrow. Only the "HALLO!" box is shown, and nothing marks the first start
    // as done, so 800 pixels later still greets.
    EXPECT_FALSE(ErsterStart(e, ui, 640, "/opt/v2"));
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].title, "HALLO!");
    EXPECT_EQ(Setting(opt::DasErsteMal), "<fehlt>");
    EXPECT_EQ(Setting(opt::InstPath), "<fehlt>");
    // A larger screen next time still gets the greeting.
    EXPECT_TRUE(ErsterStart(e, ui, 800, "/opt/v2"));
    EXPECT_EQ(ui.meldungen.back().title, "HEUREKA UND WILLKOMMEN");
}

TEST_F(Start, NoGreetingOnceTheTipsSettingExists) {
    // An existing ShowTips alone is enough to suppress the greeting.
    e.Schreibe(opt::ShowTips, "0");
    EXPECT_TRUE(ErsterStart(e, ui, 1920, "/opt/v2"));
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(Start, CrashMessageOnlyAfterARunWithoutBeenden) {
    Lauf();
    Beenden(e, false);
    EXPECT_FALSE(Lauf()) << "clean exit";
    EXPECT_TRUE(ui.meldungen.empty());

    // This run ends without Beenden: the next start says so, and logs it.
    EXPECT_TRUE(Lauf());
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].title, "Valdor II - Info");
    EXPECT_EQ(ui.meldungen[0].text.rfind("Das letzte Spiel wurde unsachgemäß beendet.\r\n", 0), 0u);
    EXPECT_TRUE(LogZeilen(MainLogPfad()).contains(QStringLiteral("- game exit error -")));

    // The run that showed the message is running too: if it crashes as
    // well, the next start reports that again.
    EXPECT_TRUE(Lauf());
    EXPECT_EQ(ui.meldungen.size(), 2u);
}

TEST_F(Start, StartWithASavegameSkipsTheCrashMessage) {
    Lauf();
    // With a savegame the crash check is skipped, and Ende stays "0" for the run.
    EXPECT_FALSE(Lauf(true));
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(Setting(opt::Ende), "0");
}

TEST_F(Start, SettingsOfAnOlderVersionCountAsCleanlyEnded) {
    // Ende is "0", yet with an older version no crash message appears. The counter continues from
    // 41 to 42, and Date and Version are replaced.
    e.Schreibe(opt::Version, "1.5.2");
    e.Schreibe(opt::Ende, "0");
    e.Schreibe(opt::Runtimes, "41");
    EXPECT_FALSE(Lauf());
    EXPECT_EQ(Setting(opt::Date), "13.12.2026");
    EXPECT_EQ(Setting(opt::Runtimes), "42");
    EXPECT_EQ(Setting(opt::Version), "2.0.0");
}

TEST_F(Start, BeendenMarksTheCleanEndInBothLogs) {
    Lauf();
    // With true, "- end debug -" goes only to the main log. Both logs end with "- exit game -" and
    // the dashed line.
    Beenden(e, true);
    EXPECT_EQ(Setting(opt::Ende), "1");
    const QStringList haupt = LogZeilen(MainLogPfad());
    ASSERT_GE(haupt.size(), 3);
    EXPECT_EQ(haupt.mid(haupt.size() - 3),
              (QStringList{"- end debug -", "- exit game -", "-------------"}));
    const QStringList lauf = LogZeilen(RunLogPfad());
    ASSERT_GE(lauf.size(), 2);
    EXPECT_EQ(lauf.mid(lauf.size() - 2), (QStringList{"- exit game -", "-------------"}));

    Beenden(e, false);
    // The second Beenden, with false, adds no second "- end debug -".
    EXPECT_EQ(LogZeilen(MainLogPfad()).filter(QStringLiteral("- end debug -")).size(), 1);
}

}  // namespace
}  // namespace valdor
