// The purchases page on screen: every cell the rules write is shown whole,
// also for the largest holdings, each row has its picture, and every button
// reaches the rules under its own name.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Gebaeude.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"

namespace valdor {
namespace {

// Fifteen cells: the counts, the limits and the prices of the page's five rows, checked for text,
// fit and position.
const char* const kZellen[] = {"txtKM2",        "txtMP2",        "txtGH2",        "txtStr2",        "txtBullen2",
                               "lblMaxKM2",     "lblMaxMP2",     "lblMaxGH2",     "lblMaxStr2",     "lblMaxBullen2",
                               "lblPreisKM2",   "lblPreisMP2",   "lblPreisGH2",   "lblPreisStr2",   "lblPreisBullen2"};
const char* const kKnoepfe[] = {"Command12", "Command22", "Command112", "Command32", "Command42",
                                "Command122", "Command52", "Command62", "Command132", "Command72",
                                "Command82", "Command142", "Command92", "Command102", "Command152"};

// Fixture that marks page 2 as current before building it, with enough money for any purchase.
class KaufSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    void SetUp() override {
        s.screen.seite = 2;
        s.z.Jahr = 1430;
        s.w.Bod = 5000;
        s.w.Vol = 1250;
        s.w.Gel = Currency(100000);
        s.w.KM = 1;
        s.w.MP = 1;
        s.w.GH = 10;
        s.w.ST = 5;
        s.w.PZ = 10;
        seite.reset(NeueSeite2(s, nullptr));
    }
    QLabel* label(const char* name) { return qobject_cast<QLabel*>(seite->control(name)); }
    // An unwrapped label fits when its text's pixel width is within its width. A wrapped one may
    // take several lines, but heightForWidth at its current width must not exceed its height.
    static bool passt(QLabel* l) {
        if (!l->wordWrap()) return l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
        return l->heightForWidth(l->width()) <= l->height();
    }
};

TEST_F(KaufSeite, ShowsEveryCellWholeUpToTheLargestHoldings) {
    struct Fall {
        const char* name;
        double bod, km, gh;
        Long vol;
    };
    // A realm of a million hectares and two million people gives the
    // longest counts and limits ("Max. : 1000", five-digit gendarmes).
    for (const Fall& f : {Fall{"klein", 5000, 1, 10, 1250}, Fall{"gross", 1000000, 1000, 100000, 800000}}) {
        SCOPED_TRACE(f.name);
        s.w.Bod = f.bod;
        s.w.KM = f.km;
        s.w.MP = f.km;
        s.w.GH = f.gh;
        // Derived from the row sizes: the small case gives 3 + 2 + 10 = 15, and the large case
        // 3000 + 2000 + 100000 = 105000.
        s.w.ST = 3 * f.km + 2 * f.km + f.gh;
        s.w.Vol = f.vol;
        // One twenty-fifth of the people: 1250 gives 50 and 800000 gives 32000.
        s.w.PZ = static_cast<Long>(f.vol / 25);
        // The rules write the texts, and aktualisieren shows them.
        SeiteZweiOeffnen(s);
        seite->aktualisieren();
        for (const char* name : kZellen) {
            SCOPED_TRACE(name);
            QLabel* l = label(name);
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(s.screen[name].text.empty());
            EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
            EXPECT_TRUE(passt(l)) << l->text().toStdString();
            EXPECT_TRUE(seite->rect().contains(l->geometry()));
        }
    }
    // Runs after the loop, so it sees the large case's texts.
    EXPECT_EQ(label("lblMaxKM2")->text(), "Max. : 1000");
}

TEST_F(KaufSeite, CountsOfAllRowsStartAtOneEdge) {
    // Some counts come with a leading blank (" 10 Gehöfte "), some without.
    SeiteZweiOeffnen(s);
    seite->aktualisieren();
    // Returns where the first non-blank glyph stands: the label's x plus the pixel width of its
    // leading blanks. For " 10 Gehöfte " with one blank, that is x plus one blank's width.
    auto anfang = [&](const char* name) {
        QLabel* l = label(name);
        int blank = 0;
        while (l->text()[blank] == QLatin1Char(' ')) ++blank;
        return l->x() + l->fontMetrics().horizontalAdvance(l->text().left(blank));
    };
    for (const char* name : {"txtMP2", "txtGH2", "txtStr2", "txtBullen2"})
        EXPECT_EQ(anfang(name), anfang("txtKM2")) << name;
}

TEST_F(KaufSeite, EveryButtonReachesTheRulesAndEveryRowHasItsPicture) {
    SeiteZweiOeffnen(s);
    seite->aktualisieren();
    QSignalSpy spy(seite.get(), &Seite::klick);
    for (const char* name : kKnoepfe) {
        SCOPED_TRACE(name);
        auto* b = qobject_cast<QPushButton*>(seite->control(name));
        ASSERT_NE(b, nullptr);
        // The label needs 8 pixels of room inside the button, besides its own width.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width());
        // The tool tip must equal the text the rules wrote for that button.
        EXPECT_EQ(b->toolTip(), QString::fromStdString(s.screen[name].tooltip));
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_FALSE(spy.isEmpty());
        EXPECT_EQ(spy.takeLast().at(0).toString(), QString(name));
    }
    EXPECT_EQ(qobject_cast<QPushButton*>(seite->control("Command72"))->toolTip(), "abreissen (25 Taler)");
    int bilder = 0;
    for (BildFeld* b : seite->findChildren<BildFeld*>()) {
        EXPECT_TRUE(b->geladen()) << b->bild().toStdString();
        // Counts, as 0 or 1, each picture whose name starts with "gebaeude_". Five are expected,
        // and every picture on the page must have loaded.
        bilder += b->bild().startsWith("gebaeude_");
    }
    EXPECT_EQ(bilder, 5);
}

}  // namespace
}  // namespace valdor
