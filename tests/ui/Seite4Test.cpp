// The bonds page on screen: a table with one row per land, the column heads
// over their columns, unused rows blank with no buy buttons, the year's
// interest below, and every button reaching the rules by name.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Anleihen.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"
#include "support/FakeDialog.h"
#include "ui/Seite.h"
#include "ui/Stil.h"

namespace valdor {
namespace {

// Builds the name of a table cell as "lbl", the row, "4(", the column and ")"; for example,
// Zelle(2, 3) gives "lbl24(3)". The tests use rows 1 to 4 and columns 0 to 3.
std::string Zelle(int zeile, int spalte) {
    return "lbl" + std::to_string(zeile) + "4(" + std::to_string(spalte) + ")";
}

class AnleihenSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    // The model is fully set before NeueSeite4 builds the page. Only records 0 and 1 get a nonzero
    // AL2, and the sell-button checks depend on that difference.
    void SetUp() override {
        s.z.Anzahl = 2;
        s.g.OeSlot = 2;
        s.g.Erleichterung = 4;
        s.z.Jahr = 1410;
        const char* const laender[4] = {"Bayern", "Franken", "Österreich", "Nassau"};
        for (int k = 0; k < 4; ++k) {
            Person& p = s.rec(k);
            p.Lan = laender[k];
            p.Tit = 1;
            p.Vol = 1000;
            p.Gel = Currency(5000);
            p.Kre = Currency(5000);
            p.AWert = 100;
            p.AL1 = 230;
        }
        s.rec(0).AL2 = 10;
        s.rec(1).AL2 = 50;
        seite.reset(NeueSeite4(s, nullptr));
    }
    // The draw 0.99 is queued before SeiteVierOeffnen runs. aktualisieren then copies the model's
    // screen state into the widgets, so it must come last.
    void oeffnen() {
        s.z.i = 0;
        LadeSpieler(s, 0);
        t.draws({0.99});
        s.screen.seite = 4;
        SeiteVierOeffnen(s);
        seite->aktualisieren();
    }
    // qobject_cast yields nullptr when no control has that name or it is of another type, which is
    // why the tests assert non-null first.
    QLabel* label(const std::string& name) { return qobject_cast<QLabel*>(seite->control(name)); }
    QPushButton* knopf(const std::string& name) { return qobject_cast<QPushButton*>(seite->control(name)); }
    // A label without word wrap fits when its text's advance is no wider than the label. A label
    // with word wrap fits when the height it needs at its current width is no more than its
    // height. For example, 120 px of text in a 100 px unwrapped label fails.
    static bool passt(QLabel* l) {
        if (!l->wordWrap()) return l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
        return l->heightForWidth(l->width()) <= l->height();
    }
};

TEST_F(AnleihenSeite, TableOfTheLandsWithUnusedRowsBlank) {
    oeffnen();
    std::vector<std::string> namen = {"lblAktienAus", "lblAktienEin", "lblSpalten4"};
    for (int z = 1; z <= 4; ++z)
        for (int c = 0; c < 4; ++c) namen.push_back(Zelle(z, c));
    for (const auto& name : namen) {
        SCOPED_TRACE(name);
        QLabel* l = label(name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
        // The heading line is left out of the fit check.
        if (name != "lblSpalten4") EXPECT_TRUE(passt(l)) << l->text().toStdString();
    }
    EXPECT_EQ(label(Zelle(1, 0))->text(), "Bayern");
    // Two players and the rival state use three rows; the fourth is blank.
    EXPECT_EQ(label(Zelle(4, 0))->text(), "-");
    EXPECT_EQ(label(Zelle(4, 3))->text(), "0");
    // By the naming traced in the last test, Command84 and Command124 are row 4's "+1" and "+5",
    // and Command54 is row 1's "+1".
    EXPECT_FALSE(knopf("Command84")->isVisibleTo(seite.get()));
    EXPECT_FALSE(knopf("Command124")->isVisibleTo(seite.get()));
    EXPECT_TRUE(knopf("Command54")->isVisibleTo(seite.get()));
    // Selling only where bonds are held: Bayern's own and Franken's.
    EXPECT_TRUE(knopf("Command14")->isVisibleTo(seite.get()));
    EXPECT_FALSE(knopf("Command34")->isVisibleTo(seite.get()));
}

TEST_F(AnleihenSeite, ColumnsLineUpUnderTheirHeads) {
    oeffnen();
    // The heads are one line from the rules; each part stands over its own
    // column, the figures right-aligned beneath it.
    QImage bild(seite->size(), QImage::Format_ARGB32);
    bild.fill(stil::Pergament);
    // The page is rendered over the parchment colour, so only drawn text reads darker than the
    // threshold used below.
    seite->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    QLabel* koepfe = label("lblSpalten4");
    // The rightmost ink of a band of the page between x0 and x1.
    auto rechtsteTinte = [&](int x0, int x1, int y0, int y1) {
        // Scans columns from right to left and returns the first x that has any pixel with a value
        // under 160 between y0 and y1. It returns -1 if the band has no such pixel.
        for (int x = x1; x >= x0; --x)
            for (int y = y0; y <= y1; ++y)
                if (bild.pixelColor(x, y).value() < 160) return x;
        return -1;
    };
    for (int c = 1; c < 4; ++c) {
        SCOPED_TRACE(c);
        const QRect zelle = label(Zelle(1, c))->geometry();
        const int kopf = rechtsteTinte(zelle.left(), zelle.right(), koepfe->y(), koepfe->geometry().bottom());
        const int zahl = rechtsteTinte(zelle.left(), zelle.right(), zelle.top(), zelle.bottom());
        // A result of -1 or 0 means no figure was drawn, so the heading comparison would mean
        // nothing.
        ASSERT_GT(zahl, 0);
        EXPECT_NEAR(kopf, zahl, 3);
    }
}

TEST_F(AnleihenSeite, LongLandNamesAndLargeSumsStayWhole) {
    s.rec(0).Lan = "Großherzogtum Niederschlesien und Lausitz";
    s.rec(1).AWert = 99999;
    s.rec(0).AL2 = 1000;
    oeffnen();
    // The loop copies each name as a std::string because the list mixes Zelle results with a
    // literal.
    for (const std::string name : {Zelle(1, 0), Zelle(2, 3), std::string("lblAktienEin")}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(passt(label(name))) << label(name)->text().toStdString();
    }
}

TEST_F(AnleihenSeite, EveryButtonReachesTheRules) {
    oeffnen();
    QSignalSpy spy(seite.get(), &Seite::klick);
    for (int z = 1; z <= 4; ++z) {
        // For row z, "-1" is Command z4, "-5" is Command (12+z)4, "+1" is Command (4+z)4 and "+5"
        // is Command (8+z)4. For example, z = 2 gives Command24, Command144, Command64 and
        // Command104.
        const std::string namen[] = {"Command" + std::to_string(z) + "4", "Command" + std::to_string(12 + z) + "4",
                                     "Command" + std::to_string(4 + z) + "4", "Command" + std::to_string(8 + z) + "4"};
        const char* texte[] = {"-1", "-5", "+1", "+5"};
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(namen[b]);
            QPushButton* k = knopf(namen[b]);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->text(), texte[b]);
            // Row 4's buy buttons are hidden, so each button is shown first so that the click can
            // land.
            k->setVisible(true);
            QTest::mouseClick(k, Qt::LeftButton);
            ASSERT_FALSE(spy.isEmpty());
            // takeLast removes the emission, so the next button's check sees only its own.
            EXPECT_EQ(spy.takeLast().at(0).toString().toStdString(), namen[b]);
        }
    }
}

}  // namespace
}  // namespace valdor
