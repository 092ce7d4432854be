/*
 * Tests the tip window frmTip over its model Tipfenster and the short help frmHilfe over
 * Kurzhilfe. It also covers the setup screen's help button and how help addresses are built and
 * filtered. The fixture wires into Schalendienste a fake dialog port, in-memory settings, a
 * scripted Zufall, a text-file hook serving datei, a file check that always succeeds, and a
 * browser hook that only records addresses. Windows that open during a click are handled by
 * BeimNaechstenDialog callbacks registered before that click.
 */
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "core/Zufall.h"
#include "support/FakeDialog.h"
#include "turn/Tipps.h"
#include "ui/UiHilfen.h"
#include "ui/frmAnfang.h"
#include "ui/frmHilfe.h"
#include "ui/frmTip.h"

namespace valdor {
namespace {

using test::BeimNaechstenDialog;

struct TipFenster : ::testing::Test {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Zufall zufall{3};
    // The lines the text-file hook hands out. Tests may replace them before opening, since the
    // hook reads the member each time it is called.
    std::vector<std::string> datei = {"Ohne Gehöfte gibt es keine Ernte.", "Strassen halten die Einnahmen hoch."};
    std::vector<std::string> adressen;
    Schalendienste d;

    TipFenster() {
        d.ui = &ui;
        d.cfg = &cfg;
        d.zufall = &zufall;
        d.vorhanden = [](const std::string&) { return true; };
        // Captures this, so the hook serves whatever datei holds at call time.
        d.textdatei = [this](const std::string&, std::vector<std::string>& z) {
            z = datei;
            return true;
        };
        // Records each address instead of opening it; it always reports success.
        d.browser = [this](const std::string& a) {
            adressen.push_back(a);
            return true;
        };
    }
};

TEST_F(TipFenster, ShowsTheTipForwardsClicksAndHidesOnOk) {
    // With these scripted draws the tip shown first is the second line, and cmdNextTip then shows
    // the first line.
    zufall.script({0.9, 0.1});
    Tipfenster m(d);
    ASSERT_TRUE(m.Oeffnen(false));
    frmTip f(m);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tips und Tricks"));
    // The tip window is flagged to stay above the main window.
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    auto* text = f.findChild<QLabel*>("lblTipText");
    EXPECT_EQ(text->text(), QStringLiteral("Strassen halten die Einnahmen hoch."));
    QTest::mouseClick(f.findChild<QPushButton*>("cmdNextTip"), Qt::LeftButton);
    EXPECT_EQ(text->text(), QStringLiteral("Ohne Gehöfte gibt es keine Ernte."));

    // The label beside the box switches it as the box itself does.
    auto* haken = f.findChild<QCheckBox*>("chkLoadTipsAtStartup");
    // With no stored setting the box starts checked. A click on Label2 unticks it and writes "0";
    // a click on the box ticks it again and writes "1", each at once.
    EXPECT_TRUE(haken->isChecked());
    QTest::mouseClick(f.findChild<QLabel*>("Label2"), Qt::LeftButton);
    EXPECT_FALSE(haken->isChecked());
    EXPECT_EQ(cfg.werte.at("Show Tips at Startup"), "0");
    QTest::mouseClick(haken, Qt::LeftButton);
    EXPECT_TRUE(haken->isChecked());
    EXPECT_EQ(cfg.werte.at("Show Tips at Startup"), "1");

    // OK must hide both the widget and the model, which has its own visibility flag.
    QTest::mouseClick(f.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(m.sichtbar());
}

// With tips switched off, the call at start opens nothing. The short help's Command2 calls the
// tippsZeigen hook, which forces the tips open anyway. The help then closes, and the stored "0" is
// left unchanged.
TEST_F(TipFenster, ShortHelpOpensTheTipsEvenWhenSwitchedOffAndThenCloses) {
    cfg.werte["Show Tips at Startup"] = "0";
    datei = {"Der einzige Tip."};
    EXPECT_FALSE(TippsZeigen(nullptr, d, false));  // at start: nothing opens

    Kurzhilfe m(d, "/opt/valdor2");
    frmHilfe f(m);
    // Set after f exists, because the hook passes the help window as the tip window's parent.
    m.tippsZeigen = [&] { TippsZeigen(&f, d, true); };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.findChild<QLabel*>("lblUeberschrift")->text(), QStringLiteral(" KURZHILFE "));

    QString gezeigt;
    BeimNaechstenDialog([&](QWidget& tip) {
        gezeigt = tip.findChild<QLabel*>("lblTipText")->text();
        QTest::mouseClick(tip.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    QTest::mouseClick(f.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(gezeigt, QStringLiteral("Der einzige Tip."));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(cfg.werte.at("Show Tips at Startup"), "0");
}

// Command2 on the setup screen opens a dialog named frmHilfe; the callback closes it with its
// Command1, and the setup screen must still be showing afterwards.
TEST(Kurzhilfe, SetupScreensHelpButtonOpensIt) {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    frmAnfang anfang(ui, &cfg);
    anfang.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anfang));
    QString name, titel;
    BeimNaechstenDialog([&](QWidget& d) {
        name = d.objectName();
        titel = d.windowTitle();
        QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTest::mouseClick(anfang.control("Command2"), Qt::LeftButton);
    EXPECT_EQ(name, QStringLiteral("frmHilfe"));
    EXPECT_EQ(titel, QStringLiteral("Valdor II - Hilfe"));
    EXPECT_TRUE(anfang.isVisible());
}

TEST(HilfeAdresse, BlanksAsPercent20OpenTheFolderWithTheBlank) {
    test::MemorySettings cfg;
    // "%20" in the stored install path must become a real blank in the file path; page 5 maps to
    // hilfe/5.htm below it.
    cfg.werte["Inst_Path"] = "/opt/Mein%20Valdor";
    const QUrl url(QString::fromStdString(HilfeSeitenAdresse(&cfg, "", 5)));
    EXPECT_EQ(url.scheme(), QStringLiteral("file"));
    EXPECT_EQ(url.toLocalFile(), QStringLiteral("/opt/Mein Valdor/hilfe/5.htm"));
}

TEST(HilfeAdresse, OnlyFileAndWebAddressesAreOpened) {
    // None of these may reach the desktop.
    for (const char* a : {"", "javascript:alert(1)", "ftp://example.org/x", "http://", "file://"})
        EXPECT_FALSE(HilfeAdresseOeffnen(a)) << a;
}

// Pictures of the tip window and the short help for looking at by eye:
// VALDOR_FENSTER_BILDER=<folder> writes them there.
TEST_F(TipFenster, Pictures) {
    const QString ordner = qEnvironmentVariable("VALDOR_FENSTER_BILDER");
    if (ordner.isEmpty()) GTEST_SKIP() << "VALDOR_FENSTER_BILDER not set";
    QDir().mkpath(ordner);
    // One line and a draw of 0.0 fix the tip shown in the picture.
    zufall.script({0.0});
    datei = {"Ohne Gehöfte gibt es keine Ernte: Wer Korn ernten will, braucht Gehöfte – und jedes Gehöft will "
             "jedes Jahr sein Saatgut."};
    Tipfenster t(d);
    ASSERT_TRUE(t.Oeffnen(false));
    frmTip tip(t);
    tip.show();
    // Gives the window time to lay out and paint before it is grabbed.
    QTest::qWait(50);
    EXPECT_TRUE(tip.grab().save(ordner + "/frmTip.png"));

    Kurzhilfe h(d, "/opt/valdor2");
    frmHilfe hilfe(h);
    hilfe.show();
    QTest::qWait(50);
    EXPECT_TRUE(hilfe.grab().save(ordner + "/frmHilfe.png"));
}

}  // namespace
}  // namespace valdor
