/*
 * Tests the tip window, the short help window, the help-page addresses, and the help files shipped
 * under assets. The fixture replaces file lookup, file reading and the browser with lambdas over
 * in-memory state, and the random source with scripted values, so each test decides which lines
 * are read and which tip is drawn. A Tipfenster only shows after Oeffnen: passing false means at
 * startup, which honours "Show Tips at Startup", and passing true means from the short help, which
 * does not. The last tests read the real files under VALDOR_SOURCE_DIR, or the current directory
 * if it is unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "model/Spiel.h"
#include "support/FakeDialog.h"
#include "turn/Steuerung.h"
#include "turn/Tipps.h"

using namespace valdor;

namespace {

// The tip window over an in-memory tips file.
struct TippsTest : ::testing::Test {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    // Seeded with 7. Tests that depend on the draw set exact values with script().
    Zufall zufall{7};
    // dateiDa decides whether the file counts as present, and lesbar whether reading it succeeds,
    // so a file that exists but cannot be read can be simulated.
    bool dateiDa = true;
    bool lesbar = true;
    std::vector<std::string> datei;
    std::vector<std::string> adressen;
    Schalendienste d;

    TippsTest() {
        d.ui = &ui;
        d.cfg = &cfg;
        d.zufall = &zufall;
        // Only the name "tipofday.txt" can exist; any other name is reported missing.
        d.vorhanden = [this](const std::string& n) { return n == "tipofday.txt" && dateiDa; };
        // On success this replaces z with datei. On a wrong name or an unreadable file it returns
        // false and leaves z untouched.
        d.textdatei = [this](const std::string& n, std::vector<std::string>& z) {
            if (n != "tipofday.txt" || !lesbar) return false;
            z = datei;
            return true;
        };
        d.browser = [this](const std::string& a) {
            adressen.push_back(a);
            return true;
        };
    }
    // at() throws for an unknown control, which fails the test.
    static std::string text(const Schalenfenster& f, const char* name) { return f.screen().ctl.at(name).text; }
};

// Scripted draws of 0.0, 0.99 and 0.5 all land on tip 1 when the file holds a single tip.
TEST_F(TippsTest, OneLineIsAlwaysTheTipAlsoAfterNextTip) {
    datei = {"Kornspeicher lohnen sich."};
    zufall.script({0.0, 0.99, 0.5});
    Tipfenster t(d);
    ASSERT_TRUE(t.Oeffnen(false));
    EXPECT_TRUE(t.sichtbar());
    EXPECT_EQ(text(t, "lblTipText"), "Kornspeicher lohnen sich.");
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(t.Klick("cmdNextTip"), Steuerung::Ergebnis::Ok);
        EXPECT_EQ(text(t, "lblTipText"), "Kornspeicher lohnen sich.");
    }
}

// The blank line is dropped, leaving three tips. The drawn tip is int(rnd*3)+1: 0.3333*3 is
// 0.9999, giving 1; 0.3334*3 is 1.0002, giving 2; 0.999*3 is 2.997, giving 3.
TEST_F(TippsTest, TipIsDrawnAsIntOfRndTimesCountPlusOne) {
    datei = {"eins", "zwei", "", "drei"};  // a blank line is no tip
    struct Fall {
        double rnd;
        int tip;
        const char* text;
    };
    const Fall faelle[] = {{0.0, 1, "eins"}, {0.3333, 1, "eins"}, {0.3334, 2, "zwei"}, {0.999, 3, "drei"}};
    for (const Fall& f : faelle) {
        zufall.script({f.rnd});
        Tipfenster t(d);
        ASSERT_TRUE(t.Oeffnen(false));
        EXPECT_EQ(t.tipps().size(), 3u);
        EXPECT_EQ(t.aktuell(), f.tip) << f.rnd;
        EXPECT_EQ(text(t, "lblTipText"), f.text) << f.rnd;
    }
}

// Unchecking writes "0" at once, and the next startup open then returns false and shows nothing.
// Opening from the help still works.
TEST_F(TippsTest, UncheckingStopsTheStartupTipButNotTheShortHelps) {
    datei = {"a", "b"};
    Tipfenster start(d);
    ASSERT_TRUE(start.Oeffnen(false));
    EXPECT_TRUE(start.angehakt());
    start.Klick("chkLoadTipsAtStartup");
    EXPECT_EQ(cfg.werte.at("Show Tips at Startup"), "0");
    EXPECT_FALSE(start.angehakt());
    start.Klick("cmdOK");
    EXPECT_FALSE(start.sichtbar());
    EXPECT_FALSE(start.offen());

    Tipfenster naechsterStart(d);
    EXPECT_FALSE(naechsterStart.Oeffnen(false));
    EXPECT_FALSE(naechsterStart.sichtbar());
    EXPECT_FALSE(naechsterStart.offen());

    Tipfenster ausHilfe(d);
    ASSERT_TRUE(ausHilfe.Oeffnen(true));
    EXPECT_TRUE(ausHilfe.sichtbar());
    EXPECT_NE(text(ausHilfe, "lblTipText"), "");
    // The box shows the setting as it is, and the label beside it switches it on again.
    EXPECT_FALSE(ausHilfe.angehakt());
    // Clicking the label beside the box toggles the box and writes "1".
    ausHilfe.Klick("Label2");
    EXPECT_TRUE(ausHilfe.angehakt());
    EXPECT_EQ(cfg.werte.at("Show Tips at Startup"), "1");
}

// A missing file stops the window even when opened from the help. An unreadable file or one
// without tips opens anyway and shows FEHLT_TEXT.
TEST_F(TippsTest, MissingUnreadableAndEmptyFiles) {
    // No file: the window does not open, not even from the short help.
    dateiDa = false;
    Tipfenster fehlt(d);
    EXPECT_FALSE(fehlt.Oeffnen(true));
    EXPECT_FALSE(fehlt.offen());

    const std::string hinweis =
        "Die Datei tipofday.txt wurde nicht gefunden? \r\n\r\nTextdatei mit dem Namen tipofday.txt unter Verwendung "
        "von NotePad mit 1 Tip pro Zeile erstellen. Dann im selben Verzeichnis wie die Anwendung ablegen. ";
    EXPECT_EQ(Tipfenster::FEHLT_TEXT, hinweis);

    dateiDa = true;
    lesbar = false;
    Tipfenster unlesbar(d);
    ASSERT_TRUE(unlesbar.Oeffnen(false));
    EXPECT_EQ(text(unlesbar, "lblTipText"), hinweis);

    // A file without a tip: the same hint, and "&Nächster Tip" draws nothing out of range.
    lesbar = true;
    // A line of only spaces counts as no tip, just like an empty one.
    datei = {"", "   "};
    Tipfenster leer(d);
    ASSERT_TRUE(leer.Oeffnen(false));
    EXPECT_EQ(text(leer, "lblTipText"), hinweis);
    // With no tips, the next-tip button keeps the hint instead of drawing an index.
    EXPECT_EQ(leer.Klick("cmdNextTip"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(text(leer, "lblTipText"), hinweis);
}

TEST_F(TippsTest, ShortHelpButtons) {
    cfg.werte["Inst_Path"] = "/opt/Valdor%20II";
    {
        // The Inst_Path setting wins over the constructor's folder, and its %20 is used as stored
        // in the file address.
        Kurzhilfe h(d, "/unbenutzt");
        EXPECT_EQ(text(h, "frmHilfe"), "Valdor II - Hilfe");
        EXPECT_EQ(text(h, "lblUeberschrift"), " KURZHILFE ");
        bool vorn = false;
        h.anfangNachVorn = [&] { vorn = true; };
        // Command3 opens hilfe.htm, closes the short help, and calls anfangNachVorn.
        EXPECT_EQ(h.Klick("Command3"), Steuerung::Ergebnis::Ok);
        ASSERT_EQ(adressen.size(), 1u);
        EXPECT_EQ(adressen[0], "file:///opt/Valdor%20II/hilfe.htm");
        EXPECT_FALSE(h.offen());
        EXPECT_TRUE(vorn);
    }
    {
        // "&Tips und Tricks" opens the tips as the short help, whatever the setting.
        cfg.werte["Show Tips at Startup"] = "0";
        datei = {"Nur ein Tip"};
        Kurzhilfe h(d, "");
        std::string gezeigt;
        // The callback runs while the short help is still shown. Opening as the short help shows
        // the tip even though the setting is "0".
        h.tippsZeigen = [&] {
            EXPECT_TRUE(h.shown());
            Tipfenster t(d);
            if (t.Oeffnen(h.shown())) gezeigt = text(t, "lblTipText");
        };
        h.Klick("Command2");
        EXPECT_EQ(gezeigt, "Nur ein Tip");
        EXPECT_FALSE(h.shown());
        EXPECT_FALSE(h.offen());
    }
    {
        Kurzhilfe h(d, "");
        // Command1 only closes. The one recorded address is still the one from the first block,
        // since the fixture is shared across blocks.
        h.Klick("Command1");
        EXPECT_FALSE(h.offen());
        EXPECT_EQ(adressen.size(), 1u);
    }
}

// Page numbers become hilfe/N.htm, SEITE_FLOTTE becomes flotte.htm and SEITE_KEINE becomes
// index.htm. The root "/" gives no doubled slash.
TEST(HilfeAdressen, FolderFromTheSettingOrTheDefault) {
    test::MemorySettings cfg;
    struct Fall {
        const char* instPath;  // nullptr: never written
        int seite;
        const char* adresse;
    };
    const Fall faelle[] = {
        {nullptr, 5, "file:///usr/share/Valdor%20II/hilfe/5.htm"},
        {"/home/anna/Meine%20Spiele/valdor2", 1, "file:///home/anna/Meine%20Spiele/valdor2/hilfe/1.htm"},
        {"C:/Programme/Valdor%20II", 8, "file:///C:/Programme/Valdor%20II/hilfe/8.htm"},
        {"/opt/valdor2", SEITE_FLOTTE, "file:///opt/valdor2/hilfe/flotte.htm"},
        {"/opt/valdor2", SEITE_KEINE, "file:///opt/valdor2/hilfe/index.htm"},
        {"/", 2, "file:///hilfe/2.htm"},
    };
    for (const Fall& f : faelle) {
        cfg.werte.clear();
        if (f.instPath) cfg.werte["Inst_Path"] = f.instPath;
        EXPECT_EQ(HilfeSeitenAdresse(&cfg, "/usr/share/Valdor%20II", f.seite), f.adresse);
    }
}

// The help button opens the current page only while it is visible. A failing browser gives no
// message, and a hidden button answers Verborgen without a call.
TEST(HilfeAdressen, MainScreenHelpOpensTheCurrentPageOnlyInHelpMode) {
    test::TestSpiel t;
    std::vector<std::string> adressen;
    t.s.browser = [&](const std::string& a) {
        adressen.push_back(a);
        return false;  // a browser that fails changes nothing
    };
    t.s.hilfeStandard = "/opt/valdor2";
    t.s.screen.seite = 5;
    t.s.screen.zeige("cmdHilfe", true);
    EXPECT_EQ(Hauptsteuerung().klick(t.s, "cmdHilfe"), Steuerung::Ergebnis::Ok);
    ASSERT_EQ(adressen.size(), 1u);
    EXPECT_EQ(adressen[0], "file:///opt/valdor2/hilfe/5.htm");
    EXPECT_TRUE(t.ui.meldungen.empty());

    t.s.screen.zeige("cmdHilfe", false);
    EXPECT_EQ(Hauptsteuerung().klick(t.s, "cmdHilfe"), Steuerung::Ergebnis::Verborgen);
    EXPECT_EQ(adressen.size(), 1u);
}

// ------------------------------------------------------- the installed pages

namespace fs = std::filesystem;

// Falls back to the current directory when the variable is unset.
fs::path Assets() {
    const char* quelle = std::getenv("VALDOR_SOURCE_DIR");
    return fs::path(quelle ? quelle : ".") / "assets";
}

// Binary mode keeps \r\n bytes as they are. If the file cannot be opened, the result is empty.
std::string Lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HilfeSeiten, EveryPageTheProgramOpensExists) {
    const fs::path a = Assets();
    std::set<std::string> dateien = {"hilfe.htm", "hilfe/index.htm", "tipofday.txt", "lesen.txt"};
    // Covers every page number from -1 to 70 as mapped by HilfeSeitenDatei. The set merges numbers
    // that map to the same file.
    for (int seite = -1; seite <= 70; ++seite) dateien.insert(HilfeSeitenDatei(seite));
    for (const std::string& d : dateien) EXPECT_TRUE(fs::is_regular_file(a / d)) << d;
}

TEST(HilfeSeiten, EveryLinkPointsToAnExistingFileAndAnchor) {
    const fs::path a = Assets();
    std::vector<fs::path> seiten;
    for (const auto& e : fs::recursive_directory_iterator(a))
        if (e.path().extension() == ".htm") seiten.push_back(e.path());
    // At least ten pages are required, so that pointing at the wrong directory fails instead of
    // passing with nothing checked.
    ASSERT_GE(seiten.size(), 10u);
    const std::regex verweis(R"re((?:href|src)="([^"]*)")re");
    for (const fs::path& seite : seiten) {
        const std::string html = Lesen(seite);
        for (std::sregex_iterator it(html.begin(), html.end(), verweis), ende; it != ende; ++it) {
            const std::string ziel = (*it)[1];
            const std::string wo = seite.filename().string() + ": " + ziel;
            // External web and mail links are skipped; only local files are checked.
            if (ziel.rfind("http://", 0) == 0 || ziel.rfind("https://", 0) == 0 || ziel.rfind("mailto:", 0) == 0)
                continue;
            const auto raute = ziel.find('#');
            const std::string datei = ziel.substr(0, raute);
            // A link that is only "#anchor" refers to its own page.
            const fs::path p = datei.empty() ? seite : seite.parent_path() / datei;
            ASSERT_TRUE(fs::is_regular_file(p)) << wo;
            if (raute != std::string::npos) {
                const std::string anker = ziel.substr(raute + 1);
                // Only a double-quoted id attribute counts as the anchor's target.
                EXPECT_NE(Lesen(p).find("id=\"" + anker + "\""), std::string::npos) << wo;
            }
        }
    }
}

TEST(HilfeSeiten, TipsFileHasOneTipPerLineInUtf8) {
    const std::string text = Lesen(Assets() / "tipofday.txt");
    std::istringstream in(text);
    std::string zeile;
    int tipps = 0;
    while (std::getline(in, zeile)) {
        // Stripping a trailing \r lets files with CRLF endings pass.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        // A blank line fails the test. A final newline does not, since getline yields no empty
        // line after it.
        EXPECT_FALSE(zeile.empty()) << "blank line after tip " << tipps;
        ++tipps;
    }
    EXPECT_GT(tipps, 0);
    // Umlauts are written as UTF-8.
    EXPECT_NE(text.find("\xc3\xa4"), std::string::npos);
}

}  // namespace
