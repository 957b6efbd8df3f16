// The analysis kernels and the set-up of a load case at 1200 points.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "analysis/statik.h"
#include "support/balk.h"
#include "support/testhost.h"

// One statics pass over 1200 points.
static void BM_Statik(benchmark::State& state) {
    static std::array<double, 1204> p, r1, r2;
    p.fill(0.05);
    for (auto _ : state) {
        auto r = analys::statik(p.data(), nullptr, nullptr, r1.data(), r2.data(), 1200, 0.005, 6);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Statik)->Unit(benchmark::kMicrosecond);

// The largest system of the force method, 62 equations.
static void BM_Ekvlos62(benchmark::State& state) {
    constexpr int n = 62;
    static std::array<double, 63 * 63> a0, a;
    static std::array<double, 63> b0, b, x;
    for (int i = 1; i <= n; ++i) {
        b0[i] = std::sin(i);
        for (int j = 1; j <= n; ++j) a0[i * 63 + j] = i == j ? 100 : 1.0 / (i + j);
    }
    for (auto _ : state) {
        a = a0;
        b = b0;
        benchmark::DoNotOptimize(analys::ekvlos(n, b.data(), a.data(), 63, x.data()));
    }
}
BENCHMARK(BM_Ekvlos62)->Unit(benchmark::kMicrosecond);

// The set-up of a case on ten spans with line, point and free loads.
static void BM_Lastuppstallning(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    balk(f, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 1200);
    forbered(f);
    f.ledfaktor = 3000000;
    for (int r = 0; r < 10; ++r) {
        f.lastfallet.trapl(f.lastfallet.ntrap++) = trapets{10, 12, 5.0 * r, 5.0 * r + 4};
        f.lastfallet.plastl(f.lastfallet.nplast, 1) = 20;
        f.lastfallet.plastl(f.lastfallet.nplast++, 2) = 5.0 * r + 2.3;
    }
    for (auto _ : state) benchmark::DoNotOptimize(f.lastuppstallning());
}
BENCHMARK(BM_Lastuppstallning)->Unit(benchmark::kMicrosecond);
