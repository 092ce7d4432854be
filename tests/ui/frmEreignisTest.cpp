// The windows of the year's random events on screen, filled by the rules
// themselves: every text shown whole, the picture found, the button inside.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "events/Ereignisse.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/FensterAnsicht.h"
#include "ui/Ereignisfenster.h"
#include "ui/UiHilfen.h"

namespace valdor {
namespace {

using test::Ereignisfenster;

// Each event window is shown modally. BeimNaechstenDialog hooks the next dialog, inspects its
// labels, picture and button, and then clicks cmdWeiter, which ends the modal call.
TEST(frmEreignis, ShowsEveryTextWholeWithItsPicture) {
    const std::vector<Bildschirm> fenster = Ereignisfenster();
    std::vector<std::string> namen;
    // frm96 appears twice in the expected order, so the list is compared as a sequence, not as a
    // set.
    for (const Bildschirm& b : fenster) namen.push_back(b.fenster);
    EXPECT_EQ(namen, (std::vector<std::string>{"frm9", "frm91", "frm99", "frm92", "frm93", "frmHeirat",
                                               "frmGeburtstag", "frm96", "frmPest", "frm96"}));
    for (Bildschirm b : fenster) {
        SCOPED_TRACE(b.fenster);
        std::vector<std::string> gezeigt;
        bool bild = false, knopfGanz = false;
        QString knopf;
        test::BeimNaechstenDialog([&](QWidget& d) {
            for (QLabel* l : d.findChildren<QLabel*>()) {
                if (!l->isVisible() || l->text().isEmpty()) continue;
                gezeigt.push_back(l->objectName().toStdString());
                // The needed size is measured at the label's own width against a 4000-pixel-tall
                // bound. A wrapped text must therefore fit the label's height, and an unwrapped
                // one its width as well.
                const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000),
                                                                   l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
                EXPECT_LE(noetig.height(), l->height()) << l->text().toStdString();
                EXPECT_LE(noetig.width(), l->width()) << l->text().toStdString();
                EXPECT_TRUE(d.rect().contains(l->geometry())) << l->text().toStdString();
            }
            auto* img = d.findChild<BildFeld*>("imgBild");
            // bild counts only a picture that both loaded and is visible; a hidden or unloaded
            // picture leaves it false.
            bild = img && img->geladen() && img->isVisible();
            if (img && img->isVisible()) {
                EXPECT_TRUE(d.rect().contains(img->geometry()));
            }
            auto* k = d.findChild<QPushButton*>("cmdWeiter");
            knopf = k->text();
            knopfGanz = d.rect().contains(k->geometry());
            QTest::mouseClick(k, Qt::LeftButton);
        });
        // FensterModalZeigen returns the object name of the control that ended the dialog.
        EXPECT_EQ(FensterModalZeigen(b, nullptr), "cmdWeiter");
        // Every text of the table is on screen.
        for (const auto& [name, c] : b.ctl)
            if (!c.text.empty() && name != "cmdWeiter")
                EXPECT_NE(std::find(gezeigt.begin(), gezeigt.end(), name), gezeigt.end()) << name;
        // The news of the cathedral has no picture; every other window has one.
        EXPECT_EQ(bild, !b["imgBild"].bild.empty()) << b["imgBild"].bild;
        EXPECT_EQ(knopf, "&Weiter !");
        EXPECT_TRUE(knopfGanz);
    }
}

// Pictures of the event windows for looking at by eye:
// VALDOR_FENSTER_BILDER=<folder> writes them there.
TEST(frmEreignis, TakesReviewPictures) {
    const QString ordner = qEnvironmentVariable("VALDOR_FENSTER_BILDER");
    // Without the variable the test is skipped rather than passed, so a run without a folder shows
    // that no pictures were written.
    if (ordner.isEmpty()) GTEST_SKIP() << "VALDOR_FENSTER_BILDER not set";
    QDir().mkpath(ordner);
    int k = 0;
    for (const Bildschirm& b : Ereignisfenster()) {
        std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
        a->aktualisieren(b);
        a->adjustSize();
        a->show();
        QTest::qWait(50);
        a->grab().save(ordner + "/ereignis" + QString::number(++k) + "_" + QString::fromStdString(b.fenster) + ".png");
    }
}

}  // namespace
}  // namespace valdor
