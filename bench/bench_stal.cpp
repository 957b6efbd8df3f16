// A full calculation in load-combination mode with the steel checks: ten
// spans of 6 m of IPE 300 in S275, eight load groups in the line-load grid
// with free parts placed span by span; against the same run with the
// stiffness given as EI, which takes no steel checks.
#include <benchmark/benchmark.h>

#include <string>

#include "support/testhost.h"

namespace {

void tiofackStal(TestHost& host, bool stal) {
    Form1& f = *host.form;
    f.lutcos = 1;
    runHintsSeen(f);
    host.typeLine("6 6 6 6 6 6 6 6 6 6");
    f.Combo19.setText("S275J");
    f.Combo18.setText("3");
    f.Combo20.setText(f.medd(190));
    f.Command9_Click();
    host.dialogs.inputs.push_back(stal ? "300" : "17548");
    if (stal) f.ipe_Click();
    else f.emodul_Click();
    f.pkmod = -1;
    f.gridrörlig.setChecked(true);
    f.Grid1.setRows(12);
    for (int g = 1; g <= 8; ++g) {
        const std::string celler[] = {std::to_string(g), "2", std::to_string(g + 1), "0.7", "0.5", "", "0", "60",
                                      "1", "1"};
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(g, c, celler[c - 1]);
    }
    f.nrader1 = 8;
}

void berakning(benchmark::State& state, bool stal) {
    TestHost host;
    tiofackStal(host, stal);
    for (auto _ : state) {
        host.form->run_Click();
        benchmark::DoNotOptimize(host.form->utnpkt(600));
    }
    state.counters["meddelanden"] = static_cast<double>(host.dialogs.messages.size());
    state.counters["stalval"] = host.form->stalval;
    state.counters["utn"] = -host.form->utnpkt(600);
}

void BM_BerakningTioFackIpeMedStalkontroll(benchmark::State& state) { berakning(state, true); }
void BM_BerakningTioFackGivetEI(benchmark::State& state) { berakning(state, false); }
BENCHMARK(BM_BerakningTioFackIpeMedStalkontroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerakningTioFackGivetEI)->Unit(benchmark::kMillisecond);

}  // namespace
