// The connection dialog frmNetz as plain C++, over a transport without sockets.

#include <gtest/gtest.h>

#include "net/Leitungsattrappe.h"
#include "net/Netzdialog.h"
#include "support/FakeDialog.h"

using namespace valdor;
using namespace valdor::netz;

namespace {

// Schalendienste carries the dialog and settings pointers. oeffne builds the dialog after a test
// has set up the transport or settings, since the constructor shows the computer's name, address
// and stored host from them.
struct Dialog : ::testing::Test {
    test::Leitungsattrappe t;
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Schalendienste d;
    std::unique_ptr<Netzdialog> n;
    void SetUp() override {
        d.ui = &ui;
        d.cfg = &cfg;
    }
    Netzdialog& oeffne() {
        n = std::make_unique<Netzdialog>(d, t, "2.0.0");
        return *n;
    }
    const std::string& text(const char* name) { return n->screen().ctl.at(name).text; }
};

TEST(Netzdialog, AnAddressToHostWithMustLookLikeIPv4) {
    struct Fall {
        const char* text;
        bool gut;
    };
    const Fall faelle[] = {
        {"172.20.22.1", true}, {"10.0.0.1", true},  {"127.0.0.1", true},  {"1.2.3.4", false},  // 7 long
        {"localhost", false},  {"12345.6.7.8", false}, {"10.0.0.1234", false}, {"10.0.0.", false},
    };
    // Only the shapes in this table are checked: a name, an over-long part or a trailing dot
    // fails.
    for (const Fall& f : faelle) EXPECT_EQ(SiehtAusWieIp(f.text), f.gut) << f.text;
}

TEST_F(Dialog, OpensWithTheComputersNameAddressAndTheStoredHost) {
    cfg.werte["Netz"] = "burg.example";
    oeffne();
    EXPECT_EQ(text("frmNetz"), " VALDOR II - NETZWERKSPIEL");
    // Text1 takes Rechnername and Text3 takes Adresse from the transport; Text2 takes the host
    // stored under "Netz".
    EXPECT_EQ(text("Text1"), "burg");
    EXPECT_EQ(text("Text3"), "192.168.1.20");
    EXPECT_EQ(text("Text2"), "burg.example");
    EXPECT_EQ(text("lblV"), "Status :\r\nkeine Verbindung !");
    EXPECT_FALSE(n->screen().ctl.at("lblV1").sichtbar);
    // With a network address, activation shows no notice.
    n->Aktiviert();
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(Dialog, WithoutANetworkThePlayerIsToldOnceAndItStillWorks) {
    t.adresse = "127.0.0.1";
    oeffne();
    // The loopback address makes activation warn. The second Aktiviert shows nothing more, and
    // hosting still goes ahead.
    n->Aktiviert();
    n->Aktiviert();
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text,
              "Ein Netzwerkspiel ist im Moment nicht möglich, da der Computer nicht am Netzwerk angemeldet ist!");
    EXPECT_EQ(n->Klick("Command2"), Steuerung::Ergebnis::Ok);
    EXPECT_TRUE(t.lauscht);
}

TEST_F(Dialog, TheFirstChangeOfTheOwnAddressWarnsAndPutsItBack) {
    oeffne();
    // The first edit of the own address only warns, restores the shown value and puts focus back
    // on Text3. From the second edit on, the value is taken silently.
    n->Eingabe("Text3", "10.1.1.1");
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text,
              "Nur wenn Sie mehrere Netzwerkkarten besitzen, macht eine Änderung Sinn...\r\n"
              "Achten Sie dabei auf eine korrekte IP-Adresse!");
    EXPECT_EQ(text("Text3"), "192.168.1.20");
    EXPECT_EQ(n->FokusNehmen(), "Text3");
    n->Eingabe("Text3", "10.1.1.1");
    EXPECT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(text("Text3"), "10.1.1.1");
}

TEST_F(Dialog, HostingWaitsForGuestsAndTheThirdStartsTheGame) {
    oeffne();
    n->Eingabe("Text3", "10.1.1.1");  // the first change only warns
    n->Eingabe("Text3", "");
    // An empty address still returns Ok but shows the notice asking for a correct address.
    EXPECT_EQ(n->Klick("Command2"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(ui.meldungen.back().text, "Bitte geben Sie eine korrekte\r\nIP-Adresse in der Form\r\n'172.20.22.1' an!");
    n->Eingabe("Text3", "192.168.1.20");
    // A failed Lauschen is reported as a game already running.
    t.lauschbar = false;
    n->Klick("Command2");
    EXPECT_EQ(ui.meldungen.back().text, "Es läuft bereits ein Valdor II\r\nNetzwerkspiel!");
    t.lauschbar = true;
    n->Klick("Command2");
    EXPECT_EQ(text("lblV"), "Status :\r\nwarte auf Mitspieler...");
    EXPECT_FALSE(n->screen().ctl.at("Command2").aktiv);

    struct Schritt {
        const char* status;
    };
    const Schritt schritte[] = {{"verbunden mit einem Spieler"}, {"verbunden mit 2 Spieler"}};
    // After the first and the second guest, the host may start by hand. Meanwhile Command3 is
    // hidden and Command1 is off.
    for (const Schritt& s : schritte) {
        t.Anfrage();
        n->Nachsehen();
        EXPECT_EQ(text("lblV"), std::string("Status :\r\n") + s.status);
        EXPECT_EQ(text("Command2"), "&Spiel beginnen");
        EXPECT_TRUE(n->screen().ctl.at("Command2").aktiv);
        EXPECT_FALSE(n->screen().ctl.at("Command3").sichtbar);
        EXPECT_TRUE(n->screen().ctl.at("lblV1").sichtbar);
        EXPECT_FALSE(n->screen().ctl.at("Command1").aktiv);
        EXPECT_EQ(n->screen().ctl.at("imgV").bild, "netz_verbunden");
        EXPECT_EQ(n->ergebnis(), Netzdialog::Ergebnis::Offen);
    }
    // The third guest fills the last slot: the dialog finishes on its own, stops listening and has
    // sent Start3 to guest 1.
    t.Anfrage();
    n->Nachsehen();
    EXPECT_EQ(n->ergebnis(), Netzdialog::Ergebnis::Start);
    EXPECT_FALSE(t.lauscht);
    EXPECT_EQ(t.Gesendet(1).back(), "Start3");
}

// A guest whose host does not answer: twice "reagiert nicht", then the
// firewall hint, and so on.
TEST_F(Dialog, AGuestThatGetsNoAnswer) {
    oeffne();
    n->Eingabe("Text2", "");
    n->Klick("Command3");
    EXPECT_EQ(ui.meldungen.back().text,
              "Sie sollten einen Computer (Name oder IP) im Netzwerk angeben, mit dem Sie spielen möchten!");
    n->Eingabe("Text2", "burg");
    const char* reagiert = "Der angewählte Computer reagiert nicht!";
    const std::string firewall =
        "Keine Verbindung auf Port 11155.\r\nPrüfen Sie ggf. die Einstellungen der Firewall!\r\n\r\n"
        "Oder probieren sie die Verbindung einmal umgekehrt.";
    // After the firewall hint on the third failure, the fourth shows the first text again.
    const std::string erwartet[] = {reagiert, reagiert, firewall, reagiert};
    for (const std::string& e : erwartet) {
        // Cleared each round so that exactly one notice per failed try is counted.
        ui.meldungen.clear();
        EXPECT_EQ(n->Klick("Command3"), Steuerung::Ergebnis::Ok);
        EXPECT_EQ(t.ziel, "burg");
        EXPECT_EQ(text("lblV"), "Status :\r\nverbinde...");
        EXPECT_TRUE(n->verbindet());
        // Firing Timer1 while still not connected ends the try.
        n->Zeitgeber("Timer1");
        ASSERT_EQ(ui.meldungen.size(), 1u);
        EXPECT_EQ(ui.meldungen[0].text, e);
        EXPECT_EQ(text("lblV"), "Status :\r\nkeine Verbindung !");
        EXPECT_TRUE(n->screen().ctl.at("Command3").aktiv);
    }
}

TEST_F(Dialog, AGuestAcceptedWaitsForTheStart) {
    oeffne();
    n->Eingabe("Text2", "burg");
    n->Klick("Command3");
    // Acceptance is acted out: slot 0 is marked connected and the host's framed "verbunden2"
    // arrives, which gives this guest number 2.
    t.verbunden[0] = true;
    t.Ankunft(0, "verbunden2|");
    n->Nachsehen();
    EXPECT_EQ(text("lblV"), "Status :\r\nVerbindung hergestellt");
    EXPECT_EQ(text("lblV1"), "Warte auf den Startschuss...");
    EXPECT_FALSE(n->screen().ctl.at("Command1").aktiv);
    EXPECT_EQ(cfg.werte["Netz"], "burg");
    EXPECT_FALSE(n->verbindet());
    // Start2 names two guests, so with the host the game has three players.
    t.Ankunft(0, "Start2|");
    n->Nachsehen();
    EXPECT_EQ(n->ergebnis(), Netzdialog::Ergebnis::Start);
    EXPECT_EQ(n->sitzung()->EigeneNr(), 2);
    EXPECT_EQ(n->sitzung()->Spieler(), 3);
}

}  // namespace
