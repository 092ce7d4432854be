/*
 * Drives the number-entry dialog through its widgets with simulated clicks and keys. The fixture
 * fills a Zahleneingabe record and loads it, and a FakeDialog collects any message boxes. Each
 * test opens the dialog with a maximum and a minimum and enters digits by button or keyboard. It
 * then checks the display text, the record's Kauf and Zahl fields, and whether the dialog is still
 * shown. The last test runs the dialog modally through frmEingabeZeigen; a timer clicks inside the
 * modal loop, so the call returns only after the dialog has closed.
 */
#include "ui/frmEingabe.h"

#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "actions/Zahleneingabe.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

using test::FakeDialog;

// Every oeffne call builds a new dialog, and assigning it to the unique_ptr destroys the one from
// an earlier call.
struct EingabeFenster : ::testing::Test {
    Zahleneingabe d;
    FakeDialog ui;
    std::unique_ptr<frmEingabe> dlg;

    // The record is set up as a grain purchase, and Laden runs on it before the dialog is
    // constructed from it.
    void oeffne(double max, Integer min) {
        d.caption = "Wieviel Korn kaufen ?";
        d.Max = max;
        d.Min = min;
        d.Texte = "Korn";
        d.Kaufen = true;
        d.Laden();
        dlg = std::make_unique<frmEingabe>(d, ui);
        dlg->show();
    }
    // cmd11 holds the buttons 1 to 9 at indices 0 to 8 and the 0 button at index 9. So knopf(0) is
    // cmd11[9] and knopf(7) is cmd11[6].
    QPushButton* knopf(int ziffer) { return dlg->cmd11[ziffer == 0 ? 9 : ziffer - 1]; }
    // Before any digit the display shows the "(max: N)" hint; after that it shows the digits
    // entered so far.
    QString anzeige() const { return dlg->txtEin->text(); }
};

TEST_F(EingabeFenster, ShowsTheQuestionTheMaximumAndTheDigitButtons) {
    oeffne(5000, 100);
    EXPECT_EQ(dlg->windowTitle(), "Wieviel Korn kaufen ?");
    EXPECT_EQ(anzeige(), "(max: 5000)");
    EXPECT_EQ(dlg->txtEin->toolTip(), QString::fromUtf8("Hier klicken, um Anzeige zu löschen!"));
    EXPECT_TRUE(dlg->txtEin->isReadOnly());
    EXPECT_EQ(knopf(1)->text(), "&1");
    EXPECT_EQ(knopf(0)->text(), "&0");
    EXPECT_EQ(dlg->Command1->text(), "&OK");
    EXPECT_EQ(dlg->Command2->text(), "&Abbrechen");
    // Two rows of five: 1..5 above 6..0.
    EXPECT_EQ(knopf(1)->y(), knopf(5)->y());
    EXPECT_LT(knopf(5)->y(), knopf(6)->y());
    EXPECT_EQ(knopf(6)->y(), knopf(0)->y());
}

TEST_F(EingabeFenster, ClickedDigitsAndOkConfirmTheAmount) {
    oeffne(5000, 100);
    // Digits append from left to right: 1, 0, 5, 0 gives "1050", which lies within 100..5000.
    for (int z : {1, 0, 5, 0}) QTest::mouseClick(knopf(z), Qt::LeftButton);
    EXPECT_EQ(anzeige(), "1050");
    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    EXPECT_TRUE(d.Kauf);
    EXPECT_EQ(d.Zahl, 1050);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(EingabeFenster, ADigitOverTheMaximumIsRefusedOnScreen) {
    oeffne(250, 100);
    // With a maximum of 250, "2" then "5" gives 25. A following "1" would make 251, so it is
    // refused with one "Achtung!" message and the display stays at 25.
    for (int z : {2, 5, 1}) QTest::mouseClick(knopf(z), Qt::LeftButton);
    EXPECT_EQ(anzeige(), "25");
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].title, "Achtung!");
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(EingabeFenster, TypedDigitsMoveTheFocusToOkAndEnterConfirms) {
    oeffne(5000, 100);
    // A digit typed into the display moves the focus to OK, so the later keys are sent to
    // Command1. Backspace there drops the last digit, turning "3001" into "300".
    QTest::keyClick(dlg->txtEin, Qt::Key_3);
    EXPECT_EQ(dlg->focusWidget(), dlg->Command1);
    QTest::keyClick(dlg->Command1, Qt::Key_0);
    QTest::keyClick(dlg->Command1, Qt::Key_0);
    QTest::keyClick(dlg->Command1, Qt::Key_1);
    QTest::keyClick(dlg->Command1, Qt::Key_Backspace);
    EXPECT_EQ(anzeige(), "300");
    QTest::keyClick(dlg->Command1, Qt::Key_Return);
    EXPECT_TRUE(d.Kauf);
    EXPECT_EQ(d.Zahl, 300);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(EingabeFenster, ClickingTheDisplayClearsItAndOkThenRefuses) {
    oeffne(5000, 100);
    for (int z : {5, 0, 0}) QTest::mouseClick(knopf(z), Qt::LeftButton);
    // A click on the read-only display empties it. OK on the empty display then shows the
    // below-minimum message and closes without setting Kauf.
    QTest::mouseClick(dlg->txtEin, Qt::LeftButton);
    EXPECT_EQ(anzeige(), "");
    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Keine Transaktion durchgeführt!\r\n(Min : 100)");
    EXPECT_FALSE(d.Kauf);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(EingabeFenster, EscapeCancelsOnlyFromTheDisplayOrOk) {
    oeffne(5000, 100);
    QTest::mouseClick(knopf(7), Qt::LeftButton);
    knopf(7)->setFocus();
    // Escape on a digit button is ignored. From the display it cancels, which leaves both Kauf and
    // Kaufen false.
    QTest::keyClick(knopf(7), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());
    dlg->txtEin->setFocus();
    QTest::keyClick(dlg->txtEin, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(d.Kauf);
    EXPECT_FALSE(d.Kaufen);
}

TEST_F(EingabeFenster, CancelButtonAndCloseBoxLeaveNoConfirmation) {
    oeffne(5000, 100);
    QTest::mouseClick(knopf(5), Qt::LeftButton);
    QTest::mouseClick(knopf(0), Qt::LeftButton);
    QTest::mouseClick(knopf(0), Qt::LeftButton);
    QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    EXPECT_FALSE(d.Kauf);
    EXPECT_FALSE(dlg->isVisible());

    // The dialog is opened a second time to check the close box, which must leave the record
    // neither confirmed nor still open.
    oeffne(5000, 100);
    QTest::mouseClick(knopf(5), Qt::LeftButton);
    dlg->close();
    EXPECT_FALSE(d.Kauf);
    EXPECT_FALSE(d.offen());
}

TEST(EingabeModal, RunsModallyOverTheOwnerAndReturnsTheConfirmedAmount) {
    Zahleneingabe d;
    FakeDialog ui;
    d.caption = "Wieviel Taler aufnehmen ?";
    d.Max = 800;
    d.Min = 100;
    d.Texte = "Kredit";
    d.Kaufen = d.Kred = true;
    d.Kauf = true;  // left over from an earlier use: loading must clear it
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    bool gesehen = false;
    // Never hang the test run: whatever is still open is closed after a while.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    notbremse.start(5000);
    // The 50 ms timer fires inside the modal loop of frmEingabeZeigen, which blocks until the
    // dialog closes. gesehen proves that the callback ran at all.
    QTimer::singleShot(50, [&] {
        auto* dlg = qobject_cast<frmEingabe*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        gesehen = true;
        EXPECT_EQ(dlg->parentWidget(), &owner);
        EXPECT_EQ(dlg->txtEin->text(), "(max: 800)");
        EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());  // fixed size
        QTest::mouseClick(dlg->cmd11[6], Qt::LeftButton);     // 7
        QTest::mouseClick(dlg->cmd11[9], Qt::LeftButton);     // 0
        QTest::mouseClick(dlg->cmd11[9], Qt::LeftButton);     // 0
        QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    });
    // The clicked 7, 0, 0 give 700, within 100..800, so Kauf is set even though it was true before
    // loading.
    frmEingabeZeigen(&owner, d, ui);
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(d.Kauf);
    EXPECT_EQ(d.Zahl, 700);
    EXPECT_TRUE(ui.meldungen.empty());
}

}  // namespace
}  // namespace valdor
