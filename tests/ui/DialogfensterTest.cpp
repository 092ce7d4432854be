// What all dialogs share: a title bar with the close box only, the whole
// title in it, and their place over the window they belong to.

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "actions/Zahleneingabe.h"
#include "support/FakeDialog.h"
#include "ui/Dialogfenster.h"
#include "ui/QtSpielerdialog.h"
#include "ui/UiHilfen.h"
#include "ui/diaEnde.h"
#include "ui/frmAnfang.h"
#include "ui/frmEingabe.h"
#include "ui/frmMB.h"

namespace valdor {
namespace {

using test::BeimNaechstenDialog;

QRect Schirm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(Dialogfenster, NoneHasMinimiseOrMaximise) {
    test::FakeDialog ui;
    Zahleneingabe eingabe;
    eingabe.caption = "Wieviel Korn kaufen ?";
    eingabe.Max = 100;
    frmMB box("Text", "Titel", false);
    frmEingabe zahl(eingabe, ui);
    diaEnde ende;
    test::MemorySettings cfg;
    frmAnfang anfang(ui, &cfg);
    for (QWidget* w : std::initializer_list<QWidget*>{&box, &zahl, &ende, &anfang}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowFullscreenButtonHint);
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(f & Qt::WindowTitleHint);
        // Without this hint the window manager is free to add its own buttons.
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    }
}

// Room for a title in a bold title-bar font and three buttons of at least
// 24 pixels: what a common window manager needs to show it uncut.
int TitelbalkenMindestens(const QString& titel) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(titel) + 3 * 24;
}

TEST(Dialogfenster, TheTitleFitsTheTitleBarWhole) {
    const QString titel[] = {
        "Achtung Herr Jürgen Größe !",
        "Achtung! Ihr Volk verhungert!",
        "Erinnerung für Kurfürstin Maximiliane-Theresia Wilhelmine von Preußen",
    };
    test::FakeDialog ui;
    for (const QString& t : titel) {
        SCOPED_TRACE(t.toStdString());
        frmMB box("Kurz.", t, false);
        EXPECT_GE(box.width(), TitelbalkenMindestens(t));
        EXPECT_GE(box.width(), TitelBreite(t));
        // The text and the button stay in the middle of a box widened for its title.
        QWidget* ok = box.findChild<QPushButton*>("cmdOK");
        EXPECT_NEAR(ok->geometry().center().x(), box.width() / 2, 1);
        QWidget* text = box.findChild<QWidget*>("TEXT");
        EXPECT_NEAR(text->geometry().center().x(), box.width() / 2, 1);

        Zahleneingabe eingabe;
        eingabe.caption = t.toStdString();
        eingabe.Max = 100;
        frmEingabe zahl(eingabe, ui);
        zahl.adjustSize();
        EXPECT_GE(zahl.width(), TitelbalkenMindestens(t));
    }
    // A title longer than any screen is wide is as wide as the screen allows.
    frmMB riesig("Kurz.", QString(400, QLatin1Char('W')), false);
    EXPECT_LE(riesig.width(), Schirm().width());
    EXPECT_GE(riesig.width(), Schirm().width() - 20);
}

// Shows the dialog modally through `oeffnen` and reports where it stood.
QRect LageBeimZeigen(const std::function<void()>& oeffnen) {
    QRect lage;
    BeimNaechstenDialog([&](QWidget& d) {
        lage = d.frameGeometry();
        d.close();
    });
    oeffnen();
    return lage;
}

TEST(Dialogfenster, OpensCentredOverItsOwnerAndStaysOnTheScreen) {
    const QRect schirm = Schirm();
    struct Fall {
        const char* was;
        QPoint besitzerOrt;  // relative to the screen's top left
        bool besitzerSichtbar;
    };
    const Fall faelle[] = {
        {"Besitzer mitten auf dem Schirm", {100, 50}, true},
        {"Besitzer links oben halb vom Schirm", {-300, -250}, true},
        {"Besitzer rechts unten halb vom Schirm", {schirm.width() - 150, schirm.height() - 100}, true},
        {"Besitzer verborgen", {0, 0}, false},
    };
    for (const Fall& f : faelle) {
        QWidget besitzer;
        besitzer.setFixedSize(400, 300);
        besitzer.move(schirm.topLeft() + f.besitzerOrt);
        if (f.besitzerSichtbar) {
            besitzer.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&besitzer));
        }
        const QRect bezug = f.besitzerSichtbar ? besitzer.frameGeometry() : schirm;
        test::FakeDialog ui;
        Zahleneingabe eingabe;
        eingabe.caption = "Wieviel Korn kaufen ?";
        eingabe.Max = 100;
        const std::pair<const char*, std::function<void()>> dialoge[] = {
            {"frmMB", [&] { frmMB("Eine Nachricht.", "Achtung!", false, "&OK", &besitzer).zeigen(); }},
            {"frmEingabe", [&] { frmEingabeZeigen(&besitzer, eingabe, ui); }},
            {"diaEnde", [&] { diaEnde(&besitzer).bestaetigt(); }},
        };
        for (const auto& [name, oeffnen] : dialoge) {
            SCOPED_TRACE(std::string(f.was) + ", " + name);
            const QRect lage = LageBeimZeigen(oeffnen);
            ASSERT_TRUE(lage.isValid());
            EXPECT_TRUE(schirm.contains(lage)) << lage.x() << "," << lage.y() << " " << lage.width() << "x"
                                               << lage.height();
            // Centred where the screen leaves room for that; the frame the
            // window manager adds may shift it a little.
            const QRect moeglich = schirm.adjusted(lage.width() / 2, lage.height() / 2, -lage.width() / 2,
                                                   -lage.height() / 2);
            const QPoint ziel(std::clamp(bezug.center().x(), moeglich.left(), moeglich.right()),
                              std::clamp(bezug.center().y(), moeglich.top(), moeglich.bottom()));
            EXPECT_LE((lage.center() - ziel).manhattanLength(), 40)
                << "Mitte " << lage.center().x() << "," << lage.center().y() << " statt " << ziel.x() << ","
                << ziel.y();
        }
    }
}

TEST(QtSpielerdialog, EveryWindowOfThePortOpensOnlyAfterTheUpdate) {
    QtSpielerdialog port;
    int abgleiche = 0;
    bool fensterSchonOffen = false;
    port.vorJedemFenster = [&] {
        ++abgleiche;
        if (QApplication::activeModalWidget()) fensterSchonOffen = true;
    };
    const std::pair<const char*, std::function<void()>> fenster[] = {
        {"Nachricht", [&] { port.ShowMessageBox("Text", "Titel", false); }},
        {"Frage", [&] { port.ShowMessageBox("Wirklich?", "Frage", true); }},
        {"Zahleneingabe",
         [&] {
             Zahleneingabe d;
             d.caption = "Wieviel?";
             d.Max = 10;
             port.Zahleneingabe(d);
         }},
    };
    for (const auto& [was, oeffnen] : fenster) {
        SCOPED_TRACE(was);
        const int vorher = abgleiche;
        bool gesehen = false;
        BeimNaechstenDialog([&](QWidget& d) {
            gesehen = true;
            d.close();
        });
        oeffnen();
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(abgleiche, vorher + 1);
    }
    EXPECT_FALSE(fensterSchonOffen);
}

}  // namespace
}  // namespace valdor
