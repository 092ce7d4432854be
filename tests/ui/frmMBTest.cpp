/*
 * Tests the frmMB message box and the QtSpielerdialog port that shows it. Each test registers a
 * callback with BeimNaechstenDialog before the box is shown. The callback inspects the live dialog
 * and then answers it by a button click, a key press or closing it. The test then checks what
 * zeigen() or ShowMessageBox returned. Flags and texts are copied out inside the callback and
 * compared only after the call returns. Two further tests check the size the box computes for its
 * text, and that the port keeps timers running during a pause.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/QtSpielerdialog.h"
#include "ui/frmMB.h"
#include "ui/UiHilfen.h"

namespace valdor {
namespace {

using test::BeimNaechstenDialog;

// One row of the table: question box or plain box, the caption for the OK button, the control to
// press, and the value zeigen() must return.
struct BoxFall {
    const char* was;
    bool frage;
    const char* okCaption;
    const char* knopf;  // the button pressed, or nullptr for the close box
    int erwartet;
};

// Question boxes show cmdJa and hide cmdOK; plain boxes do the reverse. The answer is 6 for Ja, or
// for OK captioned "&Weiter". It is 7 for Nein, for plain OK and for a closed box, so closing
// counts as the negative answer.
TEST(frmMB, ReturnsTheAnswerOfThePressedButton) {
    const BoxFall faelle[] = {
        {"Ja", true, "&OK", "cmdJa", 6},
        {"Nein", true, "&OK", "cmdNein", 7},
        {"Frage mit dem Schließfeld zu", true, "&OK", nullptr, 7},
        {"schlichtes OK", false, "&OK", "cmdOK", 7},
        {"OK als Weiter bestätigt", false, "&Weiter", "cmdOK", 6},
        {"Weiter-Box mit dem Schließfeld zu", false, "&Weiter", nullptr, 7},
    };
    for (const BoxFall& f : faelle) {
        // Set inside the callback while the box is on screen; they are checked only after zeigen()
        // has returned.
        bool jaSichtbar = false, okSichtbar = false;
        BeimNaechstenDialog([&](QWidget& d) {
            jaSichtbar = d.findChild<QPushButton*>("cmdJa")->isVisible();
            okSichtbar = d.findChild<QPushButton*>("cmdOK")->isVisible();
            if (f.knopf)
                QTest::mouseClick(d.findChild<QPushButton*>(f.knopf), Qt::LeftButton);
            else
                d.close();
        });
        // Arguments in order: message text, window title, question flag and the caption for the OK
        // button.
        frmMB box("Soll es so sein?", "Frage", f.frage, f.okCaption);
        EXPECT_EQ(box.zeigen(), f.erwartet) << f.was;
        EXPECT_EQ(jaSichtbar, f.frage) << f.was;
        EXPECT_EQ(okSichtbar, !f.frage) << f.was;
    }
}

// Return on a plain box counts as pressing OK. With the "&Weiter" caption the result is therefore
// 6, not 7.
TEST(frmMB, EnterPressesOk) {
    BeimNaechstenDialog([](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); });
    frmMB box("Hinweis", "Info", false, "&Weiter");
    EXPECT_EQ(box.zeigen(), 6);
}

// The sixth constructor argument makes Nein the default button, so the same Return press yields 7
// instead of 6. The fifth argument is nullptr in both cases.
TEST(frmMB, EnterAnswersNoWhenNoIsTheDefault) {
    struct Fall {
        bool neinVorgabe;
        int erwartet;
    } faelle[] = {{false, 6}, {true, 7}};
    for (const Fall& f : faelle) {
        BeimNaechstenDialog([](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); });
        frmMB box("Wollen Sie wirklich das Spiel vorzeitig beenden!?", "Achtung!", true, "&OK", nullptr, f.neinVorgabe);
        EXPECT_EQ(box.zeigen(), f.erwartet) << f.neinVorgabe;
    }
}

TEST(frmMB, ShowsTitleAndTextWithLineBreaks) {
    QString titel, text;
    BeimNaechstenDialog([&](QWidget& d) {
        titel = d.windowTitle();
        text = d.findChild<QLabel*>("TEXT")->text();
        d.close();
    });
    // The text is passed with "\r\n" and must reach the TEXT label as a plain "\n".
    frmMB box("Erste Zeile\r\nZweite Zeile", "Achtung!", false);
    box.zeigen();
    EXPECT_EQ(titel, "Achtung!");
    EXPECT_EQ(text, "Erste Zeile\nZweite Zeile");
}

TEST(frmMB, LongTextEnlargesTheBoxInsteadOfCuttingIt) {
    // Groesse computes the box size for a text without building a box; a one-line text gets 263 ×
    // 155, the smallest size.
    const QSize klein = frmMB::Groesse("Kurz.");
    EXPECT_EQ(klein, QSize(263, 155));

    QString lang;
    for (int k = 0; k < 12; ++k) lang += "Eine Zeile, die dem Spieler etwas Wichtiges mitteilt.\n";
    // Twelve long lines cannot fit into 155 pixels, so the constructor must grow the box rather
    // than clip the label.
    frmMB box(lang, "Bericht", true);
    EXPECT_GT(box.height(), 155);
    auto* text = box.findChild<QLabel*>("TEXT");
    auto* ja = box.findChild<QPushButton*>("cmdJa");
    // heightForWidth gives the height the label needs at its current width; if the label is at
    // least that tall, no line is cut off.
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    EXPECT_LE(text->geometry().bottom(), ja->geometry().top());
    EXPECT_LE(ja->geometry().bottom(), box.height());
}

// The port writes through the pointer it got from setOffenFlag: true while the box is up, false
// again once ShowMessageBox returns with 6 for Ja.
TEST(QtSpielerdialog, ShowMessageBoxSetsTheOpenFlagOnlyWhileShown) {
    QtSpielerdialog port;
    bool offen = false;
    bool offenWaehrend = false;
    port.setOffenFlag(&offen);
    BeimNaechstenDialog([&](QWidget& d) {
        offenWaehrend = offen;
        QTest::mouseClick(d.findChild<QPushButton*>("cmdJa"), Qt::LeftButton);
    });
    EXPECT_EQ(port.ShowMessageBox("Wirklich?", ":-)", true), 6);
    EXPECT_TRUE(offenWaehrend);
    EXPECT_FALSE(offen);
}

// Pause must keep the event loop running; the 10 ms single-shot timer has to have fired by the
// time Pause(2) returns.
TEST(QtSpielerdialog, PauseKeepsTimersRunning) {
    QtSpielerdialog port;
    bool gelaufen = false;
    QTimer::singleShot(10, [&] { gelaufen = true; });
    port.Pause(2);
    EXPECT_TRUE(gelaufen);
}

}  // namespace
}  // namespace valdor
