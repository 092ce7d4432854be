// The setup exchange of a network game as a state machine: a host and two
// guests, their setup screens driven by the messages the sessions pass,
// without sockets.

#include <gtest/gtest.h>

#include "net/Leitungsattrappe.h"
#include "net/Sitzung.h"
#include "support/FakeDialog.h"
#include "turn/Anfang.h"

using namespace valdor;
using namespace valdor::netz;

namespace {

// One computer in the game: a transport without sockets, a dialog, settings in memory and a
// session over that transport. The setup screen exists only after Anfangen. Members are built in
// declaration order, so t is complete before the session's constructor takes it.
struct Rechner {
    test::Leitungsattrappe t;
    test::FakeDialog ui;
    test::MemorySettings cfg;
    Netzsitzung n;
    std::unique_ptr<Anfang> a;
    Rechner(Rolle r, const std::string& version) : n(t, r, version) { n.ui = &ui; }
    // The screen is built first because setAnfang needs its address. The unique_ptr here owns the
    // screen; the session only holds that raw pointer.
    void Anfangen() {
        a = std::make_unique<Anfang>(ui, &cfg, &n);
        n.setAnfang(a.get());
    }
};

// Host and two guests. gast has three entries so that an index equals the guest's slot; entry 0
// stays empty.
struct Einrichtung3 : ::testing::Test {
    Rechner host{Rolle::Gastgeber, "2.0.0"};
    std::array<std::unique_ptr<Rechner>, 3> gast;

    // The host listens, and each guest connects and is accepted in turn. The accepts are carried
    // over, then the host sends the start, and only then do the screens come up, host first.
    void SetUp() override {
        ASSERT_TRUE(host.n.Eroeffnen(PORT));
        for (int k = 1; k <= 2; ++k) {
            // Guest 2 runs a version other than the host's; the ready test relies on this for its
            // warning.
            gast[static_cast<std::size_t>(k)] = std::make_unique<Rechner>(Rolle::Gast, k == 2 ? "2.1.0" : "2.0.0");
            Rechner& g = *gast[static_cast<std::size_t>(k)];
            g.n.Verbinden("burg", PORT);
            // The transport's Verbinden only records the target, so the guest's slot 0 is marked
            // connected by hand. Without this, its Senden would return false and drop everything.
            g.t.verbunden[0] = true;
            // Slots are handed out in order, so guest k must get slot k.
            ASSERT_EQ(host.t.Anfrage(), k);
        }
        Weitergeben();
        host.n.SpielBeginnen();
        Weitergeben();
        host.Anfangen();
        for (int k = 1; k <= 2; ++k) {
            Rechner& g = *gast[static_cast<std::size_t>(k)];
            ASSERT_TRUE(g.n.verbunden());
            ASSERT_TRUE(g.n.startErhalten());
            ASSERT_EQ(g.n.EigeneNr(), k);
            g.Anfangen();
        }
        // Delivers whatever the screens queued while opening, so each test starts with nothing in
        // flight.
        Weitergeben();
    }

    // Carries what each computer sent to the others until nothing moves.
    void Weitergeben() {
        // At most 50 rounds. If messages still move after that, the loop just returns without
        // failing.
        for (int runde = 0; runde < 50; ++runde) {
            bool bewegt = false;
            for (int k = 1; k <= 2; ++k) {
                Rechner& g = *gast[static_cast<std::size_t>(k)];
                std::string& hin = host.t.roh[static_cast<std::size_t>(k)];
                if (!hin.empty()) {
                    // The host's bytes for slot k go in raw, still framed, to guest k's slot 0.
                    // The buffer is then cleared so nothing is delivered twice. A reply lands in
                    // another buffer and moves in the next round.
                    g.t.Ankunft(0, hin);
                    hin.clear();
                    bewegt = true;
                }
                std::string& her = g.t.roh[0];
                if (!her.empty()) {
                    // Guest k's bytes for its slot 0 arrive at the host as slot k.
                    host.t.Ankunft(k, her);
                    her.clear();
                    bewegt = true;
                }
            }
            for (Rechner* r : {&host, gast[1].get(), gast[2].get()}) {
                // Once bewegt is true, || skips wartetEtwas, but every session still runs
                // Abarbeiten each round.
                bewegt = bewegt || r->n.wartetEtwas();
                r->n.Abarbeiten();
            }
            // Returns only after a round in which nothing was carried and no session was waiting.
            if (!bewegt) return;
        }
    }
};

TEST_F(Einrichtung3, OnlyTheOwnRowIsOpenAndTheHostChoosesTheDifficulty) {
    EXPECT_EQ(host.a->anzahl(), 3);
    EXPECT_EQ(host.a->screen().ctl.at("cmdWeiter").text, "&Fertig!");
    EXPECT_TRUE(host.a->screen().ctl.at("Slider1").aktiv);
    // Guest k owns row k+1, so guest 1 edits only Text2. The difficulty slider and chkENDLOS are
    // off on a guest's screen.
    EXPECT_FALSE(gast[1]->a->screen().ctl.at("Slider1").aktiv);
    EXPECT_FALSE(gast[1]->a->screen().ctl.at("chkENDLOS").aktiv);
    EXPECT_TRUE(gast[1]->a->screen().ctl.at("Text2").aktiv);
    EXPECT_FALSE(gast[1]->a->screen().ctl.at("Text1").aktiv);
    EXPECT_FALSE(gast[1]->a->screen().ctl.at("Text3").aktiv);
    // Every row is a person: not even the own row offers a computer ruler.
    for (Rechner* r : {&host, gast[1].get(), gast[2].get()})
        for (const char* art : {"Art1", "Art2", "Art3", "Art4"}) EXPECT_FALSE(r->a->screen().ctl.at(art).aktiv) << art;
}

TEST_F(Einrichtung3, ALandTakenIsRemovedAtTheSamePositionEverywhere) {
    host.a->LandWaehlen(1, "Bayern");
    Weitergeben();
    for (int k = 1; k <= 2; ++k) {
        // Guest k's own list is row k+1. After the host took Bayern, it is gone from both guests'
        // lists, leaving six.
        const auto& l = gast[static_cast<std::size_t>(k)]->a->liste(k + 1);
        EXPECT_EQ(std::count(l.begin(), l.end(), "Bayern"), 0) << k;
        EXPECT_EQ(l.size(), 6u);
    }
    // Guest 1 takes Hessen at its list's position (Bayern is gone there).
    gast[1]->a->LandWaehlen(2, "Hessen");
    Weitergeben();
    const auto& l2 = gast[2]->a->liste(3);
    // Both Bayern and Hessen are gone, and the other five keep their order.
    EXPECT_EQ(l2, (std::vector<std::string>{"Franken", "Preußen", "Nassau", "Mähren", "Kärnten"}));
    // The host's list was locked by its own choice.
    EXPECT_TRUE(host.a->gesperrt(1));
    EXPECT_EQ(host.a->land(1), "Bayern");
}

TEST_F(Einrichtung3, EveryoneReadyThenTheHostStartsWithItsDifficulty) {
    host.a->NameGesetzt(1, "Anna");
    host.a->LandWaehlen(1, "Bayern");
    host.a->SchiebeRegler(4);
    gast[1]->a->NameGesetzt(2, "Bert");
    gast[1]->a->Geschlecht(2, false);
    gast[2]->a->NameGesetzt(3, "Cora");
    // Lands are chosen one guest at a time with a relay between, so each pick is made on a list
    // that already lacks the earlier ones.
    Weitergeben();
    gast[1]->a->LandWaehlen(2, "Hessen");
    Weitergeben();
    gast[2]->a->LandWaehlen(3, "Nassau");
    Weitergeben();

    // A name too short is refused, and nothing goes out.
    gast[2]->a->NameGesetzt(3, "Co");
    EXPECT_EQ(gast[2]->a->StartKlick(), Anfang::Ergebnis::Abgewiesen);
    EXPECT_EQ(gast[2]->ui.meldungen.back().text, "Sie sollten einen Namen eingeben\r\nund/oder ein Land auswählen!");
    gast[2]->a->NameGesetzt(3, "Cora");

    // The host is ready first. BereitTick keeps returning Warten and shows lblW while the guests
    // have not clicked.
    EXPECT_EQ(host.a->StartKlick(), Anfang::Ergebnis::Warten);
    EXPECT_EQ(host.a->BereitTick(), Anfang::Ergebnis::Warten);
    EXPECT_TRUE(host.a->screen().ctl.at("lblW").sichtbar);
    Weitergeben();
    // The host's difficulty reached the guests' sliders.
    EXPECT_EQ(gast[1]->a->regler(), 4);
    EXPECT_EQ(gast[1]->a->StartKlick(), Anfang::Ergebnis::Warten);
    EXPECT_EQ(gast[2]->a->StartKlick(), Anfang::Ergebnis::Warten);
    Weitergeben();
    EXPECT_TRUE(host.n.VersionErhalten());
    // Guest 2 runs another version: the others are warned when it arrives.
    EXPECT_EQ(host.ui.meldungen.back().title, "Achtung!");
    EXPECT_EQ(host.ui.meldungen.back().text.rfind("Sie spielen mit unterschiedlichen Versionen", 0), 0u);

    // Now the host's tick returns Begonnen, and the relay brings that result to each guest's
    // session.
    EXPECT_EQ(host.a->BereitTick(), Anfang::Ergebnis::Begonnen);
    Weitergeben();
    for (int k = 1; k <= 2; ++k) {
        ASSERT_TRUE(gast[static_cast<std::size_t>(k)]->n.startErgebnis()) << k;
        EXPECT_EQ(*gast[static_cast<std::size_t>(k)]->n.startErgebnis(), Anfang::Ergebnis::Begonnen);
    }
    // Every computer builds the same three rulers.
    for (Rechner* r : {&host, gast[1].get(), gast[2].get()}) {
        const Einrichtung& e = r->a->einrichtung();
        EXPECT_EQ(e.anzahl, 3);
        EXPECT_EQ(e.namen[0], "Anna");
        EXPECT_EQ(e.namen[1], "Bert");
        EXPECT_EQ(e.namen[2], "Cora");
        EXPECT_EQ(e.laender[1], "Hessen");
        EXPECT_FALSE(e.mann[1]);
        EXPECT_EQ(e.kopf[1], 5);
        EXPECT_EQ(e.erleichterung, 0);  // "Schwer"
    }
}

TEST_F(Einrichtung3, OnlyTheHostMayCloseTheSetup) {
    // A guest's close request is refused with a notice. The host is asked and answers yes from
    // ui.antworten, and the relay takes the end to both guests.
    EXPECT_FALSE(gast[1]->a->SchliessenFrage());
    EXPECT_EQ(gast[1]->ui.meldungen.back().text,
              "Nur der Spieler, der das Netzwerkspiel begonnen hat, kann es auch beenden !");
    host.ui.antworten = {true};
    EXPECT_TRUE(host.a->SchliessenFrage());
    Weitergeben();
    EXPECT_EQ(gast[1]->n.endeart(), Endeart::Gastgeber);
    EXPECT_EQ(gast[2]->n.endeart(), Endeart::Gastgeber);
}

}  // namespace
