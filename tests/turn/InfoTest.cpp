/*
 * Checks the Info window: its labels, the read-me button and OK. The fixture's services record
 * each address handed to the browser callback and answer with browserKann. They report a file as
 * present only for lesen.txt while lesenDa holds, so tests can make the browser fail or the file
 * vanish. DateiAdresse, tested on its own, gives the same address form the read-me button passes
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeDialog.h"
#include "turn/Info.h"

using namespace valdor;

namespace {

struct InfoTest : ::testing::Test {
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Zufall zufall{7};
    std::vector<std::string> geoeffnet;
    bool browserKann = true;
    bool lesenDa = true;
    Schalendienste d{&ui,
                     &cfg,
                     &zufall,
                     [this](const std::string& a) {
                         geoeffnet.push_back(a);
                         return browserKann;
                     },
                     {},
                     [this](const std::string& datei) { return datei == "lesen.txt" && lesenDa; }};
    // The version and both folders given here reappear in the labels checked below.
    Info f{d, "2.2.0", "/opt/Valdor II/share", "/home/anna/.local/share/ValdorII"};

    const std::string& text(const std::string& name) const { return f.screen().ctl.at(name).text; }
};

TEST_F(InfoTest, ShowsProductVersionCreditAndFolders) {
    EXPECT_EQ(f.screen().fenster, "frmInfo");
    EXPECT_EQ(text("lblProdukt"), " VALDOR II ");
    EXPECT_EQ(text("lblVersion"), "Version 2.2.0");
    EXPECT_FALSE(text("lblDank").empty());
    EXPECT_EQ(text("lblProgramm"), "Programmordner: /opt/Valdor II/share");
    EXPECT_EQ(text("lblBenutzer"), "Benutzerordner: /home/anna/.local/share/ValdorII");
    EXPECT_EQ(text("cmdOK"), "&OK");
}

TEST_F(InfoTest, ReadMeOpensInTheBrowserAsAFileAddress) {
    EXPECT_EQ(f.Klick("cmdLesen"), Steuerung::Ergebnis::Ok);
    // Three slashes before the absolute path, the blank escaped.
    EXPECT_EQ(geoeffnet, std::vector<std::string>{"file:///opt/Valdor%20II/share/lesen.txt"});
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(f.offen());
}

TEST_F(InfoTest, ReadMeMissingOrBrowserFailingIsSaid) {
    // A failing browser and a missing file give different messages, and a missing file never
    // reaches the browser.
    browserKann = false;
    f.Klick("cmdLesen");
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Die Datei lesen.txt konnte nicht geöffnet werden!");

    lesenDa = false;
    geoeffnet.clear();
    f.Klick("cmdLesen");
    EXPECT_TRUE(geoeffnet.empty());
    ASSERT_EQ(ui.meldungen.size(), 2u);
    EXPECT_EQ(ui.meldungen[1].text, "Die Datei lesen.txt wurde nicht gefunden!");
    EXPECT_EQ(ui.meldungen[1].title, "Achtung!");
}

TEST_F(InfoTest, OkClosesTheWindow) {
    EXPECT_EQ(f.Klick("cmdOK"), Steuerung::Ergebnis::Ok);
    EXPECT_FALSE(f.offen());
    // Labels take no clicks and answer Unbekannt.
    EXPECT_EQ(f.Klick("lblProdukt"), Steuerung::Ergebnis::Unbekannt);
}

TEST(DateiAdresse, GivesThreeSlashesAndEscapedBlanks) {
    struct Fall {
        const char *pfad, *adresse;
    };
    // A drive-letter path gets three slashes as well, and blanks in every part of the path become
    // %20.
    for (const Fall& f : {Fall{"/usr/share/valdor2/lesen.txt", "file:///usr/share/valdor2/lesen.txt"},
                          Fall{"/home/a b/x y.txt", "file:///home/a%20b/x%20y.txt"},
                          Fall{"C:/Valdor II/lesen.txt", "file:///C:/Valdor%20II/lesen.txt"}})
        EXPECT_EQ(DateiAdresse(f.pfad), f.adresse) << f.pfad;
}

}  // namespace
