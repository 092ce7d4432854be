#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/Helfer.h"
#include "support/FakeDialog.h"
#include "turn/Zugablauf.h"
#include "ui/frmAnfang.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

// Fills the setup screen as a player would, starts a game of two and reads
// the ruler caption of the main screen's first page.
TEST(frmAnfangTest, TwoPlayersFillTheScreenAndStartTheGame) {
    test::TestSpiel t;
    frmAnfang f(t.ui, &t.cfg);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    auto* zwei = qobject_cast<QRadioButton*>(f.control("Option2"));
    auto* text1 = qobject_cast<QLineEdit*>(f.control("Text1"));
    auto* text2 = qobject_cast<QLineEdit*>(f.control("Text2"));
    auto* combo1 = qobject_cast<QComboBox*>(f.control("Combo1"));
    auto* combo2 = qobject_cast<QComboBox*>(f.control("Combo2"));
    ASSERT_TRUE(zwei && text1 && text2 && combo1 && combo2);
    EXPECT_FALSE(text2->isEnabled());
    EXPECT_EQ(zwei->text(), "&2 Spieler");

    QTest::mouseClick(zwei, Qt::LeftButton);
    EXPECT_TRUE(text2->isEnabled());
    EXPECT_TRUE(combo2->isEnabled());

    // Clicking the box clears "Spieler 1"; typing stops at 13 characters.
    QTest::mouseClick(text1, Qt::LeftButton);
    EXPECT_EQ(text1->text(), "");
    QTest::keyClicks(text1, "Konradinusxyzab");
    EXPECT_EQ(text1->text(), "Konradinusxyz");
    for (int k = 0; k < 10; ++k) QTest::keyClick(text1, Qt::Key_Backspace);
    EXPECT_EQ(text1->text(), "Kon");
    QTest::keyClicks(text1, "rad");

    text2->setFocus();
    EXPECT_EQ(text2->text(), "") << "the focus clears a default name";
    QTest::keyClicks(text2, "Agnes");
    QTest::mouseClick(f.control("MW1(3)"), Qt::LeftButton);
    EXPECT_EQ(f.regeln().kopf(2), 5);

    // The portrait chooser: a female picture for row 2.
    QTest::mouseClick(f.control("Kopf(1)"), Qt::LeftButton);
    ASSERT_TRUE(f.kopfWahl());
    QTest::mouseClick(f.kopfWahl()->bild(3), Qt::LeftButton);
    EXPECT_EQ(f.regeln().kopf(2), 7);

    // Lands by keyboard: "H" picks Hessen in list 1, which leaves list 2.
    combo1->setFocus();
    QTest::keyClicks(combo1, "H");
    EXPECT_EQ(combo1->currentText(), "Hessen");
    EXPECT_FALSE(combo1->isEnabled()) << "a chosen land is locked";
    EXPECT_EQ(combo2->findText("Hessen"), -1);
    combo2->setFocus();
    QTest::keyClicks(combo2, "N");
    EXPECT_EQ(combo2->currentText(), "Nassau");

    QTest::mouseClick(f.control("Shield(0)"), Qt::LeftButton);
    EXPECT_EQ(f.regeln().wappen(), (std::array<int, 4>{2, 3, 4, 1}));

    QTest::mouseClick(f.control("cmdWeiter"), Qt::LeftButton);
    EXPECT_EQ(t.ui.titel(), std::vector<std::string>{"LETS PLAY :-)"});
    EXPECT_FALSE(f.isVisible());

    const Einrichtung& e = f.regeln().einrichtung();
    EXPECT_EQ(e.anzahl, 2);
    NeuesSpiel(t.s, e);
    frmValdor haupt(t.s);
    haupt.oeffnen();
    auto* name = qobject_cast<QLabel*>(haupt.control("lblName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text().toStdString(), TitleName(1, true) + " Konrad von Hessen");
    EXPECT_EQ(t.s.Spieler[1].Lan, "Nassau");
    EXPECT_FALSE(t.s.Spieler[1].Mann);
    EXPECT_EQ(t.s.Spieler[1].KopfBild, 7);
    EXPECT_EQ(t.s.Spieler[0].Wappen, 2);
    EXPECT_EQ(t.s.g.OeSlot, 2);
}

// The portrait chooser forgets itself once it is gone, and a screen closed
// with the chooser still open deletes it with its other children (the
// sanitizer build checks that nothing touches the half-destroyed screen).
TEST(frmAnfangTest, PortraitChooserGoesWithItsScreen) {
    test::TestSpiel t;
    auto* f = new frmAnfang(t.ui, &t.cfg);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTest::mouseClick(f->control("Kopf(0)"), Qt::LeftButton);
    ASSERT_TRUE(f->kopfWahl());
    QTest::mouseClick(f->kopfWahl()->bild(1), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f->kopfWahl(), nullptr);

    QTest::mouseClick(f->control("Kopf(0)"), Qt::LeftButton);
    ASSERT_TRUE(f->kopfWahl());
    delete f;
}

// The function the shell calls: the entries come back once the game begins;
// closing the screen with "Ja" ends the program instead.
TEST(frmAnfangTest, SetupReturnsTheEntriesOrNothing) {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    auto ergebnis = SpielEinrichten(ui, &cfg, nullptr, [](frmAnfang& f) {
        QTimer::singleShot(0, &f, [&f] {
            f.regeln().NameGesetzt(1, "Ulrich");
            f.regeln().LandWaehlen(1, "Franken");
            f.aktualisieren();
            QTest::mouseClick(f.control("cmdWeiter"), Qt::LeftButton);
        });
    });
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_EQ(ergebnis->einrichtung.namen[0], "Ulrich");
    EXPECT_EQ(ergebnis->einrichtung.laender[0], "Franken");
    EXPECT_TRUE(ergebnis->mitHintergrund);

    ui.meldungen.clear();
    ui.antworten = {false, true};
    auto beendet = SpielEinrichten(ui, &cfg, nullptr, [](frmAnfang& f) {
        QTimer::singleShot(0, &f, [&f] {
            f.close();  // "Nein": the screen stays
            EXPECT_TRUE(f.isVisible());
            f.close();
        });
    });
    EXPECT_FALSE(beendet.has_value());
    EXPECT_EQ(ui.titel(), (std::vector<std::string>{"OCH NÖ!", "OCH NÖ!"}));
}

}  // namespace
}  // namespace valdor
