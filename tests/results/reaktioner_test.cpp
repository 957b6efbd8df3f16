// Steps of the result screen before its scales: the support reactions of a
// load-combination run whose grid holds point moments (the jump of the shear
// extremes across each support) and the plastic hinges of a limit-load run;
// the reaction of a point load on a support, upward and shown positive.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/ritning.h"
#include "support/testhost.h"

namespace {

// A beam "6 3" (supports at 0, 6 and 9 m) with direct loads typed: the
// line loads' answer (none when empty), then the point loads' answer.
struct Stodlast {
    const char* namn;
    const char* linjelast;
    const char* punktlast;
    std::vector<double> reaktion;  // upward, kN, at supports 0, 1, 2
    std::vector<std::string> rad;  // the row "R" as shown
};

void PrintTo(const Stodlast& c, std::ostream* os) { *os << c.namn; }

// The texts of the window's row `etikett`, by position, without the blanks
// the engineering form puts after a number.
std::vector<std::string> radtexter(const TestHost& h, const std::string& etikett) {
    std::vector<std::string> v = ritprov::varderad(h.window, etikett);
    for (std::string& t : v) t = rt::Trim(t);
    return v;
}

class ReaktionPaStod : public ::testing::TestWithParam<Stodlast> {};

// A load on a support goes straight into it: the reaction is the load,
// upward, and shows positive as every other reaction does, also where
// the beam carries no moment at all (the rows then hold texts).
// Beside 10 kN/m over both spans (L1 = 6, L2 = 3), the three-moment
// equation gives M_B = -q (L1^3 + L2^3) / (8 (L1 + L2)) = -10 * 243 / 72
// = -33.75 kNm; R_A = q L1 / 2 + M_B / L1 = 30 - 5.625 = 24.375,
// R_C = q L2 / 2 + M_B / L2 = 15 - 11.25 = 3.75, R_B = 90 - R_A - R_C
// + 20 = 81.875 kN.
TEST_P(ReaktionPaStod, IsTheLoadUpward) {
    const Stodlast& c = GetParam();
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6, 3});
    if (*c.linjelast) {
        h.answer({c.linjelast});
        h.choose(f.trap);
    }
    h.answer({c.punktlast});
    h.pressShortcut("Ctrl+P");
    h.runCalculation();
    for (int k = 0; k <= 2; ++k) EXPECT_NEAR(-f.stodreak(k), c.reaktion[static_cast<size_t>(k)], 0.005) << k;
    EXPECT_EQ(radtexter(h, "R"), c.rad);
}

INSTANTIATE_TEST_SUITE_P(
    Reaktioner, ReaktionPaStod,
    ::testing::Values(Stodlast{"AtTheFirstSupport", "", "20 0", {20, 0, 0}, {"20", "", ""}},
                      Stodlast{"AtTheMiddleSupport", "", "20 6", {0, 20, 0}, {"", "20", ""}},
                      Stodlast{"AtTheEndSupport", "", "20 9", {0, 0, 20}, {"", "", "20"}},
                      Stodlast{"AMillimetreFromTheFirst", "", "20 0.001", {20, 0, 0}, {"20", "", ""}},
                      Stodlast{"BesideALineLoad", "10", "20 6", {24.375, 81.875, 3.75}, {"24.4", "81.9", "3.75"}}),
    [](const ::testing::TestParamInfo<Stodlast>& i) { return std::string(i.param.namn); });

TEST(Reaktioner, APointLoadGridRowOnASupportIsCarriedUpward) {
    // A permanent point load of 20 kN at the middle support of "6 3": its
    // largest ultimate value, 1.15 * 20 = 23 kN, goes straight into the
    // support, upward.
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6, 3});
    h.choose(f.gridlastpu);
    h.typeRow(f.Grid2, 1, {"p", "20", "", "", "", "", "6", "1"});
    h.runCalculation();
    EXPECT_NEAR(f.rmax(1), -23, 1e-9);
    EXPECT_NEAR(f.rmax(0), 0, 1e-9);
    EXPECT_NEAR(f.rmax(2), 0, 1e-9);
    EXPECT_EQ(radtexter(h, "R"), (std::vector<std::string>{"", "23", ""}));
}

}  // namespace

TEST(Reaktioner, APointMomentAtTheMiddleSupportLeavesItsReaction) {
    // Two spans of 5 m, permanent 10 kN/m and imposed 20 kN/m (psi 1), the
    // moments of the combination pass: with both spans under 1.0 * 10 +
    // 1.3 * 20 = 36 kN/m the shear beside the middle support is 5/8 * 36 * 5
    // = 112.5 kN on each side, the reaction 2 * 112.5 = 225 kN upwards.
    // A moment M at the middle support goes half into each span and shifts
    // both shears by M / 2L alike, so the reaction stays 225 kN.
    TestHost h;
    Form1& f = *h.form;
    h.forget();
    h.typeSpans({5, 5});
    h.forget();
    f.lutcos = 1;
    runHintsSeen(f);
    f.gridrörlig.setChecked(true);
    h.choose(f.gridlastm);
    h.typeCell(f.Grid5, 1, 1, "p");
    h.typeCell(f.Grid5, 1, 2, "12");
    h.typeCell(f.Grid5, 1, 7, "5");
    h.typeCell(f.Grid5, 1, 8, "1");
    gridlinje(f, 1, "0", "10", "0", "1", 10);
    gridlinje(f, 2, "3", "0", "20", "1", 10);
    h.runCalculation();
    ASSERT_EQ(f.nrader5, 1);
    ASSERT_NE(f.pkmod, 0);
    EXPECT_NEAR(f.rmax(1), -225, 225 * 0.005);
    // The end reactions are the largest shears beside the ends: span 1
    // loaded alone with the free load, M_B = -10 L^2/8 - 26 L^2/16 = -71.875,
    // R_A = 36 * 5 / 2 - 71.875 / 5 = 75.625 kN; the moment adds
    // 1.15 * 12 / (2 * 5) = 1.38 kN at one end and takes it off the other.
    EXPECT_NEAR(f.rmax(0), -75.625, 1.5);
    EXPECT_NEAR(f.rmax(2), -75.625, 1.5);
    EXPECT_NEAR(f.rmax(0) + f.rmax(2), -2 * 75.625, 1.0);
}

TEST(Reaktioner, TheHingesOfTheMostUtilisedCaseShowTheirPlasticMoments) {
    // A 6 m beam in 600 steps with the hinge of the governing case at 3 m
    // (point 300) and a plastic moment of 40 kNm stored as -40. The upper
    // envelope, 50 two points before, keeps the values at or above 95 % of
    // it (47.5) and takes 40 where it falls short.
    TestHost h;
    Form1& f = *h.form;
    balk(f, {6}, 600);
    f.flytl.setChecked(true);
    f.ledtal = 0;
    f.antled = 0;
    f.antled0 = 1;
    f.ledpostmax(0, 0) = 3;
    f.ledpostmax(1, 0) = -40;
    for (int i = 0; i <= 600; ++i) f.mmax(i) = f.moment(i) = 50;
    f.mmax(299) = 47.5;
    f.mmax(300) = 30;
    f.mmax(301) = 60;
    f.moment(299) = 20;
    f.flytleder();
    EXPECT_EQ(f.antled, 1);
    EXPECT_EQ(f.ledpost(0, 0), 3);
    EXPECT_EQ(f.ledpost(1, 0), -40);
    EXPECT_EQ(f.mmax(299), 47.5);
    EXPECT_EQ(f.mmax(300), 40);
    EXPECT_EQ(f.mmax(301), 60);
    EXPECT_EQ(f.moment(299), 40);
    EXPECT_EQ(f.moment(300), 40);
    EXPECT_EQ(f.moment(301), 40);
    EXPECT_EQ(f.moment(302), 50);
}
