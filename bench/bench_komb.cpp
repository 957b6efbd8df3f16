// A full calculation in load-combination mode: five spans of 6 m, eight load
// groups in the line-load grid with free parts placed span by span.
#include <benchmark/benchmark.h>

#include <string>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

void femfack(TestHost& host) {
    Form1& f = *host.form;
    balk(f, {6, 6, 6, 6, 6});
    f.lutcos = 1;
    f.jalpkor = 3;
    f.pkmod = -1;
    f.gridrörlig.setChecked(true);
    f.Grid1.setRows(12);
    for (int g = 1; g <= 8; ++g) {
        const std::string celler[] = {std::to_string(g), "2", std::to_string(g + 1), "0.7", "0.5", "", "0", "30",
                                      "1", "1"};
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(g, c, celler[c - 1]);
    }
    f.nrader1 = 8;
}

void BM_BerakningFemFackAttaGrupper(benchmark::State& state) {
    TestHost host;
    femfack(host);
    for (auto _ : state) {
        host.form->run_Click();
        benchmark::DoNotOptimize(host.form->msmin(2));
    }
    state.counters["meddelanden"] = static_cast<double>(host.dialogs.messages.size());
    state.counters["msmin2"] = host.form->msmin(2);
}
BENCHMARK(BM_BerakningFemFackAttaGrupper)->Unit(benchmark::kMillisecond);

}  // namespace
