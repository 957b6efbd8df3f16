// The whole-beam statics and the equation solver on small hand-checked cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/statik.h"
#include "support/balk.h"
#include "support/testhost.h"

namespace {

// Fixture for the free-body statics fristat, fristat1, fristat2 and fristat3 on a plain single
// span.
class Statik : public ::testing::Test {
protected:
    // A single span of length l in n divisions.
    void spann(double l, int n) { balk(f, {l}, n); }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Statik, PointLoadGivesLeverRuleReactionsAndLinearMoment) {
    spann(10, 10);  // steg 1
    f.punktq(3) = 12;
    f.fristat1(f.punktq, f.moment, f.tvarkr);
    // A 12 kN load at x = 3 on 10 m gives rb = 3.6 and ra = 8.4; the left reaction is stored as a
    // negative value, and the moment peaks at 8.4 * 3 = 25.2.
    const double rb = 12 * 3 / 10.0, ra = 12 - rb;
    EXPECT_DOUBLE_EQ(f.slutreak, rb);
    EXPECT_DOUBLE_EQ(f.stodkraft(0), -ra);
    EXPECT_DOUBLE_EQ(f.moment(3), ra * 3);
    for (int i = 0; i <= 3; ++i) EXPECT_NEAR(f.moment(i), ra * i, 1e-12) << i;
    for (int i = 3; i <= 10; ++i) EXPECT_NEAR(f.moment(i), rb * (10 - i), 1e-12) << i;
    EXPECT_DOUBLE_EQ(f.tvarkr(2), ra);   // shear just right of point 2
    EXPECT_DOUBLE_EQ(f.tvarkr(3), -rb);  // just right of the load
    EXPECT_DOUBLE_EQ(f.tvarkr(10), -rb);
}

TEST_F(Statik, LoadOnAnEndPointGoesWhollyIntoThatReaction) {
    spann(5, 5);
    // A load on point 0 goes wholly into the left reaction, leaving no moment or shear along the
    // beam; a load on point 5 shows only in the last shear.
    f.punktq(0) = 7;
    f.fristat1(f.punktq, f.moment, f.tvarkr);
    EXPECT_DOUBLE_EQ(f.stodkraft(0), -7);
    EXPECT_DOUBLE_EQ(f.slutreak, 0);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(f.moment(i), 0) << i;
        EXPECT_EQ(f.tvarkr(i), 0) << i;
    }
    f.punktq(0) = 0;
    f.punktq(5) = 7;
    f.fristat1(f.punktq, f.moment, f.tvarkr);
    EXPECT_DOUBLE_EQ(f.stodkraft(0), 0);
    EXPECT_DOUBLE_EQ(f.slutreak, 7);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f.moment(i), 0) << i;
    EXPECT_DOUBLE_EQ(f.tvarkr(5), -7);
}

TEST_F(Statik, MomentLoadJumpsTheMomentLine) {
    spann(8, 8);
    f.krokn(2) = 4;  // clockwise 4 kNm at x = 2
    f.fristat1(f.punktq, f.moment, f.tvarkr);
    // A 4 kNm moment at x = 2 on 8 m gives reactions of 4 / 8 = 0.5; the moment line falls 0.5 per
    // metre and jumps by 4 at the load.
    EXPECT_DOUBLE_EQ(f.slutreak, 4 / 8.0);
    EXPECT_DOUBLE_EQ(f.stodkraft(0), 4 / 8.0);  // RA = -M / L
    EXPECT_NEAR(f.moment(1), -0.5, 1e-12);
    EXPECT_NEAR(f.moment(2), -1 + 4, 1e-12);
    EXPECT_NEAR(f.moment(8), 0, 1e-12);
    // The plain statics leaves the moment loads out; the final statics adds
    // the point moments of the case to them.
    f.fristat(f.punktq, f.moment, f.tvarkr);
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(f.moment(i), 0);
    f.punktm(6) = -4;
    // punktm(6) = -4 cancels the krokn couple in the reactions, so the moment is 4 between x = 2
    // and 6 and zero beyond.
    f.fristat2(f.punktq, f.moment, f.tvarkr);
    EXPECT_NEAR(f.slutreak, 0, 1e-15);
    EXPECT_NEAR(f.moment(4), 4, 1e-12);
    EXPECT_NEAR(f.moment(6), 0, 1e-12);
}

TEST_F(Statik, ConjugateBeamGivesTheDeflectionOfAUniformLoad) {
    // 10 kN/m on 6 m, EI 1000: midspan moment 45, deflection 5 q L^4 / 384 EI.
    spann(6, 1200);
    // Each interior point takes 10 * steg and each end point half of that.
    for (int i = 0; i <= 1200; ++i) f.punktq(i) = 10 * f.steg * (i == 0 || i == 1200 ? 0.5 : 1);
    f.fristat(f.punktq, f.moment, f.tvarkr);
    EXPECT_NEAR(f.moment(600), 45, 1e-9);
    EXPECT_NEAR(f.tvarkr(0), 30 - 10 * f.steg / 2, 1e-9);
    // Dividing by EI / steg gives each point a curvature load of M * steg / EI; the end slope
    // vinkand(0) is q L^3 / 24 EI = 2160 / 24000 = 0.09.
    for (int i = 0; i <= 1200; ++i) f.kroklast(i) = f.moment(i) / (1000 / f.steg);
    f.fristat3(f.kroklast, f.nedb, f.vinkand);
    EXPECT_NEAR(f.nedb(600), 0.16875, 0.16875 * 0.002);
    EXPECT_NEAR(f.nedb(1200), 0, 1e-12);
    EXPECT_NEAR(f.vinkand(0), 10 * 216 / 24000.0, 1e-4);  // q L^3 / 24 EI
}

TEST_F(Statik, ShearInfluenceLineLowersTheLineFromTheSection) {
    spann(10, 10);
    for (int i = 0; i <= 10; ++i) f.kroklast(i) = 0.01;
    f.fristat3(f.kroklast, f.nedb, f.vinkand);
    Punktrad utan = f.nedb;
    // infltvar places a unit step at x = 3: points up to 3 keep their deflection, and every later
    // point is 1 lower.
    f.infltvar = 3 * f.steg;
    f.fristat3(f.kroklast, f.nedb, f.vinkand);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(f.nedb(i), utan(i)) << i;
    for (int i = 4; i <= 10; ++i) EXPECT_DOUBLE_EQ(f.nedb(i), utan(i) - 1) << i;
}

TEST_F(Statik, ZeroLengthFaultsWithNothingWritten) {
    spann(10, 10);
    f.moment(4) = 2;
    // antdel 0 makes the statics fault before writing anything; spann is then called again to
    // rebuild the beam for the infinite-load case.
    f.antdel = 0;
    EXPECT_THROW(f.fristat(f.punktq, f.moment, f.tvarkr), rt::Fault);
    EXPECT_EQ(f.moment(4), 2);
    spann(10, 10);
    f.punktq(2) = std::numeric_limits<double>::infinity();
    EXPECT_THROW(f.fristat1(f.punktq, f.moment, f.tvarkr), rt::Fault);
    EXPECT_EQ(f.moment(4), 2);
}

// The solver on the window's flexibility arrays.
class Ekvlos : public ::testing::Test {
protected:
    // Rows and columns are filled from index 1; the helper never writes index 0.
    void system(std::initializer_list<std::initializer_list<double>> a, std::initializer_list<double> hogerled) {
        int i = 1;
        for (auto rad : a) {
            int j = 1;
            for (double v : rad) A(i, j++) = v;
            ++i;
        }
        i = 1;
        for (double v : hogerled) b(i++) = v;
    }
    rt::BArray2<double, 0, 62, 0, 62> A;
    rt::BArray<double, 0, 62> b, x;
    TestHost host{false};
    Form1& f = *host.form;
};

TEST_F(Ekvlos, OneEquation) {
    system({{4}}, {10});
    ASSERT_TRUE(f.ekvlos(1, b, A, x));
    EXPECT_DOUBLE_EQ(x(1), 2.5);
    // The test also expects A(1, 1) to stay 4 after solving.
    EXPECT_EQ(A(1, 1), 4);
}

TEST_F(Ekvlos, ThreeEquationsByHand) {
    // x = (1, 2, 3)
    system({{4, 1, 0}, {1, 3, 1}, {0, 1, 2}}, {6, 10, 8});
    // The unused index 0 is set to 99 to show that the solver works only on indices 1 to n.
    A(0, 0) = b(0) = x(0) = 99;
    ASSERT_TRUE(f.ekvlos(3, b, A, x));
    EXPECT_NEAR(x(1), 1, 1e-14);
    EXPECT_NEAR(x(2), 2, 1e-14);
    EXPECT_NEAR(x(3), 3, 1e-14);
    EXPECT_EQ(A(0, 0), 99);
    EXPECT_EQ(b(0), 99);
    EXPECT_EQ(x(0), 99);
}

TEST_F(Ekvlos, SixtyTwoEquations) {
    const int n = 62;
    rt::BArray<double, 0, 62> losning;
    for (int i = 1; i <= n; ++i) {
        losning(i) = std::sin(i);
        // The diagonal of 100 outweighs the 61 off-diagonal terms, each at most 1/3, so the system
        // is well conditioned; b is built from the known solution sin(i).
        for (int j = 1; j <= n; ++j) A(i, j) = i == j ? 100 : 1.0 / (i + j);
    }
    for (int i = 1; i <= n; ++i) {
        b(i) = 0;
        for (int j = 1; j <= n; ++j) b(i) += A(i, j) * losning(j);
    }
    ASSERT_TRUE(f.ekvlos(n, b, A, x));
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(x(i), losning(i), 1e-13) << i;
}

TEST_F(Ekvlos, RefusesABadPivotAndLeavesTheSolutionAlone) {
    struct Fall {
        const char* namn;
        std::initializer_list<std::initializer_list<double>> a;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Fall fall[] = {
        {"second pivot zero", {{1, 2, 3}, {2, 4, 5}, {1, 1, 1}}},
        {"last pivot zero", {{2, 1}, {4, 2}}},
        {"singular to rounding", {{0.1, 0.3}, {0.3, 0.9}}},
        {"first pivot zero", {{0, 1}, {1, 0}}},
        {"not finite", {{nan, 1}, {1, 2}}},
    };
    for (const auto& c : fall) {
        // A is cleared because a smaller system would otherwise keep entries left by the previous
        // case.
        A.clear();
        system(c.a, {1, 1, 1});
        // x is preset to 7 to show that a refused system leaves the solution untouched.
        x(1) = x(2) = x(3) = 7;
        EXPECT_FALSE(f.ekvlos(static_cast<int>(c.a.size()), b, A, x)) << c.namn;
        EXPECT_EQ(x(1), 7) << c.namn;
        EXPECT_EQ(x(2), 7) << c.namn;
    }
}

TEST_F(Ekvlos, RefusesASizeBeyondTheTables) {
    system({{1}}, {1});
    // Sizes 0 and 63 fall outside 1 to 62, the range that the 0..62 arrays allow.
    EXPECT_FALSE(f.ekvlos(0, b, A, x));
    EXPECT_FALSE(f.ekvlos(63, b, A, x));
}

}  // namespace
