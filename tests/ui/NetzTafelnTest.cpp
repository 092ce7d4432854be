/*
 * Checks the network chat and info panels against their models and where the panels are placed.
 * frmChat shows the rows of a Chat and sends typed lines through chat.senden. frmNetzInfo follows
 * NetzInfo and writes its scroll position back into it. The tests change the models directly and
 * check that the windows follow. TafelnAnordnen is checked as a pure placement function against
 * fixed screen cases. NetzTafelnZeigen must show both panels as transients of the main window, so
 * that activating the main window does not cover them.
 */
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "net/Chat.h"
#include "net/Tafel.h"
#include "ui/Tafellage.h"
#include "ui/UiHilfen.h"
#include "ui/frmChat.h"
#include "ui/frmNetzInfo.h"

namespace valdor {
namespace {

// These read the palette colours a label fills its background with and draws its text in, so row
// highlighting can be compared with exact RGB values.
QColor Grund(const QLabel* l) { return l->palette().color(QPalette::Window); }
QColor Schrift(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

struct ChatFenster : ::testing::Test {
    Chat chat;
    std::vector<std::string> gesendet;
    ChatFenster() {
        // Player indexes 0 to 3 map to the four names; vector::at throws for any other index.
        chat.spielerName = [](int k) { return std::vector<std::string>{"Anna", "Bert", "Carla", "Dieter"}.at(k); };
        // Every line the window sends is recorded here instead of going over a network.
        chat.senden = [this](const std::string& m) { gesendet.push_back(m); };
    }
};

TEST_F(ChatFenster, ShowsTheRowsAndPeerTextAsPlainText) {
    frmChat f(chat);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VALDOR II             CHAT - BOTSCHAFTEN"));
    EXPECT_EQ(f.findChild<QLineEdit*>("Ein")->placeholderText(), QStringLiteral("Eingabe hier..."));
    EXPECT_EQ(f.findChild<QPushButton*>("Send")->text(), QStringLiteral("&SENDEN"));

    // As the expectations show, the incoming line is split at the tab. The leading "!" is dropped
    // from the name part, and the message keeps a leading space. The newest line lands in row 4.
    chat.Empfange("!Bert : \t<b>fett</b> & <a href='x'>weg</a>");
    auto* l = f.findChild<QLabel*>("L(4)");
    auto* lt = f.findChild<QLabel*>("LT(4)");
    EXPECT_EQ(l->text(), QStringLiteral("Bert :"));
    // Plain-text format makes the peer's markup appear literally instead of being rendered as bold
    // text or a link.
    EXPECT_EQ(lt->textFormat(), Qt::PlainText);
    EXPECT_EQ(lt->text(), QStringLiteral(" <b>fett</b> & <a href='x'>weg</a>"));
    // The newest row is highlighted, in player 2's light colour.
    EXPECT_EQ(Grund(lt), QColor(0, 0, 130));
    EXPECT_EQ(Schrift(lt), QColor(50, 180, 255));
    EXPECT_EQ(Grund(f.findChild<QLabel*>("LT(3)")), QColor(244, 247, 247));
    EXPECT_EQ(Grund(f.findChild<QLabel*>("L(3)")), QColor(249, 245, 247));
    EXPECT_TRUE(f.findChild<QWidget*>("ImageInfo")->isVisible());
    // The arrival picture goes after two seconds.
    EXPECT_TRUE(test::WarteBis([&] { return !f.findChild<QWidget*>("ImageInfo")->isVisible(); }, 4000));
}

TEST_F(ChatFenster, EnterAndTheButtonSendAndKeepTheFocusInTheBox) {
    frmChat f(chat);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* ein = f.findChild<QLineEdit*>("Ein");
    auto* send = f.findChild<QPushButton*>("Send");
    f.activateWindow();
    ein->setFocus();
    // The three leading spaces do not reach the sent line, which starts with the text itself after
    // Anna's prefix.
    QTest::keyClicks(ein, QStringLiteral("   Gr"));
    // Typed umlauts reach the line as UTF-8.
    QKeyEvent ue(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ü"));
    QApplication::sendEvent(ein, &ue);
    QTest::keyClicks(ein, QStringLiteral("ss Gott"));
    QTest::keyClick(ein, Qt::Key_Return);
    EXPECT_EQ(gesendet, std::vector<std::string>{"!Anna : \tGrüss Gott"});
    EXPECT_TRUE(ein->text().isEmpty());

    // An empty box: the button only puts the focus into it.
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(gesendet.size(), 1u);
    EXPECT_TRUE(ein->hasFocus());

    QTest::keyClicks(ein, QStringLiteral("ja"));
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(gesendet.back(), "!Anna : \tja");
    EXPECT_TRUE(ein->text().isEmpty());
    // A guest's own line comes back from the host; nothing is added before.
    EXPECT_EQ(chat.Aus().size(), 3u);
}

TEST_F(ChatFenster, TheMouseOverARowHighlightsIt) {
    frmChat f(chat);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    chat.Add("Carla : \tzweite Zeile");
    auto* zeilen = f.findChild<QWidget*>("Zeilen");
    // Half a row height down inside the rows widget lies in the first row, so row 1 becomes the
    // highlighted one and row 4 loses its highlight.
    QTest::mouseMove(zeilen, QPoint(30, TafelAnsicht::kZeileH / 2));
    EXPECT_TRUE(test::WarteBis([&] { return chat.hervorgehoben() == 1; }, 2000));
    EXPECT_EQ(Grund(f.findChild<QLabel*>("LT(1)")), QColor(0, 0, 130));
    EXPECT_EQ(Grund(f.findChild<QLabel*>("LT(4)")), QColor(244, 247, 247));
    EXPECT_EQ(Schrift(f.findChild<QLabel*>("LT(4)")), QColor(255, 0, 0));
    // Below the last line: the last line again.
    QTest::mouseMove(zeilen, QPoint(30, 7 * TafelAnsicht::kZeileH + 5));
    EXPECT_TRUE(test::WarteBis([&] { return chat.hervorgehoben() == 4; }, 2000));
}

TEST(InfoFenster, TheScrollBarFollowsTheModel) {
    NetzInfo info;
    frmNetzInfo f(info);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VALDOR II             SPIELER - INFOS"));
    auto* scroll = f.findChild<QScrollBar*>("VScroll1");
    // The scroll bar stays disabled while every line fits. After eleven more lines, its maximum
    // becomes 4 and it sits at the end, so the newest line is visible.
    EXPECT_FALSE(scroll->isEnabled());
    for (int n = 2; n <= 12; ++n) info.Add("1500: Meldung " + std::to_string(n));
    EXPECT_TRUE(scroll->isEnabled());
    EXPECT_EQ(scroll->maximum(), 4);
    EXPECT_EQ(scroll->value(), 4);
    EXPECT_EQ(f.findChild<QLabel*>("LT(9)")->text(), QStringLiteral(" Meldung 12"));
    scroll->setValue(1);
    // Moving the bar writes the new position into the model, and the rows shift to match it.
    EXPECT_EQ(info.scrollWert(), 1);
    EXPECT_EQ(f.findChild<QLabel*>("LT(1)")->text(), QStringLiteral("Hier stehen aktuelle Infos zu den Mitspielern!"));
    // No wider than the column beside a main window on a 1280 screen.
    EXPECT_LE(f.width(), 1280 - 800 - 8);
}

TEST(InfoFenster, ThePlayerCannotCloseItOnlyTheGame) {
    NetzInfo info;
    frmNetzInfo f(info);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // A close request from the window is refused, so the panel stays visible until the game calls
    // schliessen.
    f.close();
    EXPECT_TRUE(f.isVisible());
    f.schliessen();
    EXPECT_FALSE(f.isVisible());
}

TEST(Tafellage, PanelsOpenBesideTheMainWindow) {
    const QSize chat(470, 262), info(470, 232);
    struct Fall {
        const char* was;
        QRect bildschirm, haupt;
        QPoint haupt2, chat, info;
    } faelle[] = {
        {"room at the left", {0, 0, 1920, 1080}, {560, 240, 800, 600}, {560, 240}, {82, 240}, {82, 608}},
        {"room at the right only", {0, 0, 1920, 1080}, {0, 100, 800, 600}, {0, 100}, {808, 100}, {808, 468}},
        {"the main window moves over", {0, 0, 1280, 1024}, {240, 212, 800, 600}, {479, 212}, {1, 212}, {1, 580}},
        {"a screen too small: over the main window", {0, 0, 1024, 768}, {112, 84, 800, 600}, {112, 84}, {0, 0},
         {0, 536}},
        {"a main window near the top keeps the panels on the screen", {0, 30, 1920, 1050}, {560, 0, 800, 600},
         {560, 0}, {82, 30}, {82, 368}},
    };
    // The panels sit 8 pixels from the main window. In the first case, the chat's x is 560 - 470 -
    // 8 = 82. In the third case, the main window moves to 479 so that the chat fits at 1 + 470 + 8
    // = 479. In the last case, the chat is clamped to the screen's top at 30.
    for (const Fall& f : faelle) {
        const Tafelorte o = TafelnAnordnen(f.bildschirm, f.haupt, chat, info);
        EXPECT_EQ(o.haupt, f.haupt2) << f.was;
        EXPECT_EQ(o.chat, f.chat) << f.was;
        EXPECT_EQ(o.info, f.info) << f.was;
        // Overlap counts as a failure only on screens at least 1280 wide. The 1024-wide case
        // places the panels over the main window on purpose.
        if (QRect(o.haupt, f.haupt.size()).intersects(QRect(o.chat, chat)) && f.bildschirm.width() >= 1280)
            ADD_FAILURE() << f.was << ": the chat lies over the main window";
    }
}

// Where the panels lie over the main window (a screen too small for both),
// activating the main window must not bury them.
TEST(Tafellage, PanelsStayAboveTheMainWindow) {
    Chat chat;
    NetzInfo info;
    frmChat c(chat);
    frmNetzInfo i(info);
    QWidget haupt;
    haupt.resize(800, 600);
    haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
    NetzTafelnZeigen(c, i, haupt);
    for (QWidget* w : {static_cast<QWidget*>(&c), static_cast<QWidget*>(&i)}) {
        EXPECT_TRUE(w->isVisible());
        ASSERT_NE(w->windowHandle(), nullptr);
        // Each panel's native window must have the main window as its transient parent, which is
        // what keeps it above the main window on activation.
        EXPECT_EQ(w->windowHandle()->transientParent(), haupt.windowHandle());
    }
    // schliessen is used because an ordinary close request is refused by these panels.
    c.schliessen();
    i.schliessen();
}

}  // namespace
}  // namespace valdor
