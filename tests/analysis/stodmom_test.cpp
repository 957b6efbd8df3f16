// Support and span values from the point curves of a case: the moment and
// shear lines of two equal spans under a uniform load are set from the beam
// tables, and the support values must match the tables.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Stodmom : public ::testing::Test {
protected:
    // Two spans of 5 m under 10 kN/m: reactions 3/8, 10/8 and 3/8 of qL,
    // support moment -qL^2/8 = -31.25 kNm.
    void tvafack(int antdel = 100) {
        balk(f, {5, 5}, antdel);
        const double q = 10, ra = 18.75;
        for (int j = 0; j <= antdel; ++j) {
            const double x = j * f.steg;
            const double xs = x <= 5 ? x : 10 - x;  // symmetric about the support
            f.moment(j) = ra * xs - q * xs * xs / 2;
            // Shear just right of the point, downward loads positive.
            const double xm = x + f.steg / 2;
            f.tvarkr(j) = xm <= 5 ? ra - q * xm : -(ra - q * (10 - xm));
        }
        f.stodreak(0) = -18.75;
        f.stodreak(1) = -62.5;
        f.stodreak(2) = -18.75;
        f.stodkraft(1) = -62.5;
        f.hogerled(1) = ra - q * 5;  // shear just left of the support
        f.lutcos = 1;
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Stodmom, TwoEqualSpansGiveTheTableValues) {
    tvafack();
    f.stodmom();
    EXPECT_NEAR(f.msstod(1), -31.25, 0.1);
    EXPECT_DOUBLE_EQ(f.msstod(0), 0);
    EXPECT_DOUBLE_EQ(f.msstod(2), 0);
    // The shear jumps by the reaction; the signs are opposite to tvarkr.
    EXPECT_DOUBLE_EQ(f.tvarv(1), 31.25);
    EXPECT_DOUBLE_EQ(f.tvarh(1), -31.25);
    EXPECT_DOUBLE_EQ(f.tvarh(1) - f.tvarv(1), f.stodkraft(1));
    EXPECT_DOUBLE_EQ(f.tvarh(0), -18.75);
}

TEST_F(Stodmom, SupportOnAPointAndHalfwayBetweenPoints) {
    struct Fall {
        double x;      // support x on a 0.125 m spacing
        int p;         // the point before the support
        double andel;  // (r - p) steg
    };
    for (const Fall& c : {Fall{5.0, 39, 0.125}, Fall{5.0625, 40, 0.0625}, Fall{5.025, 39, 0.15}}) {
        balk(f, {c.x, 10 - c.x}, 80);
        for (int j = 0; j <= 80; ++j) f.moment(j) = -j;  // distinct values
        f.hogerled(1) = 20;
        f.stodmom();
        EXPECT_NEAR(f.msstod(1), -c.p + 20 * c.andel, 1e-9) << c.x;
    }
}

TEST_F(Stodmom, SupportWidthTakesTheMoreHoggingEdge) {
    tvafack();
    f.stodbredd(1) = 0.2;
    f.stodmom();
    // The edges 0.2 m either side: M(4.8) = 18.75 * 4.8 - 5 * 4.8^2.
    EXPECT_NEAR(f.msstod(1), 18.75 * 4.8 - 5 * 4.8 * 4.8, 1e-9);
}

TEST_F(Stodmom, ClampedAndFrameLegEndsKeepTheirEndMoment) {
    // A propped cantilever clamped at the right: end moment -qL^2/8 at the
    // last point; both a clamp and a frame leg there carry it.
    for (int fall = 0; fall < 2; ++fall) {
        tvafack();
        f.moment(100) = -31.25;
        f.hinsp = fall == 0 ? 1 : 0;
        f.stodpost(3, 2) = fall == 1 ? 1e-5 : 0;
        f.stodmom();
        EXPECT_DOUBLE_EQ(f.msstod(2), -31.25) << fall;
    }
}

TEST_F(Stodmom, MinimumReactionsOfTheServicePass) {
    tvafack();
    f.nedrör.setChecked(true);
    f.minreak(1) = -50;
    f.stodmom();
    EXPECT_DOUBLE_EQ(f.minreak(1), -62.5);
    EXPECT_DOUBLE_EQ(f.minreak(0), -18.75);
}

TEST_F(Stodmom, ShearsBesideASpringWithAPointLoad) {
    tvafack();
    f.fjadpunkt(1) = -1;
    f.stodtvar();
    // Straight lines from points 51, 52 and 48, 47 to the support at 50:
    // the shear curve is linear there, so the support values are exact.
    EXPECT_NEAR(f.tvarh(1), 31.25, 1e-9);
    EXPECT_NEAR(f.tvarv(1), -31.25, 1e-9);
}

TEST_F(Stodmom, LargestSpanMoments) {
    tvafack();
    f.faltmom();
    // 9/128 qL^2 at 3/8 L from the end support.
    EXPECT_NEAR(f.faltmax(0), 9.0 / 128 * 250, 0.01);
    EXPECT_NEAR(f.faltmax(1), 9.0 / 128 * 250, 0.01);
    for (int j = 0; j <= 100; ++j) f.moment(j) = -1 - j;
    f.faltmom();
    EXPECT_EQ(f.faltmax(0), 0);
}

}  // namespace
