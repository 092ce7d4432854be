// The main screen of a network game: the host ends the game by closing it.

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "net/Leitungsattrappe.h"
#include "net/Sitzung.h"
#include "support/FakeDialog.h"
#include "support/Spieltest.h"
#include "turn/Zugablauf.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

TEST(NetzHauptschirm, TheHostsCloseEndsTheGameAndClosesTheWindow) {
    test::Leitungsattrappe t;
    test::TestSpiel ts;
    netz::Netzsitzung n(t, netz::Rolle::Gastgeber, "2.0.0");
    n.ui = &ts.ui;
    ASSERT_TRUE(n.Eroeffnen(netz::PORT));
    ASSERT_EQ(t.Anfrage(), 1);
    n.SpielBeginnen();
    Einrichtung e;
    e.anzahl = 2;
    e.namen = {"Karl", "Agnes", "", ""};
    e.laender = {"Bayern", "Hessen", "", ""};
    NeuesSpiel(ts.s, e);
    n.SpielAnbinden(ts.s);
    for (int k = 0; k < 50; ++k) ts.ui.antworten.push_back(false);

    frmValdor f(ts.s);
    f.netzAnbinden(n);
    int geschlossen = 0;
    f.geschlossen = [&] { ++geschlossen; };
    f.oeffnen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    t.Gesendet(1);

    // "Möchten Sie das Netzwerkspiel wirklich beenden ?" — yes.
    ts.ui.antworten.push_front(true);
    f.close();
    EXPECT_EQ(std::count_if(ts.ui.meldungen.begin(), ts.ui.meldungen.end(),
                            [](const auto& m) { return m.text == "Möchten Sie das Netzwerkspiel wirklich beenden ?"; }),
              1);
    EXPECT_TRUE(ts.s.ende.SpielVorbei);
    // The window is gone and the program told, so that it ends.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(geschlossen, 1);
}

}  // namespace
}  // namespace valdor
