// The record list window on screen: it shows the rules' table, runs the
// entry mode's timer and sends its buttons to the rules.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "records/Rekorde.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/FensterAnsicht.h"
#include "ui/RekordForm.h"
#include "ui/UiHilfen.h"
#include "ui/QtSpielerdialog.h"
#include "ui/frmAnfang.h"

namespace valdor {
namespace {

// Looks up a QLabel child by object name and returns its text, or the marker "<fehlt>" when no
// such label exists, so a missing label fails the comparison with a readable value instead of
// dereferencing null.
QString Text(QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<fehlt>");
}

TEST(RekordFormTest, ShowsTheListRunsItsTimerAndSendsItsButtons) {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Rekordspeicher ablage;
    Rekordfenster regeln(ui, cfg, ablage);
    // One entry for list 2 with sound off. The expectations below show the first field as points
    // ("412 Pt."), the second as the name and the fourth as the year, and the last one ends up in
    // row 0's picture as "kopf5".
    Rekordfenster::Eintrag e;
    e.liste = 2;
    e.soundAn = false;
    e.kandidaten = {{412, "Kurfürstin Adelheid von Mähren", "13.12.26", "Jahr 1547", "5"},
                    {3, "Herr Bert von Hessen", "13.12.26", "Jahr 1547", "1"}};
    // Eintragen returns the Bildschirm that the rules keep their state in. The view only ever
    // draws from this object.
    Bildschirm b = regeln.Eintragen(e);

    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    // Stops the test if the factory built another view type for this screen, since every control
    // lookup below assumes the record window.
    ASSERT_NE(dynamic_cast<RekordForm*>(a.get()), nullptr);
    // The lambda holds b by reference, so the rules change the same Bildschirm the view then
    // redraws. Without the aktualisieren call the widgets would keep showing the old state after
    // each click.
    QObject::connect(a.get(), &FensterAnsicht::klick, a.get(), [&](const QString& name) {
        b.eigeneKlicks(b, name.toStdString());
        a->aktualisieren(b);
    });
    a->aktualisieren(b);
    a->show();

    EXPECT_EQ(a->windowTitle(), QStringLiteral("Valdor II"));
    EXPECT_EQ(Text(*a, "lblTitel"), QStringLiteral(" Ewige Rekorde fuer Valdor II "));
    EXPECT_EQ(Text(*a, "lblRek(0)"), QStringLiteral("Kurfürstin Adelheid von Mähren"));
    EXPECT_EQ(Text(*a, "lblPunkte(0)"), QStringLiteral("412 Pt."));
    EXPECT_EQ(Text(*a, "lblJahr(0)"), QStringLiteral("Jahr 1547"));
    EXPECT_EQ(Text(*a, "lblRek(4)"), QStringLiteral("Herr Bert von Hessen"));
    EXPECT_EQ(Text(*a, "lblRang(1)"), QStringLiteral("2."));
    EXPECT_EQ(a->findChild<BildFeld*>("K(0)")->bild(), QStringLiteral("kopf5"));
    EXPECT_EQ(a->findChild<BildFeld*>("K(3)")->bild(), QStringLiteral("Frage"));
    auto* zu = a->findChild<QPushButton*>("Command1");
    auto* weiter = a->findChild<QPushButton*>("cmdWeiter");
    auto* online = a->findChild<QPushButton*>("cmdOnline");
    ASSERT_TRUE(zu && weiter && online);
    EXPECT_TRUE(online->isVisible());
    // Closed only once the timer has run.
    EXPECT_FALSE(zu->isEnabled());
    // WarteBis polls for up to 3000 ms. The close button only turns on after the entry mode's
    // timer has fired through the klick path above.
    EXPECT_TRUE(test::WarteBis([&] { return zu->isEnabled(); }, 3000));
    EXPECT_TRUE(weiter->isEnabled());

    // A screenshot is saved only when the variable names a file. With it unset, nothing is
    // written.
    if (const QByteArray bild = qgetenv("VALDOR_REKORD_BILD"); !bild.isEmpty()) a->grab().save(QString::fromLocal8Bit(bild));

    // The click goes through klick and eigeneKlicks, which switch the window to another list. The
    // next checks expect difficulty "Knifflig", a different first entry and the publish button
    // greyed.
    QTest::mouseClick(weiter, Qt::LeftButton);
    EXPECT_EQ(Text(*a, "lblGRAD"), QStringLiteral(" Schwierigkeit: Knifflig "));
    EXPECT_EQ(Text(*a, "lblRek(0)"), QStringLiteral("Programmer Edrik von Bayern"));
    EXPECT_FALSE(online->isEnabled());
}

// After a first place Return reaches the close button, never the publish or
// the clear button, however often it is pressed.
TEST(RekordFormTest, ReturnOnTheListOnlyEverCloses) {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Rekordspeicher ablage;
    Rekordfenster regeln(ui, cfg, ablage);
    Rekordfenster::Eintrag e;
    e.liste = 2;
    e.soundAn = false;
    e.kandidaten = {{412, "Kurfürstin Adelheid von Mähren", "13.12.26", "Jahr 1547", "5"}};
    Bildschirm b = regeln.Eintragen(e);
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    std::vector<QString> geklickt;
    QObject::connect(a.get(), &FensterAnsicht::klick, a.get(), [&](const QString& name) {
        geklickt.push_back(name);
        // Command1 is recorded but not forwarded, so the window stays open and the stored list can
        // still be checked afterwards. Every other name goes to the rules as in use.
        if (name != "Command1") b.eigeneKlicks(b, name.toStdString());
        a->aktualisieren(b);
    });
    a->aktualisieren(b);
    a->show();
    a->activateWindow();
    auto* zu = a->findChild<QPushButton*>("Command1");
    ASSERT_TRUE(a->findChild<QPushButton*>("cmdOnline")->isVisible());
    // Return is pressed four times on whichever widget holds the focus, or on the window when none
    // does, before the timer has enabled closing. A Return landing on publish or clear would add
    // its name to geklickt.
    for (int n = 0; n < 4; ++n) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : a.get(), Qt::Key_Return);
    EXPECT_TRUE(test::WarteBis([&] { return zu->isEnabled(); }, 3000));
    ASSERT_EQ(QApplication::focusWidget(), zu);
    QTest::keyClick(zu, Qt::Key_Return);
    // Only the timer's own tick and the final close are recorded, so none of the four early
    // Returns produced a click.
    EXPECT_EQ(geklickt, (std::vector<QString>{"Timer1", "Command1"}));
    // List 2's stored file still has 412 points on top, which shows that no clear ran.
    EXPECT_EQ(ListeLesen(ablage.dateien[2]).eintraege.front().punkte, 412) << "the list was not cleared";
}

TEST(RekordFormTest, TheSetupScreensRecordButtonOpensTheListsToLookAt) {
    test::MemorySettings cfg;
    QtSpielerdialog ui;
    frmAnfang anfang(ui, &cfg);
    ui.setBesitzer(&anfang);
    QString gesehen, grad;
    // Starts true, so the final check also fails when the dialog has no cmdLoschen button at all.
    bool loeschenAn = true;
    // The callback handles the next dialog shown. It records the dialog's name, its difficulty
    // text and the clear button's state, then closes the dialog through Command1 so the click
    // below can return.
    test::BeimNaechstenDialog([&](QWidget& d) {
        gesehen = d.objectName();
        grad = Text(d, "lblGRAD");
        if (auto* l = d.findChild<QPushButton*>("cmdLoschen")) loeschenAn = l->isEnabled();
        QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    // Command3 on the setup screen opens the record list. The captured values are compared only
    // after this click returns.
    QTest::mouseClick(static_cast<QPushButton*>(anfang.control("Command3")), Qt::LeftButton);
    EXPECT_EQ(gesehen, QStringLiteral("RekordForm"));
    // With fresh settings the list opens on "Mittel", and clearing is greyed because the list is
    // only being looked at.
    EXPECT_EQ(grad, QStringLiteral(" Schwierigkeit: Mittel "));
    EXPECT_FALSE(loeschenAn);
}

TEST(RekordFormTest, OnlyHttpAddressesAreOpened) {
    for (const char* adresse : {"", "file:///etc/passwd", "javascript:alert(1)", "http://", "rekorde.example"})
        EXPECT_FALSE(RekordAdresseOeffnen(adresse)) << adresse;
}

}  // namespace
}  // namespace valdor
