// The connection dialog on screen: two dialogs in one process, one hosting
// and one joining over loopback, driven through their widgets.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/FakeDialog.h"
#include "support/MemorySettings.h"
#include "support/Testport.h"
#include "ui/UiHilfen.h"
#include "ui/frmNetz.h"

namespace valdor {
namespace {

using test::FreierPort;

// One simulated machine: a fake dialog port and in-memory settings, wired into Schalendienste,
// plus its own TCP transport. The constructor points d at this object's own members, so a copy of
// a Rechner would still point at the original's members.
struct Rechner {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Schalendienste d;
    netz::TcpTransport t;
    Rechner() {
        d.ui = &ui;
        d.cfg = &cfg;
    }
};

// Reads a control's text whatever its widget type: label, line edit or push button. Any other type
// gives an empty string.
QString Text(const frmNetz& f, const char* name) {
    if (auto* l = qobject_cast<QLabel*>(f.control(name))) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(f.control(name))) return e->text();
    if (auto* k = qobject_cast<QPushButton*>(f.control(name))) return k->text();
    return {};
}

// The stored "Netz" setting must appear in Text2. Text1 is disabled. The status label text is
// compared with its "\r\n" kept as is.
TEST(NetzFenster, OpensWithTheComputerAndTheStoredHost) {
    Rechner r;
    r.cfg.werte["Netz"] = "burg.example";
    // The last argument is the port the dialog listens on and connects to.
    frmNetz f(r.d, r.t, "2.0.0", FreierPort());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" VALDOR II - NETZWERKSPIEL"));
    EXPECT_EQ(Text(f, "Text2"), QStringLiteral("burg.example"));
    EXPECT_FALSE(f.control("Text1")->isEnabled());
    EXPECT_EQ(Text(f, "lblV"), QStringLiteral("Status :\r\nkeine Verbindung !"));
    for (const char* k : {"Command1", "Command2", "Command3"}) EXPECT_TRUE(f.control(k)->isVisible()) << k;
    // Every control lies inside the window.
    for (const char* n : {"lblU", "Label1", "Label2", "Label3", "Label4", "Text1", "Text2", "Text3", "imgV", "lblV",
                          "Command1", "Command2", "Command3"})
        EXPECT_TRUE(f.rect().contains(f.control(n)->geometry())) << n;
}

TEST(NetzFenster, AHostAndAGuestFindEachOtherOverLoopback) {
    const int port = FreierPort();
    // Zero means FreierPort found no port; the test stops here instead of failing later on the
    // connection.
    ASSERT_NE(port, 0);
    Rechner a, b;
    frmNetz host(a.d, a.t, "2.0.0", port);
    frmNetz gast(b.d, b.t, "2.0.0", port);
    host.show();
    gast.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gast));

    auto* eroeffne = qobject_cast<QPushButton*>(host.control("Command2"));
    auto* t3 = qobject_cast<QLineEdit*>(host.control("Text3"));
    // The first change of the address warns once and puts the own back.
    for (int mal = 0; mal < 2; ++mal) {
        // Selecting everything first makes keyClicks replace the field's text instead of appending
        // to it.
        t3->selectAll();
        QTest::keyClicks(t3, "127.0.0.1");
    }
    ASSERT_EQ(t3->text(), QStringLiteral("127.0.0.1"));
    // Command2 opens the game as host; from then on the status must no longer report the missing
    // connection.
    QTest::mouseClick(eroeffne, Qt::LeftButton);
    EXPECT_FALSE(Text(host, "lblV").contains("keine Verbindung")) << Text(host, "lblV").toStdString();

    // The guest types the host into Text2 and presses Enter there.
    auto* t2 = qobject_cast<QLineEdit*>(gast.control("Text2"));
    // The click gives Text2 the focus before typing, as a player would; the Return press then
    // starts the connection.
    QTest::mouseClick(t2, Qt::LeftButton);
    t2->selectAll();
    QTest::keyClicks(t2, "127.0.0.1");
    QTest::keyClick(t2, Qt::Key_Return);

    // The connection completes through the event loop, so each status is polled with WarteBis
    // instead of checked once. The failure message prints the status text.
    ASSERT_TRUE(test::WarteBis([&] { return Text(gast, "lblV").contains("Verbindung hergestellt"); }))
        << Text(gast, "lblV").toStdString();
    ASSERT_TRUE(test::WarteBis([&] { return Text(host, "lblV").contains("verbunden mit einem Spieler"); }))
        << Text(host, "lblV").toStdString();
    // Once a guest has joined, the host's Command2 becomes "&Spiel beginnen" and stays enabled,
    // and the guest's Text2 is locked. The guest has stored the address under "Netz", the key the
    // first test reads at opening.
    EXPECT_EQ(eroeffne->text(), QStringLiteral("&Spiel beginnen"));
    EXPECT_TRUE(eroeffne->isEnabled());
    EXPECT_FALSE(gast.control("Text2")->isEnabled());
    EXPECT_EQ(b.cfg.werte["Netz"], "127.0.0.1");
}

}  // namespace
}  // namespace valdor
