// The result screen after a calculation: the drawn extremes of the moment,
// shear and deflection diagrams and the value rows under them, checked
// against the hand values of a two-span beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

using rt::DrawOp;

class Resultatskarm : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5, 5});
        f.lutcos = 1;
        runHintsSeen(f);
        f.trapl(0) = trapets{10, 10, 0, 10};
        f.ntrap = 1;
        std::filesystem::create_directories(host.host("c:\\dudidor\\veltrum"));
        std::filesystem::create_directories(host.host("c:\\dudidor\\kelvaro"));
    }

    // The polyline drawn right after the zero line at y0: the values it
    // shows, read back through the diagram scale.
    std::vector<double> kurva(double y0, double skala) const {
        const auto& ops = host.window.ops;
        std::vector<double> v;
        for (size_t i = 0; i + 1 < ops.size(); ++i) {
            const DrawOp& o = ops[i];
            if (o.kind != DrawOp::Line || o.y1 != y0 || o.y2 != y0 || o.x2 != 24) continue;
            for (size_t j = i + 1; j < ops.size() && ops[j].kind == DrawOp::Line && ops[j].x1 <= ops[j].x2;
                 ++j)
                v.push_back((ops[j].y2 - y0) * skala);
            return v;
        }
        return v;
    }
    // The texts printed on the window from the first text that equals
    // `fran`, up to the next row label `till`.
    std::vector<std::string> rad(const std::string& fran, const std::string& till) const {
        const std::vector<std::string> t = host.window.texts();
        auto a = std::find(t.begin(), t.end(), fran);
        std::vector<std::string> r;
        if (a == t.end()) return r;
        for (++a; a != t.end() && *a != till; ++a)
            if (!a->empty()) r.push_back(*a);
        return r;
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Resultatskarm, DiagramsOfTwoSpansUnderAUniformLoad) {
    // Two spans of 5 m under 10 kN/m, one unfactored case: support moment
    // -q L^2 / 8 = -31.25 kNm, span moment 9 q L^2 / 128 = 17.58 kNm, shears
    // 3 q L / 8 = 18.75 and 5 q L / 8 = 31.25 kN.
    f.plottvar = 1;
    f.run_Click();
    ASSERT_EQ(f.pkmod, 0);
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_EQ(f.ritflagga, 0);

    const std::vector<double> m = kurva(f.momnoll, f.momskala);
    ASSERT_EQ(m.size(), 1200u);
    EXPECT_NEAR(*std::min_element(m.begin(), m.end()), -31.25, 0.05);
    EXPECT_NEAR(*std::max_element(m.begin(), m.end()), 17.58, 0.02);
    // The band is filled: the support moment at its top, the span moment at its bottom.
    EXPECT_NEAR(f.momnoll - 31.25 / f.momskala, 489 - f.diaghojd, 0.3);
    EXPECT_NEAR(f.momnoll + 17.58 / f.momskala, 489, 0.3);

    const std::vector<double> v = kurva(f.diagmax, f.tvarskala);
    ASSERT_EQ(v.size(), 1200u);
    EXPECT_NEAR(std::max(std::abs(*std::min_element(v.begin(), v.end())),
                         std::abs(*std::max_element(v.begin(), v.end()))),
                31.25, 0.1);

    // Largest deflection of each span 0.005416 q L^4 / EI, with the beam
    // without a section at EI 1000 kNm2: 33.85 mm.
    const std::vector<double> y = kurva(f.tradiag, f.nedbskala);
    ASSERT_EQ(y.size(), 1200u);
    EXPECT_NEAR(*std::max_element(y.begin(), y.end()), 0.03385, 0.0002);
    EXPECT_NEAR(f.nedbskala * f.diaghojd, 0.03385, 0.0002);
    EXPECT_NEAR(f.faltres(0), f.faltres(1), 1e-9);
}

TEST_F(Resultatskarm, ValueRowsShowTheHandValues) {
    f.run_Click();
    const std::vector<std::string> ms = rad("Ms", "Mf");
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_NEAR(rt::Val(ms[0]), -31.25, 0.051);
    EXPECT_EQ(rad("Mf", "R"), (std::vector<std::string>{"17.6", "17.6"}));
    EXPECT_EQ(rad("R", "T"), (std::vector<std::string>{"18.8", "62.5", "18.8"}));
    // The beam is 2 times its shortest span (not above 11.5): the shears just
    // right of the supports and then those just left of them stand on one
    // row "T", the right one of the middle support 12 units right of its
    // place and the left one 12 units left of it.
    ASSERT_EQ(f.spankort11, -1);
    const std::vector<std::string> t = rad("T", "y");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "18.8");
    EXPECT_NEAR(rt::Val(t[1]), 31.25, 0.051);
    EXPECT_NEAR(rt::Val(t[2]), 31.25, 0.051);
    EXPECT_EQ(t[3], "18.8");
    std::vector<double> x;
    for (const DrawOp& o : host.window.ops)
        if (o.kind == DrawOp::Text && o.text == t[1]) x.push_back(o.x1);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_DOUBLE_EQ(x[0] - x[1], 24);
    EXPECT_LT(x[1], 324);
    EXPECT_GT(x[0], 324 - host.window.textWidth(t[1]) / 2);
}

TEST_F(Resultatskarm, ALockedMomentRangeKeepsItsScale) {
    // The point-moment command's "max" word: -50 .. 100 kNm fills the band.
    f.momlas = -1;
    f.mskalmax = 100;
    f.mskalmin = -50;
    f.run_Click();
    EXPECT_DOUBLE_EQ(f.momskala, 150 / f.diaghojd);
    EXPECT_DOUBLE_EQ(f.momnoll, 50 / f.momskala + 489 - f.diaghojd);
    const std::vector<double> m = kurva(f.momnoll, f.momskala);
    EXPECT_NEAR(*std::min_element(m.begin(), m.end()), -31.25, 0.05);
}

TEST_F(Resultatskarm, ZeroResultsGiveTheScaleOneAtTheTopOfTheBand) {
    f.diaghojd = 186;
    f.sistapkt = 1200;
    f.utanpunkt = -1;
    f.zoombak_Click();
    EXPECT_EQ(f.momskala, 1);
    EXPECT_EQ(f.tvarskala, 1);
    EXPECT_EQ(f.nedbskala, 1);
    EXPECT_EQ(f.momnoll, 489 - 186);
    EXPECT_EQ(f.tradiag, 489 - 186);
    EXPECT_EQ(f.faltres(0), 0);
    EXPECT_EQ(f.resgiltig, 0);  // a case without loads ends before the closing steps
}

TEST_F(Resultatskarm, DesignLinesComeOncePerCalculation) {
    // Every support with a rotational flexibility: a frame braced against
    // sway. The natural frequency of a largest deflection y (m) is
    // 1.04 x 17.9 / sqrt(1000 y) Hz, in tenths above 1.2 Hz.
    for (int i = 0; i <= 2; ++i) f.stodpost(3, i) = 0.001;
    f.egensvang = -1;
    f.run_Click();
    double y = 0;
    for (int i = 0; i <= f.antdel; ++i) y = std::max(y, std::abs(f.nedb(i)));
    const double hz = std::nearbyint(10 * 1.04 * 17.9 / std::sqrt(1000 * y)) / 10;
    const std::vector<std::string> rader(&f.restext(0), &f.restext(0) + f.antrestext);
    EXPECT_EQ(std::count(rader.begin(), rader.end(), " Svajstagad ram"), 1);
    EXPECT_EQ(std::count(rader.begin(), rader.end(), " Egenfrekvens ca" + rt::Str(hz) + " Hz"), 1);
    const int antal = f.antrestext;
    f.zoombak_Click();
    EXPECT_EQ(f.antrestext, antal);
}

TEST_F(Resultatskarm, OneSupportWithoutRestraintLeavesTheFrameUnbraced) {
    f.stodpost(3, 0) = 0.001;
    f.stodpost(3, 1) = 0.001;
    f.run_Click();
    for (int i = 0; i < f.antrestext; ++i) EXPECT_NE(f.restext(i), " Svajstagad ram");
}

TEST_F(Resultatskarm, EnvelopeScreenOutlinesTheMomentsAndShowsTheSupportValues) {
    // Envelopes set directly: the hogging moment -31.25 kNm over the middle
    // support, 17.58 kNm in the spans.
    f.pkmod = -1;
    f.diaghojd = 186;
    f.forstapkt = 0;
    f.sistapkt = 1200;
    for (int i = 0; i <= 1200; ++i) {
        const double x = std::min(i, 1200 - i) * f.steg;  // from the nearer end support
        f.mmax(i) = std::max(0.0, 18.75 * x - 5 * x * x);
        f.mmin(i) = std::min(0.0, 18.75 * x - 5 * x * x);
    }
    f.msmin(1) = -31.25;
    f.mfaltmax(0) = f.mfaltmax(1) = 17.58;
    f.zoombak_Click();
    EXPECT_NEAR(f.momskala, (17.58 + 31.25) / 186, 0.001);
    const std::vector<std::string> t = host.window.texts();
    const std::vector<std::string> etikett{"M", "s"};
    const auto ms = std::search(t.begin(), t.end(), etikett.begin(), etikett.end());
    ASSERT_NE(ms, t.end());
    EXPECT_EQ(std::vector<std::string>(ms + 2, ms + 5), (std::vector<std::string>{"", "-31.2", ""}));
    EXPECT_EQ(f.resgiltig, -1);
}

TEST_F(Resultatskarm, InfluenceLineScreenLabelsEverySecondTick) {
    // 10 m of beam: ticks every metre (640 x 10 / 620 = 10.3, a step of 1),
    // at 1 .. 4 m in each span; every second tick is labelled.
    f.inflmod = -1;
    f.forstapkt = 0;
    f.sistapkt = 1200;
    for (int i = 0; i <= 1200; ++i) f.nedb(i) = 1 - i / 1200.0;
    f.zoombak_Click();
    EXPECT_EQ(f.visadiagram, "ned");
    EXPECT_EQ(f.diaghojd, 200);
    // The grid labels come first, down to the zero line ("0"); the tick
    // labels follow, the alternation going on from the last grid line.
    const std::vector<std::string> t = host.window.texts();
    const auto noll = std::find(t.begin(), t.end(), "0");
    ASSERT_NE(noll, t.end());
    EXPECT_EQ(*(noll - 1), "200e-3  ");
    std::vector<std::string> tickar;
    for (auto i = noll + 1; i != t.end(); ++i)
        if (!i->empty()) tickar.push_back(*i);
    EXPECT_EQ(tickar, (std::vector<std::string>{" 2 ", " 4 ", " 2 ", " 4 "}));
}

}  // namespace
