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
#include "ui/UiHilfen.h"

namespace valdor {
namespace {

constexpr double kNein = 0.999;
using V = std::vector<double>;

V operator+(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A long-named Baroness of 1420 in slot 0.
struct Regeln {
    test::TestSpiel t;
    Spiel& s = t.s;
    Regeln() {
        s.z.Jahr = 1420;
        s.g.Erleichterung = 2;
        Arbeitskopie& w = s.w;
        w.Nam = "Adelheid Mechthild";
        w.Lan = "Hohenlohe-Waldenburg-Schillingsfürst";
        w.Mann = false;
        w.Tit = 2;
        w.Gel = Currency(100);
        w.Kor = Currency(5000);
        w.Vol = 1000;
        w.KM = 10;
        w.SD = 10;
        w.Stim = 5;
        w.Moral = 5;
    }
    std::vector<Bildschirm> pass(V draws) {
        t.zufall.script(std::move(draws));
        JahresEreignisse(s);
        return t.ui.fenster;
    }
};

// The event windows as the rules open them.
std::vector<Bildschirm> Ereignisfenster() {
    std::vector<Bildschirm> alle;
    auto dazu = [&](const std::vector<Bildschirm>& f) { alle.insert(alle.end(), f.begin(), f.end()); };
    {  // attempt, mutiny, murder
        Regeln r;
        r.s.z.Revo = 1;
        r.s.z.Attentat = 1;
        r.s.w.Moral = 0.3;
        dazu(r.pass({0.10, 0.72, 0.30}));
    }
    {  // revolution, then grain gifts
        Regeln r;
        r.s.z.Attentat = 1;
        r.s.w.Stim = 8;
        dazu(r.pass(V{0.05, 0.5, 0.1, 0.2828, 0.0} + V(5, kNein)));
    }
    {  // marriage and birthday
        Regeln r;
        r.t.zufall.script({0.1, 0.54, 0.1, 0.5, kNein, kNein, 0.2957, 0.1, 0.5, 0.5});
        FamilyEvents(r.s);
        dazu(r.t.ui.fenster);
    }
    {  // the cathedral news, one of the longest
        Regeln r;
        r.s.w.Tit = 4;
        r.s.w.Gel = Currency(99999);
        dazu(r.pass(V(3, kNein) + V{0.1, 0.5, 0.5, 0.5, 0.7957, 0.5, kNein}));
    }
    {  // plague
        Regeln r;
        r.s.w.Vol = 12300;
        r.t.zufall.script({0.1, kNein, kNein, 0.05, 0.1, 0.5, kNein, kNein});
        FamilyEvents(r.s);
        dazu(r.t.ui.fenster);
    }
    {  // a storm at sea
        Regeln r;
        r.s.w.Tit = 5;
        r.s.w.HS2_Af = 4;
        dazu(r.pass(V(2, kNein) + V{0.1, 0.2, 0.1, kNein, 0.5} + V(3, kNein)));
    }
    return alle;
}

TEST(frmEreignis, ShowsEveryTextWholeWithItsPicture) {
    const std::vector<Bildschirm> fenster = Ereignisfenster();
    std::vector<std::string> namen;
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
                const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000),
                                                                   l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
                EXPECT_LE(noetig.height(), l->height()) << l->text().toStdString();
                EXPECT_LE(noetig.width(), l->width()) << l->text().toStdString();
                EXPECT_TRUE(d.rect().contains(l->geometry())) << l->text().toStdString();
            }
            auto* img = d.findChild<BildFeld*>("imgBild");
            bild = img && img->geladen() && img->isVisible();
            if (img && img->isVisible()) {
                EXPECT_TRUE(d.rect().contains(img->geometry()));
            }
            auto* k = d.findChild<QPushButton*>("cmdWeiter");
            knopf = k->text();
            knopfGanz = d.rect().contains(k->geometry());
            QTest::mouseClick(k, Qt::LeftButton);
        });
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
