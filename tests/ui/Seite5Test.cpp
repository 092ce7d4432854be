// The home-affairs page on screen: rates, donation and mood are shown whole,
// the mood band takes the colour the rules give it, the measure and donation
// buttons are greyed until their ">>" opens them and answer their Alt keys,
// and the window's help label shows the donation's text in its corner.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Innenpolitik.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/UiHilfen.h"
#include "turn/Steuerung.h"
#include "ui/Hilfeflaeche.h"
#include "ui/Seite.h"
#include "ui/Stil.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

const char* const kMassnahmen[] = {"Opp5", "Hin5", "Pro5", "Zu5"};
const char* const kSpende[] = {"Alles5", "Halb5", "Viertel5", "Zehn5", "Zwanz5", "Zur5"};

class InnenSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 5;
        s.z.Jahr = 1399;
        s.g.Erleichterung = 2;
        s.w.Gel = Currency(10000);
        s.w.Stim = 5;
        s.w.Seu = 4;
        s.w.Zol = 5;
        s.w.JT = 3;
        s.w.Tit = 1;
        s.w.Kor = Currency(0);
        s.markt.KornBedarf = 0;
        seite.reset(NeueSeite5(s, nullptr));
    }
    void oeffnen() {
        SeiteFuenfOeffnen(s);
        seite->aktualisieren();
    }
    void klick(const char* name) {
        ASSERT_EQ(Hauptsteuerung().klick(s, name), Steuerung::Ergebnis::Ok) << name;
        seite->aktualisieren();
    }
    QLabel* label(const char* name) { return qobject_cast<QLabel*>(seite->control(name)); }
    QPushButton* knopf(const char* name) { return qobject_cast<QPushButton*>(seite->control(name)); }
    static bool passt(QLabel* l) {
        if (!l->wordWrap()) return l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
        return l->heightForWidth(l->width()) <= l->height();
    }
};

TEST_F(InnenSeite, ShowsRatesDonationAndMoodWhole) {
    // The longest texts: full customs, the hardest justice word, an
    // euphoric mood with its short prefix and a donation in the millions.
    s.w.Zol = 100;
    s.w.JT = 1;
    s.w.Stim = 10;
    s.w.Gel = Currency(24000000);
    oeffnen();
    klick("Command175");
    klick("Halb5");
    for (const char* name : {"lblSeu5", "lblZol5", "lblJustiz5", "lblSoz5", "lblStimmung5"}) {
        SCOPED_TRACE(name);
        QLabel* l = label(name);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(s.screen[name].text.empty());
        EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
        EXPECT_TRUE(passt(l)) << l->text().toStdString();
    }
    EXPECT_EQ(label("lblSoz5")->text(), " Sozialausgaben : 12000000 Taler");
    for (const char* name : {"Opp5", "Hin5", "Pro5"}) {
        QPushButton* b = knopf(name);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 16, b->width()) << name;
    }
}

TEST_F(InnenSeite, TheMoodBandTakesTheColourOfTheRules) {
    auto band = [&] {
        QImage bild(seite->size(), QImage::Format_ARGB32);
        bild.fill(stil::Pergament);
        seite->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        QLabel* l = label("lblStimmung5");
        // Inside the label and on the band just right of it.
        return std::make_pair(bild.pixelColor(l->geometry().right() - 1, l->geometry().top() + 1),
                              bild.pixelColor(l->geometry().right() + 2, l->geometry().center().y()));
    };
    for (int stim : {5, 2}) {
        SCOPED_TRACE(stim);
        s.w.Stim = static_cast<Integer>(stim);
        oeffnen();
        const QColor soll(QString::fromStdString(s.screen["lblStimmung5"].hintergrund));
        ASSERT_TRUE(soll.isValid());
        const auto [innen, daneben] = band();
        EXPECT_EQ(innen, soll);
        EXPECT_EQ(daneben, soll);
    }
    // Without a colour from the rules the label has no ground of its own.
    s.screen["lblStimmung5"].hintergrund.clear();
    seite->aktualisieren();
    EXPECT_FALSE(label("lblStimmung5")->autoFillBackground());
}

TEST_F(InnenSeite, MeasuresAndDonationOpenByTheirArrowsAndAnswerAltKeys) {
    seite->show();
    seite->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(seite.get()));
    QSignalSpy spy(seite.get(), &Seite::klick);
    oeffnen();
    for (const char* name : kMassnahmen) EXPECT_FALSE(knopf(name)->isEnabled()) << name;
    for (const char* name : kSpende) EXPECT_FALSE(knopf(name)->isEnabled()) << name;
    // A greyed button does not answer its key. A key animates the press,
    // so its click lands a moment later.
    QTest::keyClick(seite.get(), Qt::Key_V, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_TRUE(spy.isEmpty());

    klick("Command85");
    for (const char* name : kMassnahmen) EXPECT_TRUE(knopf(name)->isEnabled()) << name;
    EXPECT_EQ(knopf("Opp5")->text(), "&Verfolgung der Opposition (7841 Taler)");
    QTest::keyClick(seite.get(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(test::WarteBis([&] { return spy.size() == 1; }));
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "Opp5");
    // Both "&Zurück" buttons have Alt+Z; only the open panel's is live.
    QTest::keyClick(seite.get(), Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(test::WarteBis([&] { return spy.size() == 1; }));
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "Zu5");
    klick("Zu5");

    klick("Command175");
    for (const char* name : kSpende) EXPECT_TRUE(knopf(name)->isEnabled()) << name;
    QTest::keyClick(seite.get(), Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(test::WarteBis([&] { return spy.size() == 1; }));
    QTest::keyClick(seite.get(), Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(test::WarteBis([&] { return spy.size() == 2; }));
    EXPECT_EQ(spy.at(0).at(0).toString(), "Alles5");
    EXPECT_EQ(spy.at(1).at(0).toString(), "Zur5");
}

TEST_F(InnenSeite, TheHelpLabelShowsTheDonationInTheWindowsCorner) {
    frmValdor fenster(s);
    fenster.aktualisieren();
    QWidget* info = fenster.control("lblINFO");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisibleTo(&fenster));
    SeiteFuenfOeffnen(s);
    ASSERT_EQ(Hauptsteuerung().klick(s, "Command175"), Steuerung::Ergebnis::Ok);
    fenster.aktualisieren();
    auto* l = qobject_cast<Hilfeflaeche*>(info);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisibleTo(&fenster));
    EXPECT_EQ(l->text().toStdString(),
              "Sozialausgaben sind für einen guten Zweck - Ihr Volk wird es Ihnen danken :-)");
    EXPECT_TRUE(l->gezeigteSchrift().bold());
    EXPECT_LE(QFontMetrics(l->gezeigteSchrift()).boundingRect(l->rect().adjusted(8, 4, -8, -4), Qt::TextWordWrap, l->text()).height(),
              l->height() - 8);
    // Lower left, beside the money panel and below the page.
    const QRect geld = fenster.control("lblGeld")->geometry();
    EXPECT_LT(l->geometry().right(), geld.left());
    EXPECT_GE(l->geometry().top(), 500);
    EXPECT_LE(l->geometry().bottom(), fenster.height());
}

}  // namespace
}  // namespace valdor
