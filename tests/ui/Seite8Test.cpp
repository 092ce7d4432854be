// The income page on screen: both ledgers (up to title 4 and with the
// colonies from title 5) show every line whole with its emblem, only one of
// them at a time, the typed money line fits for money in the millions, and
// the corner of the window's give-up button stays free.

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

#include "model/Einnahmen.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"

namespace valdor {
namespace {

class EinnahmenSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    void SetUp() override {
        s.screen.seite = 8;
        s.g.Erleichterung = 2;
        s.z.Jahr = 1420;
        Arbeitskopie& w = s.w;
        w.Tit = 1;
        w.Vol = 500;
        w.Seu = 15;
        w.Zol = 15;
        w.JT = 3;
        w.PZ = 2;
        w.Stim = 5;
        w.KM = 2;
        w.MP = 3;
        w.GH = 20;
        w.ST = 30;
        w.Gel = Currency(98765432);
        seite.reset(NeueSeite8(s, nullptr));
        seite->resize(Seite::Breite, Seite::Hoehe);
    }
    // Books the year and lets the ticker type the money to its end.
    void oeffnen() {
        Einnahmen(s);
        ModellTimer& timer = s.screen.timer["timGeld"];
        for (int n = 0; timer.an && n < 200; ++n) timer.tick(s);
        seite->aktualisieren();
    }
    QLabel* label(const std::string& name) { return qobject_cast<QLabel*>(seite->control(name)); }
    static bool passt(QLabel* l) {
        if (!l->wordWrap()) return l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
        return l->heightForWidth(l->width()) <= l->height();
    }
};

TEST_F(EinnahmenSeite, EachLedgerShowsItsLinesWholeAndHidesTheOther) {
    struct Fall {
        int tit;
        const char *text, *wert, *geld;
        int zeilen;
        const char *andererText, *andererGeld;
    };
    for (const Fall& f : {Fall{1, "lblText8", "lblWert8", "lblGeld8", 6, "lblTextK8", "lblGeldK8"},
                          Fall{5, "lblTextK8", "lblWertK8", "lblGeldK8", 8, "lblText8", "lblGeld8"}}) {
        SCOPED_TRACE(f.tit);
        s.w.Tit = static_cast<Integer>(f.tit);
        // A full fleet brings the longest line, "(Max. Ladung)".
        s.w.HS3_Am = 10;
        s.w.Kol_Am = 200000;
        oeffnen();
        std::vector<std::string> namen = {f.geld};
        for (int k = 0; k < f.zeilen; ++k) {
            namen.push_back(f.text + ("(" + std::to_string(k) + ")"));
            namen.push_back(f.wert + ("(" + std::to_string(k) + ")"));
        }
        for (const auto& name : namen) {
            SCOPED_TRACE(name);
            QLabel* l = label(name);
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(s.screen[name].text.empty());
            EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
            EXPECT_TRUE(l->isVisibleTo(seite.get()));
            EXPECT_TRUE(passt(l)) << l->text().toStdString();
        }
        EXPECT_FALSE(label(f.andererText + std::string("(0)"))->isVisibleTo(seite.get()));
        EXPECT_FALSE(label(f.andererGeld)->isVisibleTo(seite.get()));
        // One emblem per source, none for the total.
        int bilder = 0;
        for (BildFeld* b : seite->findChildren<BildFeld*>()) {
            if (!b->isVisibleTo(seite.get())) continue;
            EXPECT_TRUE(b->geladen()) << b->bild().toStdString();
            ++bilder;
        }
        EXPECT_EQ(bilder, f.zeilen - 1);
    }
    EXPECT_EQ(label("lblWertK8(4)")->text(), "100000  Taler (Max. Ladung)");
    EXPECT_EQ(label("lblGeldK8")->text().left(19), "Sie besitzen nun : ");
}

TEST_F(EinnahmenSeite, TheGiveUpCornerStaysFree) {
    for (int tit : {1, 5}) {
        s.w.Tit = static_cast<Integer>(tit);
        oeffnen();
        for (QWidget* w : seite->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(seite.get())) continue;
            EXPECT_FALSE(w->geometry().intersects(Seite::AufgebenFeld())) << w->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace valdor
