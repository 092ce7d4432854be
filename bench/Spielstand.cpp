// Saving and loading a four-player game in its 80th year: the history full,
// every player with a fleet. Saving is the snapshot, the text and the write
// through QSaveFile; loading is the read, the checks and setting up the game.

#include <benchmark/benchmark.h>

#include "StillerDialog.h"

#include <QTemporaryDir>

#include "core/Bildschirm.h"
#include "core/Spielerdialog.h"
#include "model/Spiel.h"
#include "persistence/Spielstand.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/SpielstandDialog.h"
#include "turn/Zugablauf.h"

namespace {

using namespace valdor;

using bench::StillerDialog;

// Builds a four-player game with spaces and umlauts in the names and lands, then forces year 1478
// with z.j 79. History rows 0..80 are filled for all four players, so every save writes the whole
// table.
struct Aufbau {
    StillerDialog ui;
    Zufall zufall{20240601};
    Spiel s;
    QTemporaryDir tmp;

    Aufbau() {
        s.ui = &ui;
        s.zufall = &zufall;
        Einrichtung e;
        e.anzahl = 4;
        e.namen = {"Jörg von Weiß", "Anna Maria", "Ülrich", "Dora"};
        e.laender = {"Preußen", "Mähren", "Kärnten", "Franken"};
        NeuesSpiel(s, e);
        s.z.Jahr = 1478;
        s.z.j = 79;
        for (int y = 0; y <= 80; ++y)
            for (int p = 0; p < 4; ++p) {
                s.h.H_Vol[y][p] = static_cast<Integer>(300 + 37 * y + p);
                s.h.H_Bod[y][p] = 9000 + 113 * y;
                // Row 0 stores raw -5, so the history also holds a negative, non-whole amount.
                s.h.H_Gel[y][p] = Currency::FromRaw(123456789LL * y - 5);
                s.h.H_Aus[y][p] = -1234.5678 * y;
                s.h.H_Ein[y][p] = 2345.25 * y;
                s.h.H_Pkt[y][p] = static_cast<Integer>(10 * y);
            }
        // Every record slot gets the same values, so all four players save the same sizes.
        for (int k = 0; k < 4; ++k) {
            Person& p = s.rec(k);
            p.Tit = 7;
            p.HS3_Am = 12;
            p.Kol_As = 4567;
            p.Inv_Af = Currency(25000);
            p.AWert = 187.3456;
        }
    }
};

void BM_Speichern(benchmark::State& state) {
    Aufbau a;
    const QString pfad = a.tmp.filePath("runde.v2s");
    for (auto _ : state) {
        // Each iteration times the whole save, rewriting the same file.
        const Schnappschuss snap = SchnappschussAus(a.s);
        const bool ok = SpielstandSchreiben(pfad, SpielstandText(snap, a.s.h, WaehleSchluessel(a.s)));
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
    Aufbau a;
    const QString pfad = a.tmp.filePath("runde.v2s");
    // The loaded file is written once, before timing, with key argument 1.
    SpielstandSchreiben(pfad, SpielstandText(SchnappschussAus(a.s), a.s.h, 1));
    // neu is a separate game with its own silent dialog and draws; it is loaded into again on
    // every iteration.
    Spiel neu;
    StillerDialog ui;
    Zufall z{1};
    neu.ui = &ui;
    neu.zufall = &z;
    for (auto _ : state) {
        const Ladeergebnis e = SpielstandLaden(neu, pfad.toStdString(), false);
        // A load that does not end in Geladen marks the benchmark as skipped with an error.
        if (e.ausgang != Ladeausgang::Geladen) state.SkipWithError("refused");
        benchmark::DoNotOptimize(neu.z.Jahr);
    }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

}  // namespace
