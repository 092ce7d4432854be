// One player's market page (figures, reveal, feeding on leaving) and annual
// report, as a turn computes them.

#include <benchmark/benchmark.h>

#include "actions/Jahresbericht.h"
#include "actions/Markt.h"
#include "core/Spielerdialog.h"
#include "model/Spiel.h"

namespace {

using namespace valdor;

// A player who reads every message and never trades.
class StillerDialog : public Spielerdialog {
public:
    int ShowMessageBox(const std::string&, const std::string&, bool, const std::string&) override { return MB_NEIN; }
    void Zahleneingabe(valdor::Zahleneingabe&) override {}
    void Pause(int) override {}
    void SpieleSound(const std::string&, int) override {}
};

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

}  // namespace
