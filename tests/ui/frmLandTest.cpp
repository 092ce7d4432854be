// The land view and the note of the year on screen: the places of the land
// keep clear of the roads and the castle, the views show what the rules
// composed, and their buttons close them. With VALDOR_BILDER set to a folder
// the views are also saved there as pictures, for looking at them.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/Bildschirm.h"
#include "records/Historisch.h"
#include "records/Landansicht.h"
#include "support/FakeDialog.h"
#include "ui/FensterAnsicht.h"
#include "ui/UiHilfen.h"
#include "ui/frm97.h"
#include "ui/frmLand.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

using test::BeimNaechstenDialog;

// Pictures are written only when VALDOR_BILDER is set; the variable is read as local 8-bit text.
void Ablegen(QWidget& w, const QString& name) {
    const QByteArray ordner = qgetenv("VALDOR_BILDER");
    if (ordner.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(ordner));
    w.grab().save(QString::fromLocal8Bit(ordner) + "/" + name + ".png");
}

// The land view as the rules compose it for a ruler with these values.
Bildschirm Land(double km, double mp, double gh, double st, Long vol, Integer tit, Integer castle) {
    // The game lives only inside this call; the screen is returned by value, so it outlives the
    // game.
    test::TestSpiel t;
    Spiel& s = t.s;
    s.screen.seite = 2;
    s.w.Lan = "Bayern";
    s.w.KM = km;
    s.w.MP = mp;
    s.w.GH = gh;
    s.w.ST = st;
    s.w.Vol = vol;
    s.w.Tit = tit;
    s.w.Castle = castle;
    // Soldiers and knights grow with the title: for example, a title of 4 gives SD 32 and RT 8.
    s.w.SD = static_cast<Integer>(tit * 8);
    s.w.RT = static_cast<Integer>(tit * 2);
    // Page 2 is set first; the cmdLand2 click through the main control then composes the land
    // view.
    Hauptsteuerung().klick(s, "cmdLand2");
    return s.aktuellerSchirm();
}

TEST(frmLand, PlacesStayOnTheLandAndOffTheRoads) {
    // Three picture fields, each with the number of places its table must hold.
    const std::pair<const char*, std::size_t> felder[] = {{"PIC2", 58}, {"PIC1", 56}, {"PIC7", 58}};
    const QRectF land(0, 0, frmLand::LandB, frmLand::LandH);
    // The castle is a 76-pixel square around the centre, lifted 2 pixels, since the top offset is
    // 40 and not 38.
    const QRectF burg(frmLand::LandB / 2.0 - 38, frmLand::LandH / 2.0 - 40, 76, 76);
    std::vector<QPointF> alle;
    for (const auto& [feld, n] : felder) {
        const auto& plaetze = frmLand::Plaetze(feld);
        ASSERT_EQ(plaetze.size(), n) << feld;
        for (const QPointF& p : plaetze) {
            // Each place is the bottom centre of a 40 by 40 picture.
            const QRectF bild(p.x() - 20, p.y() - 40, 40, 40);
            EXPECT_TRUE(land.contains(bild)) << feld;
            // The picture is shrunk by 2 pixels on each side, so mere touching at the edges does
            // not count as overlap.
            EXPECT_FALSE(bild.adjusted(2, 2, -2, -2).intersects(burg)) << feld;
            for (int k = 0; k < 34; ++k)
                EXPECT_FALSE(bild.adjusted(2, 2, -2, -2).intersects(frmLand::Strassenstueck(k))) << feld << " " << k;
            // Places are at least 12 pixels apart across all three fields, not just within one
            // field.
            for (const QPointF& q : alle) EXPECT_GT(QLineF(p, q).length(), 12) << feld;
            alle.push_back(p);
        }
    }
    // The market places stand beside the roads.
    for (const QPointF& p : frmLand::Plaetze("PIC1")) {
        // The distance to the nearer road axis is the smaller of the horizontal and vertical
        // offsets from the centre; it must stay below 110.
        const double weg = std::min(std::abs(p.x() - frmLand::LandB / 2.0), std::abs(p.y() - frmLand::LandH / 2.0));
        EXPECT_LT(weg, 110);
    }
}

TEST(frmLand, RoadsGrowFromTheCrossingOutwards) {
    // Pieces four indices apart are compared, and the later one must lie further from the crossing
    // by Manhattan length.
    for (int k = 4; k < 35; ++k) {
        const QPointF mitte(frmLand::LandB / 2.0, frmLand::LandH / 2.0);
        const QPointF a = frmLand::Strassenstueck(k - 4).center() - mitte;
        const QPointF b = frmLand::Strassenstueck(k).center() - mitte;
        EXPECT_LT(a.manhattanLength(), b.manhattanLength()) << k;
    }
    // The last piece reaches the edge of the land.
    const QRectF land(0, 0, frmLand::LandB, frmLand::LandH);
    // Pieces 30 to 33 must lie inside the land widened by one pixel on each side.
    for (int k = 30; k < 34; ++k) EXPECT_TRUE(land.adjusted(-1, -1, 1, 1).contains(frmLand::Strassenstueck(k))) << k;
}

TEST(frmLand, ShowsTheCompositionAndClosesByItsButton) {
    struct Stufe {
        const char* name;
        Bildschirm b;
    };
    // Three rulers from small to large, each with its own name for the saved picture.
    const Stufe stufen[] = {
        {"land_klein", Land(0, 0, 0, 0, 30, 1, 1)},
        {"land_mittel", Land(9, 8, 160, 150, 750, 4, 3)},
        {"land_gross", Land(126, 140, 1300, 1200, 1300, 9, 5)},
    };
    for (const Stufe& st : stufen) {
        SCOPED_TRACE(st.name);
        std::unique_ptr<FensterAnsicht> v(NeueFensterAnsicht(st.b, nullptr));
        ASSERT_NE(dynamic_cast<frmLand*>(v.get()), nullptr);
        v->aktualisieren(st.b);
        auto* titel = v->findChild<QLabel*>("lblLand");
        ASSERT_NE(titel, nullptr);
        EXPECT_EQ(titel->text(), QStringLiteral("Ihr Land Bayern !"));
        EXPECT_LE(titel->fontMetrics().horizontalAdvance(titel->text()), titel->width());
        auto* zahl = v->findChild<QLabel*>("lblVol");
        ASSERT_NE(zahl, nullptr);
        EXPECT_EQ(zahl->text().toStdString(), st.b.ctl.at("lblVol").text);
        // The population's labels never sit on the people of the row.
        EXPECT_GE(zahl->x(), 24 + (st.b.ctl.at("Vo(5)").sichtbar ? 6 : 5) * 44);
        v->show();
        Ablegen(*v, st.name);
    }

    Bildschirm b = stufen[1].b;
    BeimNaechstenDialog([](QWidget& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton); });
    EXPECT_EQ(FensterModalZeigen(b, nullptr), "Command1");
    // Escape also ends the view and still reports Command1.
    BeimNaechstenDialog([](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(FensterModalZeigen(b, nullptr), "Command1");
}

TEST(frm97, ShowsTheWholeNote) {
    for (int jahr : {1519, 1522, 1685}) {
        test::TestSpiel t;
        // The game year is set 99 years before the note's year, so a game year of 1420 shows "im
        // Jahre 1519".
        t.s.z.Jahr = static_cast<Integer>(jahr - 99);
        // The scripted draw of 0.1 makes the choice of note repeatable.
        t.zufall.script({0.1});
        HistorischeNotiz(t.s);
        ASSERT_EQ(t.ui.fenster.size(), 1u) << jahr;
        Bildschirm b = t.ui.fenster[0];
        std::unique_ptr<FensterAnsicht> v(NeueFensterAnsicht(b, nullptr));
        ASSERT_NE(dynamic_cast<frm97*>(v.get()), nullptr);
        v->aktualisieren(b);
        for (const char* name : {"lblTT", "lblJahr", "lbl1"}) {
            auto* l = v->findChild<QLabel*>(name);
            ASSERT_NE(l, nullptr) << name;
            const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000),
                                                               l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
            EXPECT_LE(noetig.height(), l->height()) << name << " " << jahr;
            EXPECT_TRUE(v->rect().contains(l->geometry())) << name << " " << jahr;
        }
        EXPECT_EQ(v->findChild<QLabel*>("lblJahr")->text(), QStringLiteral("im Jahre %1").arg(jahr));
        // Two notes of one year stand apart, each a paragraph of its own.
        EXPECT_EQ(v->findChild<QLabel*>("lbl1")->text().split(QStringLiteral("\n\n")).size(), jahr == 1519 ? 2 : 1);
        auto* k = v->findChild<QPushButton*>("Command1");
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(v->rect().contains(k->geometry()));
        v->show();
        Ablegen(*v, QStringLiteral("notiz_%1").arg(jahr));
    }
}

}  // namespace
}  // namespace valdor
