/*
 * Builds the about dialog over fake shell services and checks its product, version, Qt and
 * program-folder labels. It then follows its two buttons: cmdLesen hands a file URL to the open
 * callback and keeps the dialog shown, and cmdOK accepts and hides it.
 */
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeDialog.h"
#include "ui/frmInfo.h"

namespace valdor {
namespace {

TEST(frmInfo, ShowsTheTableAndForwardsItsButtons) {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Zufall zufall{1};
    std::vector<std::string> geoeffnet;
    // The fourth member records every string handed to it and answers true; this is how the test
    // sees what cmdLesen opens.
    Schalendienste d{&ui, &cfg, &zufall,
                     [&](const std::string& a) {
                         geoeffnet.push_back(a);
                         return true;
                     },
                     {}, [](const std::string&) { return true; }};
    // Only the program folder, the second path, is checked on screen.
    frmInfo f(d, "2.2.0", "/usr/share/valdor2", "/home/anna/.local/share/Ein recht langer Ordnername für Spiele/ValdorII");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    EXPECT_EQ(f.findChild<QLabel*>("lblProdukt")->text(), " VALDOR II ");
    EXPECT_EQ(f.findChild<QLabel*>("lblVersion")->text(), "Version 2.2.0");
    EXPECT_EQ(f.findChild<QLabel*>("lblQt")->text(), QStringLiteral("Qt ") + qVersion());
    EXPECT_EQ(f.findChild<QLabel*>("lblProgramm")->text(), "Programmordner: /usr/share/valdor2");
    EXPECT_EQ(f.findChild<QPushButton*>("cmdOK")->text(), "&OK");

    // Optional pictures for looking at: VALDOR_FENSTER_BILDER=<folder>.
    const QString ordner = qEnvironmentVariable("VALDOR_FENSTER_BILDER");
    if (!ordner.isEmpty()) {
        QDir().mkpath(ordner);
        f.grab().save(ordner + "/frmInfo.png");
    }

    QTest::mouseClick(f.findChild<QPushButton*>("cmdLesen"), Qt::LeftButton);
    EXPECT_EQ(geoeffnet, std::vector<std::string>{"file:///usr/share/valdor2/lesen.txt"});
    EXPECT_TRUE(f.isVisible());

    QTest::mouseClick(f.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace valdor
