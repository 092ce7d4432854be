// One player's market page (figures, reveal, feeding on leaving) and annual
// report, as a turn computes them; one player's whole turn and a whole year
// of four players, paged through with WEITER and no other clicks.

#include "core/Bildschirm.h"
#include <benchmark/benchmark.h>

#include "StillerDialog.h"

#include "actions/Jahresbericht.h"
#include "actions/Markt.h"
#include "core/Spielerdialog.h"
#include "model/Spiel.h"
#include "turn/Zugablauf.h"

namespace {

using namespace valdor;

using bench::StillerDialog;

struct Aufbau {
    StillerDialog ui;
    Zufall zufall{20240601};
    Spiel s;
    Arbeitskopie start;

    explicit Aufbau(int jahr) {
        s.ui = &ui;
        s.zufall = &zufall;
        s.screen.fenster = "frmValdor";
        s.g.Erleichterung = 2;
        s.z.Jahr = static_cast<Integer>(jahr);
        Arbeitskopie& w = s.w;
        w.Nam = "Anna";
        w.Lan = "Bayern";
        w.Gel = Currency(14000);
        w.Kre = Currency(2000);
        w.Kor = Currency(13000);
        w.Bod = 9500;
        w.GH = 40;
        w.ST = 45;
        w.KM = 2;
        w.MP = 1;
        w.Vol = 280;
        w.AL1 = 230;
        w.Schulden_Zeit = 2;
        start = w;
    }

    void jahr() {
        s.w = start;
        s.z.Schon = false;
        SeiteEinsRechnen(s);
        ModellTimer& t = s.screen.timer["timAnzeige1"];
        while (t.an) t.tick(s);
        Fuetterung(s);
        Jahresbericht(s);
    }
};

void BM_SeiteEinsUndSieben(benchmark::State& state) {
    Aufbau a(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        a.jahr();
        benchmark::DoNotOptimize(a.s.w.Vol);
    }
    state.counters["Zuege/Jahr"] =
        benchmark::Counter(static_cast<double>(a.zufall.drawsMade()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SeiteEinsUndSieben)->Arg(1399)->Arg(1430)->Arg(1460);

void BM_SeiteEinsOeffnen(benchmark::State& state) {
    Aufbau a(1399);
    for (auto _ : state) {
        a.s.w = a.start;
        a.s.z.Schon = false;
        SeiteEinsRechnen(a.s);
        benchmark::DoNotOptimize(a.s.markt.Ernte);
    }
}
BENCHMARK(BM_SeiteEinsOeffnen);

// Runs every running timer of the screen to its end, as the engine does after
// each click.
void TimerAblaufen(Spiel& s) {
    for (bool lief = true; lief;) {
        lief = false;
        for (auto& [name, t] : s.screen.timer)
            if (t.an && t.tick) {
                t.tick(s);
                lief = true;
            }
    }
}

// A new game, played without clicks up to page 1 of the first player in the
// given year; each run starts again from that state with the same draws.
struct Partie {
    StillerDialog ui;
    Zufall zufall{20240601};
    Spiel start;
    Spiel s;

    Partie(int spieler, int jahr) {
        start.ui = &ui;
        start.zufall = &zufall;
        Einrichtung e;
        e.anzahl = spieler;
        e.laender = {"Bayern", "Franken", "Preußen", "Hessen"};
        NeuesSpiel(start, e);
        HauptschirmOeffnen(start);
        TimerAblaufen(start);
        // A game that stops going on (it ended, or a press is refused every
        // time) leaves the benchmark unready instead of spinning.
        for (long k = 0; start.z.Jahr < jahr && laeuft(start) && k < kMaxKlicks; ++k) {
            Weiter(start);
            TimerAblaufen(start);
        }
        s = start;
    }

    static constexpr long kMaxKlicks = 100000;
    static bool laeuft(const Spiel& g) { return !g.z.Ende_Spiel && !g.ende.SpielVorbei; }

    // The game must still run with its first ruler in the year asked for.
    bool bereit(int jahr) const { return start.z.Jahr == jahr && laeuft(start) && !start.Spieler[0].end_Sp; }

    void neu() {
        s = start;
        zufall.seed(20240601);
    }

    void weiter() {
        Weiter(s);
        TimerAblaufen(s);
    }
};

void BM_ZugEinesSpielers(benchmark::State& state) {
    Partie p(1, static_cast<int>(state.range(0)));
    if (!p.bereit(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the game did not reach the year");
        return;
    }
    std::uint64_t klicks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.neu();
        state.ResumeTiming();
        // Pages 2 to 8 (and the fleet page from title 5), then the turn ends,
        // the rival takes its year and the next turn opens page 1.
        const Integer jahr = p.s.z.Jahr;
        for (long k = 0; p.s.z.Jahr == jahr && Partie::laeuft(p.s) && k < Partie::kMaxKlicks; ++k) {
            p.weiter();
            ++klicks;
        }
        benchmark::DoNotOptimize(p.s.w.Gel);
    }
    state.counters["WEITER/Zug"] =
        benchmark::Counter(static_cast<double>(klicks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ZugEinesSpielers)->Arg(1399)->Arg(1420)->Unit(benchmark::kMicrosecond);

void BM_JahrMitVierSpielern(benchmark::State& state) {
    Partie p(4, static_cast<int>(state.range(0)));
    if (!p.bereit(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the game did not reach the year");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        p.neu();
        state.ResumeTiming();
        const Integer jahr = p.s.z.Jahr;
        for (long k = 0; p.s.z.Jahr == jahr && Partie::laeuft(p.s) && k < Partie::kMaxKlicks; ++k) p.weiter();
        benchmark::DoNotOptimize(p.s.w.Gel);
    }
}
BENCHMARK(BM_JahrMitVierSpielern)->Arg(1399)->Arg(1420)->Unit(benchmark::kMicrosecond);

}  // namespace
