// The ultimate concrete design of a 10-span beam at 1200 points, after each
// analysis with a normal force and at every run end; its bound is the time
// of one analysis of the same beam (BM_BtgKor).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// Ten spans of 6 m, 300 x 600, C30/37 in safety class 3, 16 mm bars, under
// 40 kN/m, analysed once.
void betongbalk(TestHost& h) {
    Form1& f = *h.form;
    balk(f, std::vector<double>(10, 6.0));
    const std::pair<ui::ComboBox*, const char*> panel[] = {
        {&f.Combo1, "C30/37"}, {&f.Combo7, "Btg I"}, {&f.Combo4, "3"},   {&f.Combo2, "B500B"},
        {&f.Combo3, "B500B"},  {&f.Combo5, "16"},    {&f.Combo6, "16"},  {&f.Combo8, "30"},
        {&f.Combo9, "30"},     {&f.Combo16, "2"},    {&f.Combo25, "2"},  {&f.Combo14, "2"},
        {&f.Combo17, ".5"},    {&f.Combo26, "B500B"}, {&f.Combo27, "8"}, {&f.Combo28, "300"}};
    for (const auto& [c, t] : panel) c->setText(t);
    f.valdkod = 24;
    f.btgprof = -1;
    h.dialogs.inputs = {"300", "600"};
    std::string nyckel = " h";
    f.profval(nyckel);
    forbered(f);
    f.lastfallet.egentyngd = 0;
    f.lastfaktor = 1;
    f.lastfallet.trapl(0) = trapets{40, 40, 0, f.totlangd};
    f.lastfallet.ntrap = 1;
    f.solvny = -1;
    f.kör();
    for (int i = 0; i <= f.antdel; ++i) {
        f.vmaxdim(i) = f.tvarkr(i) > 0 ? f.tvarkr(i) : 0;
        f.vmindim(i) = f.tvarkr(i) < 0 ? f.tvarkr(i) : 0;
    }
}

void BM_Btgdim(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk(host);
    for (auto _ : state) {
        double noll = 0;
        f.btgdim(noll);
        benchmark::DoNotOptimize(f.armareauk(5));
    }
}
BENCHMARK(BM_Btgdim)->Unit(benchmark::kMicrosecond);

void BM_BtgKor(benchmark::State& state) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk(host);
    for (auto _ : state) {
        f.solvny = -1;
        f.kör();
        benchmark::DoNotOptimize(f.stodreak(5));
    }
}
BENCHMARK(BM_BtgKor)->Unit(benchmark::kMicrosecond);

}  // namespace
