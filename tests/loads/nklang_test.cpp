#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// One row of the point-load table: bound 100, free 50, psi1 0.5, so the
// long-term value is 100 + 50 * 0.5 = 125 per unit of area factor.
struct NormalForces : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    void row(int i, double p1, double a1, double p2, double a2) {
        f.grid2tab(i, 1) = 1;
        f.grid2tab(i, 2) = 100;
        f.grid2tab(i, 3) = 50;
        f.grid2tab(i, 4) = .7;
        f.grid2tab(i, 5) = .5;
        f.grid2tab(i, 7) = p1;
        f.grid2tab(i, 8) = a1;
        f.grid2tab(i, 9) = p2;
        f.grid2tab(i, 10) = a2;
        f.nrader2 = std::max(f.nrader2, i);
    }
    void run(double pelarfall) {
        f.lastfallet.normkr1 = 7;
        f.lastfallet.normkr2 = 3;
        f.lastfallet.npmom = 0;
        f.lastfallet.antpl2 = 0;
        f.nklång(pelarfall);
    }
};

}  // namespace

TEST_F(NormalForces, ColumnTakesTheFreePartOneSpanGoesToTheEnd) {
    balk(f, {6});
    row(1, 11110, 1, 0, 0);
    run(-1);
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr1, 7 + 125);
    EXPECT_EQ(f.lastfallet.normkr2, 3);
    EXPECT_EQ(f.lastfallet.npmom, 0);
    // A beam that is no column: bound value times psi1, 100 * 0.5 = 50.
    run(0);
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr1, 7 + 50);
}

TEST_F(NormalForces, EccentricityGivesAMomentAtSupportOneOrShortOfTheEnd) {
    balk(f, {6});
    row(1, 11110 + 50.0 / 1000, 1, 0, 0);
    run(-1);
    ASSERT_EQ(f.lastfallet.npmom, 1);
    EXPECT_NEAR(f.lastfallet.pmoml(0, 0), -125 * 0.05, 1e-9);  // -6.25 kNm
    EXPECT_EQ(f.lastfallet.pmoml(0, 1), 6);
    f.hkonsl = 8;
    f.slutx = 8;
    f.steg = 0.01;
    run(-1);
    EXPECT_DOUBLE_EQ(f.lastfallet.pmoml(0, 1), 8 - 0.01);
}

TEST_F(NormalForces, TwoSpansSplitTheForcesByPosition) {
    balk(f, {4, 5});
    row(1, 11110, 1, 21110, 2);
    run(-1);
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr2, 3 + 125);
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr1, 7 + 250);
    EXPECT_EQ(f.lastfallet.antpl2, 0);
    // An eccentric force at the second position: the moment stands at
    // support 2, unless the right end is fixed.
    row(1, 0, 0, 21110 + 20.0 / 1000, 1);
    run(-1);
    ASSERT_EQ(f.lastfallet.npmom, 1);
    EXPECT_NEAR(f.lastfallet.pmoml(0, 0), -125 * 0.02, 1e-9);
    EXPECT_EQ(f.lastfallet.pmoml(0, 1), 9);
    f.hinsp = 1;
    run(-1);
    EXPECT_EQ(f.lastfallet.npmom, 0);
    EXPECT_DOUBLE_EQ(f.lastfallet.normkr1, 7 + 125);
}

TEST_F(NormalForces, OrdinaryRowsBecomePointLoads) {
    balk(f, {4, 5});
    row(1, 2.5, 1, 4, 2);
    row(2, 3, 1, 0, 0);  // an empty second position still takes a row
    row(3, 1500, 1, 2500, 1);  // unresolved codes give nothing
    run(0);
    ASSERT_EQ(f.lastfallet.antpl2, 4);
    const double expected[][2] = {{125, 2.5}, {250, 4}, {125, 3}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(f.lastfallet.plastpk(i, 1), expected[i][0]) << i;
        EXPECT_EQ(f.lastfallet.plastpk(i, 2), expected[i][1]) << i;
    }
    EXPECT_EQ(f.lastfallet.normkr1, 7);
    EXPECT_EQ(f.lastfallet.normkr2, 3);
}
