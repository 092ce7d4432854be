// The expenses page on screen: every amount and caption is shown whole up to
// the largest realms, the ships' line comes and goes with its picture and the
// total follows it, and the share and pay buttons reach the rules under their
// own names, greyed when the rules grey them.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"

namespace valdor {
namespace {

// The share and pay buttons, in the order they are clicked below.
const char* const kKnoepfe[] = {"Wenig_KM", "Mehr_KM", "Wenig_MP", "Mehr_MP", "SoldRunter", "SoldHoch"};

// Fixture that marks page 3 as current before building it. The screen stays empty until fuellen
// writes it.
class AusgabenSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    void SetUp() override {
        s.screen.seite = 3;
        seite.reset(NeueSeite3(s, nullptr));
    }
    // The page as the rules leave it after drawing the amounts; a lord of
    // a large realm has the longest figures.
    void fuellen(bool schiffe, const std::string& betrag = "123456789 Taler ") {
        const char* texte[] = {"Mühlen    :", "Märkte    :", "Saatgut   :", "Strassen  :",
                               "Gendarmerie :", "Militär    : ", "Ausgaben insgesamt :"};
        // Captions are numbered from 1 and amounts from 0: Label13(k+1) heads the line whose
        // amount is lblAusgaben3(k). The seventh line is the total.
        for (int k = 0; k < 7; ++k) {
            s.screen.setText("Label13(" + std::to_string(k + 1) + ")", texte[k]);
            s.screen.setText("lblAusgaben3(" + std::to_string(k) + ")", betrag);
        }
        // The help text starts with a line break and uses "\r\n". The test below expects the tool
        // tip without the leading break and with plain "\n".
        s.screen["Label13(6)"].tooltip = "\r\nAusgaben für\r\n120 Soldaten und \r\n0 Reiter";
        s.screen.setText("lblKM", "Alle");
        s.screen.setText("lblMP", "85%");
        s.screen.setText("lblSold", "Sold : 8 Taler");
        s.screen.setText("lblSchiffeAus", "Schiffe :");
        s.screen.setText("lblSchiffeAusTaler", betrag);
        // Caption and amount of the ships' line are shown or hidden together, and aktualisieren
        // then applies the layout.
        s.screen.zeige("lblSchiffeAus", schiffe);
        s.screen.zeige("lblSchiffeAusTaler", schiffe);
        seite->aktualisieren();
    }
    QLabel* label(const std::string& name) { return qobject_cast<QLabel*>(seite->control(name)); }
    QPushButton* knopf(const char* name) { return qobject_cast<QPushButton*>(seite->control(name)); }
    // Finds the ships' picture by its name and returns null when the page has none. The test
    // asserts it exists before using it.
    BildFeld* schiff() {
        for (BildFeld* b : seite->findChildren<BildFeld*>())
            if (b->bild() == "ausgaben_schiffe") return b;
        return nullptr;
    }
    // A single-line check: the text's pixel width must not exceed the label's width.
    static bool passt(QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()) <= l->width(); }
};

TEST_F(AusgabenSeite, ShowsEveryCellWholeWithAndWithoutShips) {
    for (const bool schiffe : {false, true}) {
        SCOPED_TRACE(schiffe);
        fuellen(schiffe);
        std::vector<std::string> namen = {"lblKM", "lblMP", "lblSold", "lblSchiffeAus", "lblSchiffeAusTaler"};
        for (int k = 0; k < 7; ++k) {
            namen.push_back("Label13(" + std::to_string(k + 1) + ")");
            namen.push_back("lblAusgaben3(" + std::to_string(k) + ")");
        }
        for (const std::string& name : namen) {
            SCOPED_TRACE(name);
            QLabel* l = label(name);
            ASSERT_NE(l, nullptr);
            // Hidden labels are skipped, so the ships' line is checked only in the run that shows
            // it.
            if (!l->isVisibleTo(seite.get())) continue;
            EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
            EXPECT_TRUE(passt(l)) << l->text().toStdString();
            EXPECT_TRUE(seite->rect().contains(l->geometry()));
        }
        // A line's caption, amount and controls stand side by side.
        for (const char* regler : {"Wenig_KM", "lblKM", "Mehr_KM"})
            EXPECT_GT(seite->control(regler)->x(), label("lblAusgaben3(0)")->geometry().right()) << regler;
        // The caption must end before its amount begins.
        EXPECT_GT(label("lblAusgaben3(0)")->x(), label("Label13(1)")->geometry().right());
    }
}

TEST_F(AusgabenSeite, TheShipsLineComesWithItsPictureAndTheTotalFollowsIt) {
    // True when the lower label's top is at or below the upper label's bottom, so the two never
    // overlap.
    const auto unter = [&](const std::string& oben, const std::string& unten) {
        return label(unten)->y() >= label(oben)->geometry().bottom();
    };
    fuellen(false);
    ASSERT_NE(schiff(), nullptr);
    EXPECT_TRUE(schiff()->geladen());
    EXPECT_FALSE(schiff()->isVisibleTo(seite.get()));
    EXPECT_FALSE(label("lblSchiffeAusTaler")->isVisibleTo(seite.get()));
    EXPECT_TRUE(unter("lblAusgaben3(5)", "lblAusgaben3(6)"));
    // Without ships the total sits right under the army's line.
    const int ohne = label("lblAusgaben3(6)")->y();
    // The gap between the army's line and the total is less than one line's height.
    EXPECT_LT(ohne - label("lblAusgaben3(5)")->geometry().bottom(), label("lblAusgaben3(5)")->height());

    fuellen(true);
    EXPECT_TRUE(schiff()->isVisibleTo(seite.get()));
    EXPECT_TRUE(label("lblSchiffeAusTaler")->isVisibleTo(seite.get()));
    EXPECT_TRUE(unter("lblAusgaben3(5)", "lblSchiffeAusTaler"));
    EXPECT_TRUE(unter("lblSchiffeAusTaler", "lblAusgaben3(6)"));
    EXPECT_EQ(label("lblSchiffeAus")->y(), label("lblSchiffeAusTaler")->y());
    // The picture is centred on its line's caption.
    EXPECT_EQ(schiff()->geometry().center().y(), label("lblSchiffeAus")->geometry().center().y());
    // Even with the extra line, the total ends at least 6 pixels above the page's bottom edge.
    EXPECT_LE(label("lblAusgaben3(6)")->geometry().bottom(), seite->height() - 6);

    fuellen(false);
    EXPECT_FALSE(schiff()->isVisibleTo(seite.get()));
    EXPECT_EQ(label("lblAusgaben3(6)")->y(), ohne);
}

TEST_F(AusgabenSeite, EveryButtonReachesTheRulesAndIsGreyedWhenTheyGreyIt) {
    fuellen(true);
    // The rules grey SoldHoch and give it a help text with a leading line break.
    s.screen["SoldHoch"].aktiv = false;
    s.screen["SoldHoch"].tooltip = "\r\nErhöht den Sold für Ihr Militär";
    seite->aktualisieren();
    QSignalSpy spy(seite.get(), &Seite::klick);
    for (const char* name : kKnoepfe) {
        SCOPED_TRACE(name);
        QPushButton* b = knopf(name);
        ASSERT_NE(b, nullptr);
        // The button's text needs 16 pixels of room besides its own width.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 16, b->width());
        QTest::mouseClick(b, Qt::LeftButton);
        // A greyed button emits no klick, so the spy must still be empty. Its tool tip shows
        // without the leading line break.
        if (std::string(name) == "SoldHoch") {
            EXPECT_FALSE(b->isEnabled());
            EXPECT_TRUE(spy.isEmpty());
            EXPECT_EQ(b->toolTip(), "Erhöht den Sold für Ihr Militär");
            continue;
        }
        // Exactly one emission per click. takeFirst empties the spy, so the next button starts
        // from zero.
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).toString(), QString(name));
    }
    // The captions carry the rules' help text as a tool tip.
    EXPECT_EQ(label("Label13(6)")->toolTip(), "Ausgaben für\n120 Soldaten und \n0 Reiter");
    // Every picture on the page, the ships' one included, must have loaded even while hidden.
    for (BildFeld* b : seite->findChildren<BildFeld*>()) EXPECT_TRUE(b->geladen()) << b->bild().toStdString();
}

}  // namespace
}  // namespace valdor
