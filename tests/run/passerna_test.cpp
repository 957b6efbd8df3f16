// The passes after the load cases of a load-combination run, through the
// calculation command: service reactions and deflections against the beam
// tables, the span maxima of the ultimate envelope, and the timber branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

class Passerna : public ::testing::Test {
protected:
    void SetUp() override {
        f.lutcos = 1;
        runHintsSeen(f);
        f.pkmod = -1;
        f.gridrörlig.setChecked(true);
    }
    // A line-load row over 0..L: group, fixed, free value and psi.
    void linje(int r, const std::string& grupp, const std::string& bunden, const std::string& fri,
               const std::string& psi, double L) {
        gridlinje(f, r, grupp, bunden, fri, psi, L);
    }
    double ei() const { return f.eipkt(f.antdel / 3) * f.steg; }

    TestHost host;
    Form1& f = *host.form;
};

// One span of 6 m, 10 kN/m permanent and 20 kN/m variable with psi 0.5: the
// ultimate span moment (1.0 * 10 + 1.3 * 20) L^2 / 8 is the span's maximum;
// the service load 10 + 0.5 * 20 = 20 kN/m gives the reactions qL/2 and,
// with the variable load not placed unfavourably, the deflection
// 5 q L^4 / 384 EI at midspan.
TEST_F(Passerna, OneSpanServiceValues) {
    balk(f, {6});
    linje(1, "0", "10", "0", "1", 6);
    linje(2, "3", "0", "20", "0.5", 6);
    f.nedrör.setChecked(false);
    f.run_Click();
    EXPECT_NEAR(f.mfaltmax(0), 36 * 36 / 8.0, 0.2);
    EXPECT_NEAR(f.minreak(0), -60, 0.1);
    EXPECT_NEAR(f.minreak(1), -60, 0.1);
    EXPECT_NEAR(f.nedbmax(f.antdel / 2), 5 * 20 * std::pow(6, 4) / (384 * ei()), 0.002 * 5 * 20 * 1296 / (384 * ei()));
    EXPECT_EQ(f.ejnkmax, -1);
    EXPECT_NEAR(f.vbruk(f.antdel / 2), 20 * 36 / 8.0, 0.1);
}

// Two equal spans of 5 m, fixed 10 kN/m everywhere and free 20 kN/m (psi 1).
// The service reactions of 30 kN/m: 1.25 qL at the middle support, 0.375 qL
// at the ends; the deflection at midspan of span 1 q L^4 / 192 EI. With
// "Rörlig last i brukstadie" ticked the chessboard patterns put the free
// load on span 1 alone, which adds 7 q L^4 / 768 EI to the fixed load's
// share, and 7/16 qL to the end reaction. Either way the run leaves the
// superposition of ultimate cases for the next run.
TEST_F(Passerna, TwoSpanServiceValuesAndPatterns) {
    const double L4 = std::pow(5, 4);
    struct Fall {
        bool nedror;
        double nedb;  // times L^4
        double andreak;
    };
    const Fall fall[] = {
        {false, 30 / 192.0, 0.375 * 150},
        {true, 10 / 192.0 + 20 * 7 / 768.0, 0.375 * 50 + 7 / 16.0 * 100},
    };
    for (const auto& c : fall) {
        balk(f, {5, 5});
        linje(1, "0", "10", "0", "1", 10);
        linje(2, "3", "0", "20", "1", 10);
        f.nedrör.setChecked(c.nedror);
        f.run_Click();
        EXPECT_NEAR(f.minreak(0), -c.andreak, 0.2) << c.nedror;
        EXPECT_NEAR(f.minreak(1), -1.25 * 150, 0.3) << c.nedror;
        EXPECT_NEAR(f.minreak(2), -c.andreak, 0.2) << c.nedror;
        const double vantat = c.nedb * L4 / ei();
        EXPECT_NEAR(f.nedbmax(f.antdel / 4), vantat, 0.003 * vantat) << c.nedror;
        EXPECT_EQ(f.brukpass, 0) << c.nedror;
    }
}

// Two spans of 6 m, permanent 10 kN/m and group 1 with 0.5 kN/m bound and
// 10 kN/m free, both moving in the ultimate state and, ticked, in the
// service state. Ultimate: g = 10 + 1.3 * 0.5 = 10.65 and q = 1.3 * 10 = 13
// kN/m; the span moment is largest with q on that span alone: R = 3/8 g L +
// 7/16 q L = 23.96 + 34.13 = 58.09 kN, M = R^2 / 2 (g + q) = 71.3 kNm, at
// the second run as at the first.
TEST(PasserMedRorligBrukslast, TheSecondRunKeepsTheUltimateSpanMoment) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6, 6});
    h.choose(f.gridlast);
    gridlinje(f, 1, "p", "10", "", "1", 12);
    gridlinje(f, 2, "1", ".5", "10", ".33", 12);
    h.choose(f.nedrör);
    ASSERT_TRUE(f.nedrör.checked());
    for (int run = 1; run <= 2; ++run) {
        h.runCalculation();
        EXPECT_NEAR(f.mfaltmax(0), 71.3, 0.3) << run;
        EXPECT_TRUE(holdsText(h.windowRows(), "M 71.3 71.3")) << ::testing::PrintToString(h.windowRows());
    }
}

// Timber ends the command in the passes: the utilisation line, the
// undersized note, and the support moments of a sloping beam scaled back once
// (cos 30 degrees: by 0.75).
TEST_F(Passerna, TimberUtilisationAndSlope) {
    struct Fall {
        float tramax;
        int alumval;
        std::vector<std::string> rader;
        int dimandr;
    };
    const Fall fall[] = {
        {0.8f, 0, {" Utnyttjad  80%"}, 0},
        {1.25f, 0, {" Utnyttjad  125%", " Underdimensionerad! "}, -1},
        {1.25f, -1, {}, 0},
    };
    for (const auto& c : fall) {
        balk(f, {5});
        f.antrestext = 0;
        f.dimandr = 0;
        f.tramax = c.tramax;
        f.anliggutn = 1;
        f.alumval = c.alumval;
        f.lutcos = std::sqrt(0.75);
        f.lutcos2 = 0.75;
        f.msmin(0) = -30;
        f.Combo22.setText("K24");
        f.Combo23.setText("0");
        f.traslut();
        ASSERT_EQ(f.antrestext, static_cast<int>(c.rader.size())) << c.tramax;
        for (size_t i = 0; i < c.rader.size(); ++i) EXPECT_EQ(f.restext(static_cast<int>(i)), c.rader[i]);
        EXPECT_EQ(f.dimandr, c.dimandr);
        EXPECT_NEAR(f.msmin(0), -40, 1e-9);
    }
}

}  // namespace
