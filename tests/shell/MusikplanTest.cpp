/*
 * Tests Musikplan, which draws a random track when a game begins, counts minute ticks and replaces
 * the track once its playing time is used up. It also obeys the Sound setting and an on/off
 * switch. Anlage is both the Musikausgabe that logs start and stop requests and the owner of the
 * settings and of a scripted draw function. That function hands out queued values and counts how
 * often it was called. naechsterTick() gives the seconds to the next tick, or nothing while the
 * timer is stopped; Tick() advances the count.
 */
#include "shell/Musikplan.h"
#include "support/FakeDialog.h"

#include <deque>
#include <gtest/gtest.h>

namespace valdor {
namespace {

// Records what the plan asks of the player and feeds it scripted draws.
struct Anlage : Musikausgabe {
    void Starte(const std::string& d) override { log.push_back("start " + d); }
    void Stoppe(const std::string& d) override { log.push_back("stop " + d); }

    test::MemorySettings cfg;
    std::deque<double> draws;
    int gezogen = 0;
    std::vector<std::string> log;
    // plan is declared after cfg, draws, gezogen and log, so those members are built before plan
    // is constructed from them. An empty queue draws 0.0, which picks track 1.
    Musikplan plan{cfg, *this, [this] {
                       ++gezogen;
                       double r = draws.empty() ? 0.0 : draws.front();
                       if (!draws.empty()) draws.pop_front();
                       return r;
                   }};
};

// A draw that picks track n.
double Fuer(int n) { return (n - 1 + 0.5) / 9.0; }

TEST(Musikplan, TheDrawPicksTheTrack) {
    struct Fall {
        double r;
        int track;
    } faelle[] = {{0.0, 1}, {0.1111, 1}, {0.1112, 2}, {0.5, 5}, {0.8888, 8}, {0.9999, 9}};
    for (const Fall& f : faelle) {
        Anlage a;
        a.draws = {f.r};
        a.plan.SpielBeginnt();
        EXPECT_EQ(a.plan.track(), f.track) << f.r;
        EXPECT_EQ(a.log, (std::vector<std::string>{"start valdor" + std::to_string(f.track) + ".ogg"}));
    }
}

TEST(Musikplan, EveryTrackIsReplacedWhenItsTimeIsUp) {
    // Seconds per track. Ticks are 60 s, except that track 1's 55 s fit in a single tick.
    const int laenge[] = {55, 143, 145, 209, 139, 111, 120, 138, 109};
    for (int n = 1; n <= MUSIK_TRACKS; ++n) {
        Anlage a;
        // The second draw picks track 10 − n, so the replacement is recognisable in the log.
        a.draws = {Fuer(n), Fuer(9 - n + 1)};
        a.plan.SpielBeginnt();
        EXPECT_EQ(*a.plan.naechsterTick(), n == 1 ? 55 : 60) << n;
        int sekunden = 0, ticks = 0;
        // Ticks until the plan draws again, which means it replaced the track. The cap of 10 ends
        // a plan that never replaces. The tick lengths must add up to the track length, for
        // example 209 s for track 4.
        while (a.gezogen == 1 && ticks < 10) {
            sekunden += *a.plan.naechsterTick();
            a.plan.Tick();
            ++ticks;
        }
        EXPECT_EQ(sekunden, laenge[n - 1]) << "track " << n;
        EXPECT_EQ(sekunden, TrackSekunden(n));
        EXPECT_EQ(ticks, TrackLaenge(n).minutenTicks) << n;
        // The old track stops, a new one starts, and its timer starts afresh.
        const int neu = 9 - n + 1;
        EXPECT_EQ(a.log, (std::vector<std::string>{"start " + TrackDatei(n), "stop " + TrackDatei(n),
                                                    "start " + TrackDatei(neu)}))
            << n;
        // The replacement restarts the minute count from zero.
        EXPECT_EQ(a.plan.zaehler(), 0);
        EXPECT_EQ(*a.plan.naechsterTick(), neu == 1 ? 55 : 60);
        EXPECT_TRUE(a.plan.an());
    }
}

TEST(Musikplan, WithSoundOffNothingIsSentButTheScheduleRuns) {
    Anlage a;
    a.cfg.Schreibe(opt::Sound, "off");
    a.draws = {Fuer(1), Fuer(6)};
    a.plan.SpielBeginnt();
    // One tick suffices because track 1's first tick already covers its 55 s.
    a.plan.Tick();  // track 1 is over after 55 s
    EXPECT_EQ(a.plan.track(), 6);
    a.plan.Schalter();
    a.plan.Stoppe();
    EXPECT_TRUE(a.log.empty());
    // Both draws happened even though nothing reached the player.
    EXPECT_EQ(a.gezogen, 2);
}

TEST(Musikplan, TheSwitchStopsAndRestartsTheMusic) {
    Anlage a;
    a.draws = {Fuer(4), Fuer(2)};
    a.plan.SpielBeginnt();
    // Track 4 has more than two 60 s ticks, so the count reaches 2 without a replacement.
    a.plan.Tick();
    a.plan.Tick();
    ASSERT_EQ(a.plan.zaehler(), 2);

    a.plan.Schalter();  // off
    EXPECT_FALSE(a.plan.an());
    EXPECT_FALSE(a.plan.naechsterTick());
    a.plan.Tick();  // a late tick of a stopped timer changes nothing
    EXPECT_EQ(a.plan.zaehler(), 2);

    // Switching on consumes the next queued draw, Fuer(2).
    a.plan.Schalter();  // on again: a fresh random track, counting from zero
    EXPECT_TRUE(a.plan.an());
    EXPECT_EQ(a.plan.track(), 2);
    EXPECT_EQ(a.plan.zaehler(), 0);
    EXPECT_EQ(*a.plan.naechsterTick(), 60);
    EXPECT_EQ(a.log, (std::vector<std::string>{"start valdor4.ogg", "stop valdor4.ogg", "start valdor2.ogg"}));
}

TEST(Musikplan, ClosingTheMainScreenStopsTrackAndTimer) {
    Anlage a;
    a.draws = {Fuer(7)};
    a.plan.SpielBeginnt();
    a.plan.Stoppe();
    EXPECT_FALSE(a.plan.naechsterTick());
    // After Stoppe a tick neither stops again nor draws; gezogen stays 1.
    a.plan.Tick();
    EXPECT_EQ(a.log, (std::vector<std::string>{"start valdor7.ogg", "stop valdor7.ogg"}));
    EXPECT_EQ(a.gezogen, 1);
}

TEST(Musikplan, StartingWhileSwitchedOffDoesNothing) {
    Anlage a;
    // Without SpielBeginnt the plan is not switched on, so Starte draws nothing; track 0 means no
    // track.
    a.plan.Starte();
    EXPECT_EQ(a.gezogen, 0);
    EXPECT_EQ(a.plan.track(), 0);
    EXPECT_FALSE(a.plan.naechsterTick());
    a.plan.Stoppe();  // no track yet: nothing to stop
    EXPECT_TRUE(a.log.empty());
}

}  // namespace
}  // namespace valdor
