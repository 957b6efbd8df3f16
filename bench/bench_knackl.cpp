// The critical-load scan of a beam-column: a full scan that never meets
// instability (two spans without normal force: all 5722 factors tested);
// and a two-span steel column with eight load groups against the same run
// without normal force, whose cases take no column checks.
#include <benchmark/benchmark.h>

#include <string>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

void helSkanning(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    balk(f, {5, 5}, 600);
    f.eispann1 = 1000 / f.steg;
    f.eispann2 = 1000 / f.steg;
    f.lastfallet.normkr1 = 0;
    f.lastfallet.normkr2 = 0;
    for (auto _ : state) {
        double l1 = 0, l2 = 0;
        f.knäckl(l1, l2, 0);
        benchmark::DoNotOptimize(l1);
    }
}
BENCHMARK(helSkanning)->Unit(benchmark::kMillisecond);

void tvafack(TestHost& host, bool normalkraft) {
    Form1& f = *host.form;
    f.lutcos = 1;
    runHintsSeen(f);
    host.typeLine("6 6");
    f.Combo19.setText("S355J");
    f.Combo18.setText("3");
    f.Combo20.setText(f.medd(190));
    f.Command9_Click();
    host.dialogs.inputs.push_back("300");
    f.hea_Click();
    f.pkmod = -1;
    f.Grid1.setRows(12);
    for (int g = 1; g <= 8; ++g) {
        const std::string celler[] = {std::to_string(g), "2", std::to_string(g + 1), "0.7", "0.5", "", "0", "12",
                                      "1", "1"};
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(g, c, celler[c - 1]);
    }
    f.nrader1 = 8;
    if (normalkraft) {
        f.Grid2.setRows(4);
        const std::string celler[] = {"1", "100", "50", "0.7", "1", "", "11110", "1", "", ""};
        for (int c = 1; c <= 10; ++c) f.Grid2.setCell(1, c, celler[c - 1]);
        f.nrader2 = 1;
    }
}

void pelare(benchmark::State& state, bool normalkraft) {
    TestHost host;
    tvafack(host, normalkraft);
    for (auto _ : state) host.form->run_Click();
}
BENCHMARK_CAPTURE(pelare, med_normalkraft, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pelare, utan_normalkraft, false)->Unit(benchmark::kMillisecond);

}  // namespace
