// The windows the rules open over the main screen: each view shows what its
// control table holds and reports the button that closed it.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/FensterAnsicht.h"
#include "ui/UiHilfen.h"
#include "ui/frmEnde.h"
#include "ui/frmRang.h"

namespace valdor {
namespace {

using test::BeimNaechstenDialog;

// Builds a table that has only the window name and the buttons that may close it; the callers fill
// the controls by name.
Bildschirm Fenster(const std::string& name, std::vector<std::string> knoepfe) {
    Bildschirm b;
    b.fenster = name;
    b.knoepfe = std::move(knoepfe);
    return b;
}

// A label shows its whole text: no line cut off below, none beyond its width.
void ErwarteGanz(QWidget& fenster, const char* name) {
    // The ASSERT returns only from this helper, so a missing label ends this check and the test
    // goes on.
    auto* l = fenster.findChild<QLabel*>(name);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_FALSE(l->text().isEmpty()) << name;
    // The text is measured at the label's own width, wrapped if the label wraps, with 4000 pixels
    // of height as room; the result must fit the label, and the label must fit the window.
    const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000),
                                                       l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
    EXPECT_LE(noetig.height(), l->height()) << name << ": " << l->text().toStdString();
    EXPECT_LE(noetig.width(), l->width()) << name << ": " << l->text().toStdString();
    EXPECT_TRUE(fenster.rect().contains(l->geometry())) << name;
}

// Eighteen pictures, Rang(0) to Rang(17), of which only the one at rang is shown; out-of-range
// values show none.
Bildschirm Befoerderung(int rang) {
    Bildschirm b = Fenster("frm95", {"cmdWeiter"});
    for (int k = 0; k < 18; ++k) b["Rang(" + std::to_string(k) + ")"].sichtbar = k == rang;
    b.setText("lblWeiter", "Weiter...");
    return b;
}

// Each of the five ways to close the window must report cmdWeiter, the one button of the table.
TEST(frm95, ShowsTheTitlesPictureAndClosesOnClickOrKey) {
    struct Fall {
        const char* was;
        std::function<void(QWidget&)> schliessen;
    };
    const Fall faelle[] = {
        {"Klick ins Fenster", [](QWidget& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(20, 20)); }},
        {"Klick auf das Bild",
         [](QWidget& d) { QTest::mouseClick(d.findChild<QWidget*>("Rang(3)"), Qt::LeftButton); }},
        {"Klick auf cmdWeiter",
         [](QWidget& d) { QTest::mouseClick(d.findChild<QWidget*>("cmdWeiter"), Qt::LeftButton); }},
        {"Enter", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Leertaste", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Space); }},
    };
    for (const Fall& f : faelle) {
        Bildschirm b = Befoerderung(3);
        bool nurDasEine = false;
        QString weiter;
        // Runs on the next dialog shown: it records which pictures are visible and the lblWeiter
        // text, then closes the dialog the way the case gives.
        BeimNaechstenDialog([&](QWidget& d) {
            nurDasEine = d.findChild<BildFeld*>("Rang(3)")->isVisible();
            for (int k = 0; k < 18; ++k)
                if (k != 3) nurDasEine = nurDasEine && !d.findChild<QWidget*>(QString("Rang(%1)").arg(k))->isVisible();
            weiter = d.findChild<QLabel*>("lblWeiter")->text();
            f.schliessen(d);
        });
        // The name returned is the button the table lists, even when a key or a click on the
        // picture closed the window.
        EXPECT_EQ(FensterModalZeigen(b, nullptr), "cmdWeiter") << f.was;
        EXPECT_TRUE(nurDasEine) << f.was;
        EXPECT_EQ(weiter, "Weiter...") << f.was;
    }
}

// The label turns bold only while Space is held; releasing the key then closes the window, since
// nothing else in the callback does.
TEST(frm95, HeldSpaceBarMakesWeiterBold) {
    Bildschirm b = Befoerderung(0);
    // Both start true so that a callback that never runs cannot pass the check on fettVorher.
    bool fettGedrueckt = true, fettVorher = true;
    BeimNaechstenDialog([&](QWidget& d) {
        auto* weiter = d.findChild<QLabel*>("lblWeiter");
        fettVorher = weiter->font().bold();
        QTest::keyPress(&d, Qt::Key_Space);
        fettGedrueckt = weiter->font().bold();
        QTest::keyRelease(&d, Qt::Key_Space);
    });
    EXPECT_EQ(FensterModalZeigen(b, nullptr), "cmdWeiter");
    EXPECT_FALSE(fettVorher);
    EXPECT_TRUE(fettGedrueckt);
}

// Escape also closes it with cmdWeiter; its size must equal the whole primary screen, not only the
// available area.
TEST(frm95, CoversTheScreen) {
    Bildschirm b = Befoerderung(17);
    QSize groesse;
    BeimNaechstenDialog([&](QWidget& d) {
        groesse = d.size();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(FensterModalZeigen(b, nullptr), "cmdWeiter");
    EXPECT_EQ(groesse, QGuiApplication::primaryScreen()->geometry().size());
}

// Table of a female ruler: ten titles, of which the first eight are marked reached in pale yellow
// and black, and twelve lines whose values alternate between a red number and a white "erfüllt".
Bildschirm Rangliste() {
    Bildschirm b = Fenster("frmRang", {"Command1"});
    b.setText("lblSchrift", "Kurfürstin Adelheid Mechthild von Hohenlohe-Waldenburg-Schillingsfürst");
    const char* titel[] = {"Frau", "Baronin", "Freifrau", "Landgräfin", "Markgräfin",
                           "Fürstin", "Herzogin", "Kurfürstin", "Königin", "Valdor"};
    for (int k = 0; k < 10; ++k) {
        auto& c = b["Label2(" + std::to_string(k) + ")"];
        c.text = titel[k];
        if (k < 8) {
            c.hintergrund = "#ffffa0";
            c.farbe = "#000000";
        }
    }
    const char* zeilen[] = {"Mitbürger :", "Kredit :", "Hektar Land :", "Militär :", "Gebäude :",
                            "Stimmung im Volk :", "Effektive Stärke :", "Schiffe :", "fehlende Aufstiegspunkte :",
                            "Aktienanteile :", "Kolonien :", "Gehöfte :"};
    for (int k = 0; k < 12; ++k) {
        b.setText("Label1(" + std::to_string(k) + ")", zeilen[k]);
        auto& w = b["Label3(" + std::to_string(k) + ")"];
        w.text = k % 2 ? "erfüllt" : "105750";
        w.farbe = k % 2 ? "#ffffff" : "#ff0000";
    }
    // Only six of the twelve lines get a picture; the others stay empty.
    b["Image1(0)"].bild = "kopf3";
    b["Image1(1)"].bild = "MONEY1";
    b["Image1(4)"].bild = "MP";
    b["Image1(7)"].bild = "SCHIFF";
    b["Image1(10)"].bild = "KOLONIE";
    b["Image1(11)"].bild = "GH";
    b.setText("lblTextt", "Sie haben den höchsten Rang bereits erreicht !");
    b.setText("Command1", "Denn sie wissen ja, was sie tun...");
    return b;
}

// Builds the view straight from the table, without a modal loop, so its children can be inspected
// after aktualisieren.
TEST(frmRang, ShowsLadderAndLinesWholeInTheColoursOfTheRules) {
    Bildschirm b = Rangliste();
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    a->aktualisieren(b);
    ASSERT_NE(dynamic_cast<frmRang*>(a.get()), nullptr);
    for (const char* n : {"lblSchrift", "Label2(7)", "Label1(8)", "Label3(0)", "lblTextt"}) ErwarteGanz(*a, n);
    auto* erreicht = a->findChild<QLabel*>("Label2(7)");
    auto* offen = a->findChild<QLabel*>("Label2(8)");
    // Label2(7) is the last reached title and Label2(8) the first open one, so the colour must
    // change exactly between them.
    EXPECT_EQ(erreicht->palette().color(QPalette::Window), QColor("#ffffa0"));
    EXPECT_NE(offen->palette().color(QPalette::Window), QColor("#ffffa0"));
    EXPECT_EQ(a->findChild<QLabel*>("Label3(0)")->palette().color(QPalette::WindowText), QColor("#ff0000"));
    EXPECT_EQ(a->findChild<BildFeld*>("Image1(4)")->bild(), "MP");
    // Valdor stands above the first title.
    EXPECT_LT(a->findChild<QLabel*>("Label2(9)")->y(), a->findChild<QLabel*>("Label2(0)")->y());
    auto* knopf = a->findChild<QPushButton*>("Command1");
    EXPECT_EQ(knopf->text(), "Denn sie wissen ja, was sie tun...");
    // The long caption of the button must not be cut.
    EXPECT_GE(knopf->width(), knopf->sizeHint().width());
}

// Enter events are sent directly, so no real mouse movement is needed.
TEST(frmRang, HintUnderTheMouseInTheInfoField) {
    Bildschirm b = Rangliste();
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    a->aktualisieren(b);
    auto* info = a->findChild<QLabel*>("lblINFO");
    auto betrete = [&](QObject* o) {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(o, &e);
    };
    struct Fall {
        const char* ueber;
        const char* hinweis;  // nullptr: hidden
    };
    const Fall faelle[] = {
        {"Label1(3)", "\nReiter und \nSoldaten"},
        {"Label3(4)", "\nMarktplätze und Kornmühlen"},
        {"Label1(6)", "\nBerechnung aus \nSchlagkraft - Verlust"},
        {"Label3(8)", "errechnen sich aus Ihren gesamten Besitztümern (inkl. Soldaten + Volk)"},
        {"Label1(0)", nullptr},
        {"Command1", nullptr},
    };
    a->show();
    for (const Fall& f : faelle) {
        // Label1(8) is entered first so that each case starts from a shown hint and a case without
        // a hint must actively hide it.
        betrete(a->findChild<QWidget*>("Label1(8)"));  // something shown before
        betrete(a->findChild<QWidget*>(f.ueber));
        EXPECT_EQ(info->isVisible(), f.hinweis != nullptr) << f.ueber;
        if (f.hinweis) EXPECT_EQ(info->text(), QString::fromUtf8(f.hinweis)) << f.ueber;
    }
    // Entering the window itself hides the hint, and no tooltip carries it instead.
    betrete(a.get());
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(a->findChild<QWidget*>("Label1(3)")->toolTip().isEmpty());
}

// The one button closes the window and reports its own name.
TEST(frmRang, ButtonCloses) {
    Bildschirm b = Rangliste();
    BeimNaechstenDialog([](QWidget& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton); });
    EXPECT_EQ(FensterModalZeigen(b, nullptr), "Command1");
}

// A Valdor ending whose Caption entry becomes the window title.
Bildschirm EndeValdor() {
    Bildschirm b = Fenster("frmEndeValdor", {"cmdBeenden"});
    b.setText("Caption", "Valdor II  -  Wilhelmine-Charlotte");
    b.setText("lblUeberschrift", "Ehrung zum Valdor !");
    b.setText("lblText1", "Im Jahre 1547 ist es geschehen:");
    b.setText("lblText2", "Ein Valdor wurde vom untergebenen Volk gekrönt!");
    b.setText("lblText3", "Man bejubelt das Fest von allen Seiten!");
    b.setText("lblText4", "Valdor Wilhelmine-Charlotte von Hohenlohe wird verehrt und gepriesen.");
    b.setText("lblText5", "Stolz, Ehre und Ruhm sind dem Valdor sicher!");
    b.setText("lblText6", "( eigene Punkte: 1234 )");
    b.setText("cmdBeenden", "&Spiel beenden");
    return b;
}

// Each line must show whole, start below the bottom of the label before it, and all of them must
// lie above the button; the window also stays on top.
TEST(EndeAnsicht, ShowsEveryLineWholeAndTheTitle) {
    Bildschirm b = EndeValdor();
    b.setText("lblNachwort", "Hoffentlich hatten Sie Gefallen an Valdor II ! ");
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    a->aktualisieren(b);
    EXPECT_EQ(a->windowTitle(), "Valdor II  -  Wilhelmine-Charlotte");
    EXPECT_TRUE(a->windowFlags() & Qt::WindowStaysOnTopHint);
    QLabel* vorige = nullptr;
    for (const char* n : {"lblUeberschrift", "lblText1", "lblText2", "lblText3", "lblText4", "lblText5",
                          "lblText6", "lblNachwort"}) {
        ErwarteGanz(*a, n);
        auto* l = a->findChild<QLabel*>(n);
        if (vorige) EXPECT_GE(l->y(), vorige->geometry().bottom()) << n;
        vorige = l;
    }
    EXPECT_LT(vorige->geometry().bottom(), a->findChild<QPushButton*>("cmdBeenden")->y());
}

// The button, the address and the logo close the screen; the address and the
// logo first tell the window's rules, which open the maker's page.
TEST(EndeAnsicht, KnopfUndAdresseSchliessen) {
    // Three ending windows by three click targets: every click closes with cmdBeenden, and only
    // the address and the logo reach the callback, once each with their own name.
    std::vector<std::string> geoeffnet;
    for (const char* fenster : {"frmEndeValdor", "frmEndeNormal", "frmTot"}) {
        for (const char* ziel : {"cmdBeenden", "lblAdresse", "imgLogo"}) {
            Bildschirm b = EndeValdor();
            b.fenster = fenster;
            // Cleared for each case so that only this window's calls are counted.
            geoeffnet.clear();
            BeimNaechstenDialog([&](QWidget& d) { QTest::mouseClick(d.findChild<QWidget*>(ziel), Qt::LeftButton); });
            // The window's rules are told of the address; the window closes.
            EXPECT_EQ(FensterModalZeigen(b, nullptr, [&](const std::string& n) { geoeffnet.push_back(n); }),
                      "cmdBeenden")
                << fenster << " " << ziel;
            if (std::string(ziel) == "cmdBeenden") {
                EXPECT_TRUE(geoeffnet.empty());
            } else {
                ASSERT_EQ(geoeffnet.size(), 1u) << ziel;
                EXPECT_EQ(geoeffnet.front(), ziel);
            }
        }
    }
}

// A tower window with a long title line and a long body text.
Bildschirm Turm() {
    Bildschirm b = Fenster("frmSchulden", {"cmdWeiter"});
    b.setText("lblSchrift", "Kurfürstin Adelheid Mechthild von Hohenlohe-Waldenburg-Schillingsfürst");
    b.setText("lblUeberschrift", " Schulden - Turm ");
    b.setText("lblText1",
              "Man steckt Sie in den Schulden-Turm, damit Sie dort über Ihre Schulden nachdenken können ! "
              "So sitzen Sie diese hier einsam ab!");
    return b;
}

// A death window that closes only by cmdBeerdigung.
Bildschirm Tod() {
    Bildschirm b = Fenster("frmTotSp", {"cmdBeerdigung"});
    b.setText("lblSchrift", "Kurfürstin Adelheid Mechthild von Hohenlohe-Waldenburg-Schillingsfürst");
    b.setText("lblText1",
              "Ein Nachfolge Ihres Adeltitels lässt Sie umbringen, um an den Thronsitz zu gelangen!");
    b.setText("lblText2", "Daher endet hier das Spiel für Sie! ");
    return b;
}

// The button captions are not in the tables, so the expected text comes from the view itself; each
// button must lie wholly inside its window.
TEST(DialogAnsicht, TowerAndDeathShowTheirTextsWholeAndCloseByTheirButton) {
    struct Fall {
        Bildschirm b;
        std::vector<const char*> texte;
        const char* knopf;
        const char* beschriftung;
    };
    const Fall faelle[] = {
        {Turm(), {"lblSchrift", "lblUeberschrift", "lblText1"}, "cmdWeiter", "&Weiter !"},
        {Tod(), {"lblSchrift", "lblText1", "lblText2"}, "cmdBeerdigung", "&Beerdigung"},
    };
    for (const Fall& f : faelle) {
        Bildschirm b = f.b;
        QString beschriftung;
        bool ganz = true;
        BeimNaechstenDialog([&](QWidget& d) {
            for (const char* n : f.texte) ErwarteGanz(d, n);
            auto* k = d.findChild<QPushButton*>(f.knopf);
            beschriftung = k->text();
            ganz = d.rect().contains(k->geometry());
            QTest::mouseClick(k, Qt::LeftButton);
        });
        EXPECT_EQ(FensterModalZeigen(b, nullptr), f.knopf);
        EXPECT_EQ(beschriftung, f.beschriftung);
        EXPECT_TRUE(ganz);
    }
}

// Left alone, the splash ends after DauerMs; a key or a click ends it earlier, and it always
// reports fraRahmen.
TEST(frmSplashEnd, ClosesAfterItsTimeOnKeyOrClick) {
    struct Fall {
        const char* was;
        std::function<void(QWidget&)> tun;
    };
    const Fall faelle[] = {
        {"von selbst", [](QWidget&) {}},
        {"Taste", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_A); }},
        {"Klick", [](QWidget& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(30, 30)); }},
    };
    for (const Fall& f : faelle) {
        Bildschirm b = Fenster("frmSplashEnd", {"fraRahmen"});
        // Timed from before the dialog opens, so the time of the modal call is included in every
        // case.
        QElapsedTimer uhr;
        uhr.start();
        BeimNaechstenDialog([&](QWidget& d) { f.tun(d); });
        EXPECT_EQ(FensterModalZeigen(b, nullptr), "fraRahmen") << f.was;
        if (std::string(f.was) == "von selbst") EXPECT_GE(uhr.elapsed(), frmSplashEnd::DauerMs);
        else EXPECT_LT(uhr.elapsed(), frmSplashEnd::DauerMs) << f.was;
    }
}

// Pictures of every view with a filled table, for looking at by eye:
// VALDOR_FENSTER_BILDER=<folder> writes them there.
TEST(FensterBilder, TakesReviewPictures) {
    // Skipped unless the variable names a folder; one PNG is written per view, named after
    // b.fenster.
    const QString ordner = qEnvironmentVariable("VALDOR_FENSTER_BILDER");
    if (ordner.isEmpty()) GTEST_SKIP() << "VALDOR_FENSTER_BILDER not set";
    QDir().mkpath(ordner);
    Bildschirm normal = Fenster("frmEndeNormal", {"cmdBeenden"});
    const char* nz[] = {"Die glorreiche Zeit ist vorbei !", "Kein Valdor konnte in den letzten",
                        "Jahrzehnten geehrt werden!", "Die Völker sind unglücklich, blicken aber",
                        "trotz alle dem mit gutem Gewissen in die Zukunft..."};
    normal.setText("lblUeberschrift", nz[0]);
    for (int k = 1; k < 5; ++k) normal.setText("lblText" + std::to_string(k), nz[k]);
    Bildschirm tot = Fenster("frmTot", {"cmdBeenden"});
    tot.setText("lblText1", "Leider sind alle Spieler verstorben oder pleite gegangen.");
    tot.setText("lblText2", "Daher endet das Spiel hier !");
    tot.setText("lblText3", "Hoffentlich hatten Sie Gefallen an Valdor II ! ");
    tot.setText("lblText4", "Auf Wiedersehen - www.beispiel.de");
    std::vector<Bildschirm> alle = {Befoerderung(15), Rangliste(), EndeValdor(), normal, tot, Turm(), Tod(),
                                    Fenster("frmSplashEnd", {"fraRahmen"})};
    for (Bildschirm& b : alle) {
        std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
        a->aktualisieren(b);
        a->adjustSize();
        a->show();
        // The short wait lets the shown window paint before grab takes its picture.
        QTest::qWait(50);
        a->grab().save(ordner + "/" + QString::fromStdString(b.fenster) + ".png");
    }
}

}  // namespace
}  // namespace valdor
