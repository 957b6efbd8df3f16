// A full calculation in travelling-load mode: three spans of 6 m of HEA200,
// group 1 two axles of 100 kN 2 m apart and group 2 one axle of 50 kN, both
// over the whole beam in their default steps (13 x 13 positions, the groups
// may overlap); and one load case of the same beam for comparison.
#include <benchmark/benchmark.h>

#include "support/akande.h"
#include "support/testhost.h"

namespace {

void treFack(TestHost& host) {
    Form1& f = *host.form;
    runHintsSeen(f);
    host.typeSpans({6, 6, 6});
    f.Command9_Click();
    host.dialogs.inputs.push_back("200");
    f.hea_Click();
    akgrupp(host, 1, {.hoger = "18", .pk = "1.3", .text11 = "-1"}, "100 0 2");
    akgrupp(host, 2, {.hoger = "18", .pk = "1.3", .text11 = "-1"}, "50 0");
}

void BM_AkandeTreFack(benchmark::State& state) {
    TestHost host;
    treFack(host);
    for (auto _ : state) {
        host.form->run_Click();
        benchmark::DoNotOptimize(host.form->msmin(1));
    }
    state.counters["analyser"] = static_cast<double>(host.form->akanalyser);
    state.counters["meddelanden"] = static_cast<double>(host.dialogs.messages.size());
}
BENCHMARK(BM_AkandeTreFack)->Unit(benchmark::kMillisecond);

// One analysis of the same beam, the flexibility matrix taken from the
// cache as in the pass.
void BM_AkandeTreFackEttFall(benchmark::State& state) {
    TestHost host;
    treFack(host);
    Form1& f = *host.form;
    f.run_Click();
    f.akensam = -1;
    f.akgrupp = -1;
    for (auto _ : state) {
        f.kör();
        benchmark::DoNotOptimize(f.stodreak(1));
    }
    f.akensam = 0;
}
BENCHMARK(BM_AkandeTreFackEttFall)->Unit(benchmark::kMicrosecond);

}  // namespace
