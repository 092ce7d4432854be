// The colonial page and the fleet dialog on screen: every text the rules
// write is shown whole, the port cell takes the rules' light orange, the
// buttons and the ship picture reach the rules under their names, and the
// dialog marks the chosen region and greys the busy ones.

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Flotte.h"
#include "actions/Seiten.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/FensterAnsicht.h"
#include "ui/Seite.h"

namespace valdor {
namespace {

// A label shows its whole text: no line cut off below, none beyond its width.
void ErwarteGanz(QWidget& eltern, const std::string& name) {
    // Labels are found by object name. An ASSERT that fails here returns only from this helper, so
    // the calling test goes on with its other labels.
    auto* l = eltern.findChild<QLabel*>(QString::fromStdString(name));
    ASSERT_NE(l, nullptr) << name;
    EXPECT_FALSE(l->text().isEmpty()) << name;
    // The text is laid out in a box of the label's width and 4000 pixels high. With word wrap,
    // lines break at the label's width and the needed height is what is tested. Without wrap, the
    // width can go beyond the label's width, and that is tested as well.
    const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000),
                                                       l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
    EXPECT_LE(noetig.height(), l->height()) << name << ": " << l->text().toStdString();
    EXPECT_LE(noetig.width(), l->width()) << name << ": " << l->text().toStdString();
    // geometry is in the parent's coordinates, so this checks that the label lies wholly inside
    // the page.
    EXPECT_TRUE(eltern.rect().contains(l->geometry())) << name;
}

void ErwarteKnopfGanz(QWidget& eltern, const std::string& name) {
    auto* k = eltern.findChild<QPushButton*>(QString::fromStdString(name));
    ASSERT_NE(k, nullptr) << name;
    QString text = k->text();
    text.remove('&');
    // The '&' mnemonic marker is removed because it is not drawn. An icon adds its width plus 4
    // pixels. For example, 100 pixels of text and no icon need a button at least 108 pixels wide,
    // counting the 8-pixel margin.
    const int noetig = k->fontMetrics().horizontalAdvance(text) + (k->icon().isNull() ? 0 : k->iconSize().width() + 4);
    EXPECT_LE(noetig + 8, k->width()) << name << ": " << text.toStdString();
    EXPECT_TRUE(eltern.rect().contains(k->geometry())) << name;
}

class FlottenAnsicht : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;

    // Some fleet values are set before SeiteOeffnen and the rest afterwards, just before
    // FlotteZeichnen draws the page. All tests in this fixture start from that state.
    void SetUp() override {
        s.screen.seite = SEITE_FLOTTE;
        s.g.Erleichterung = 0;
        Arbeitskopie& w = s.w;
        w.Tit = 9;
        w.Gel = Currency(1234567);
        // Four-figure fleets everywhere, the longest state texts.
        w.HS_Hafen = 1234; w.KS_Hafen = 1234;
        w.HS1_Am = 1200; w.KS1_Am = 1200;
        w.HS1_As = 1200; w.KS1_As = 1200;
        w.Kol_Am = 1234567; w.Kol_Af = 1234567; w.Kol_As = 1234567;
        SeiteOeffnen(s, SEITE_FLOTTE);
        w.HS_Bau = 123; w.KS_Bau = 123;
        w.HS2_Af = 1200; w.KS2_Af = 1200;
        FlotteZeichnen(s);
    }
};

TEST_F(FlottenAnsicht, PageShowsEveryTextWhole) {
    std::unique_ptr<Seite> seite(NeueSeiteFlotte(s, nullptr));
    seite->aktualisieren();
    EXPECT_EQ(seite->ueberschriftText(), "KOLONIALPOLITIK");
    // The five table rows 0 to 4 each have an origin label, a merchant cell and a warship cell.
    for (int k = 0; k < 5; ++k) {
        const std::string n = "(" + std::to_string(k) + ")";
        ErwarteGanz(*seite, "lblSchiffO" + n);
        ErwarteGanz(*seite, "lblHSchiff" + n);
        ErwarteGanz(*seite, "lblKSchiff" + n);
    }
    // The three colonies also use the origin labels 13 to 15 for their fleet state, which is why k
    // + 13 is used.
    for (int k = 0; k < 3; ++k) {
        ErwarteGanz(*seite, "lblKolonie(" + std::to_string(k) + ")");
        ErwarteGanz(*seite, "lblKolonieText(" + std::to_string(k) + ")");
        ErwarteGanz(*seite, "lblSchiffO(" + std::to_string(k + 13) + ")");
    }
    for (const char* n : {"lblSchiff(3)", "lblSchiff(4)", "lblPreisText(3)", "lblPreisText(4)"}) ErwarteGanz(*seite, n);
    for (const char* n : {"cmdKH", "cmdVH", "cmdKS", "cmdVS", "cmdFlotte"}) ErwarteKnopfGanz(*seite, n);
    auto* hs = seite->findChild<QLabel*>("lblHSchiff(0)");
    // 4834 is the port's 1234 plus the 1200 each in America, Asia and the second African fleet:
    // 1234 + 1200 + 1200 + 1200.
    EXPECT_EQ(hs->text(), "4834\n(123 im Bau)") << "a line of its own when narrow";
    EXPECT_EQ(seite->findChild<QLabel*>("lblSchiffO(14)")->text(), "Flotte unterwegs");
    EXPECT_EQ(seite->findChild<QPushButton*>("cmdFlotte")->text(), "&Handelsflotte entsenden");
}

TEST_F(FlottenAnsicht, ShipButtonsStandApartAndBothPricesShareOneFace) {
    std::unique_ptr<Seite> seite(NeueSeiteFlotte(s, nullptr));
    seite->aktualisieren();
    const char* knoepfe[] = {"cmdKH", "cmdVH", "cmdKS", "cmdVS"};
    for (int a = 0; a < 4; ++a) {
        const QRect ra = seite->findChild<QPushButton*>(knoepfe[a])->geometry();
        // Each of the four trade buttons must be at least 24 pixels high and must not overlap any
        // of the others; each pair is checked once.
        EXPECT_GE(ra.height(), 24) << knoepfe[a];
        for (int b = a + 1; b < 4; ++b)
            EXPECT_FALSE(ra.intersects(seite->findChild<QPushButton*>(knoepfe[b])->geometry()))
                << knoepfe[a] << " " << knoepfe[b];
    }
    // The warship costs fewer Taler than the merchant ship: the shorter text
    // keeps the face of the longer one.
    EXPECT_EQ(seite->findChild<QLabel*>("lblSchiff(3)")->font().pixelSize(),
              seite->findChild<QLabel*>("lblSchiff(4)")->font().pixelSize());
    EXPECT_EQ(seite->findChild<QLabel*>("lblPreisText(3)")->font().pixelSize(),
              seite->findChild<QLabel*>("lblPreisText(4)")->font().pixelSize());
    // With VALDOR_BILDER set to a folder, the page is saved there for a look by eye.
    if (const QString ordner = qEnvironmentVariable("VALDOR_BILDER"); !ordner.isEmpty()) {
        // mkpath creates the folder, and any missing parents, before the picture of the page is
        // saved there.
        QDir().mkpath(ordner);
        seite->grab().save(ordner + QStringLiteral("/seite_flotte.png"));
    }
}

TEST_F(FlottenAnsicht, PortCellTurnsLightOrange) {
    std::unique_ptr<Seite> seite(NeueSeiteFlotte(s, nullptr));
    // With no warships in port, selling a warship changes only the warship cell of row 1. The
    // merchant cell in the same row stays unfilled.
    s.w.KS_Hafen = 0;
    SchiffVerkaufen(s, true);
    seite->aktualisieren();
    auto* zelle = seite->findChild<QLabel*>("lblKSchiff(1)");
    EXPECT_TRUE(zelle->autoFillBackground());
    EXPECT_EQ(zelle->palette().color(QPalette::Window), QColor("#ffe0c0"));
    EXPECT_FALSE(seite->findChild<QLabel*>("lblHSchiff(1)")->autoFillBackground());
}

TEST_F(FlottenAnsicht, ButtonsAndThePictureReachTheRules) {
    std::unique_ptr<Seite> seite(NeueSeiteFlotte(s, nullptr));
    seite->aktualisieren();
    seite->show();
    // Each click must emit klick with the button's own name. takeLast removes that emission, so
    // the single-emission check after the picture click also shows that no button emitted twice.
    QSignalSpy spy(seite.get(), &Seite::klick);
    for (const char* n : {"cmdKH", "cmdVH", "cmdKS", "cmdVS", "cmdFlotte"}) {
        QTest::mouseClick(seite->findChild<QPushButton*>(n), Qt::LeftButton);
        ASSERT_FALSE(spy.isEmpty()) << n;
        EXPECT_EQ(spy.takeLast().at(0).toString().toStdString(), n);
    }
    auto* bild = seite->findChild<BildFeld*>("imgFlotte");
    ASSERT_NE(bild, nullptr);
    QTest::mouseClick(bild, Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "imgFlotte");
}

TEST_F(FlottenAnsicht, DialogShowsItsValuesAndMarksTheRegion) {
    s.w.HS1_Af = 0;
    // With both African fleets at zero, Africa is the only free region. The dialog steps below
    // then pick ships, money and region 2.
    s.w.HS2_Af = 0;  // Africa free; America and Asia busy
    FlotteEntsenden(s);
    ASSERT_EQ(s.aktuellerSchirm().fenster, "frmFlotte");
    DialogHandelsschiff(s, 1);
    DialogKriegsschiff(s, 1);
    DialogGeld(s, 1);
    DialogZiel(s, 2);
    Bildschirm& b = s.aktuellerSchirm();
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    a->aktualisieren(b);
    a->adjustSize();
    // The filled dialog must fit within 1024 by 700 pixels.
    EXPECT_LE(a->width(), 1024);
    EXPECT_LE(a->height(), 700);
    for (const char* n : {"lblTitel", "Label2", "Label3", "Label4", "lblHS", "lblKS", "lblTaler", "lblLand", "lblZiel"})
        ErwarteGanz(*a, n);
    for (const char* n : {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Option1", "Option2",
                          "Option3", "cmdSend", "Command1"})
        ErwarteKnopfGanz(*a, n);
    EXPECT_EQ(a->findChild<QLabel*>("Label4")->text(), "6000");
    // 1233 is the port's 1234 merchant ships less the one chosen above.
    EXPECT_EQ(a->findChild<QLabel*>("lblHS")->text(), "1233 Schiffe verfügbar");
    EXPECT_EQ(a->findChild<QPushButton*>("Command3")->toolTip(), "max. 12");
    auto* afrika = a->findChild<QPushButton*>("Option2");
    EXPECT_TRUE(afrika->isChecked());
    EXPECT_TRUE(afrika->isEnabled());
    // America's button is disabled because its fleet is out. Asia's is left unchecked because
    // Africa was chosen.
    EXPECT_FALSE(a->findChild<QPushButton*>("Option1")->isEnabled());
    EXPECT_FALSE(a->findChild<QPushButton*>("Option3")->isChecked());
    EXPECT_TRUE(a->findChild<QPushButton*>("cmdSend")->isEnabled());

    a->show();
    QSignalSpy spy(a.get(), &FensterAnsicht::klick);
    QTest::mouseClick(a->findChild<QPushButton*>("Command8"), Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "Command8");
    // Closing by the title bar's box is the close button.
    static_cast<QDialog*>(a.get())->reject();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "Command1");
}

}  // namespace
}  // namespace valdor
