// The history folder on a warm disk: a full calculation of a 3-span beam
// with its run copy (100 copies rotated), reported also as its ratio to the
// bare load-case solution of the same beam, an edit with its undo copy
// (21 copies rotated), and the user's save ("Spara") of the project.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "support/testhost.h"

namespace {

// Three spans of 5, 6 and 5 m under 10 kN/m, typed as a user types them,
// with a history folder already full of run and undo copies.
void trefack(TestHost& host) {
    Form1& f = *host.form;
    host.typeLine("5 6 5");
    host.dialogs.inputs.push_back("10");
    f.trap.userClick();
    for (int i = 0; i < 100; ++i) f.run_Click();
    for (int i = 0; i < 21; ++i) {
        f.histspar = -1;
        f.angerspar = -1;
        f.spar_Click();
        f.histspar = 0;
        f.angerspar = 0;
    }
}

// Mean time of the bare load-case solution of the model as it stands, s.
double korstid(Form1& f) {
    constexpr int n = 200;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f.kör();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}

void BM_KorTreFack(benchmark::State& state) {
    TestHost host;
    trefack(host);
    Form1& f = *host.form;
    for (auto _ : state) {
        f.kör();
        benchmark::DoNotOptimize(f.stodreak(1));
    }
}
BENCHMARK(BM_KorTreFack)->Unit(benchmark::kMicrosecond);

void BM_BerakningTreFackMedKorkopia(benchmark::State& state) {
    TestHost host;
    trefack(host);
    Form1& f = *host.form;
    const double kor = korstid(f);
    f.run_Click();
    for (auto _ : state) {
        f.run_Click();
        benchmark::DoNotOptimize(f.msmin(1));
    }
    state.counters["kvot_mot_kor"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kor, benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
    state.counters["kor_us"] = kor * 1e6;
}
BENCHMARK(BM_BerakningTreFackMedKorkopia)->Unit(benchmark::kMicrosecond);

void BM_RedigeringMedAngerkopia(benchmark::State& state) {
    TestHost host;
    trefack(host);
    Form1& f = *host.form;
    for (auto _ : state) {
        host.dialogs.inputs.push_back("0.1");
        f.trap.userClick();
    }
}
BENCHMARK(BM_RedigeringMedAngerkopia)->Unit(benchmark::kMicrosecond);

// "Spara" of the beam, once saved as c:\proj\balk.vtb through the save-as
// panel: the project file replaced whole each time.
void BM_SparaProjekt(benchmark::State& state) {
    TestHost host;
    trefack(host);
    Form1& f = *host.form;
    std::filesystem::create_directories(host.host("c:\\proj"));
    f.Dir1.setPath("c:\\proj");
    f.sparsom.userClick();
    f.Text1.setText("balk");
    f.Command1.userClick();
    if (!host.files.exists("c:\\proj\\balk.vtb")) state.SkipWithError("not saved");
    for (auto _ : state) f.spar.userClick();
}
BENCHMARK(BM_SparaProjekt)->Unit(benchmark::kMicrosecond);

}  // namespace
