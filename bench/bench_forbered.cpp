// The load assembly that runs after every edit and at the start of every
// calculation: a 44-span beam with 21 section rows and a few line loads.
#include <benchmark/benchmark.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

void rad(Form1& f, std::initializer_list<double> v) {
    const int r = f.antstyv++;
    int c = 0;
    for (double x : v) f.styvtab(r, c++) = x;
}

// 44 spans of 5 m; 21 rows, each over two spans: given stiffness, constant
// or varying along its segment, and concrete rectangles of varying height.
void balk44(Form1& f) {
    balk(f, std::initializer_list<double>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                          5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    for (int k = 0; k < 21; ++k) {
        const double x0 = 10.0 * k, x1 = x0 + 10;
        if (k % 3 == 0) rad(f, {24, 100000, 0.3, 0.4 + 0.01 * k, 0.6, x0, x1});
        else if (k % 3 == 1) rad(f, {7, 20000, 20000, 3, 1, x0, x1});
        else rad(f, {7, 10000, 30000, 2, 1, x0, x1});
    }
    for (int k = 0; k < 10; ++k) f.lagrtrap(Lastblock::vanlig, 5 + k, 7, 20.0 * k, 20.0 * k + 15);
}

}  // namespace

static void BM_Forbered44Spans21Rows(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    balk44(f);
    for (auto _ : state) {
        double noll = 0;
        f.forbered(noll);
        benchmark::DoNotOptimize(f.eipkt(600));
    }
}
BENCHMARK(BM_Forbered44Spans21Rows)->Unit(benchmark::kMicrosecond);
