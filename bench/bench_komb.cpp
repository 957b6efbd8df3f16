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
    runHintsSeen(f);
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
    // A concrete run cracks: its crack ratio and the cracked points.
    int sprickor = 0;
    for (int i = 0; i <= host.form->antdel; ++i) sprickor += host.form->sprickpkt(i) != 0;
    state.counters["sprkvot"] = host.form->sprkvot;
    state.counters["sprickpkt"] = sprickor;
}
// The same beam in steel, IPE 300 in S275 with the steel checks of every
// case: the bound of the concrete run below is three times this run.
void stal(TestHost& host) {
    Form1& f = *host.form;
    f.Combo19.setText("S275J");
    f.Combo18.setText("3");
    f.Combo20.setText(f.medd(190));
    f.Command9_Click();
    host.dialogs.inputs = {"300"};
    f.ipe_Click();
}

// The same beam in concrete, 300 x 600, C30/37, 16 mm bars, through the
// concrete beam command and the panel's OK: the run adds the concrete
// design of the envelopes, the form-removal and cracking passes with the
// service state after every step, and the long-term pass.
void betong(TestHost& host) {
    Form1& f = *host.form;
    host.dialogs.inputs = {"300", "600"};
    f.btgE_Click();
    const std::pair<ui::ComboBox*, const char*> panel[] = {
        {&f.Combo1, "C30/37"}, {&f.Combo7, "Btg I"}, {&f.Combo4, "3"},   {&f.Combo2, "B500B"},
        {&f.Combo3, "B500B"},  {&f.Combo5, "16"},    {&f.Combo6, "16"},  {&f.Combo8, "30"},
        {&f.Combo9, "30"},     {&f.Combo16, "2"},    {&f.Combo25, "2"},  {&f.Combo14, "2"},
        {&f.Combo17, ".5"},    {&f.Combo26, "B500B"}, {&f.Combo27, "8"}, {&f.Combo28, "300"}};
    for (const auto& [c, t] : panel) c->setText(t);
    f.Command2_Click();
}

BENCHMARK_CAPTURE(BM_BerakningStyvhet, givenEI, givenEI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BerakningStyvhet, limtra, limtra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BerakningStyvhet, stal, stal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BerakningStyvhet, betong, betong)->Unit(benchmark::kMillisecond);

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
