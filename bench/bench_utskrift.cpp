// The print command on the recording printer: page 1 of the test beam (two
// 5 m spans of HEA200 with a line load and a point load), results valid.
#include <benchmark/benchmark.h>

#include "support/utskrift.h"

static void BM_UtskriftSida1(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    provbalk(f, host.dialogs);
    f.run_Click();
    f.qflagga = -1;
    for (auto _ : state) {
        host.printer.ops.clear();
        f.preint_Click();
        benchmark::DoNotOptimize(host.printer.ops.data());
    }
}
BENCHMARK(BM_UtskriftSida1)->Unit(benchmark::kMicrosecond);
