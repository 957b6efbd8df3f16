// One load case through the case driver: a 10-span beam with hinges,
// springs and a frame leg, with its flexibility matrix built anew and taken
// from the cache, and a 44-span beam.
#include <benchmark/benchmark.h>

#include <vector>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

void balken(Form1& f, const std::vector<double>& spann) {
    balk(f, spann);
    forbered(f);
    f.ledfaktor = 800000;
    f.lastfaktor = 1;
    f.lastfallet.trapl(0) = trapets{10, 10, 0, f.totlangd};
    f.lastfallet.ntrap = 1;
}

// Ten spans of 6 m, hinges in six of them, springs at three supports and a
// frame leg at support 5.
void tiofack(Form1& f) {
    balken(f, std::vector<double>(10, 6.0));
    for (int s : {1, 2, 4, 6, 7, 9}) {
        f.ledpost(0, f.antled) = 6.0 * s + 1.5;
        ++f.antled;
    }
    for (int k : {2, 3, 8}) f.stodpost(1, k) = 0.0002;
    f.stodpost(3, 5) = 0.333 * 3 / 1000;
}

void BM_KorTiofackNyMatris(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    tiofack(f);
    for (auto _ : state) {
        f.solvny = -1;
        f.kör();
        benchmark::DoNotOptimize(f.stodreak(5));
    }
}
BENCHMARK(BM_KorTiofackNyMatris)->Unit(benchmark::kMicrosecond);

void BM_KorTiofackCachad(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    tiofack(f);
    f.solvny = -1;
    f.kör();
    for (auto _ : state) {
        f.kör();
        benchmark::DoNotOptimize(f.stodreak(5));
    }
}
BENCHMARK(BM_KorTiofackCachad)->Unit(benchmark::kMicrosecond);

void BM_Kor44fack(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    balken(f, std::vector<double>(44, 2.5));
    for (auto _ : state) {
        f.solvny = -1;
        f.kör();
        benchmark::DoNotOptimize(f.stodreak(22));
    }
}
BENCHMARK(BM_Kor44fack)->Unit(benchmark::kMicrosecond);

}  // namespace
