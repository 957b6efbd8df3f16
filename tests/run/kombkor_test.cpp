// The calculation command in load-combination mode, from the grids to the
// envelopes: two equal spans against the hand combination, and the marks of
// springy supports that hold for one run only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Kombkor : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5, 5});
        f.lutcos = 1;
        runHintsSeen(f);
        f.pkmod = -1;
        f.gridrörlig.setChecked(true);
    }
    // A line-load row over the whole beam: group, bound and free value.
    void linje(int r, const std::string& grupp, const std::string& bunden, const std::string& fri) {
        f.Grid1.setRows(std::max(f.Grid1.rows(), r + 3));
        const std::string celler[] = {grupp, bunden, fri, "1", "1", "", "0", "10", "1", "1"};
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(r, c, celler[c - 1]);
        f.nrader1 = std::max(f.nrader1, r);
    }
    void punkt(int r, const std::string& grupp, const std::string& bunden, const std::string& x) {
        f.Grid2.setRows(std::max(f.Grid2.rows(), r + 3));
        const std::string celler[] = {grupp, bunden, "", "1", "1", "", x, "1", "", ""};
        for (int c = 1; c <= 10; ++c) f.Grid2.setCell(r, c, celler[c - 1]);
        f.nrader2 = std::max(f.nrader2, r);
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Kombkor, TwoEqualSpansFromTheGrids) {
    linje(1, "0", "10", "0");
    linje(2, "3", "0", "20");
    f.run_Click();
    // 1.0 * 10 fixed with 1.3 * 20 free, the free part span by span.
    EXPECT_NEAR(f.msmin(1), -(10 + 26) * 25.0 / 8, 0.2);
    double mmax = 0;
    for (int i = 0; i <= f.antdel / 2; ++i) mmax = std::max(mmax, f.mmax(i));
    EXPECT_NEAR(mmax, 75.625 * 75.625 / 72, 0.2);
    EXPECT_NEAR(f.rmax(1), -225, 0.3);
}

TEST_F(Kombkor, PointMomentRowOfThePermanentLoads) {
    // One span of 6 m with a permanent point moment of 10 kNm at 2 m: in the
    // case of the permanent loads it acts times 1.15, and the moment line
    // jumps by 11.5 there, from M a / L on the left to M (L - a) / L on the
    // right, of opposite signs.
    balk(f, {6});
    f.Grid5.setRows(4);
    const std::string celler[] = {"0", "10", "0", "1", "", "", "2", "1"};
    for (int c = 1; c <= 8; ++c) f.Grid5.setCell(1, c, celler[c - 1]);
    f.nrader5 = 1;
    f.run_Click();
    double hog = 0, lag = 0;
    for (int i = 0; i <= f.antdel; ++i) {
        hog = std::max(hog, f.mmax(i));
        lag = std::min(lag, f.mmin(i));
    }
    EXPECT_NEAR(std::max(hog, -lag), 11.5 * 4 / 6, 0.05);
    EXPECT_NEAR(std::min(hog, -lag), 11.5 * 2 / 6, 0.05);
    EXPECT_EQ(f.grid5tab(1, 2), 10);
}

TEST_F(Kombkor, SlopingBeamScalesItsSupportMomentsOnce) {
    // The cases carry the loads times cos^2; the run end divides the support
    // moments back once, whatever the number of cases.
    linje(1, "0", "10", "0");
    linje(2, "3", "0", "20");
    linje(3, "4", "0", "5");
    f.lutcos = 0.8;
    f.run_Click();
    EXPECT_NEAR(f.msmin(1), -(10 + 26 + 5) * 25.0 / 8, 0.2);
    EXPECT_EQ(f.rmax(1), 0);
}

TEST_F(Kombkor, SpringMarksHoldForOneRun) {
    // A point load on a springy middle support marks it for the shears
    // beside it; once the spring is gone a new run carries no mark.
    linje(1, "0", "10", "0");
    linje(2, "3", "0", "20");
    punkt(1, "3", "50", "5");
    f.stodpost(1, 1) = 0.0001;
    f.run_Click();
    EXPECT_EQ(f.fjadpunkt(1), -1);
    EXPECT_EQ(f.fjadlast, -1);

    f.stodpost(1, 1) = 0;
    f.run_Click();
    EXPECT_EQ(f.fjadpunkt(1), 0);
    EXPECT_EQ(f.fjadlast, 0);
}

}  // namespace

namespace {

TEST(KombkorDirekt, ADirectLoadRunsItsCaseToTheDeflectionFile) {
    // One span of 6 m under 10 kN/m with EI 1000 kNm2: 5 q L^4 / 384 EI =
    // 168.75 mm at mid-span, written upwards negative.
    TestHost host;
    Form1& f = *host.form;
    balk(f, {6});
    f.lutcos = 1;
    runHintsSeen(f);
    f.trapl(0) = trapets{10, 10, 0, 6};
    f.ntrap = 1;
    std::filesystem::create_directories(host.host("c:\\dudidor\\veltrum"));
    f.run_Click();
    const std::vector<std::string> rader = host.files.readLines("c:\\dudidor\\veltrum\\nedböjning.txt");
    ASSERT_EQ(rader.size(), 21u);
    EXPECT_EQ(rt::Val(rader[10]), 3000);
    EXPECT_NEAR(rt::Val(rader[10].substr(6)), -168.75, 0.2);
    EXPECT_NEAR(f.nedb(600), 0.16875, 0.0003);
}

}  // namespace
