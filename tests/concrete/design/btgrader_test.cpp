// The concrete value rows under the result diagrams after F5: the bars of a
// load-grid run, the Greek bar sign of a T-beam, and a slab whose spans
// barely sag.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/betong.h"

namespace {

bool harRad(TestHost& host, const std::string& borjan, const std::string& text) {
    const auto rader = host.windowRows();
    return std::any_of(rader.begin(), rader.end(), [&](const std::string& r) {
        return r.rfind(borjan, 0) == 0 && r.find(text) != std::string::npos;
    });
}

// The beam of btgbalk::balk loaded from the line-load grid: one permanent row
// of q = 75 / 1.15 kN/m over the span, which the case of the permanent
// loads alone takes 1.15 times: q = 75 kN/m, M = 150 kNm, 500 kNm/m per
// metre of width. The two top bars carry 4.019e-4 x 362319 x 0.412 / 0.3 =
// 199.99 kNm/m; m = 300.01 / (0.45^2 x 16111) = 0.09196, w = 0.09663,
// As = 300.01 / (362319 x 0.42826) + 4.019e-4 / 0.3 = 3.2731e-3 m2/m, 982
// mm2 on 0.3 m: 982 / 314.1 = 3.13 -> " 3.2f20", 4 bars.
TEST(BtgRaderKombination, BarsOfALoadGridRunUnderTheEnvelopes) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {4});
    f.Grid1.setRows(std::max(f.Grid1.rows(), 4));
    const std::string celler[] = {"0", rt::Str(75 / 1.15), "0", "1", "1", "", "0", "4", "1", "1"};
    for (int k = 1; k <= 10; ++k) f.Grid1.setCell(1, k, celler[k - 1]);
    f.nrader1 = 1;
    f.pkmod = -1;
    host.runCalculation();
    EXPECT_EQ(f.armuk(1), " 3.2f20");
    EXPECT_NEAR(f.armareauk(1), 4 * 3.141e-4, 1e-9);
    // On the screen, as on paper, the bar sign is the Greek phi.
    EXPECT_TRUE(harRad(host, f.medd(54), "3.2\u03C620")) << ::testing::PrintToString(host.windowRows());
}

// A T-beam 600 high, flange 2000 x 100, web 300, on 4 m: its bar texts show
// the bar sign as the Greek phi, unless the program runs without Greek
// letters ("grekisk.txt" holding "g"). The flange works 0.2 x 4 + 0.3 =
// 1.1 m wide: q 40 kN/m, M = 80 kNm, d = 0.6 - 0.04 - 0.01 = 0.55,
// m = 80 / (0.55^2 x 1.1 x 16111) = 0.01492, w = 0.01503, As = 80 /
// (362319 x 0.55 x 0.99248) - no normal force = 4.045e-4 m2, 404.5 / 314.1
// = 1.29 -> 1.3 bars of 20.
TEST(BtgRaderGrekiska, TBeamBarsWithThePhiSign) {
    for (const char* grekisk : {"", "g"}) {
        TestHost host;
        Form1& f = *host.form;
        if (*grekisk != 0) {
            host.writeFile("c:\\dudidor\\veltrum\\grekisk.txt", {grekisk});
            host.start();
        }
        runHintsSeen(f);
        host.typeSpans({4});
        btgbalk::panel(f);
        host.dialogs.inputs.push_back("600 100 2000 300");
        f.valdkod = 26;
        std::string nyckel = " swe";
        f.profval(nyckel);
        double noll = 0;
        f.forbered(noll);
        f.egentyngd = 0;
        host.forget();
        btgbalk::jamnLast(host, 40);
        ASSERT_EQ(f.btgsnitt, -1);
        EXPECT_EQ(f.armuk(1), "1.3f20") << grekisk;
        const std::string fi = *grekisk != 0 ? "1.3f20" : "1.3\u03C620";
        EXPECT_TRUE(harRad(host, f.medd(54), fi)) << grekisk << ::testing::PrintToString(host.windowRows());
    }
}

// A slab 1000 x 200 with a cantilever: the cantilever's bottom barely sags,
// so its spacing a_bar / As runs into the tens of thousands of mm. The
// spacing stops at twice the slab's height, 2000 x 0.2 = 400 mm, and the run
// goes on to its result screen. The 6 m cantilever is held by a back span of
// 1 m: under 25 kN/m its shear there is 25 x 6^2 / 2 / 1 = 450 kN, below
// the web-crushing limit 250 fcd b d = 250 x 16.111 x 1 x 0.16 = 644 kN.
TEST(BtgRaderPlatta, SpacingOfABarelySaggingSpanStopsAtTwiceTheHeight) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {6, 1}, "1000", "200");
    f.ledrakn = 2;
    f.konsv_Click();
    host.forget();
    btgbalk::jamnLast(host, 25);
    for (const std::string& m : host.messageTexts()) EXPECT_EQ(m.find("error"), std::string::npos) << m;
    EXPECT_NE(f.resgiltig, 0);
    for (int k = 1; k <= f.antfack; ++k) {
        const std::string& t = f.armuk(k);
        const auto c = t.find('c');
        if (c == std::string::npos) continue;
        EXPECT_LE(rt::Val(t.substr(c + 1)), 400) << k << " " << t;
    }
}

}  // namespace

namespace {

// One span of 70 m made into a cantilever (fixed at its support by the
// command) and loaded with 1.3 kN/m from the line-load grid: the cracked
// beam deflects beyond what the whole-millimetre rounding of the deflection
// row holds (q L^4 / 8 EI with a cracked EI of a 300 x 500 section: some
// 40 m, past 32,767 mm). That rounding is left out, the deflection stands
// unrounded, and the run shows its result screen.
TEST(BtgRaderNedbojning, ADeflectionBeyondTheRoundingStillShowsTheResults) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {70});
    f.konsh_Click();
    f.Grid1.setRows(std::max(f.Grid1.rows(), 4));
    const std::string celler[] = {"0", "1.3", "0", "1", "1", "", "0", "e", "1", "1"};
    for (int k = 1; k <= 10; ++k) f.Grid1.setCell(1, k, celler[k - 1]);
    f.nrader1 = 1;
    f.pkmod = -1;
    host.forget();
    host.runCalculation();
    for (const std::string& m : host.messageTexts()) EXPECT_EQ(m.find("error"), std::string::npos) << m;
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_TRUE(harRad(host, "y", "")) << ::testing::PrintToString(host.windowRows());
    const std::vector<double> y = host.valueRow("y");
    ASSERT_FALSE(y.empty());
    EXPECT_GT(y[0], 32767);
}

}  // namespace
