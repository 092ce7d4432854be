#include <QDialog>
#include <QPointer>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "actions/Markt.h"
#include "actions/Seiten.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"
#include "ui/BildFeld.h"
#include "ui/Fensterlage.h"
#include "ui/QtSpielerdialog.h"
#include "ui/frmMB.h"
#include "ui/Seite.h"
#include "ui/UiHilfen.h"
#include "ui/WeiterKnopf.h"
#include "ui/Spielstart.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

using test::BeimNaechstenDialog;
using test::WarteBis;

// A game on the main screen, with the test port answering every box.
struct Hauptschirm : ::testing::Test {
    test::TestSpiel t;
    std::unique_ptr<frmValdor> fenster;

    void starten(int spieler) {
        Einrichtung e;
        e.anzahl = spieler;
        e.namen = {"Karl", "Agnes", "Otto", "Wilhelm"};
        e.laender = {"Bayern", "Franken", "Hessen", "Nassau"};
        e.mann = {true, false, true, true};
        NeuesSpiel(t.s, e);
        // Later pages may ask; "no" is always a safe answer for a walk-through.
        for (int k = 0; k < 200; ++k) t.ui.antworten.push_back(false);
        fenster = std::make_unique<frmValdor>(t.s);
        fenster->oeffnen();
    }

    QString text(const char* name) const {
        QWidget* w = fenster->control(name);
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        return {};
    }

    QAbstractButton* weiter() const { return qobject_cast<QAbstractButton*>(fenster->control("cmdWeiter")); }

    // Presses WEITER like a player: once it can be pressed.
    void weiterKlicken() {
        ASSERT_TRUE(WarteBis([&] { return weiter()->isEnabled(); })) << "WEITER stays disabled";
        QTest::mouseClick(weiter(), Qt::LeftButton);
    }

    QString ueberschrift() const {
        Seite* s = fenster->sichtbareSeite();
        return s ? s->ueberschriftText() : QString("(keine Seite)");
    }
};

TEST_F(Hauptschirm, LeafThroughAYearWithTwoPlayers) {
    starten(2);
    EXPECT_EQ(text("lblName"), "Herr Karl von Bayern");
    EXPECT_EQ(text("lblJahr"), "1499");
    ASSERT_NE(fenster->sichtbareSeite(), nullptr);
    EXPECT_EQ(fenster->sichtbareSeite()->nummer(), 1);
    // The market page has the weather picture where other pages have a heading.
    EXPECT_TRUE(fenster->sichtbareSeite()->ueberschriftText().isEmpty());

    const QStringList ueberschriften = {"STAATSEINKÄUFE", "STAATSAUSGABEN", "OBLIGATIONEN", "INNENPOLITIK",
                                        "AUSSENPOLITIK",  "JAHRESBERICHT",  "STAATSEINNAHMEN"};
    for (const char* spieler : {"Herr Karl von Bayern", "Frau Agnes von Franken"}) {
        EXPECT_EQ(text("lblName"), spieler);
        for (int k = 0; k < ueberschriften.size(); ++k) {
            weiterKlicken();
            EXPECT_EQ(ueberschrift(), ueberschriften[k]) << spieler << ", Seite " << k + 2;
            EXPECT_TRUE(fenster->sichtbareSeite()->findChild<QLabel*>("lblUeberschrift")->isVisible());
        }
        EXPECT_EQ(fenster->sichtbareSeite()->nummer(), 8);
        EXPECT_TRUE(fenster->control("cmdRang8")->isVisible());
        EXPECT_EQ(text("cmdWeiter"), QString(spieler[0] == 'H' ? "NÄCHSTER SPIELER" : "NÄCHSTE RUNDE"));
        weiterKlicken();
        EXPECT_FALSE(fenster->control("cmdRang8")->isVisible());
        EXPECT_EQ(text("cmdWeiter"), "WEITER");
    }
    EXPECT_EQ(text("lblName"), "Herr Karl von Bayern");
    EXPECT_EQ(text("lblJahr"), "1500");
    EXPECT_EQ(fenster->sichtbareSeite()->nummer(), 1);
}

TEST_F(Hauptschirm, TheRankOverviewStaysOverTheMainScreenUntilItsButtonClosesIt) {
    starten(1);
    for (int k = 0; k < 7; ++k) weiterKlicken();
    ASSERT_EQ(fenster->sichtbareSeite()->nummer(), 8);
    QTest::mouseClick(fenster->control("cmdRang8"), Qt::LeftButton);
    QPointer<QDialog> rang = fenster->findChild<QDialog*>("frmRang");
    ASSERT_NE(rang, nullptr);
    ASSERT_TRUE(WarteBis([&] { return rang->isVisible(); }));
    auto* zu = rang->findChild<QPushButton*>("Command1");
    ASSERT_NE(zu, nullptr);
    QTest::mouseClick(zu, Qt::LeftButton);
    EXPECT_TRUE(t.s.fenster.empty());
    EXPECT_TRUE(rang.isNull() || !rang->isVisible());
    // The main screen takes clicks again.
    EXPECT_EQ(Hauptsteuerung().pruefe(t.s, "cmdWeiter"), Steuerung::Ergebnis::Ok);
}

TEST_F(Hauptschirm, EnterIsWeiterExceptOnTheMarketPage) {
    starten(1);
    ASSERT_TRUE(WarteBis([&] { return weiter()->isEnabled(); }));
    QTest::keyClick(fenster.get(), Qt::Key_Return);
    EXPECT_EQ(fenster->sichtbareSeite()->nummer(), 1);
    weiterKlicken();
    ASSERT_EQ(fenster->sichtbareSeite()->nummer(), 2);
    QTest::keyClick(fenster.get(), Qt::Key_Return);
    EXPECT_EQ(fenster->sichtbareSeite()->nummer(), 3);
}

TEST_F(Hauptschirm, SpaceBarShowsWeiterBoldWhileHeld) {
    starten(1);
    EXPECT_FALSE(weiter()->font().bold());
    QTest::keyPress(fenster.get(), Qt::Key_Space);
    EXPECT_TRUE(weiter()->font().bold());
    QTest::keyRelease(fenster.get(), Qt::Key_Space);
    EXPECT_FALSE(weiter()->font().bold());
}

TEST_F(Hauptschirm, MoneyLabelFollowsTheMoneyAfterTheCheat) {
    starten(1);
    weiterKlicken();
    t.s.screen["lblGeld"].text = "Sie besitzen : \r\n" + NumText(t.s.w.Gel.toDouble()) + " Taler";
    fenster->aktualisieren();
    const double vorher = t.s.w.Gel.toDouble();
    t.ui.antworten.push_front(true);
    QTest::mouseDClick(fenster->control("Image1"), Qt::LeftButton);
    EXPECT_EQ(t.s.w.Gel.toDouble(), vorher + 1000);
    EXPECT_EQ(text("lblGeld"), QString("Sie besitzen : \n%1 Taler").arg(vorher + 1000, 0, 'f', 0));
}

TEST_F(Hauptschirm, TheCoinGoesWithTheMoneyPanel) {
    starten(1);
    weiterKlicken();
    EXPECT_TRUE(fenster->control("Image1")->isVisibleTo(fenster.get()));
    // The empty screen between turns, as while waiting for the network.
    t.s.z.Form = 0;
    t.s.screen.seite = SEITE_KEINE;
    fenster->aktualisieren();
    EXPECT_FALSE(fenster->control("lblGeld")->isVisibleTo(fenster.get()));
    EXPECT_FALSE(fenster->control("Image1")->isVisibleTo(fenster.get()));
}

TEST_F(Hauptschirm, HelpButtonOnlyInHelpMode) {
    starten(1);
    EXPECT_FALSE(fenster->control("cmdHilfe")->isVisible());
    t.s.screen.zeige("cmdHilfe", true);
    fenster->aktualisieren();
    EXPECT_TRUE(fenster->control("cmdHilfe")->isVisible());
    // "rechts oben", as the help mode's message says: in the banner's right
    // half, clear of the window buttons and the year.
    const QRect r = fenster->control("cmdHilfe")->geometry();
    EXPECT_GT(r.left(), frmValdor::Breite / 2);
    EXPECT_LT(r.bottom(), 104);
    for (const char* n : {"X_M", "X_N", "lblJahr"})
        EXPECT_FALSE(r.intersects(fenster->control(n)->geometry())) << n;
}

TEST_F(Hauptschirm, ModelTimersRunAsQtTimers) {
    starten(1);
    int ticks = 0;
    ModellTimer& timer = t.s.screen.timer["timTest"];
    timer.intervallMs = 5;
    timer.an = true;
    timer.tick = [&](Spiel& s) {
        if (++ticks == 3) s.screen.timer["timTest"].an = false;
        s.screen.setText("cmdWeiter", "TICK " + std::to_string(ticks));
    };
    fenster->aktualisieren();
    ASSERT_TRUE(WarteBis([&] { return ticks >= 3; }));
    QTest::qWait(50);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(text("cmdWeiter"), "TICK 3");
}

// The setting "Tempo" reaches the session's port; "schnell" makes the main
// screen's timers (the page-1 reveal, the money ticker) tick every few
// milliseconds, "normal" keeps their own pace.
TEST_F(Hauptschirm, AFastPaceShortensTheTimers) {
    starten(1);
    for (const char* tempo : {"", "normal", "schnell"}) {
        SCOPED_TRACE(tempo);
        const bool schnell = std::string(tempo) == "schnell";
        test::MemorySettings cfg;
        if (*tempo) cfg.werte["Tempo"] = tempo;
        Spielsitzung sitzung;
        sitzung.dienste(cfg);
        EXPECT_EQ(sitzung.dialog.schnell, schnell);

        fenster->anbinden(sitzung.dialog);
        ModellTimer& ticker = t.s.screen.timer["timTempo"];
        ticker.intervallMs = 80;
        ticker.an = true;
        ticker.tick = [](Spiel&) {};
        fenster->aktualisieren();
        auto* q = fenster->findChild<QTimer*>("timTempo");
        ASSERT_TRUE(q);
        EXPECT_EQ(q->interval(), schnell ? 5 : 80);
        ticker.an = false;
        fenster->aktualisieren();
    }
}

TEST_F(Hauptschirm, ClosingAsksAndStoresThePositionInTwips) {
    starten(1);
    fenster->move(100, 60);
    BeimNaechstenDialog([](QWidget& d) { QTest::mouseClick(d.findChild<QPushButton*>("cmdNOE"), Qt::LeftButton); });
    QTest::mouseClick(fenster->control("X_N"), Qt::LeftButton);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(t.cfg.werte.count("Link"), 0u);

    bool beendet = false;
    fenster->beimBeenden = [&] { beendet = true; };
    BeimNaechstenDialog([](QWidget& d) { QTest::mouseClick(d.findChild<QPushButton*>("cmdJA"), Qt::LeftButton); });
    QTest::mouseClick(fenster->control("X_N"), Qt::LeftButton);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(beendet);
    // The farewell follows a confirmed quit.
    ASSERT_FALSE(t.ui.fenster.empty());
    EXPECT_EQ(t.ui.fenster.back().fenster, "frmSplashEnd");
    EXPECT_EQ(t.cfg.werte["Link"], std::to_string(fenster->pos().x() * 15));
    EXPECT_EQ(t.cfg.werte["Oben"], std::to_string(fenster->pos().y() * 15));
}

TEST_F(Hauptschirm, AStoredPositionOffTheScreenIsBroughtBack) {
    // Stored on a larger screen: far right and below this one.
    t.cfg.werte["Position"] = "on";
    t.cfg.werte["Link"] = std::to_string(5000 * 15);
    t.cfg.werte["Oben"] = std::to_string(4000 * 15);
    starten(1);
    const QRect schirm = fenster->screen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(fenster->geometry())) << fenster->geometry().x() << "," << fenster->geometry().y();
}

TEST_F(Hauptschirm, ALongHeadingCoversNeitherArmsNorYear) {
    starten(1);
    t.s.w.Nam = "Maximiliane-Theresia Wilhelmine";
    t.s.w.Tit = 8;
    t.s.w.Mann = false;
    t.s.w.Lan = "Preußen";
    KopfzeileSchreiben(t.s);
    fenster->aktualisieren();
    QWidget* name = fenster->control("lblName");
    QWidget* wappen = fenster->control("imgWappen");
    QWidget* jahr = fenster->control("lblJahr");
    EXPECT_LE(name->geometry().right(), wappen->geometry().left());
    EXPECT_LE(wappen->geometry().right(), jahr->geometry().left());
    const QString voll = "Kurfürstin Maximiliane-Theresia Wilhelmine von Preußen";
    EXPECT_TRUE(text("lblName") == voll || name->toolTip() == voll) << text("lblName").toStdString();
}

TEST_F(Hauptschirm, AfterDraggingTheWindowIsBackOnTheScreen) {
    starten(1);
    QWidget* griff = fenster->control("MoveForm");
    const QRect schirm = fenster->screen()->geometry();
    const QPoint start = griff->mapToGlobal(QPoint(300, 50));
    const QPoint ziel = start + QPoint(schirm.width(), -schirm.height());
    auto senden = [&](QEvent::Type typ, QPoint global, Qt::MouseButtons knoepfe) {
        QMouseEvent e(typ, griff->mapFromGlobal(global), global, Qt::LeftButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(griff, &e);
    };
    senden(QEvent::MouseButtonPress, start, Qt::LeftButton);
    senden(QEvent::MouseMove, ziel, Qt::LeftButton);
    senden(QEvent::MouseButtonRelease, ziel, Qt::NoButton);
    const QRect lage = fenster->frameGeometry().translated(-schirm.topLeft());
    EXPECT_EQ(lage.top(), 0);
    EXPECT_LE(lage.right(), schirm.width());
    EXPECT_GE(lage.left(), 0);
}

// The first ruler's credit reminder opens at the hand-over to the next round,
// in the middle of the click on the second ruler's last page: by then the
// main screen must show the first ruler and the market page the rules opened.
TEST_F(Hauptschirm, ABoxInTheMiddleOfAClickShowsTheNewStateBehindIt) {
    starten(2);
    weiterKlicken();  // Karl leaves the market; a credit now does not come due this year
    t.s.w.Kre = Currency(500);
    t.s.w.Schulden_Zeit = 3;
    for (int k = 0; k < 7; ++k) weiterKlicken();  // on to Agnes's turn
    ASSERT_EQ(text("lblName"), "Frau Agnes von Franken");
    for (int k = 0; k < 7; ++k) weiterKlicken();
    ASSERT_EQ(fenster->sichtbareSeite()->nummer(), 8);

    // From here on the boxes are real windows; each is looked at and closed.
    QtSpielerdialog port;
    t.s.ui = &port;
    fenster->anbinden(port);
    struct Gesehen {
        QString titel, name, jahr;
        int seite;
    };
    std::vector<Gesehen> boxen;
    port.boxGezeigt = [&](frmMB& box) {
        Seite* seite = fenster->sichtbareSeite();
        boxen.push_back({box.windowTitle(), text("lblName"), text("lblJahr"), seite ? seite->nummer() : 0});
        box.reject();
    };
    weiterKlicken();
    t.s.ui = &t.ui;

    const auto mahnung = std::find_if(boxen.begin(), boxen.end(), [](const Gesehen& g) { return g.titel.contains("Karl"); });
    ASSERT_NE(mahnung, boxen.end()) << "no credit reminder for Karl";
    EXPECT_EQ(mahnung->name.toStdString(), "Herr Karl von Bayern");
    EXPECT_EQ(mahnung->jahr.toStdString(), "1500");
    EXPECT_EQ(mahnung->seite, 1);
}

// A press finishes the market page's reveal at once; WEITER is free then.
TEST_F(Hauptschirm, APressFinishesTheRevealOfTheMarketPage) {
    enum class Druck { AufDieSeite, AufEinenKnopfDerSeite, Taste, AufDasBanner };
    struct Fall {
        const char* was;
        Druck druck;
        bool beendet;
    };
    const Fall faelle[] = {
        {"Klick auf die Seite", Druck::AufDieSeite, true},
        {"Klick auf einen Knopf der Seite", Druck::AufEinenKnopfDerSeite, true},
        {"Taste", Druck::Taste, true},
        {"Klick auf das Banner", Druck::AufDasBanner, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fenster.reset();
        t.s.screen = Bildschirm();
        starten(1);
        // The window has not run a single tick of the reveal yet.
        ASSERT_TRUE(AnzeigeLaeuft(t.s));
        ASSERT_FALSE(weiter()->isEnabled());
        switch (f.druck) {
            case Druck::AufDieSeite:
                QTest::mousePress(fenster->sichtbareSeite(), Qt::LeftButton, {}, QPoint(300, 180));
                break;
            case Druck::AufEinenKnopfDerSeite:
                QTest::mousePress(fenster->control("cmdKkauf1"), Qt::LeftButton);
                break;
            case Druck::Taste:
                QTest::keyPress(fenster.get(), Qt::Key_Shift);
                break;
            case Druck::AufDasBanner:
                QTest::mousePress(fenster->control("MoveForm"), Qt::LeftButton, {}, QPoint(400, 50));
                QTest::mouseRelease(fenster->control("MoveForm"), Qt::LeftButton, {}, QPoint(400, 50));
                break;
        }
        EXPECT_EQ(weiter()->isEnabled(), f.beendet);
        EXPECT_EQ(AnzeigeLaeuft(t.s), !f.beendet);
        EXPECT_EQ(!text("lblFaul1").isEmpty(), f.beendet);
        if (f.beendet) {
            EXPECT_EQ(text("lblFaul1").toStdString(), t.s.screen["lblFaul1"].text);
        }
    }
}

// The reveal pauses between its figures; a press during such a pause is
// not lost but ends the reveal as soon as the pause is over.
TEST_F(Hauptschirm, APressDuringThePauseOfTheRevealIsNotLost) {
    QtSpielerdialog port;  // pauses for real
    port.boxGezeigt = [](frmMB& box) { box.reject(); };
    t.s.ui = &port;
    starten(1);
    fenster->anbinden(port);
    // Timers run inside the pause: one of them presses while the first figure waits.
    QElapsedTimer uhr;
    QTimer pruefer;
    QObject::connect(&pruefer, &QTimer::timeout, [&] {
        if (!fenster->beschaeftigt() || t.s.markt.Anzeigeschritt != 1) return;
        pruefer.stop();
        uhr.start();
        QTest::mousePress(fenster->sichtbareSeite(), Qt::LeftButton, {}, QPoint(300, 180));
    });
    pruefer.start(5);
    ASSERT_TRUE(WarteBis([&] { return weiter()->isEnabled(); }));
    ASSERT_TRUE(uhr.isValid()) << "the press came too late";
    // The rest of the reveal would take three more pauses of 0.6 s (1.8 s);
    // ended by the press it takes at most the one pause under way, with room
    // for a loaded machine.
    EXPECT_LT(uhr.elapsed(), 1700);
    EXPECT_FALSE(text("lblFaul1").isEmpty());
    t.s.ui = &t.ui;
}

struct LageFall {
    const char* was;
    QRect fenster;
    QPoint erwartet;
};

TEST(Fensterlage, IsPulledBackOntoTheScreen) {
    // Screen 1024 × 768 pixels in twips; window 800 × 600 pixels.
    const QSize schirm(15360, 11520);
    const int b = 12000, h = 9000;
    const LageFall faelle[] = {
        {"liegt ganz auf dem Schirm", {1500, 1500, b, h}, {1500, 1500}},
        {"Unterkante knapp unter Höhe - 440", {0, 11520 - 440 - h + 1, b, h}, {0, 11520 - h - 500}},
        {"Unterkante genau auf Höhe - 440", {0, 11520 - 440 - h, b, h}, {0, 11520 - 440 - h}},
        {"rechts hinaus", {5000, 0, b, h}, {15360 - b, 0}},
        {"links und oben hinaus", {-3000, -200, b, h}, {0, 0}},
        {"Fenster höher als der Schirm", {0, 0, b, 12000}, {0, 0}},
    };
    for (const LageFall& f : faelle) EXPECT_EQ(Zurueckgezogen(f.fenster, schirm), f.erwartet) << f.was;
}

}  // namespace
}  // namespace valdor
