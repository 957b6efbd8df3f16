// Start-up of the main window in a fresh installation.
#include <benchmark/benchmark.h>

#include "support/testhost.h"

static void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        TestHost host;
        benchmark::DoNotOptimize(host.form->storlekstab(50));
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);
