// The year report on screen: every line the rules wrote is shown whole,
// in its colour, and the mood band warns in orange when unrest is near.

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Seiten.h"
#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "ui/Seite.h"

namespace valdor {
namespace {

class BerichtSeite : public ::testing::Test {
protected:
    test::TestSpiel t;
    Spiel& s = t.s;
    std::unique_ptr<Seite> seite;

    void SetUp() override {
        s.g.Erleichterung = 2;
        s.z.Jahr = 1430;
        s.w.Lan = "Mähren";
        s.w.Vol = 98000;  // large counts make the longest lines
        s.w.Zol = 15;
        s.w.JT = 4;
        s.w.Seu = 40;
        s.w.Stim = 5;
        s.z.Hunger_Tote = 1200;
        seite.reset(NeueSeite7(s, nullptr));
        seite->resize(Seite::Breite, Seite::Hoehe);
    }
    QLabel* label(const std::string& name) { return qobject_cast<QLabel*>(seite->control(name)); }
    // Whether the label shows its whole text within its box.
    static bool passt(QLabel* l) {
        if (!l->wordWrap()) return l->fontMetrics().horizontalAdvance(l->text()) <= l->width();
        return l->heightForWidth(l->width()) <= l->height();
    }
};

TEST_F(BerichtSeite, ShowsTheWholeReportOfTheYear) {
    SeiteOeffnen(s, 7);
    seite->aktualisieren();
    std::vector<std::string> namen = {"lblHunger7", "lblNeue7", "lblTote7", "lblEinw7", "lblAusw7", "lblVolk7"};
    for (int k = 0; k < 6; ++k) {
        namen.push_back("lblRateText7_" + std::to_string(k));
        namen.push_back("lblRate7_" + std::to_string(k));
    }
    for (const auto& name : namen) {
        SCOPED_TRACE(name);
        QLabel* l = label(name);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(s.screen[name].text.empty());
        EXPECT_EQ(l->text(), QString::fromStdString(s.screen[name].text));
        EXPECT_TRUE(passt(l)) << l->text().toStdString();
    }
    EXPECT_EQ(seite->ueberschriftText(), "JAHRESBERICHT");
    EXPECT_EQ(label("lblVolk7")->palette().color(QPalette::WindowText),
              QColor(QString::fromStdString(s.screen["lblVolk7"].farbe)));
}

TEST_F(BerichtSeite, MoodBandTurnsOrangeWhenThePeopleAreCloseToRising) {
    s.screen.setText("lblStimmung7", "Stimmung im Volk : 2  (schlecht)");
    auto farbe = [&](int stim) {
        s.w.Stim = static_cast<Integer>(stim);
        seite->aktualisieren();
        const QImage bild = seite->grab().toImage();
        QLabel* l = label("lblStimmung7");
        // A point of the band just left of the text.
        return bild.pixelColor(l->geometry().left() - 4, l->geometry().center().y());
    };
    // Without a mood text the band is not drawn at all.
    s.screen.setText("lblStimmung7", "");
    const QColor leer = farbe(3);
    s.screen.setText("lblStimmung7", "Stimmung im Volk : 2  (schlecht)");
    const QColor ruhig = farbe(3);
    EXPECT_NE(leer, ruhig);
    const QColor unruhig = farbe(2);
    EXPECT_NE(ruhig, unruhig);
    EXPECT_GT(ruhig.green(), unruhig.green());  // orange has less green than yellow
    EXPECT_TRUE(passt(label("lblStimmung7")));
}

}  // namespace
}  // namespace valdor
