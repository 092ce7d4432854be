// The war report on screen: with two and with four lands at war every name,
// strength and figure is shown whole inside the window, the pictures of the
// figures stand beside their numbers, the lands at war are purple, and
// "&Weiter !" closes it. With VALDOR_BILDER set to a folder the test also
// saves the report and page 6 at war there, for a look by eye.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Krieg.h"
#include "actions/Seiten.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/FensterAnsicht.h"
#include "ui/Seite.h"
#include "ui/frmKrieg.h"

namespace valdor {
namespace {

// A game of n lands, each at war with every other, with much to lose.
void Kriegslage(Spiel& s, int n) {
    s.z.Anzahl = static_cast<Integer>(n);
    s.z.Jahr = 1437;
    const char* laender[] = {"Preußen", "Österreich", "Mähren", "Kärnten"};
    for (int k = 0; k < n; ++k) {
        Person& p = s.rec(k);
        p.Lan = laender[k];
        p.Kraft = static_cast<Integer>(12 + 7 * k);
        p.Krieg = true;
        p.Krieg2 = p.Krieg3 = p.Krieg4 = false;
        p.KM = 120; p.MP = 120; p.GH = 900; p.SD = 300; p.RT = 200;
        p.Gel = Currency(k == 1 ? -250000 : 9000000);
    }
    for (int k = 0; k < n; ++k) {
        Person& p = s.rec(k);
        bool* flaggen[] = {&p.Krieg2, &p.Krieg3, &p.Krieg4};
        for (int o = 0; o < n - 1; ++o) *flaggen[o] = true;
    }
}

void ErwarteGanz(QWidget& fenster, QLabel* l) {
    const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000),
                                                       l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
    EXPECT_LE(noetig.height(), l->height()) << l->objectName().toStdString() << ": " << l->text().toStdString();
    EXPECT_LE(noetig.width(), l->width()) << l->objectName().toStdString() << ": " << l->text().toStdString();
    EXPECT_TRUE(fenster.rect().contains(l->geometry())) << l->objectName().toStdString();
}

void Speichern(QWidget& w, const QString& name) {
    const QString ordner = qEnvironmentVariable("VALDOR_BILDER");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    w.grab().save(ordner + QLatin1Char('/') + name);
}

class KriegsberichtAnsicht : public ::testing::TestWithParam<int> {};

TEST_P(KriegsberichtAnsicht, ShowsEveryFigureWhole) {
    const int n = GetParam();
    test::TestSpiel t;
    Spiel& s = t.s;
    Kriegslage(s, n);
    t.zufall.seed(11);
    const Kriegsberichtwerte k = KriegsberichtRechnen(s);
    const Bildschirm b = KriegsberichtFenster(s, k);

    std::unique_ptr<FensterAnsicht> ansicht(NeueFensterAnsicht(b, nullptr));
    ASSERT_NE(dynamic_cast<frmKrieg*>(ansicht.get()), nullptr);
    ansicht->aktualisieren(b);
    ansicht->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht.get()));
    EXPECT_LE(ansicht->width(), 1024);
    EXPECT_LE(ansicht->height(), 700);

    int gezeigt = 0;
    for (QLabel* l : ansicht->findChildren<QLabel*>()) {
        if (!l->isVisible()) continue;
        ++gezeigt;
        ErwarteGanz(*ansicht, l);
    }
    // Heading, year, two names per land, six figures per pair at war.
    EXPECT_EQ(gezeigt, 2 + 2 * n + 6 * n * (n - 1));
    for (int p = 0; p < 4; ++p)
        for (int e = 0; e < 4; ++e) {
            const bool krieg = p < n && e < n && p != e;
            const std::string zelle = "(" + std::to_string(p) + ")(" + std::to_string(e) + ")";
            if (p == e) continue;
            const auto bild = [&](Kriegsfigur f) {
                return dynamic_cast<BildFeld*>(
                    ansicht->control("Picture3(" + std::to_string(KriegsbildIndex(p, e, f)) + ")"));
            };
            BildFeld* sym = bild(Kriegsfigur::Soldaten);
            ASSERT_NE(sym, nullptr);
            EXPECT_EQ(sym->isVisible(), krieg) << zelle;
            // The picture stands left of its number, on its line.
            QWidget* zahl = ansicht->control("txtSD" + zelle);
            if (krieg) {
                EXPECT_TRUE(sym->geladen()) << zelle;
                EXPECT_LT(sym->geometry().right(), zahl->x()) << zelle;
                EXPECT_TRUE(zahl->geometry().contains(QPoint(zahl->x() + 1, sym->geometry().center().y()))) << zelle;
            }
            // The money under one picture, gain or loss.
            BildFeld* verlust = bild(Kriegsfigur::Verlust);
            BildFeld* gewinn = bild(Kriegsfigur::Gewinn);
            EXPECT_EQ(verlust->isVisible() + gewinn->isVisible(), krieg ? 1 : 0) << zelle;
            if (krieg) {
                EXPECT_TRUE((verlust->isVisible() ? verlust : gewinn)->geladen()) << zelle;
            }
        }
    auto* land = qobject_cast<QLabel*>(ansicht->control("Label1(0)"));
    EXPECT_EQ(land->palette().color(QPalette::WindowText), QColor("#e00080"));
    EXPECT_TRUE(dynamic_cast<BildFeld*>(ansicht->control("imgSchlacht"))->geladen());
    Speichern(*ansicht, QStringLiteral("kriegsbericht_%1.png").arg(n));

    QString gedrueckt;
    QObject::connect(ansicht.get(), &FensterAnsicht::klick, [&](const QString& name) { gedrueckt = name; });
    QTest::mouseClick(qobject_cast<QPushButton*>(ansicht->control("cmdWeiter")), Qt::LeftButton);
    EXPECT_EQ(gedrueckt, "cmdWeiter");
}

INSTANTIATE_TEST_SUITE_P(Laender, KriegsberichtAnsicht, ::testing::Values(2, 3, 4));

// Page 6 at war with the rival state, a ruler who left and an empty row,
// after the player chose to declare war: saved for a look.
TEST(KriegsSeite, AtWar) {
    test::TestSpiel t;
    Spiel& s = t.s;
    Kriegslage(s, 3);
    s.z.Anzahl = 2;
    s.z.i = 0;
    s.rec(1).Nam = "Friedrich";
    s.rec(1).Tit = 7;
    s.rec(2).Nam = "Margarete";
    s.rec(2).Mann = false;
    s.rec(2).Tit = 8;
    s.w.Tit = 5;
    s.w.SD = 60;
    s.w.RT = 30;
    s.w.Krieg = s.w.Krieg2 = true;
    s.w.AGr = true;
    s.w.Gel = Currency(12000);
    s.screen.seite = 6;
    std::unique_ptr<Seite> seite(NeueSeite6(s, nullptr));
    SeiteOeffnen(s, 6);
    seite->aktualisieren();
    seite->resize(Seite::Breite, Seite::Hoehe);
    seite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(seite.get()));
    auto* gegner = qobject_cast<QLabel*>(seite->findChild<QLabel*>("Label26"));
    ASSERT_NE(gegner, nullptr);
    EXPECT_EQ(gegner->palette().color(QPalette::Window), QColor("#ffe0c0"));
    for (const char* n : {"Command26", "Command36", "Command86", "Command96"})
        EXPECT_TRUE(seite->findChild<QPushButton*>(n)->isEnabled()) << n;
    EXPECT_FALSE(seite->findChild<QPushButton*>("Command106")->isEnabled());
    Speichern(*seite, QStringLiteral("seite6_krieg.png"));
}

}  // namespace
}  // namespace valdor
