// The statistics views: the chart draws the bars the rules revealed, a row
// under the mouse goes to the rules, the final standings reveal their values,
// and the picture and the CSV table are written.

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/Bildschirm.h"
#include "records/Statistik.h"
#include "support/FakeDialog.h"
#include "turn/Schweben.h"
#include "ui/UiHilfen.h"
#include "turn/Zugablauf.h"
#include "ui/Seite.h"
#include "ui/frmStatistik.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

// Two rulers and the rival, twelve years of history with ups and downs.
struct Partie {
    // The test game; s refers to the game it holds, so the constructor below fills the state the
    // views read.
    test::TestSpiel t;
    Spiel& s = t.s;
    Partie() {
        s.z.Anzahl = 2;
        s.z.Jahr = 1410;  // slot 12
        // OeSlot 2 is the third entry below, named "Österreich".
        s.g.OeSlot = 2;
        const char* namen[] = {"Anna", "Bert", "Österreich"};
        for (int p = 0; p < 3; ++p) {
            s.Spieler[static_cast<std::size_t>(p)].Nam = namen[p];
            s.Spieler[static_cast<std::size_t>(p)].Lan = p == 0 ? "Bayern" : p == 1 ? "Hessen" : "Österreich";
            s.Spieler[static_cast<std::size_t>(p)].Wappen = static_cast<Integer>(p + 1);
        }
        // Fills history slots 1 to 12 for all three entries. For slot 6 and entry 0, for example:
        // Vol 540, money 20000 + 36000 = 56000, points 30. Slots 4, 8 and 12 hold -9000 Taler,
        // which gives the red bars.
        for (std::size_t slot = 1; slot <= 12; ++slot)
            for (std::size_t p = 0; p < 3; ++p) {
                s.h.H_Vol[slot][p] = static_cast<Integer>(300 + 40 * slot + 90 * p);
                s.h.H_Gel[slot][p] = Currency(static_cast<int>(slot % 4 == 0 ? -9000 : 20000 + 6000 * slot));
                s.h.H_Pkt[slot][p] = static_cast<Integer>(5 * slot + 10 * p);
                s.h.H_AL[slot][p] = 100;
                s.h.H_AWert[slot][p] = static_cast<Long>(95 + slot);
            }
        // Four military strengths; entry 1 has 20 here, and the network test below sets it to 0.
        s.g.MilStaerke = {12, 20, 7, 0};
    }
};

// Selects a row through the hover rules, then ticks Timer1 by hand. Six ticks reveal six bars,
// which the view must draw exactly as the model says.
TEST(frmStatistik, DrawsTheBarsTheRulesRevealed) {
    Partie g;
    StatistikOeffnen(g.s);
    ASSERT_EQ(Schwebesteuerung().klick(g.s, "Label1(1)"), Steuerung::Ergebnis::Ok);
    Bildschirm& b = *StatistikFenster(g.s);
    // Half the reveal.
    for (int k = 0; k < 6; ++k) b.timer["Timer1"].tick(g.s);

    frmStatistik v(b, nullptr);
    v.aktualisieren(b);
    const auto& balken = v.balken();
    // 81 entries, while hit testing below gives 1 at the plot's left edge and 80 at its right
    // edge.
    ASSERT_EQ(balken.size(), 81u);
    int sichtbar = 0;
    for (const auto& d : balken) sichtbar += d.sichtbar;
    EXPECT_EQ(sichtbar, 6);
    // Entry 4 is slot 4 with -9000 Taler: red, and labelled with the signed value. Entry 7 lies
    // past the six revealed slots.
    EXPECT_TRUE(balken[4].rot);  // money below zero
    EXPECT_FALSE(balken[5].rot);
    EXPECT_EQ(balken[4].wert, "-9000");
    EXPECT_FALSE(balken[7].sichtbar);
    // 56000 Taler: 1120 twips -> 1110.
    EXPECT_DOUBLE_EQ(balken[6].hoehe, 1110);
    // Axis labels: the top of the money scale and the unit.
    EXPECT_EQ(v.findChild<QLabel*>("lbl1(4)")->text(), "150000");
    EXPECT_EQ(v.findChild<QLabel*>("lbl1(6)")->text(), "Taler");
    // Bars lie side by side over the plot, one slot per year.
    EXPECT_EQ(v.balkenBei(QPoint(v.flaeche().left() + 1, v.flaeche().center().y())), 1);
    EXPECT_EQ(v.balkenBei(QPoint(v.flaeche().right() - 1, v.flaeche().center().y())), 80);
}

TEST(frmStatistik, ARowUnderTheMouseGoesToTheRules) {
    Partie g;
    StatistikOeffnen(g.s);
    Bildschirm& b = *StatistikFenster(g.s);
    frmStatistik v(b, nullptr);
    v.aktualisieren(b);
    v.show();
    // The view emits schwebt with the object name of the hovered control; the spy records each
    // emission.
    QSignalSpy spy(&v, &FensterAnsicht::schwebt);
    QLabel* zeile = v.findChild<QLabel*>("Label3(9)");
    ASSERT_NE(zeile, nullptr);
    // The move event goes straight to the label, so no real cursor or window focus is needed.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), zeile->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(zeile, &bewegung);
    ASSERT_GE(spy.count(), 1);
    EXPECT_EQ(spy.last().at(0).toString(), "Label3(9)");
}

// EndstandAufbauen builds the final standings screen. Values stay hidden until allesZeigen reveals
// them, 17 in all. lblPunkte(9) shows strength 12 of entry 0. lblPunkte(10) holds entry 1's
// strength of 0 and stays hidden. Label1(2) is the heading of the rival entry.
TEST(frmStatistikNetz, TheValuesAppearAndZeroStaysHidden) {
    Partie g;
    g.s.g.MilStaerke = {12, 0, 7, 0};
    Bildschirm b = EndstandAufbauen(g.s);
    frmStatistikNetz v(b, nullptr);
    v.aktualisieren(b);
    EXPECT_FALSE(v.findChild<QLabel*>("lblPunkte(1)")->isVisibleTo(&v));
    v.allesZeigen();
    EXPECT_EQ(v.gezeigt(), 17);
    EXPECT_TRUE(v.findChild<QLabel*>("lblPunkte(1)")->isVisibleTo(&v));
    EXPECT_EQ(v.findChild<QLabel*>("lblPunkte(9)")->text(), "12");
    EXPECT_FALSE(v.findChild<QLabel*>("lblPunkte(10)")->isVisibleTo(&v));  // Bert's strength 0
    EXPECT_EQ(v.findChild<QLabel*>("Label1(2)")->text(), "Herr Österreich von Österreich");
}

// The full route: a new game, six WEITER presses to page 7, then the cmdStatistik button. A hover
// over a row starts the reveal, which runs on the window's timers. Command1 closes the statistics
// and clears the open flag.
TEST(frmStatistik, OpenedFromTheYearReportTheMouseDrawsTheGraph) {
    test::TestSpiel t;
    Einrichtung e;
    e.anzahl = 1;
    e.namen = {"Karl"};
    e.laender = {"Bayern"};
    e.mann = {true};
    NeuesSpiel(t.s, e);
    // Queued "no" answers for any box the fake dialog is asked to show on the way.
    for (int k = 0; k < 50; ++k) t.ui.antworten.push_back(false);
    frmValdor fenster(t.s);
    fenster.oeffnen();
    auto* weiter = qobject_cast<QAbstractButton*>(fenster.control("cmdWeiter"));
    // WEITER can be disabled between pages, so each press waits until it can be pressed.
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(test::WarteBis([&] { return weiter->isEnabled(); }));
        QTest::mouseClick(weiter, Qt::LeftButton);
    }
    ASSERT_EQ(fenster.sichtbareSeite()->nummer(), 7);
    auto* knopf = qobject_cast<QPushButton*>(fenster.sichtbareSeite()->control("cmdStatistik"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), "&Statistik       ");
    QTest::mouseClick(knopf, Qt::LeftButton);
    // The QPointer becomes null if the window is deleted on closing, which is why the last check
    // accepts a deleted or a hidden window.
    QPointer<frmStatistik> v = fenster.findChild<frmStatistik*>("frmStatistik");
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(test::WarteBis([&] { return v->isVisible(); }));

    QLabel* zeile = v->findChild<QLabel*>("Label1(0)");
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), zeile->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(zeile, &bewegung);
    // The reveal runs on the window's timers.
    EXPECT_TRUE(test::WarteBis([&] { return v->balken().size() > 1 && v->balken()[1].sichtbar; }, 3000));
    EXPECT_TRUE(v->findChild<QLabel*>("lblINFO")->isVisible());
    EXPECT_TRUE(v->findChild<QLabel*>("lbl1(6)")->isVisible());

    QTest::mouseClick(v->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(t.s.fenster.empty());
    EXPECT_FALSE(t.s.statistik.Statistik_Offen);
    EXPECT_TRUE(v.isNull() || !v->isVisible());
}

TEST(StatistikExport, PictureAndTable) {
    Partie g;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Bildschirm b = EndstandAufbauen(g.s);
    frmStatistikNetz v(b, nullptr);
    v.aktualisieren(b);
    const QString png = dir.filePath("stand.png");
    // The picture covers a 400 × 300 region; its pixel width scales with the device pixel ratio,
    // so 800 on a screen with ratio 2.
    ASSERT_TRUE(BildSchreiben(v, QRect(0, 0, 400, 300), png));
    const QImage bild(png);
    EXPECT_EQ(bild.width(), qRound(400 * v.devicePixelRatioF()));

    const QString csv = dir.filePath("reich.csv");
    ASSERT_TRUE(CsvSchreiben(ReichsCsv(g.s), csv));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    // The CSV starts with the UTF-8 byte-order mark, then a semicolon-separated header with one
    // column per entry, names encoded in UTF-8.
    ASSERT_TRUE(inhalt.startsWith("\xEF\xBB\xBF" "Jahr;Volk Anna;Volk Bert;Volk \xC3\x96sterreich;"));
    EXPECT_EQ(inhalt.count("\r\n"), 13);  // header and twelve years
    EXPECT_TRUE(inhalt.contains("\r\n1510;"));
}

// After the file dialog: the export says where it saved, or that it could not.
TEST(StatistikExport, SagtWoEsGespeichertHat) {
    Partie g;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget fenster;
    struct Fall {
        QString pfad, datei;
        const char* titel;
        const char* text;
    };
    const Fall faelle[] = {
        {dir.filePath("reich"), dir.filePath("reich.csv"), "Gespeichert", "Die Tabelle wurde gespeichert:"},
        {dir.filePath("fehlt/reich.csv"), dir.filePath("fehlt/reich.csv"), "Achtung!",
         "Die Tabelle konnte nicht gespeichert werden:"},
    };
    for (const Fall& f : faelle) {
        QString titel, text;
        // Copies title and text out of the box, then closes it with Return so CsvSpeichern can
        // return.
        test::BeimNaechstenDialog([&](QWidget& d) {
            titel = d.windowTitle();
            if (auto* l = d.findChild<QLabel*>("TEXT")) text = l->text();
            QTest::keyClick(&d, Qt::Key_Return);
        });
        CsvSpeichern(fenster, ReichsCsv(g.s), f.pfad);
        EXPECT_EQ(titel, f.titel);
        EXPECT_TRUE(text.startsWith(f.text)) << text.toStdString();
        EXPECT_TRUE(text.contains(f.datei)) << text.toStdString();
        // The file must exist exactly in the case that reported success.
        EXPECT_EQ(QFile::exists(f.datei), QString(f.titel) == "Gespeichert");
    }
}

}  // namespace
}  // namespace valdor
