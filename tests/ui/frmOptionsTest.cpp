// The options dialog on screen: a click on a box reaches the settings at
// once, the clock runs the dialog's timers, and OK closes it with the
// transparency written.

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "support/FakeDialog.h"
#include "ui/UiHilfen.h"
#include "ui/frmOptions.h"

namespace valdor {
namespace {

// A check box takes a click on its box or its caption.
void Ankreuzen(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

TEST(frmOptions, AClickWritesAtOnceAndOkTheTransparency) {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    cfg.werte = {{"Historie", "off"}, {"Sound", "off"}};
    Schalendienste d;
    d.ui = &ui;
    d.cfg = &cfg;
    int deckkraft = -1;
    OptionenAufrufe a;
    a.transparenz = [&](int t) { deckkraft = t; };
    frmOptions f(d, a);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    auto* historie = qobject_cast<QPushButton*>(f.control("Check2"));
    ASSERT_TRUE(historie);
    EXPECT_TRUE(historie->isChecked());
    EXPECT_EQ(historie->text(), "keins");
    EXPECT_TRUE(qobject_cast<QPushButton*>(f.control("chkSound"))->isChecked());
    Ankreuzen(historie);
    EXPECT_EQ(cfg.werte["Historie"], "on");
    EXPECT_FALSE(historie->isChecked());
    EXPECT_EQ(historie->text(), "zeigen");
    ASSERT_EQ(ui.meldungen.size(), 1u);

    // The window-position preview shows, and the clock hides it again.
    Ankreuzen(f.control("Check1"));
    EXPECT_EQ(cfg.werte["Position"], "on");
    EXPECT_TRUE(f.control("Image3")->isVisible());
    EXPECT_TRUE(test::WarteBis([&] { return !f.control("Image3")->isVisible(); }));

    qobject_cast<QSlider*>(f.control("Slider1"))->setValue(Optionen::SLIDER_MAX);
    EXPECT_FALSE(cfg.werte.count("HG_Trans"));
    QTest::mouseClick(f.control("OKButton"), Qt::LeftButton);
    EXPECT_EQ(cfg.werte["HG_Trans"], "255");
    EXPECT_EQ(deckkraft, 255);
    EXPECT_FALSE(f.isVisible());
}

// Each switch is a toggle button whose caption is its state word; a press
// changes the word, the button's state and the setting.
TEST(frmOptions, SwitchesAreToggleButtonsThatShowTheirStateWord) {
    struct Fall {
        const char* name;
        const char* key;
        const char* wortVorher;
        const char* wortNachher;
        const char* geschrieben;
    } faelle[] = {
        {"chkSound", "Sound", "an", "aus", "off"},        {"Check2", "Historie", "zeigen", "keins", "off"},
        {"Check3", "Design", "neumodisch", "altertümlich", "1"}, {"Check1", "Position", "mittig", "merken", "on"},
        {"Check4", "HG_Spiel", "an", "aus", "0"},          {"chkTempo", "Tempo", "normal", "schnell", "schnell"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::FakeDialog ui;
        test::MemorySettings cfg;
        Schalendienste d;
        d.ui = &ui;
        d.cfg = &cfg;
        frmOptions f(d, {});
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        auto* knopf = qobject_cast<QPushButton*>(f.control(fall.name));
        ASSERT_TRUE(knopf);
        ASSERT_TRUE(knopf->isCheckable());
        EXPECT_EQ(knopf->text(), QString::fromUtf8(fall.wortVorher));
        EXPECT_FALSE(knopf->isChecked());
        // The sound's box waits for the dialog to settle before it takes a press.
        test::WarteBis([&] { return !f.regeln().soundMarke(); });
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(knopf->text(), QString::fromUtf8(fall.wortNachher));
        EXPECT_TRUE(knopf->isChecked());
        EXPECT_EQ(cfg.werte[fall.key], fall.geschrieben);
        // Wide enough for either word.
        EXPECT_GE(knopf->width(), knopf->sizeHint().width());
    }
}

// Pictures of the dialog for looking at by eye:
// VALDOR_FENSTER_BILDER=<folder> writes them there.
TEST(frmOptions, Pictures) {
    const QString ordner = qEnvironmentVariable("VALDOR_FENSTER_BILDER");
    if (ordner.isEmpty()) GTEST_SKIP() << "VALDOR_FENSTER_BILDER not set";
    QDir().mkpath(ordner);
    struct Fall {
        const char* datei;
        std::map<std::string, std::string> werte;
        const char* klick;
    };
    const Fall faelle[] = {
        {"frmOptions", {}, ""},
        {"frmOptions_alt", {{"Design", "0"}, {"HG_Spiel", "0"}, {"HG", "3"}, {"Sound", "off"}}, "Check3"},
    };
    for (const Fall& fall : faelle) {
        test::FakeDialog ui;
        test::MemorySettings cfg;
        cfg.werte = fall.werte;
        Schalendienste d;
        d.ui = &ui;
        d.cfg = &cfg;
        frmOptions f(d, {});
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        if (*fall.klick) {
            Ankreuzen(f.control(fall.klick));
            Ankreuzen(f.control("Check1"));
            QTest::qWait(1000);
        }
        f.grab().save(ordner + "/" + fall.datei + ".png");
    }
}

}  // namespace
}  // namespace valdor
