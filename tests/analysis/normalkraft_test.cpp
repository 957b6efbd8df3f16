// Normal force per point and the moments of a beam-column with its bow.
#include <gtest/gtest.h>

#include <cmath>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// Fixture for nkmax and mmmm: every point weighs 0.5 kN and stands 0.3 m high, and self weight is
// switched on at factor 1.
class Normalkraft : public ::testing::Test {
protected:
    void beam(std::initializer_list<double> spann, int antdel) {
        balk(f, spann, antdel);
        forbered(f);
        for (int i = 0; i <= antdel; ++i) {
            f.viktpkt(i) = 0.5;  // kN per point
            f.hojdpkt(i) = 0.3;
        }
        f.lastfallet.egentyngd = -1;
        f.egenfaktor = 1;
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Normalkraft, OneSpanGathersTheSelfWeightAlongTheMember) {
    beam({4}, 400);
    // normpkt starts at nkstart and grows by viktpkt * egenfaktor = 0.6 per point, while halvh is
    // half of hojdpkt.
    f.nkstart = 100;
    f.egenfaktor = 1.2;
    f.nkmax();
    EXPECT_EQ(f.normpkt(0), 100);
    EXPECT_NEAR(f.normpkt(1), 100 + 0.6, 1e-12);
    EXPECT_NEAR(f.normpkt(400), 100 + 400 * 0.6, 1e-9);
    EXPECT_EQ(f.halvh(200), 0.15);
}

TEST_F(Normalkraft, TwoSpansCarryTheSecondForceInTheFirstSpan) {
    beam({2, 2}, 400);  // support 1 on point 200
    f.nkstart = 100;
    // With two spans, nkstart2 is added over the first span only: 140 at point 0, 240 at support
    // point 200, then back to 100 at point 201.
    f.nkstart2 = 40;
    f.nkmax();
    EXPECT_EQ(f.normpkt(0), 140);
    EXPECT_NEAR(f.normpkt(200), 140 + 200 * 0.5, 1e-9);
    EXPECT_EQ(f.normpkt(201), 100);
    EXPECT_NEAR(f.normpkt(202), 100.5, 1e-12);
    EXPECT_NEAR(f.normpkt(400), 100 + 199 * 0.5, 1e-9);
}

TEST_F(Normalkraft, ThreeSpansKeepTheNormalForce) {
    beam({2, 2, 2}, 600);
    // With three spans, nkmax leaves normpkt as it was and sets only halvh.
    f.normpkt(10) = 7;
    f.nkstart = 100;
    f.nkmax();
    EXPECT_EQ(f.normpkt(10), 7);
    EXPECT_EQ(f.halvh(10), 0.15);
}

TEST_F(Normalkraft, BowOfOneSpanGrowsTheMomentInItsDirection) {
    beam({6}, 600);
    f.lastfallet.normkr1 = 300;
    for (int i = 0; i <= 600; ++i) f.moment(i) = i <= 300 ? 10 : -10;
    double e1 = 0, e2 = 0, c = 0;
    f.mmmm(e1, e2, c);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(f.moment(0), 10);
    // The bow is sin(3.14 x / L) * L / 300 with L = 6; N = 300 times this bow is added in the
    // direction of the moment, and c comes back as 1.
    const double b150 = std::sin(3.14 * 150 / 600) * 6 / 300;
    EXPECT_NEAR(f.moment(150), 10 + 300 * b150, 1e-9);
    EXPECT_NEAR(f.moment(450), -10 - 300 * std::sin(3.14 * 450 / 600) * 6 / 300, 1e-9);
    EXPECT_NEAR(f.moment(600), -10 - 300 * std::sin(3.14) * 6 / 300, 1e-12);
    EXPECT_EQ(f.normpkt(0), 300);
    EXPECT_NEAR(f.normpkt(600), 300 - 600 * 0.5, 1e-9);  // the accumulation of this pass
}

TEST_F(Normalkraft, SwayOfARightCantileverAddsToTheEccentricity) {
    beam({6}, 600);
    f.hkonsl = 6;
    f.lastfallet.normkr1 = 100;
    for (int i = 0; i <= 600; ++i) f.moment(i) = i <= 300 ? 10 : -10;
    // e1 is the eccentricity at the tip; the sway adds 0.015 * L at the base and falls linearly
    // toward the tip, so point 150 takes 450/600 of it.
    double e1 = 0.01, e2 = 0, c = 1;
    f.mmmm(e1, e2, c);
    EXPECT_NEAR(f.moment(0), 10 + 100 * (0.01 + 0.015 * 6), 1e-12);
    // The bow too in the direction of the moment, on either side.
    const double k150 = 0.01 + 0.015 * 6 * 450 / 600, b150 = std::sin(3.14 * 150 / 600) * 6 / 300;
    EXPECT_NEAR(f.moment(150), 10 + 100 * (k150 + b150), 1e-12);
    const double k450 = 0.01 + 0.015 * 6 * 150 / 600, b450 = std::sin(3.14 * 450 / 600) * 6 / 300;
    EXPECT_NEAR(f.moment(450), -10 - 100 * (k450 + b450), 1e-12);
}

TEST_F(Normalkraft, EccentricityAndDivisor) {
    beam({6}, 600);
    f.lastfallet.normkr1 = 100;
    // With no moment on the beam, point 0 takes N * e1 / c = 100 * 0.02 / 2 = 1.
    double e1 = 0.02, e2 = 0, c = 2;
    f.mmmm(e1, e2, c);
    EXPECT_NEAR(f.moment(0), 100 * 0.02 / 2, 1e-12);
}

TEST_F(Normalkraft, TwoSpansAddTheBowInTheFirstSpanWhateverTheSign) {
    beam({2, 2}, 400);
    f.lastfallet.normkr1 = 100;
    f.lastfallet.normkr2 = 50;
    for (int i = 0; i <= 400; ++i) f.moment(i) = -5;
    double e1 = 0.01, e2 = 0.02, c = 1;
    f.mmmm(e1, e2, c);
    const auto bage = [](int j) { return std::sin(3.14 * j / 400) * 2 / 300; };
    // First span: N2 e1 falling to 0 at the support, plus (N1 + N2) times the bow.
    EXPECT_NEAR(f.moment(0), -5 + 50 * 0.01, 1e-12);
    EXPECT_NEAR(f.moment(100), -5 + 50 * 0.01 * 0.5 + 150 * bage(100), 1e-12);
    EXPECT_EQ(f.moment(200), -5);  // the support point itself is left
    // Second span: the eccentricity grows from the support, against a hogging moment.
    EXPECT_NEAR(f.moment(300), -5 - 100 * (0.02 * 0.5 + bage(300)), 1e-12);
    // normpkt at point 0 holds N1 + N2 = 150, and past the support it drops to N1 = 100.
    EXPECT_EQ(f.normpkt(0), 150);
    EXPECT_EQ(f.normpkt(201), 100);
}

}  // namespace
