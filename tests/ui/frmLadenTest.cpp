/*
 * Tests the save and load dialog wired as the game wires it. The dialog draws the Bildschirm that
 * the rules keep in the game. Clicks go through the control registry and text entries through
 * SpielstandEingabe. After each one the dialog either redraws from the rules' current screen or
 * accepts itself once the rules have closed that screen. The fixture starts a fresh profile,
 * begins a game for one ruler and writes one save file, Runde.v2s, so the lists have a known file
 * to show.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "model/Spiel.h"
#include "persistence/Profil.h"
#include "persistence/Spielstand.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/SpielstandDialog.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"
#include "ui/frmLaden.h"

namespace valdor {
namespace {

// The dialog over a test game, wired as the game wires it: clicks to the
// click registry, entries to the rules; it closes when the rules close it.
struct LadenFenster : test::FrischesProfil {
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<frmLaden> fenster;

    // The profile is set up first, because the save path below is taken from SpielstandOrdner.
    void SetUp() override {
        test::FrischesProfil::SetUp();
        SpielstandEinrichten(s, false);
        Einrichtung e;
        e.namen[0] = "Karl";
        e.laender[0] = "Bayern";
        NeuesSpiel(s, e);
        ASSERT_TRUE(SpielstandSchreiben(SpielstandOrdner() + "/Runde.v2s",
                                        SpielstandText(SchnappschussAus(s), s.h, 1)));
    }
    // The dialog is destroyed before the profile is torn down, in reverse order of setup.
    void TearDown() override {
        fenster.reset();
        test::FrischesProfil::TearDown();
    }

    // With laden false, a snapshot of the current game is stored in s.snap before the save dialog
    // is opened.
    void oeffne(bool laden) {
        if (laden) {
            LadedialogOeffnen(s);
        } else {
            s.snap = std::make_shared<Schnappschuss>(SchnappschussAus(s));
            SpeicherdialogOeffnen(s);
        }
        fenster = std::make_unique<frmLaden>(*Spielstanddialog(s), nullptr);
        frmLaden* f = fenster.get();
        // If the rules still keep a dialog screen, the window redraws from it. Otherwise accept
        // hides the window, which is how isVisible becomes false after a save or a load.
        auto abgleichen = [this, f] {
            if (Bildschirm* b = Spielstanddialog(s)) f->aktualisieren(*b);
            else f->accept();
        };
        // The rules handle the click first and only then is the window brought in line, so the
        // window always draws the state after the click.
        QObject::connect(f, &FensterAnsicht::klick, f, [this, abgleichen](const QString& name) {
            SteuerungVon(s).klick(s, name.toStdString());
            abgleichen();
        });
        QObject::connect(f, &FensterAnsicht::eingabe, f, [this, abgleichen](const QString& name, const QString& text) {
            SpielstandEingabe(s, name.toStdString(), text.toStdString());
            abgleichen();
        });
        // The first draw happens before show, so the window appears already filled.
        f->aktualisieren(*Spielstanddialog(s));
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    QTreeWidget* liste() const { return fenster->liste(); }
    // Counts only the messages whose text matches exactly, so a repeated prompt would show up as
    // 2.
    int meldungen(const std::string& text) const {
        int n = 0;
        for (const auto& m : t.ui.meldungen) n += m.text == text;
        return n;
    }
};

// Return saves or loads: typed into the name box, or on a row of the list;
// it never reaches the folder button. Replacing a file still asks.
TEST_F(LadenFenster, ReturnSavesOrLoads) {
    oeffne(false);
    fenster->nameBox()->setFocus();
    QTest::keyClicks(fenster->nameBox(), "Neu");
    QTest::keyClick(fenster->nameBox(), Qt::Key_Return);
    EXPECT_TRUE(QFile::exists(SpielstandOrdner() + "/Neu.v2s"));
    EXPECT_EQ(meldungen("Spielstand 'Neu' gesichert!"), 1);
    EXPECT_FALSE(Spielstanddialog(s));
    EXPECT_FALSE(fenster->isVisible());

    oeffne(false);
    // The overwrite question is answered "No", so the dialog stays open with the chosen file's
    // name in the name box.
    t.ui.antworten = {false};
    liste()->setFocus();
    liste()->setCurrentItem(liste()->topLevelItem(1));
    ASSERT_EQ(liste()->currentItem()->text(0), "Runde.v2s");
    QTest::keyClick(liste(), Qt::Key_Return);
    EXPECT_EQ(meldungen("Wollen Sie den Spielstand 'Runde' überschreiben?"), 1);
    ASSERT_TRUE(Spielstanddialog(s));
    EXPECT_EQ(fenster->nameBox()->text(), "Runde");
    // The dialog is closed by hand so that the next oeffne starts from a fresh dialog.
    SpielstanddialogSchliessen(s);

    oeffne(true);
    liste()->setFocus();
    // Nothing picked: Return does nothing.
    QTest::keyClick(fenster->nameBox(), Qt::Key_Return);
    EXPECT_TRUE(Spielstanddialog(s));
    EXPECT_FALSE(s.g.Geladen);
    liste()->setCurrentItem(liste()->topLevelItem(1));
    QTest::keyClick(liste(), Qt::Key_Return);
    EXPECT_TRUE(s.g.Geladen);
    EXPECT_FALSE(Spielstanddialog(s));
}

// Each row shows the file's time; a long folder stays on its line with its
// middle left out, the whole path in the tool tip.
TEST_F(LadenFenster, TimesAndTheFolderLine) {
    const QString tief = tmp.filePath("ein/recht/langer/Ordnerpfad/mit/vielen/Ebenen/darunter/Spielstaende");
    ASSERT_TRUE(QDir().mkpath(tief));
    ASSERT_TRUE(QFile::copy(SpielstandOrdner() + "/Runde.v2s", tief + "/Runde.v2s"));
    oeffne(true);
    for (const QString& ordner : {SpielstandOrdner(), tief}) {
        SCOPED_TRACE(ordner.toStdString());
        // The folder is switched by the same entry the Dir1 control sends, and the window is then
        // redrawn from the rules.
        SpielstandEingabe(s, "Dir1", ordner.toStdString());
        fenster->aktualisieren(*Spielstanddialog(s));
        auto* dir = fenster->findChild<QLabel*>("Dir1");
        ASSERT_TRUE(dir);
        EXPECT_EQ(dir->toolTip(), ordner);
        // The label shows an elided path that fits its width, while the tool tip keeps the full
        // path.
        EXPECT_LE(dir->fontMetrics().horizontalAdvance(dir->text()), dir->width());
        EXPECT_TRUE(dir->text().endsWith("Spielstaende") || dir->text().endsWith("savegames"));
        ASSERT_EQ(liste()->topLevelItemCount(), 1);
        EXPECT_EQ(liste()->topLevelItem(0)->text(1).toStdString(), Spielstanddialog(s)->ctl.at("Datum1(0)").text);
        EXPECT_FALSE(liste()->topLevelItem(0)->text(1).isEmpty());
    }
    // The deep folder leaves a horizontal ellipsis character in the label, showing that its middle
    // was cut.
    EXPECT_TRUE(fenster->findChild<QLabel*>("Dir1")->text().contains(QChar(0x2026)));

    // The switch to the autosaves.
    const QString bilder = qEnvironmentVariable("VALDOR_FENSTER_BILDER");
    if (!bilder.isEmpty()) fenster->grab().save(bilder + "/frmLaden-ordner.png");
    // An autosave is written first, so the switch has exactly one file to list.
    ASSERT_TRUE(AutosaveSchreiben(s));
    auto* wechsel = fenster->findChild<QPushButton*>("cmdAutosave");
    ASSERT_TRUE(wechsel && wechsel->isVisible());
    QTest::mouseClick(wechsel, Qt::LeftButton);
    ASSERT_EQ(liste()->topLevelItemCount(), 1);
    EXPECT_TRUE(liste()->topLevelItem(0)->text(0).startsWith("autosave_"));
    if (!bilder.isEmpty()) fenster->grab().save(bilder + "/frmLaden-autosave.png");
}

}  // namespace
}  // namespace valdor
