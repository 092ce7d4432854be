/*
 * Tests Netzsitzung from both ends over the transport without sockets. As host, it accepts up to
 * three guests and relays each guest's message by kind. It refuses messages a guest sends for
 * another slot, drops a guest that breaks the frame, and applies war and status lines to its own
 * game. As guest, it waits for the right status lines before AlleBereit, applies a battle block,
 * ends on the host's Ende and logs what it cannot read.
 */
#include <gtest/gtest.h>

#include "model/Spiel.h"
#include "net/Leitungsattrappe.h"
#include "net/Sitzung.h"
#include "support/FakeDialog.h"
#include "turn/Zugablauf.h"

using namespace valdor;
using namespace valdor::netz;

namespace {

// Keeps only RunLog lines; MainLog is discarded. hat needs an exact match, so prefix checks use
// rfind(..., 0) instead.
struct Logliste : Logbuch {
    std::vector<std::string> zeilen;
    void MainLog(const std::string&) override {}
    void RunLog(const std::string& z) override { zeilen.push_back(z); }
    bool hat(const std::string& z) const { return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end(); }
};

std::string Gerahmt(const std::string& n) { return n + "|"; }

// A host with `gaeste` guests, its game set up from the same entries.
struct Gastgeber : ::testing::Test {
    test::Leitungsattrappe t;
    test::TestSpiel ts;
    Spiel& s = ts.s;
    Logliste log;
    std::unique_ptr<Netzsitzung> n;

    // The host accepts slots 1..gaeste, starts the setup and builds its game from the names
    // Herr0..Herr3 and four lands. anzahl defaults to one player per computer but may be given
    // apart from it. Draining slots 1 to 3 at the end leaves each test only what it causes.
    void starte(int gaeste, int anzahl = 0) {
        n = std::make_unique<Netzsitzung>(t, Rolle::Gastgeber, "2.0.0");
        n->log = &log;
        n->ui = &ts.ui;
        ASSERT_TRUE(n->Eroeffnen(PORT));
        for (int k = 1; k <= gaeste; ++k) ASSERT_EQ(t.Anfrage(), k);
        n->SpielBeginnen();
        Einrichtung e;
        e.anzahl = anzahl > 0 ? anzahl : gaeste + 1;
        const char* laender[] = {"Bayern", "Hessen", "Nassau", "Mähren"};
        for (int k = 0; k < 4; ++k) {
            e.namen[static_cast<std::size_t>(k)] = "Herr" + std::to_string(k);
            e.laender[static_cast<std::size_t>(k)] = laender[k];
        }
        NeuesSpiel(s, e);
        n->SpielAnbinden(s);
        for (int k = 1; k <= 3; ++k) t.Gesendet(k);
    }
    // A guest's message arrives and is handled.
    void von(int slot, const std::string& nachricht) {
        t.Ankunft(slot, Gerahmt(nachricht));
        n->Abarbeiten();
    }
};

TEST_F(Gastgeber, AcceptsThreeGuestsThenNoMoreAndStartsTheSetup) {
    n = std::make_unique<Netzsitzung>(t, Rolle::Gastgeber, "2.0.0");
    ASSERT_TRUE(n->Eroeffnen(PORT));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(t.Anfrage(), k);
        // Each guest is told its slot, in order.
        EXPECT_EQ(t.Gesendet(k), std::vector<std::string>{"verbunden" + std::to_string(k)});
    }
    // The fourth computer is refused.
    EXPECT_EQ(t.Anfrage(), 0);
    EXPECT_EQ(n->stand().Gaeste, 3);
    n->SpielBeginnen();
    // Beginning the setup ends listening, and every guest gets Start3, the guest count.
    EXPECT_FALSE(t.lauscht);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(t.Gesendet(k), std::vector<std::string>{"Start3"});
}

TEST_F(Gastgeber, AfterTheStartNoComputerIsAccepted) {
    n = std::make_unique<Netzsitzung>(t, Rolle::Gastgeber, "2.0.0");
    ASSERT_TRUE(n->Eroeffnen(PORT));
    ASSERT_EQ(t.Anfrage(), 1);
    n->SpielBeginnen();
    // After the start, a join is refused even though only one slot was taken.
    EXPECT_EQ(t.Anfrage(), 0);
    EXPECT_EQ(n->stand().Gaeste, 1);
}

TEST_F(Gastgeber, RelaysAsTheTableSays) {
    starte(3);
    struct Fall {
        const char* was;
        std::string nachricht;
        std::vector<std::string> weiter;  // what every guest gets
    };
    Status st;
    st.slot = 2;
    st.Tit = 3;
    st.Punkte = 77;
    const Fall faelle[] = {
        // A share message reaches every guest (the sender too) unchanged.
        {"shares", ":A:2:1:480:20", {":A:2:1:480:20"}},
        {"army", ":!SD!RT:2:20:5:2:1:7", {":!SD!RT:2:20:5:2:1:7"}},
        {"land", "Land :4", {"Land :4"}},
        {"chat", "!Herr2 : \tMoin", {"!Herr2 : \tMoin"}},
        // The status line goes on re-built and scrambled.
        {"status", Verwuerfeln(StatusText(st)), {Verwuerfeln(StatusText(st))}},
        // The version line and what fits no kind stay with the host.
        {"version", Verwuerfeln("2:!V!:2.0.0"), {}},
        {"nothing", "Hallo Welt", {}},
        // "Ende" from a guest is shown, not relayed.
        {"end", "Ende", {}},
    };
    for (const Fall& f : faelle) {
        // Every row arrives from slot 2, and each guest's record is drained so the next row is
        // checked alone.
        von(2, f.nachricht);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(t.Gesendet(k), f.weiter) << f.was << " to " << k;
    }
    // The "nothing" row leaves this log line. VersionErhalten, Bereit[2] and the score in the
    // host's record 2 come from the rows slot 2 sent.
    EXPECT_TRUE(log.hat("- net S no data -"));
    EXPECT_TRUE(n->stand().VersionErhalten);
    EXPECT_TRUE(n->stand().Bereit[2]);
    EXPECT_EQ(s.rec(2).Punkte, 77);
}

// A guest speaks only for its own slot: anything for another slot is
// logged and ignored, and goes to nobody.
TEST_F(Gastgeber, RefusesMessagesForAForeignSlot) {
    starte(3);
    const Status vorher = [&] {
        Status a;
        a.slot = 3;
        a.Tit = 9;
        return a;
    }();
    // Each message names slot 3 or slot 0 but comes from slot 1.
    const std::string fremde[] = {
        Verwuerfeln(StatusText(vorher)), ":!SD!RT:3:99:99:9:9:50", ":A:0:1:0:999", ":TIT:3:9", ":SCHULD:0",
        "3FertigX;Bayern1;0;",          Verwuerfeln("3:!V!:9.9.9"), "!KRIEG;3;0;1;",
    };
    // Copies of records 3 and 0 taken before, to show that nothing changed.
    const Person drei = s.rec(3), null = s.rec(0);
    for (const std::string& m : fremde) {
        log.zeilen.clear();
        von(1, m);
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(t.Gesendet(k).empty()) << m;
        // Checked before back(), which needs a non-empty vector.
        ASSERT_FALSE(log.zeilen.empty()) << m;
        EXPECT_EQ(log.zeilen.back().rfind("- net S foreign slot -", 0), 0u) << m;
    }
    EXPECT_EQ(s.rec(3).Tit, drei.Tit);
    EXPECT_EQ(s.rec(3).SD, drei.SD);
    EXPECT_EQ(s.rec(0).AL1, null.AL1);
    EXPECT_FALSE(s.rec(3).Krieg);
    EXPECT_FALSE(n->stand().Bereit[3]);
    EXPECT_FALSE(n->stand().VersionErhalten);
    EXPECT_TRUE(ts.ui.meldungen.empty());
}

TEST_F(Gastgeber, AGuestThatBreaksTheFrameIsDroppedLikeALostConnection) {
    starte(2);
    // The oversized arrival alone, before any Abarbeiten, disconnects slot 2 and ends the session
    // as Verloren.
    t.Ankunft(2, std::string(MAX_NACHRICHT + 10, 'x') + "|");
    EXPECT_FALSE(t.Verbunden(2));
    EXPECT_EQ(n->endeart(), Endeart::Verloren);
    EXPECT_EQ(log.zeilen.back().rfind("- net frame error -", 0), 0u);
    // EndeAbwickeln then shows the lost-player notice, logs the end and marks the game over.
    n->EndeAbwickeln(s);
    EXPECT_EQ(ts.ui.meldungen.front().text, "Das Netzwerkspiel wurde beendet,\r\nda ein Spieler ausgestiegen ist!");
    EXPECT_TRUE(log.hat("- end client -"));
    EXPECT_TRUE(s.ende.SpielVorbei);
}

// A war message for players 2 and 4 (slots 1 and 3) sets exactly their
// pairwise flags, on every computer.
TEST_F(Gastgeber, AWarMessageSetsExactlyThePairsFlags) {
    starte(3);
    s.z.i = 0;
    von(1, "!KRIEG;1;3;1;");
    const Person& a = s.rec(1);
    const Person& b = s.rec(3);
    // Slot 1's others are 0, 2, 3: its third flag stands for slot 3; slot 3's
    // others are 0, 1, 2: its second flag stands for slot 1.
    EXPECT_TRUE(a.Krieg && a.Krieg4 && !a.Krieg2 && !a.Krieg3 && a.AGr);
    EXPECT_TRUE(b.Krieg && b.Krieg3 && !b.Krieg2 && !b.Krieg4 && !b.AGr);
    for (int k : {0, 2}) EXPECT_FALSE(s.rec(k).Krieg || s.rec(k).Krieg2 || s.rec(k).Krieg3 || s.rec(k).Krieg4);
    EXPECT_EQ(n->stand().KriegsZaehler[1][3], 1);
    EXPECT_EQ(n->stand().KriegsZaehler[3][1], 1);
    EXPECT_EQ(ts.ui.meldungen.back().title, "Achtung! Kriegsausbruch!");
    // The notice names the lands of slots 1 and 3, Hessen and Mähren from starte's list.
    EXPECT_EQ(ts.ui.meldungen.back().text, "Hessens Truppen sind unterwegs\r\nnach Mähren !");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(t.Gesendet(k), std::vector<std::string>{"!KRIEG;1;3;1;"});

    // a and b are references into the game, so these checks see the peace line's effect: flags and
    // AGr are cleared and the counter is back to 0.
    von(1, "!KRIEG;1;3;0;");
    EXPECT_FALSE(a.Krieg || a.Krieg4 || a.AGr);
    EXPECT_FALSE(b.Krieg || b.Krieg3);
    EXPECT_EQ(n->stand().KriegsZaehler[1][3], 0);
    EXPECT_EQ(ts.ui.meldungen.back().title, "Achtung! Friedenserklärung!");
}

TEST_F(Gastgeber, AStatusLineWithTheTopTitleEndsTheGameWithThatPlayer) {
    starte(1);
    Status st;
    st.slot = 1;
    st.Tit = 10;
    st.Punkte = 2222;
    // A title of 10 from slot 1 ends the game with that slot's name, Herr1, and the line's points.
    von(1, Verwuerfeln(StatusText(st)));
    EXPECT_TRUE(s.z.Valdor_Ende);
    EXPECT_EQ(s.titel.SiegerName, "Herr1");
    EXPECT_EQ(s.titel.SiegerPunkte, 2222);
    EXPECT_EQ(s.rec(1).Tit, 10);
}

// --- A guest ---------------------------------------------------------------

struct Gast : ::testing::Test {
    test::Leitungsattrappe t;
    test::TestSpiel ts;
    Spiel& s = ts.s;
    Logliste log;
    std::unique_ptr<Netzsitzung> n;

    // The guest connects and its slot 0 is marked connected by hand. The host's accept (own slot)
    // and start line (guest count, anzahl - 1) then arrive before the game is built.
    void starte(int eigene, int anzahl) {
        n = std::make_unique<Netzsitzung>(t, Rolle::Gast, "2.0.0");
        n->log = &log;
        n->ui = &ts.ui;
        n->Verbinden("burg", PORT);
        t.verbunden[0] = true;
        vomHost("verbunden" + std::to_string(eigene));
        vomHost("Start" + std::to_string(anzahl - 1));
        Einrichtung e;
        e.anzahl = anzahl;
        NeuesSpiel(s, e);
        n->SpielAnbinden(s);
    }
    void vomHost(const std::string& nachricht) {
        t.Ankunft(0, nachricht + "|");
        n->Abarbeiten();
    }
};

TEST_F(Gast, TheRivalsLineReleasesTheWait) {
    starte(1, 2);
    Status st;
    st.slot = 0;
    // The host's own line does not release the wait.
    vomHost(Verwuerfeln(StatusText(st)));
    EXPECT_FALSE(n->stand().AlleBereit);
    st.slot = 2;  // the rival
    vomHost(Verwuerfeln(StatusText(st)));
    EXPECT_TRUE(n->stand().AlleBereit);
}

TEST_F(Gast, WithFourPlayersOnlyTheSecondLineOfSlot0Releases) {
    starte(2, 4);
    Status st;
    // Own slot 2 sends no line here. The lines for 1 and 3, and the first for 0, all keep the
    // wait.
    for (int slot : {1, 3, 0}) {
        st.slot = slot;
        vomHost(Verwuerfeln(StatusText(st)));
        EXPECT_FALSE(n->stand().AlleBereit) << slot;
    }
    st.slot = 0;
    vomHost(Verwuerfeln(StatusText(st)));
    EXPECT_TRUE(n->stand().AlleBereit);
}

TEST_F(Gast, ABattleBlockWithOnlyMoneyWonAddsIt) {
    starte(1, 2);
    s.rec(0).Gel = Currency(1000);
    s.rec(1).Gel = Currency(1000);
    s.rec(0).SD = 10;
    Schlachtfelder f{};
    // Slot 0's war with slot 1 is block 0: money lost 0, won 250.
    f[1] = 250;
    f[2] = 3;
    // Slot 1's war with slot 0 is block 1: money lost 400, five soldiers
    // (more than its copy here holds: the count stops at none).
    f[7] = 400;
    f[9] = 5;
    const Integer sd0 = s.rec(0).SD, sd1 = s.rec(1).SD;
    // Trace: slot 0 money 1000 + 250 = 1250, soldiers 10 - 3 = 7; slot 1 money 1000 - 400 = 600,
    // soldiers 2 - 5 stop at 0.
    vomHost(Verwuerfeln(SchlachtText(f)));
    EXPECT_EQ(s.rec(0).Gel, Currency(1250));
    EXPECT_EQ(s.rec(1).Gel, Currency(600));
    EXPECT_EQ(s.rec(0).SD, sd0 - 3);
    EXPECT_EQ(sd1, 2);
    EXPECT_EQ(s.rec(1).SD, 0);
}

TEST_F(Gast, TheHostsEndEndsTheGameWithItsText) {
    starte(1, 2);
    vomHost("EndeDer Wirt schließt");
    EXPECT_EQ(n->endeart(), Endeart::Gastgeber);
    n->EndeAbwickeln(s);
    // The notice is a fixed line followed by the text after "Ende".
    EXPECT_EQ(ts.ui.meldungen.front().text, "Das Netzwerkspiel wurde leider beendet!\r\nDer Wirt schließt");
    EXPECT_TRUE(s.ende.SpielVorbei);
}

TEST_F(Gast, UnknownMessagesAreLoggedAndChangeNothing) {
    starte(1, 2);
    vomHost("xyz");
    // Slot 7 and land 7 are out of range, so this share line counts as no data, like "xyz". The
    // guest's log tag is C where the host's is S.
    vomHost(":A:7:1:1:1");
    EXPECT_EQ(std::count(log.zeilen.begin(), log.zeilen.end(), "- net C no data -"), 2);
}

}  // namespace
