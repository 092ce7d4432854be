// The market page on screen: it shows what the rules wrote, its pictures
// exist for every weather and grain cover, and its buttons reach the rules.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Markt.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"
#include "ui/Stil.h"

namespace valdor {
namespace {

// Fixture that fills the working copy with a small realm in debt and builds page 1 with no parent
// widget.
class MarktSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    void SetUp() override {
        s.g.Erleichterung = 2;
        s.z.Jahr = 1399;
        Arbeitskopie& w = s.w;
        w.Nam = "Anna";
        w.Tit = 1;
        w.Gel = Currency(14000);
        w.Kor = Currency(12000);
        w.Bod = 9500;
        w.GH = 20;
        w.ST = 20;
        w.Vol = 280;
        w.Schulden_Zeit = 2;
        // reset takes ownership of the raw pointer NeueSeite1 returns, so the page is deleted with
        // the fixture.
        seite.reset(NeueSeite1(s, nullptr));
    }
    // Opens the page as the turn does and runs the reveal to its end.
    void oeffnen() {
        // The rules compute the page's texts first, and the reveal timer then uncovers them tick
        // by tick.
        SeiteEinsRechnen(s);
        // Ticks only while the timer is still on. The cap of 20 ends the loop even if the timer
        // never turns itself off.
        for (int k = 0; k < 20 && s.screen.timer["timAnzeige1"].an; ++k) s.screen.timer["timAnzeige1"].tick(s);
        // Copies the finished screen state into the widgets. Until this runs, the labels show
        // nothing the rules wrote.
        seite->aktualisieren();
    }
    // qobject_cast yields null when the control is missing or of another type, which the tests
    // catch with ASSERT_NE.
    QLabel* label(const char* name) { return qobject_cast<QLabel*>(seite->control(name)); }
    QPushButton* knopf(const char* name) { return qobject_cast<QPushButton*>(seite->control(name)); }
    BildFeld* bild(const char* name) { return qobject_cast<BildFeld*>(seite->control(name)); }
};

TEST_F(MarktSeite, ShowsEveryFigureTheRulesWrote) {
    oeffnen();
    for (const char* name : {"fraBesitz1", "lblGeld1", "lblKredit1", "lblBoden1", "lblKorn1", "lblKpreis1",
                             "lblBpreis1", "lblNkorn1", "lblKornProzent1", "lblSJahre", "lblWetter1", "lblZinsen1",
                             "lblErnte1", "lblFaul1"}) {
        SCOPED_TRACE(name);
        QLabel* l = label(name);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(s.screen[name].text.empty());
        EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
        // The whole text fits: no figure is cut off at the label's edge.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
    }
    ASSERT_NE(bild("imgWetter1"), nullptr);
    EXPECT_EQ(bild("imgWetter1")->bild().toStdString(), s.screen["imgWetter1"].bild);
    EXPECT_TRUE(bild("imgWetter1")->geladen());
    EXPECT_TRUE(bild("imgKorn")->geladen());
}

TEST_F(MarktSeite, TheWeatherPictureAppearsWithItsSentence) {
    // A picture is set while its sentence is empty. The page must keep the picture hidden until
    // the sentence comes.
    s.screen["imgWetter1"].bild = "wetter3";  // last year's sky
    s.screen.setText("lblWetter1", "");
    seite->aktualisieren();
    EXPECT_FALSE(bild("imgWetter1")->isVisibleTo(seite.get()));
    oeffnen();
    EXPECT_TRUE(bild("imgWetter1")->isVisibleTo(seite.get()));
}

TEST_F(MarktSeite, EveryWeatherAndGrainPictureExists) {
    // The rules name five weathers and eleven levels of the grain store.
    std::vector<std::string> namen;
    // wetter1 to wetter5 and korn0 to korn10 are sixteen names. They all go through the one
    // weather field, because geladen only asks whether the named picture could be loaded.
    for (int k = 1; k <= 5; ++k) namen.push_back("wetter" + std::to_string(k));
    for (int k = 0; k <= 10; ++k) namen.push_back("korn" + std::to_string(k));
    for (const auto& n : namen) {
        SCOPED_TRACE(n);
        s.screen["imgWetter1"].bild = n;
        seite->aktualisieren();
        EXPECT_TRUE(bild("imgWetter1")->geladen());
    }
}

TEST_F(MarktSeite, TheSixTradeButtonsReachTheRules) {
    oeffnen();
    // The spy records each klick emission. takeLast removes the newest one, so each button is
    // checked against its own click.
    QSignalSpy spy(seite.get(), &Seite::klick);
    const std::vector<std::pair<const char*, const char*>> knoepfe = {
        {"cmdKkauf1", "&Korn kaufen"},        {"cmdKverk1", "K&orn verkaufen"},
        {"cmdBkauf1", "&Land kaufen"},        {"cmdBverk1", "Land &verkaufen"},
        {"cmdKredit1", "Kredit &aufnehmen"}, {"cmdKreditZ1", "Kredit &zurückzahlen"}};
    // With no credit the repay button is greyed and a click on it emits nothing. MarktAnzeige
    // recomputes the buttons with this credit before the page is refreshed.
    s.w.Kre = Currency(500);  // so that repaying is offered
    MarktAnzeige(s);
    seite->aktualisieren();
    for (const auto& [name, text] : knoepfe) {
        SCOPED_TRACE(name);
        QPushButton* b = knopf(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(text));
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width());
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_FALSE(spy.isEmpty());
        EXPECT_EQ(spy.takeLast().at(0).toString(), QString(name));
    }
}

TEST_F(MarktSeite, WarningsShowInDarkRedAndRepayingNeedsACredit) {
    // Negative money and a small grain store make the rules mark both labels. The fixture sets no
    // credit, so repaying stays greyed.
    s.w.Gel = Currency(-200);
    s.w.Kor = Currency(100);
    oeffnen();
    const QColor rot = label("lblGeld1")->palette().color(QPalette::WindowText);
    // The warning colour is the exact dark red 0xc0,0,0, and the grain warning must use the same
    // colour.
    EXPECT_EQ(rot, QColor(0xc0, 0, 0));
    EXPECT_EQ(label("lblNkorn1")->palette().color(QPalette::WindowText), rot);
    EXPECT_FALSE(knopf("cmdKreditZ1")->isEnabled());

    s.w.Gel = Currency(9000);
    s.w.Kor = Currency(90000);
    s.w.Kre = Currency(500);
    // MarktAnzeige and GeldLabel rerun the rules' colours and button states. Changing the working
    // copy alone would leave the old screen state in place.
    MarktAnzeige(s);
    GeldLabel(s);
    seite->aktualisieren();
    EXPECT_EQ(label("lblGeld1")->palette().color(QPalette::WindowText), stil::Tinte);
    EXPECT_EQ(label("lblNkorn1")->palette().color(QPalette::WindowText), stil::Tinte);
    EXPECT_TRUE(knopf("cmdKreditZ1")->isEnabled());
}

}  // namespace
}  // namespace valdor
