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

    auto* historie = qobject_cast<QCheckBox*>(f.control("Check2"));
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
