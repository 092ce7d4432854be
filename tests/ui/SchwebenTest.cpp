// The hover help on screen: the mouse moving over a value of the main screen
// shows its text in the right surface at the right place — the page-1 box at
// the top of the value, the page-2 line on its row, the help label in the
// corner — with no tool tip beside it; the page's ground, leaving the window
// and a box taking the focus hide them. The war report's help label follows
// the mouse over its pictures. With VALDOR_BILDER set to a folder the test
// saves each surface on its page there, for a look by eye.

#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Krieg.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"
#include "ui/FensterAnsicht.h"
#include "ui/Hilfeflaeche.h"
#include "ui/QtSpielerdialog.h"
#include "ui/Seite.h"
#include "ui/UiHilfen.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

using test::WarteBis;

void Speichern(QWidget& w, const QString& name) {
    const QString ordner = qEnvironmentVariable("VALDOR_BILDER");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    w.grab().save(ordner + QLatin1Char('/') + name);
}

struct Schweben : ::testing::Test {
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<frmValdor> fenster;

    void SetUp() override {
        Einrichtung e;
        e.anzahl = 1;
        e.namen = {"Karl", "", "", ""};
        e.laender = {"Bayern", "", "", ""};
        NeuesSpiel(s, e);
        for (int k = 0; k < 50; ++k) t.ui.antworten.push_back(false);
        fenster = std::make_unique<frmValdor>(s);
        fenster->oeffnen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        ASSERT_TRUE(WarteBis([&] { return fenster->control("cmdWeiter")->isEnabled(); }));
    }
    // WEITER until page n shows.
    void bisSeite(int n) {
        while (s.screen.seite != n) {
            ASSERT_TRUE(WarteBis([&] { return fenster->control("cmdWeiter")->isEnabled(); }));
            fenster->klick("cmdWeiter");
        }
    }
    QWidget* w(const char* name) const { return fenster->control(name); }
    Hilfeflaeche* flaeche(const char* name) const { return qobject_cast<Hilfeflaeche*>(w(name)); }
    // The mouse comes to rest over the middle of a control.
    void ueber(QWidget* ziel, QPoint p = {}) {
        ASSERT_NE(ziel, nullptr);
        QTest::mouseMove(ziel, p.isNull() ? ziel->rect().center() : p);
        QApplication::processEvents();
    }
    void ueber(const char* name) { ueber(w(name)); }
    // The page's own ground, where no control lies.
    void ueberDenGrund() { ueber(fenster->sichtbareSeite(), QPoint(3, 3)); }
    QRect imFenster(QWidget* x) const { return QRect(x->mapTo(fenster.get(), QPoint(0, 0)), x->size()); }
};

TEST_F(Schweben, TheMarketPagesRemarkStandsAboveTheValue) {
    Hilfeflaeche* box = flaeche("lblInfo1");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    ueber("lblKpreis1");
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->gezeigterText(), QString::fromUtf8("Preis pro Maß \n(entspricht 1000 Korn)"));
    EXPECT_TRUE(w("lblKpreis1")->toolTip().isEmpty());
    // At the grain price's top, ten pixels higher, in the middle column under the weather.
    EXPECT_EQ(box->y(), w("lblKpreis1")->y() - 10);
    const QRect wetter = w("imgWetter1")->geometry();
    EXPECT_GE(box->x(), wetter.left() - 2);
    EXPECT_LE(box->geometry().right(), wetter.right() + 2);
    EXPECT_GE(box->height(), box->passendeGroesse(box->width()).height());
    Speichern(*fenster, "hilfe_seite1.png");
    // The first remark stays over another value, until the mouse crosses the ground.
    ueber("lblBoden1");
    EXPECT_TRUE(box->gezeigterText().startsWith("Preis pro"));
    ueberDenGrund();
    EXPECT_FALSE(box->isVisible());
    ueber("lblBoden1");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->y(), w("lblBoden1")->y());
    // The box takes no mouse: the buttons under it stay pressable.
    EXPECT_TRUE(box->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Schweben, TheBuyingPagesExplanationLiesOnItsRow) {
    bisSeite(2);
    Hilfeflaeche* linie = flaeche("lblHilfe");
    ASSERT_NE(linie, nullptr);
    ueber("txtGH2");
    ASSERT_TRUE(linie->isVisible());
    EXPECT_EQ(linie->gezeigterText(), QString::fromUtf8("...sichern die Nahrung (Korn) für Ihr Volk"));
    const QRect zeile = w("txtGH2")->geometry();
    EXPECT_GT(linie->geometry().center().y(), zeile.top());
    EXPECT_LE(linie->geometry().center().y(), zeile.bottom() + 2);
    // Left of the row's buttons, whole inside the page.
    EXPECT_LT(linie->geometry().right(), w("Command52")->x());
    EXPECT_TRUE(fenster->sichtbareSeite()->rect().contains(linie->geometry()));
    EXPECT_LE(linie->passendeGroesse(linie->width()).width(), linie->width());
    Speichern(*fenster, "hilfe_seite2.png");
    ueber("txtBullen2");
    EXPECT_TRUE(linie->gezeigterText().startsWith("...sichern die Nahrung"));
    ueberDenGrund();
    EXPECT_FALSE(linie->isVisible());
    ueber("txtBullen2");
    EXPECT_TRUE(fenster->sichtbareSeite()->rect().contains(linie->geometry()));
    EXPECT_GT(linie->geometry().center().y(), w("txtBullen2")->y());
}

TEST_F(Schweben, TheHelpLabelInTheCornerWithoutATooltip) {
    bisSeite(5);
    Hilfeflaeche* info = flaeche("lblINFO");
    ASSERT_NE(info, nullptr);
    ueber("lblSeu5");
    ASSERT_TRUE(info->isVisible());
    // The rules' leading line break is left out of a centred surface.
    EXPECT_EQ(info->gezeigterText(), "Momentaner Steuersatz für\ndieses Jahr");
    EXPECT_TRUE(w("lblSeu5")->toolTip().isEmpty());
    const QRect geld = w("lblGeld")->geometry();
    EXPECT_LT(info->geometry().right(), geld.left());
    EXPECT_GE(info->y(), 500);
    Speichern(*fenster, "hilfe_seite5.png");
    // The longest text still fits the corner, in a smaller face.
    ueber("Command85");
    const QFont f = info->gezeigteSchrift();
    const QRect noetig = QFontMetrics(f).boundingRect(info->rect().adjusted(8, 4, -8, -4), Qt::TextWordWrap,
                                                      info->gezeigterText());
    EXPECT_LE(noetig.height(), info->height() - 8);
    ueber("cmdWeiter");
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(w("cmdWeiter")->font().bold());
    ueberDenGrund();
    EXPECT_FALSE(w("cmdWeiter")->font().bold());
}

TEST_F(Schweben, TheMoneyPanelNamesTheLimitFromPageFour) {
    bisSeite(4);
    ueber("lblGeld");
    ASSERT_TRUE(flaeche("lblINFO")->isVisible());
    EXPECT_TRUE(flaeche("lblINFO")->gezeigterText().startsWith(QString::fromUtf8("Man gewährt Ihnen")));
    Speichern(*fenster, "hilfe_geld.png");
}

TEST_F(Schweben, LeavingAndLosingTheFocusHide) {
    bisSeite(6);
    ueber("lblSold6");
    ASSERT_TRUE(flaeche("lblINFO")->isVisible());
    Speichern(*fenster, "hilfe_seite6.png");
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(fenster.get(), &verlassen);
    EXPECT_FALSE(flaeche("lblINFO")->isVisible());

    // A box of the rules takes the focus.
    QtSpielerdialog port;
    fenster->anbinden(port);
    s.ui = &port;
    ueber("lblReiter6");
    ASSERT_TRUE(flaeche("lblINFO")->isVisible());
    test::BeimNaechstenDialog([](QWidget& d) { static_cast<QDialog&>(d).accept(); });
    port.ShowMessageBox("Text", "Titel", false);
    EXPECT_FALSE(flaeche("lblINFO")->isVisible());
    s.ui = &t.ui;
}

TEST(KriegsberichtSchweben, TheHelpLabelFollowsTheMouse) {
    test::TestSpiel t;
    Spiel& s = t.s;
    s.z.Anzahl = 2;
    s.z.Jahr = 1437;
    const char* laender[] = {"Preußen", "Mähren"};
    for (int k = 0; k < 2; ++k) {
        Person& p = s.rec(k);
        p.Lan = laender[k];
        p.Kraft = static_cast<Integer>(12 + 7 * k);
        p.Krieg = p.Krieg2 = true;
        p.KM = 120; p.MP = 120; p.GH = 900; p.SD = 300; p.RT = 200;
        p.Gel = Currency(9000);
    }
    t.zufall.seed(11);
    Bildschirm b = KriegsberichtFenster(s, KriegsberichtRechnen(s));
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    EigenesSchwebenVerbinden(*a, b);
    a->aktualisieren(b);
    a->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.get()));
    auto* info = qobject_cast<Hilfeflaeche*>(a->control("lblINFO"));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
    // Mähren's mills in its war with Preußen.
    const std::string bild = "Picture3(" + std::to_string(KriegsbildIndex(1, 0, Kriegsfigur::Muehlen)) + ")";
    QWidget* muehlen = a->control(bild);
    ASSERT_TRUE(muehlen && muehlen->isVisible());
    QTest::mouseMove(muehlen, muehlen->rect().center());
    ASSERT_TRUE(info->isVisible());
    EXPECT_TRUE(info->gezeigterText().startsWith(QString::fromUtf8("Verluste von Mähren: ")));
    EXPECT_TRUE(muehlen->toolTip().isEmpty());
    EXPECT_TRUE(a->rect().contains(info->geometry()));
    Speichern(*a, "hilfe_kriegsbericht.png");
    QWidget* zahl = a->control("txtKM(1)(0)");
    QTest::mouseMove(zahl, zahl->rect().center());
    EXPECT_FALSE(info->isVisible());
    QWidget* staerke = a->control("Label1(0)");
    QTest::mouseMove(staerke, staerke->rect().center());
    EXPECT_EQ(info->gezeigterText(), QString::fromUtf8("Stärke von Preußen: 12"));
}

}  // namespace
}  // namespace valdor
