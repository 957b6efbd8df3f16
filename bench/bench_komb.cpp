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

// The same beam with a given stiffness, and as a glulam beam 90 x 405 mm,
// whose run adds the timber checks of every case and the deflection runs
// by load duration.
void givenEI(TestHost& host) {
    Form1& f = *host.form;
    host.dialogs.inputs = {"20000"};
    f.valdkod = 0;
    std::string nyckel = "EI";
    f.profval(nyckel);
    double noll = 0;
    f.forbered(noll);
}

void limtra(TestHost& host) {
    Form1& f = *host.form;
    f.Combo21.setText("2");
    f.Combo22.setText("L40");
    f.Combo23.setText("1");
    f.Combo24.setText(f.medd(190));
    host.dialogs.inputs = {"90", "405"};
    f.Command10_Click();
    f.Check7.setValue(1);
    f.tystlage = -1;
}

void BM_BerakningStyvhet(benchmark::State& state, void (*snitt)(TestHost&)) {
    TestHost host;
    femfack(host);
    snitt(host);
    for (auto _ : state) {
        host.form->run_Click();
        benchmark::DoNotOptimize(host.form->msmin(2));
    }
    state.counters["meddelanden"] = static_cast<double>(host.dialogs.messages.size());
    state.counters["msmin2"] = host.form->msmin(2);
}
BENCHMARK_CAPTURE(BM_BerakningStyvhet, givenEI, givenEI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BerakningStyvhet, limtra, limtra)->Unit(benchmark::kMillisecond);

// The deflection runs by load duration alone, after a glulam run.
void BM_TraNedbojning(benchmark::State& state) {
    TestHost host;
    femfack(host);
    limtra(host);
    host.form->run_Click();
    for (auto _ : state) {
        double mode = 0;
        host.form->tradim(mode);
        benchmark::DoNotOptimize(host.form->nedbmax(300));
    }
}
BENCHMARK(BM_TraNedbojning)->Unit(benchmark::kMillisecond);

}  // namespace
