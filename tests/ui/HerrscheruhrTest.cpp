// Computer rulers on the game window: the setup screen's computer rows, and
// a computer ruler's turn played on the main screen at the pace of the
// setting while the person's presses are not taken.

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "ui/Herrscheruhr.h"
#include "ui/Spielstart.h"
#include "ui/UiHilfen.h"
#include "ui/frmAnfang.h"
#include "ui/frmMB.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

using test::WarteBis;

TEST(Herrscheruhr, ComputerzeileImEinstellungsschirm) {
    test::TestSpiel t;
    frmAnfang f(t.ui, &t.cfg);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.control("Option2"), Qt::LeftButton);
    auto* art = qobject_cast<QPushButton*>(f.control("Art2"));
    auto* staerke = qobject_cast<QComboBox*>(f.control("Staerke2"));
    auto* combo = qobject_cast<QComboBox*>(f.control("Combo2"));
    ASSERT_TRUE(art && staerke && combo);
    EXPECT_EQ(art->text(), "Mensch");
    EXPECT_FALSE(staerke->isVisible());

    QTest::mouseClick(art, Qt::LeftButton);
    EXPECT_EQ(art->text(), "Computer");
    EXPECT_TRUE(staerke->isVisible());
    EXPECT_EQ(staerke->currentText(), "Mittel");
    EXPECT_FALSE(combo->currentText().isEmpty()) << "a free land is shown";
    EXPECT_TRUE(combo->isEnabled()) << "and can be changed";
    staerke->setFocus();
    QTest::keyClicks(staerke, "S");
    EXPECT_EQ(f.regeln().staerke(2), 3);
}

struct Spielfenster : ::testing::Test {
    test::MemorySettings cfg;
    std::unique_ptr<Spielsitzung> sitzung;

    // Karl (a person) and a computer ruler of strength 3 after him.
    void starten(const char* tempo) {
        cfg.werte["Computerzüge"] = tempo;
        cfg.werte["Sound"] = "off";
        for (const char* k : {"Rang", "Sicher", "Auf"}) cfg.werte[k] = "1";
        Einrichtung e;
        e.anzahl = 2;
        e.namen = {"Karl", "Albrecht", "Spieler 3", "Spieler 4"};
        e.laender = {"Bayern", "Franken", "Land wählen", "Land wählen"};
        e.computer[1] = true;
        e.staerke[1] = 3;
        sitzung = NeueSitzung(e, cfg);
        sitzung->spiel.zufall->seed(5);
        // The person's boxes are confirmed as they come.
        sitzung->dialog.boxGezeigt = [](frmMB& box) { box.reject(); };
        sitzung->oeffnen();
    }

    // WEITER as the person presses it, once it can be pressed.
    bool weiter() {
        frmValdor& f = *sitzung->fenster;
        QWidget* w = f.control("cmdWeiter");
        if (!WarteBis([&] { return w->isEnabled() && !f.beschaeftigt() && !f.herrscherAmZug(); }, 20000)) return false;
        f.klick("cmdWeiter");
        return true;
    }
};

TEST_F(Spielfenster, DerComputerSpieltSeinenZugUndGibtDenSchirmZurueck) {
    starten("sofort");
    Spiel& s = sitzung->spiel;
    frmValdor& f = *sitzung->fenster;
    for (int n = 0; n < 8; ++n) ASSERT_TRUE(weiter()) << n;
    // The computer ruler's turn ran; the person's next year is open.
    ASSERT_TRUE(WarteBis([&] { return s.z.i == 0 && s.z.Jahr == 1400 && !f.herrscherAmZug(); }, 20000));
    EXPECT_EQ(s.screen.seite, 1);
    EXPECT_GT(s.rec(1).KM + s.rec(1).MP + s.rec(1).GH, 20.0) << "it built";

    // Page 8 of the person shows what it did.
    for (int n = 0; n < 7; ++n) ASSERT_TRUE(weiter());
    auto* tafel = f.findChild<QPlainTextEdit*>("lblHerrscher8");
    ASSERT_TRUE(tafel);
    EXPECT_TRUE(tafel->isVisible());
    EXPECT_TRUE(tafel->toPlainText().contains("Albrecht von Franken (Schwer)")) << tafel->toPlainText().toStdString();
}

TEST_F(Spielfenster, WaehrendDesComputerzugsZaehltKeinKlickDesMenschen) {
    starten("langsam");
    Spiel& s = sitzung->spiel;
    frmValdor& f = *sitzung->fenster;
    for (int n = 0; n < 8; ++n) ASSERT_TRUE(weiter());
    ASSERT_TRUE(WarteBis([&] { return f.herrscherAmZug() && s.screen.seite == 1; }, 20000));
    const int seite = s.screen.seite;
    f.klick("cmdWeiter");
    EXPECT_EQ(s.screen.seite, seite) << "the person's press is not taken";
    EXPECT_EQ(s.z.i, 1);
}

}  // namespace
}  // namespace valdor
