// Every window of the game fits the screen at the window scale the game
// chooses: each window, filled as the game fills it (the longest texts where
// a window grows with its text), is no larger than the largest window the
// scale is computed from, and at the chosen scale each one fits, framed, on
// the screens of the table.

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "actions/Zahleneingabe.h"
#include "core/Bildschirm.h"
#include "records/Historisch.h"
#include "records/Rekorde.h"
#include "persistence/SpielstandDialog.h"
#include "support/FakeDialog.h"
#include "turn/Hauptmenue.h"
#include "turn/Optionen.h"
#include "turn/Tipps.h"
#include "ui/Dialogfenster.h"
#include "ui/Ereignisfenster.h"
#include "ui/FensterAnsicht.h"
#include "ui/diaEnde.h"
#include "ui/frmAnfang.h"
#include "ui/frmEingabe.h"
#include "ui/frmInfo.h"
#include "ui/frmHilfe.h"
#include "ui/frmMB.h"
#include "ui/frmOptions.h"
#include "ui/frmSpiel.h"
#include "ui/frmSplash.h"
#include "ui/frmTip.h"
#include "ui/frmValdor.h"

namespace valdor {
namespace {

// Pairs a window name with its measured size; the name is streamed into every failing expectation
// so the report names the window at fault.
struct Fenster {
    std::string name;
    QSize groesse;
};

// Builds a bare screen table with just a window name and its buttons, by default the single
// "cmdWeiter". It is used for windows whose size comes from the table's window name and not from
// the texts it holds.
Bildschirm Tabelle(const std::string& name, std::vector<std::string> knoepfe = {"cmdWeiter"}) {
    Bildschirm b;
    b.fenster = name;
    b.knoepfe = std::move(knoepfe);
    return b;
}

// Builds the view for the table, fills it with aktualisieren and only then calls adjustSize, so
// the size read back follows the filled contents. The unique_ptr deletes the view when the size is
// returned.
QSize Ansicht(Bildschirm b) {
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, nullptr));
    a->aktualisieren(b);
    a->adjustSize();
    return a->size();
}

// Every window of the game with the size it has when the game shows it.
std::vector<Fenster> AlleFenster() {
    // Filled in the order the windows are built below; both tests walk this list as it is.
    std::vector<Fenster> alle;
    // adjustSize runs before the size is read, so each widget reports the size its layout needs
    // for what it holds rather than a size it had before layout.
    auto dazu = [&](std::string name, QWidget& w) {
        w.adjustSize();
        alle.push_back({std::move(name), w.size()});
    };
    test::TestSpiel t;
    // Each callback reports success. The second one replaces the tip list with a single long tip,
    // so the tip window is measured with that text.
    Schalendienste d{&t.ui, &t.cfg, &t.zufall, [](const std::string&) { return true; },
                     [](const std::string&, std::vector<std::string>& z) {
                         z = {"Ein Tip, so lang wie die längsten Tips der Datei: Wer seine Gehöfte vernachlässigt, "
                              "erntet weniger Korn, und wer weniger Korn erntet, muss teuer zukaufen."};
                         return true;
                     },
                     [](const std::string&) { return true; }};

    {
        // Each window lives in its own block, so it is destroyed before the next one is built.
        frmValdor f(t.s);
        dazu("frmValdor", f);
    }
    {
        Hauptmenue m(d);
        frmSpiel f(m);
        dazu("frmSpiel", f);
    }
    {
        frmSplash f(SplashDauer(false, true));
        dazu("frmSplash", f);
    }
    {
        frmOptions f(d, {});
        dazu("frmOptions", f);
    }
    {
        // The long program and data paths are given to widen the window's labels as far as such
        // paths can.
        frmInfo f(d, "2.2.0", "/usr/local/share/valdor2/ein/recht/tief/liegender/Programmordner",
                  "/home/anna-katharina/.local/share/Ein recht langer Ordnername für Spiele/ValdorII");
        dazu("frmInfo", f);
    }
    {
        Tipfenster m(d);
        // The tip window is measured only when Oeffnen succeeds; if it fails, no entry for frmTip
        // is added and neither test checks it.
        if (m.Oeffnen(true)) {
            frmTip f(m);
            dazu("frmTip", f);
        }
        Kurzhilfe h(d, "/opt/valdor2");
        frmHilfe f(h);
        dazu("frmHilfe", f);
    }
    {
        frmAnfang f(t.ui, &t.cfg);
        dazu("frmAnfang", f);
    }
    {
        Zahleneingabe z;
        // The range from 0 up to two thousand million gives the entry window the longest limits it
        // is built with here.
        z.Max = 2000000000;
        z.Min = 0;
        z.Texte = "Hektar Land";
        z.Kaufen = false;
        z.Laden();
        frmEingabe f(z, t.ui);
        dazu("frmEingabe", f);
    }
    {
        diaEnde f;
        dazu("diaEnde", f);
    }
    {
        // The longest load message: four players, their long titles and names.
        const QString text = QStringLiteral(
            "'Adelheid Mechthild Waltraud' geladen!\nSchwierigkeit : Profi !\n4 Spieler (2 bereits tot) im Jahre "
            "1567 :\nKurfürstin Adelheid Mechthil    Landgräfin Kunigunde Walbu\nMarkgräfin Hildegard Eberh    "
            "Herzogin Friederike Ludo");
        // The box's size is read as constructed, without the adjustSize step that the other
        // windows get.
        frmMB f(text, QStringLiteral("Glückwunsch ! (Cheats aktiv!)"), true, QStringLiteral("&OK"), nullptr);
        alle.push_back({"frmMB", f.size()});
    }

    // The windows the rules open, as the rules fill them.
    for (const Bildschirm& b : test::Ereignisfenster()) alle.push_back({b.fenster, Ansicht(b)});
    for (int jahr : HistorischeJahre()) {
        test::TestSpiel n;
        // zufall is scripted to 0.1 so the note's random draws are fixed. Every screen
        // HistorischeNotiz opens is measured under a name that carries the year, so a failure
        // names both the window and the year.
        n.s.z.Jahr = static_cast<Integer>(jahr - 99);
        n.zufall.script({0.1});
        HistorischeNotiz(n.s);
        for (const Bildschirm& b : n.ui.fenster) alle.push_back({"frm97 " + std::to_string(jahr), Ansicht(b)});
    }
    for (const bool laden : {true, false}) {
        test::TestSpiel n;
        n.s.cfg = &n.cfg;
        if (laden) LadedialogOeffnen(n.s);
        else SpeicherdialogOeffnen(n.s);
        // A null result means no dialog screen is open, and then nothing is added for that case.
        if (Bildschirm* b = Spielstanddialog(n.s)) alle.push_back({laden ? "frmLaden laden" : "frmLaden speichern", Ansicht(*b)});
    }
    {
        Rekordspeicher ablage;
        Rekordfenster regeln(t.ui, t.cfg, ablage);
        Rekordfenster::Eintrag e;
        e.liste = 2;
        e.soundAn = false;
        // One candidate with a long title and name is enough to widen the record entry rows.
        e.kandidaten = {{412, "Kurfürstin Adelheid von Mähren", "13.12.26", "Jahr 1547", "5"}};
        alle.push_back({"RekordForm", Ansicht(regeln.Eintragen(e))});
    }
    // Windows of a fixed size whatever they hold; the rest of their table
    // does not change it.
    for (const char* name : {"frmFlotte", "frmRang", "frmKrieg", "frmLand", "frmStatistik", "frmStatistikNetz",
                             "frmEndeValdor", "frmEndeNormal", "frmTot", "frmSplashEnd"})
        alle.push_back({name, Ansicht(Tabelle(name))});
    for (const char* name : {"frmSchulden", "frmTotSp"}) {
        // frmSchulden keeps the continue button, while frmTotSp gets its burial button instead.
        // Both are then filled with the longest header and texts below.
        Bildschirm b = Tabelle(name, {name == std::string("frmSchulden") ? "cmdWeiter" : "cmdBeerdigung"});
        b.setText("lblKopf", "Kurfürstin Adelheid Mechthild von Hohenlohe-Waldenburg-Schillingsfürst");
        b.setText("lblText1", "Man steckt Sie in den Schulden-Turm, damit Sie dort über Ihre Schulden nachdenken "
                              "können ! So sitzen Sie diese hier einsam ab!");
        b.setText("lblText2", "Daher endet hier das Spiel für Sie! ");
        alle.push_back({name, Ansicht(b)});
    }
    return alle;
}

TEST(Fenstergroesse, NoWindowIsLargerThanTheLargestTheScaleCountsWith) {
    for (const Fenster& f : AlleFenster()) {
        // GroessteFenster is the bound the scale is computed from. Every measured window must stay
        // within it in width and in height separately.
        EXPECT_LE(f.groesse.width(), GroessteFenster.width()) << f.name;
        EXPECT_LE(f.groesse.height(), GroessteFenster.height()) << f.name;
    }
}

TEST(Fenstergroesse, EveryWindowFitsEveryScreenAtTheChosenScale) {
    const std::vector<Fenster> alle = AlleFenster();
    // The estimated frame margins are added around every framed window before it is compared with
    // the screen.
    const QMargins& r = RahmenSchaetzung;
    // The available area of each screen: a desktop panel takes 40 pixels.
    for (const QSize schirm : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080), QSize(2560, 1440),
                               QSize(3840, 2160)}) {
        // Five screens times two panel heights times four scale settings give forty cases, and
        // each one is checked against every window.
        for (const int panel : {0, 40}) {
            const QSize frei(schirm.width(), schirm.height() - panel);
            for (const char* wert : {"auto", "300", "175", "100"}) {
                // The percentage comes from Fensterskala for the free area, whether the setting is
                // "auto" or a fixed value.
                const int prozent = Fensterskala(wert, frei.width(), frei.height());
                for (const Fenster& f : alle) {
                    // The main screen has no frame: it fits without one.
                    const bool rahmen = f.name != "frmValdor" && f.name != "frmSplash";
                    // Integer scaling truncates. For example, an 801-pixel-wide window at 175 %
                    // gives 801*175/100 = 1401 pixels, and then the left and right frame margins
                    // are added.
                    const QSize aussen = QSize(f.groesse.width() * prozent / 100, f.groesse.height() * prozent / 100) +
                                         (rahmen ? QSize(r.left() + r.right(), r.top() + r.bottom()) : QSize());
                    EXPECT_LE(aussen.width(), frei.width())
                        << f.name << " at " << prozent << " % on " << frei.width() << "x" << frei.height();
                    EXPECT_LE(aussen.height(), frei.height())
                        << f.name << " at " << prozent << " % on " << frei.width() << "x" << frei.height();
                }
            }
        }
    }
}

}  // namespace
}  // namespace valdor
