// The army page on screen: the troops, the state of the army and the
// opponents are shown whole for the longest texts, each opponent's band takes
// the colour the rules give its label, greyed buttons stay silent, the "&"
// captions answer their Alt keys and every button reaches the rules under
// its own name.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"
#include "ui/Stil.h"
#include "ui/UiHilfen.h"

namespace valdor {
namespace {

const char* const kArmee[] = {"Command46", "Command56", "Command116", "Command126", "Command66", "Command76"};
const char* const kHilfe[] = {"cmd6Gering", "cmd6Mittel", "cmd6Viel"};
const char* const kGegner[] = {"Label26", "Label36", "Label46"};
const char* const kGegnerKnopf[] = {"Command86", "Command96", "Command106"};
const char* const kAlleKnoepfe[] = {"Command16", "Command46", "Command56", "Command116", "Command126", "Command66",
                                    "Command76", "cmdMoral", "cmdHeilen6", "cmd6Gering", "cmd6Mittel", "cmd6Viel",
                                    "Command26", "Command36", "Command86", "Command96", "Command106"};

constexpr const char* kKrieg = "#ffe0c0";
constexpr const char* kFrieden = "#ffffdd";

class ArmeeSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    void SetUp() override {
        s.screen.seite = 6;
        seite.reset(NeueSeite6(s, nullptr));
    }
    // The page as the rules leave it when it opens: army buttons greyed,
    // the opponents listed, the support closed.
    void oeffnen() {
        for (const char* name : kArmee) s.screen[name].aktiv = false;
        for (const char* name : kHilfe) s.screen[name].aktiv = false;
        s.screen.setText("lblSold6", "Soldaten: 96");
        s.screen.setText("lblReiter6", "Reiter: 24");
        s.screen.setText("lblAusb6", "Ausbildung(en): 15");
        s.screen.setText("lblAusr6", "Ausrüstung(en): 15");
        s.screen.setText("lblMoral6", "10");
        s.screen.setText("lblKraft6", "154");
        s.screen.setText("lblVerlust6", "153");
        s.screen.setText("lbl6Help", "Militär unterstützen: ");
        // A 13-letter ruler with the longest title against the rival state;
        // a player who left; an empty slot.
        s.screen.setText("Label26", "Kurfürstin Mariannefried von Österreich ");
        s.screen["Label26"].hintergrund = kKrieg;
        s.screen.setText("Label36", "Gegner bereits ausgeschieden");
        s.screen["Label36"].hintergrund = kFrieden;
        s.screen["Command96"].aktiv = false;
        s.screen.setText("Label46", "kein Gegner vorhanden");
        s.screen["Label46"].hintergrund = kFrieden;
        s.screen["Label46"].aktiv = false;
        s.screen["Command106"].aktiv = false;
        for (const char* name : kGegnerKnopf) s.screen.setText(name, "Info");
        seite->aktualisieren();
    }
    // What "Militär" and the morale support's ">>" leave on screen.
    void militaer() {
        for (const char* name : kArmee) s.screen[name].aktiv = true;
        seite->aktualisieren();
    }
    void moralHilfe() {
        for (const char* name : kArmee) s.screen[name].aktiv = false;
        for (const char* name : kHilfe) s.screen[name].aktiv = true;
        s.screen.setText("lbl6Help", " Verluste  ausgleichen: ");
        seite->aktualisieren();
    }
    QLabel* label(const char* name) { return qobject_cast<QLabel*>(seite->control(name)); }
    QPushButton* knopf(const char* name) { return qobject_cast<QPushButton*>(seite->control(name)); }
    static bool passt(QLabel* l) {
        if (!l->wordWrap()) return l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
        return l->heightForWidth(l->width()) <= l->height();
    }
};

TEST_F(ArmeeSeite, ShowsTroopsStateAndOpponentsWhole) {
    oeffnen();
    moralHilfe();
    for (const char* name : {"lblSold6", "lblReiter6", "lblAusb6", "lblAusr6", "lblMoral6", "lblKraft6", "lblVerlust6",
                             "lbl6Help", "Label26", "Label36", "Label46"}) {
        SCOPED_TRACE(name);
        QLabel* l = label(name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
        EXPECT_TRUE(passt(l)) << l->text().toStdString();
        EXPECT_TRUE(seite->rect().contains(l->geometry()));
    }
    // The captions of the state, with the tool tips of power and losses.
    EXPECT_EQ(label("Label56(0)")->text(), "Moral :");
    EXPECT_EQ(label("Label56(1)")->toolTip(), "Theoretische Stärke Ihrer Armee");
    EXPECT_EQ(label("Label56(2)")->toolTip(), "Verlust durch Auslastung der Armee");
    // No value runs under the button beside it.
    EXPECT_LT(label("lblMoral6")->geometry().right(), knopf("cmdMoral")->x());
    EXPECT_LT(label("lblVerlust6")->geometry().right(), knopf("cmdHeilen6")->x());
    EXPECT_LT(label("lbl6Help")->geometry().right(), knopf("cmd6Gering")->x());
    EXPECT_FALSE(knopf("cmdHeilen6")->icon().isNull());
    for (BildFeld* b : seite->findChildren<BildFeld*>()) EXPECT_TRUE(b->geladen()) << b->bild().toStdString();
}

TEST_F(ArmeeSeite, EachOpponentsBandTakesTheColourOfTheRules) {
    oeffnen();
    QImage bild(seite->size(), QImage::Format_ARGB32);
    bild.fill(stil::Pergament);
    seite->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kGegner[k]);
        const QRect r = label(kGegner[k])->geometry();
        const QColor soll(QString::fromLatin1(s.screen[kGegner[k]].hintergrund.c_str()));
        // Inside the label and on the band just beside it.
        EXPECT_EQ(bild.pixelColor(r.right() - 1, r.top() + 1), soll);
        EXPECT_EQ(bild.pixelColor(r.right() + 3, r.center().y()), soll);
    }
    // Peace made with the first: its band turns yellow.
    s.screen["Label26"].hintergrund = kFrieden;
    seite->aktualisieren();
    bild.fill(stil::Pergament);
    seite->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect r = label("Label26")->geometry();
    EXPECT_EQ(bild.pixelColor(r.right() + 3, r.center().y()), QColor(kFrieden));
}

TEST_F(ArmeeSeite, GreyedButtonsStaySilentAndLiveOnesReachTheRules) {
    oeffnen();
    QSignalSpy spy(seite.get(), &Seite::klick);
    for (const char* name : kAlleKnoepfe) {
        SCOPED_TRACE(name);
        QPushButton* b = knopf(name);
        ASSERT_NE(b, nullptr);
        const QString text = b->text().remove(QLatin1Char('&')).trimmed();
        EXPECT_LE(b->fontMetrics().horizontalAdvance(text) + 16, b->width());
        QTest::mouseClick(b, Qt::LeftButton);
        if (!s.screen[name].aktiv) {
            EXPECT_FALSE(b->isEnabled());
            EXPECT_TRUE(spy.isEmpty());
            continue;
        }
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).toString(), QString(name));
    }
    militaer();
    for (const char* name : kArmee) {
        QTest::mouseClick(knopf(name), Qt::LeftButton);
        ASSERT_EQ(spy.size(), 1) << name;
        EXPECT_EQ(spy.takeFirst().at(0).toString(), QString(name));
    }
    EXPECT_FALSE(label("Label46")->isEnabled());
}

TEST_F(ArmeeSeite, AltKeysReachTheLiveButtons) {
    seite->show();
    seite->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(seite.get()));
    oeffnen();
    QSignalSpy spy(seite.get(), &Seite::klick);
    const auto taste = [&](Qt::Key k) -> QString {
        QTest::keyClick(seite.get(), k, Qt::AltModifier);
        if (!test::WarteBis([&] { return !spy.isEmpty(); }, 1000)) return {};
        return spy.takeFirst().at(0).toString();
    };
    EXPECT_EQ(taste(Qt::Key_K), "Command26");
    EXPECT_EQ(taste(Qt::Key_F), "Command36");
    EXPECT_EQ(taste(Qt::Key_M), "Command16");
    // The support is closed: its keys are silent.
    EXPECT_EQ(taste(Qt::Key_G), "");
    EXPECT_EQ(taste(Qt::Key_V), "");
    // Open, "&mittel" takes Alt+M from "&Militär".
    moralHilfe();
    EXPECT_EQ(taste(Qt::Key_G), "cmd6Gering");
    EXPECT_EQ(taste(Qt::Key_M), "cmd6Mittel");
    EXPECT_EQ(taste(Qt::Key_V), "cmd6Viel");
    // Closed again, Alt+M is the military's once more.
    for (const char* name : kHilfe) s.screen[name].aktiv = false;
    seite->aktualisieren();
    EXPECT_EQ(taste(Qt::Key_M), "Command16");
}

}  // namespace
}  // namespace valdor
