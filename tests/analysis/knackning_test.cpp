// Stability functions, the stability test of a beam-column and the
// buckling lengths from the critical load factor.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/stabilitet.h"
#include "platform/step.h"
#include "support/balk.h"
#include "support/testhost.h"

namespace {

// With q = N / (9.87 EI / L^2) and u = 1.571 sqrt|q| (compression):
// psi = 3 (tan u - u) / u^3, kå = 4 phi / psi with
// phi = 3/(2u) (1/(2u) - cot 2u), cee = 2 g / psi with
// g = 3/u (1/sin 2u - 1/(2u)), kåte = 12 / psi; tension uses tanh, coth and
// sinh of u. Worked by hand (to 4-5 digits) at q = 0.5: u = 1.11086,
// tan u = 2.0273, psi = 2.2415, phi = 1.8460, g = 1.2285.
TEST(Stabilitetsfunktioner, ValuesAgainstTheEndStiffnessFormulas) {
    struct Fall {
        double q, ka, c, ct, kt;
    };
    const Fall fall[] = {
        {0, 4, 2, 6, 12},
        {0.5, 3.2943, 2.1937, 5.4880, 6.0399},
        {-0.5, 4.6196, 1.8575, 6.4771, 17.890},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.q);
        EXPECT_NEAR(analys::kå(f.q), f.ka, 1e-4);
        EXPECT_NEAR(analys::cee(f.q), f.c, 1e-4);
        EXPECT_NEAR(analys::cete(f.q), f.ct, 1e-4);
        EXPECT_NEAR(analys::kåte(f.q), f.kt, 1e-3);
    }
    // The textbook s = u (1 - 2u cot 2u) / (tan u - u) with u = (pi/2) sqrt q
    // gives 3.2945 at q = 0.5; 1.571 in place of pi/2 moves the fourth digit.
    const double u = M_PI / 2 * std::sqrt(0.5);
    const double s = u * (1 - 2 * u / std::tan(2 * u)) / (std::tan(u) - u);
    EXPECT_NEAR(s, 3.2945, 1e-4);
    EXPECT_NEAR(analys::kå(0.5), s, 3e-4);
    // Near zero the limits; kå vanishes at q = 2.045 (fixed-pinned member,
    // 20.19 EI / L^2 = 2.045 * 9.87 EI / L^2).
    EXPECT_NEAR(analys::kå(1e-6), 4, 1e-4);
    EXPECT_NEAR(analys::kåte(-1e-6), 12, 1e-2);
    EXPECT_GT(analys::kå(2.04), 0);
    EXPECT_LT(analys::kå(2.05), 0);
    EXPECT_NEAR(analys::kå(2.045), 0, 1e-2);
    // kåte vanishes just below q = 1 (sway of a member held at both ends).
    EXPECT_GT(analys::kåte(0.99), 0);
    EXPECT_LT(analys::kåte(1.01), 0);
}

class Knackning : public ::testing::Test {
protected:
    TestHost host;
    Form1& f = *host.form;

    // Spans of EI kNm2 with the normal force n1 from the left end.
    void pelare(std::initializer_list<double> spann, double ei, double n1) {
        balk(f, spann, 600);
        f.eispann1 = ei / f.steg;
        f.eispann2 = ei / f.steg;
        f.lastfallet.normkr1 = n1;
        f.lastfallet.normkr2 = 0;
        f.vinsp = 0;
        f.hinsp = 0;
        f.pkmod = 0;
    }
};

// Two spans of 5 m, EI 1000 kNm2, 100 kN: P1 = 9.87 * 1000 / 25 = 394.8 kN.
// Pinned ends (all joints free): the beam buckles span by span at q = 1,
// lambda = 3.948. The scan tests 3.90 and 3.95 in its fourth stage, so
// lambda_cr = 3.90, beta = sqrt(394.8 / 390) = 1.00613 and Lk = 5.031 m,
// against pi^2 EI / L^2 = 394.8 kN for one span.
TEST_F(Knackning, TwoPinnedSpansGiveTheEulerLength) {
    pelare({5, 5}, 1000, 100);
    f.knei1 = 1000;
    f.knei2 = 1000;
    EXPECT_EQ(f.knoll(3.90), 1);
    EXPECT_EQ(f.knoll(3.95), -1);
    const Form1::Knackresultat k = f.kritisktLastfaktor();
    EXPECT_NEAR(k.lamkr, 3.90, 1e-9);
    EXPECT_FALSE(k.instabil);
    double l1 = 0, l2 = 0;
    f.knäckl(l1, l2, 0);
    EXPECT_NEAR(l1, 5 * std::sqrt(394.8 / 390), 1e-9);
    EXPECT_NEAR(l1, 5.031, 1e-3);
    EXPECT_NEAR(l2, 5.031, 1e-3);
}

// Both ends fixed: the joint stiffness 2 kå(q) EI / L vanishes at q = 2.045,
// lambda = 2.045 * 3.948 = 8.07; the scan tests 8.0 and 8.1 (q = 2.0263 and
// 2.0517), so lambda_cr = 8.0 and beta = sqrt(394.8 / 800) = 0.7025
// (textbook fixed-pinned 0.699). The fixed-end correction: steel
// 2 beta / 3 + 0.3333 = 0.8016, timber 0.5 + beta / 2 = 0.8512.
TEST_F(Knackning, BothEndsFixedTakeTheCorrection) {
    for (int tra : {0, -1}) {
        SCOPED_TRACE(tra);
        pelare({5, 5}, 1000, 100);
        f.vinsp = 1;
        f.hinsp = 1;
        f.travald = tra;
        f.knei1 = 1000;
        f.knei2 = 1000;
        EXPECT_GT(f.knoll(8.0), 0);
        EXPECT_LT(f.knoll(8.1), 0);
        EXPECT_NEAR(f.kritisktLastfaktor().lamkr, 8.0, 1e-9);
        double l1 = 0, l2 = 0;
        f.knäckl(l1, l2, 0);
        const double beta = std::sqrt(0.4935);
        const double faktor = tra != 0 ? 0.5 + beta / 2 : 2 * beta / 3 + 0.3333;
        EXPECT_NEAR(l1, 5 * faktor, 1e-9);
        EXPECT_NEAR(l2, 5 * faktor, 1e-9);
        EXPECT_NEAR(l1 / 5, tra != 0 ? 0.85 : 0.80, 0.005);
    }
}

TEST_F(Knackning, SingleSpanRules) {
    struct Fall {
        int vinsp, hinsp;
        double hkonsl, lk;
    };
    // 6 m: pinned 6, one end fixed 0.8 * 6, both 0.6 * 6; a 2 m cantilever
    // 2.1 * 2 = 4.2.
    const Fall fall[] = {{0, 0, 0, 6}, {1, 0, 0, 4.8}, {0, 1, 0, 4.8}, {1, 1, 0, 3.6}, {0, 0, 2, 4.2}};
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.lk);
        pelare({6}, 1000, 100);
        f.vinsp = c.vinsp;
        f.hinsp = c.hinsp;
        f.hkonsl = c.hkonsl;
        double l1 = 0, l2 = 0;
        f.knäckl(l1, l2, 0);
        EXPECT_NEAR(l1, c.lk, 1e-12);
    }
}

TEST_F(Knackning, FixedEndCorrections) {
    struct Fall {
        double beta, stal, tra;
    };
    // 1.2 beta / 1.4 beta below 0.5; beta + 0.1 / 0.75 beta + 0.325 below
    // 0.7; unchanged from 1 on.
    const Fall fall[] = {{0.4, 0.48, 0.56}, {0.6, 0.70, 0.775}, {1.2, 1.2, 1.2}};
    balk(f, {5, 5}, 600);
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.beta);
        f.vinsp = 1;
        f.hinsp = 1;
        f.travald = 0;
        EXPECT_NEAR(f.kor1(c.beta), c.stal, 1e-12);
        EXPECT_NEAR(f.kor2(c.beta), c.stal, 1e-12);
        f.travald = -1;
        EXPECT_NEAR(f.kor1(c.beta), c.tra, 1e-12);
        // Pinned ends: no correction.
        f.vinsp = 0;
        f.hinsp = 0;
        EXPECT_EQ(f.kor1(c.beta), c.beta);
        EXPECT_EQ(f.kor2(c.beta), c.beta);
    }
}

// Unstable already at the first factor (so loaded that 0.002 N exceeds
// the Euler load; the second pivot of C2 is then negative): no length can
// be given, and the member is reported undersized.
TEST_F(Knackning, UnstableAtTheFirstFactorIsReported) {
    pelare({5, 5}, 1000, 296100);  // q = 0.002 * 296100 / 394.8 = 1.5
    host.forget();
    f.dimandr = 0;
    double l1 = 0, l2 = 0;
    f.knäckl(l1, l2, 0);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, " Underdimensionerad! ");
    EXPECT_EQ(f.dimandr, -1);
}

// Group B and the spring with mixed ends are refused: the model is reset
// and the command ends.
TEST_F(Knackning, RefusalsResetTheModelAndEndTheCommand) {
    pelare({5, 1}, 1000, 100);
    f.hkonsl = 5;
    f.vinsp = 1;
    host.forget();
    EXPECT_THROW(f.knoll(1), rt::CommandEnd);
    ASSERT_FALSE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.messages[0].text, "Not allowed");
    EXPECT_EQ(f.lastfallet.normkr1, 0);

    pelare({5, 5}, 1000, 100);
    f.stodpost(1, 1) = 0.001;
    f.vinsp = 1;
    host.forget();
    EXPECT_THROW(f.knoll(1), rt::CommandEnd);
    ASSERT_FALSE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.messages[0].text, "jag är ej klar för detta fall");
}

// A single span without legs is never tested; a leg at its left end with
// the right end fixed (A2) is: the leg's a = 4 EIleg / h with
// EIleg = 0.333 h / f.
TEST_F(Knackning, SingleSpanWithAndWithoutLeg) {
    pelare({5}, 1000, 100);
    f.knei1 = 1000;
    f.stodpost(1, 1) = 0.001;
    EXPECT_EQ(f.knoll(100), 1);
    f.stodpost(1, 1) = 0;
    f.hinsp = 1;
    f.stodpost(0, 0) = 3;
    f.stodpost(3, 0) = 0.333 * 3 / 1000;  // a leg of EI 1000 kNm2
    // Pivots: a0 = 4000 / 3, then k1 + a0 - b0^2 / a0 = kå EI/L + 1000,
    // negative once kå(q) < -5 (q well above 2.045, below 4).
    EXPECT_EQ(f.knoll(1), 1);
    EXPECT_EQ(f.knoll(15), -1);
}

}  // namespace
