// The load cases of the load groups and the combination pass: two equal
// spans with a permanent and an imposed load group against the hand
// combination, the records of a case, and the order of the cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Lastfallen : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5, 5}, 1200);
        f.forstapkt = 0;
        f.sistapkt = 1200;
        f.lutcos = 1;
        f.lutcos2 = 1;
        f.pkmod = -1;
        f.gammah = 1.3;
        f.gammas = 1;
        f.gammag = 1;
        f.gammaege = 1.15;
        f.gammaneg = -0.85f;
        f.lastfallet.egentyngd = 0;
        f.gridrörlig.setChecked(true);
        // EI 1000 kNm2, as a run sets it without section rows.
        for (int i = 0; i <= 1200; ++i) f.eipkt(i) = 1000 / f.steg;
        // The run's start values of the extremes.
        for (int i = 0; i <= f.antfack; ++i) {
            f.mfaltmax(i) = -10000;
            f.rmax(i) = 100000;
        }
    }
    // A line-load row over the whole beam.
    void linje(int r, double grupp, double bunden, double fri, double psi = 1) {
        const double rad[11] = {0, grupp, bunden, fri, psi, 0, 0, 0, 10, 1, 1};
        for (int c = 1; c <= 10; ++c) f.grid1tab(r, c) = rad[c];
        f.nrader1 = std::max(f.nrader1, r);
        f.antgrid1rader = f.nrader1;
    }
    // A point-load row: group, values, the two positions and their areas.
    void punkt(int r, double grupp, double bunden, double fri, double p1, double a1, double p2 = 0, double a2 = 0) {
        const double rad[11] = {0, grupp, bunden, fri, 1, 0, 0, p1, a1, p2, a2};
        for (int c = 1; c <= 10; ++c) f.grid2tab(r, c) = rad[c];
        f.nrader2 = std::max(f.nrader2, r);
    }
    void grupper(std::initializer_list<double> g) {
        f.antlastgr = 0;
        for (double x : g) f.lastgrlista(f.antlastgr++) = x;
    }
    double storst(const rt::BArray<double, 0, 1203>& a, int fran, int till) const {
        double m = a(fran);
        for (int i = fran; i <= till; ++i) m = std::max(m, a(i));
        return m;
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Lastfallen, TwoSpansAgainstTheHandCombination) {
    // Permanent 10 kN/m (group 0), imposed 20 kN/m free (group 3).
    linje(1, 0, 10, 0);
    linje(2, 3, 0, 20);
    grupper({0, 3});
    f.lastfallen();

    // Case of group 3: 1.0 * 10 fixed and 1.3 * 20 = 26 free, span by span;
    // case of group 0: 1.15 * 10 on both spans.
    // Support moment, both spans loaded: -(10 + 26) * 5^2 / 8.
    EXPECT_NEAR(f.msmin(1), -112.5, 0.2);
    // Span moment, the free load on span 1 alone: M_B = -10 L^2/8 - 26 L^2/16
    // = -71.875, R_A = 36 * 5 / 2 - 71.875 / 5 = 75.625, M = R_A^2 / (2 * 36).
    EXPECT_NEAR(storst(f.mmax, 0, 600), 75.625 * 75.625 / 72, 0.2);
    // Mid-span 1 with the free load on span 2 alone: 10.625 * 2.5 - 10 * 2.5^2 / 2.
    EXPECT_NEAR(f.mmin(300), -4.6875, 0.05);
    // Largest upward reactions: the end support with span 1 loaded, the
    // middle support with both.
    EXPECT_NEAR(f.rmax(0), -75.625, 0.2);
    EXPECT_NEAR(f.rmax(1), -225, 0.3);
    // Shears beside the middle support: 5/8 of 36 * 5.
    EXPECT_NEAR(f.rbrmax(1), 112.5, 0.3);
    EXPECT_NEAR(f.rbrmin(1), 112.5, 0.3);
    // The last case is that of the permanent loads alone.
    EXPECT_EQ(f.aktgrupp, 0);
    EXPECT_EQ(f.lastfallet.ntrap, 1);
    EXPECT_DOUBLE_EQ(f.lastfallet.trapl(0).q1, 11.5);
}

TEST_F(Lastfallen, ThreeSpansTakeTheTwoSpansBesideASupport) {
    // Three spans of 5 m: the support moment is largest with the free load
    // on the two spans beside the support, -7/60 q L^2 (beam tables), on
    // top of -1/10 g L^2 from the permanent load on every span.
    balk(f, {5, 5, 5}, 1200);
    f.sistapkt = 1200;
    for (int i = 0; i <= 1200; ++i) f.eipkt(i) = 1000 / f.steg;
    for (int i = 0; i <= f.antfack; ++i) f.rmax(i) = 100000;
    linje(1, 0, 10, 0);
    linje(2, 3, 0, 20);
    for (int r = 1; r <= 2; ++r) f.grid1tab(r, 8) = 15;
    grupper({0, 3});
    f.lastfallen();
    EXPECT_NEAR(f.msmin(1), -0.1 * 10 * 25 - 7.0 / 60 * 26 * 25, 0.2);
    EXPECT_NEAR(f.msmin(2), f.msmin(1), 1e-6);
}

TEST_F(Lastfallen, RunEndGivesTheDeflectionOfThePermanentLoads) {
    // Permanent 10 kN/m on two spans of 5 m, EI 1000 kNm2, without partial
    // coefficients: the largest deflection of each span is q L^4 / (185 EI).
    linje(1, 0, 10, 0);
    linje(2, 3, 0, 20);
    grupper({0, 3});
    f.lastfallen();
    const double vinkel = f.vinkand(100);
    f.permval = -1;
    f.runslut();
    EXPECT_NEAR(f.ymaxfalt(0), 10 * 625 / 185000.0, 0.0003);
    EXPECT_NEAR(f.ymaxfalt(1), 10 * 625 / 185000.0, 0.0003);
    EXPECT_EQ(f.vinkand(100), vinkel);
}

TEST_F(Lastfallen, FreeLoadNotMovingLoadsEverySpan) {
    linje(1, 0, 10, 0);
    linje(2, 3, 0, 20);
    grupper({0, 3});
    f.gridrörlig.setChecked(false);
    f.lastfallen();
    // Both spans always loaded: the span moment is that of 36 kN/m on two
    // equal spans, 9/128 * 36 * 25.
    EXPECT_NEAR(storst(f.mmax, 0, 600), 9.0 / 128 * 36 * 25, 0.2);
    EXPECT_NEAR(f.msmin(1), -112.5, 0.2);
}

TEST_F(Lastfallen, RecordsOfTheFirstCase) {
    // "Behåller sprickor" ends the loop after the first case, the highest
    // group, whose records then stay in the tables.
    f.sprickor.setChecked(true);
    struct Fall {
        bool rorlig;
        int ntrap, ntrapp;
        double fast, fri;
    };
    for (const Fall& c : {Fall{true, 1, 1, 2 * 1.3, 3 * 1.3}, Fall{false, 1, 0, 5 * 1.3, 0}}) {
        SetUp();
        f.sprickor.setChecked(true);
        f.gridrörlig.setChecked(c.rorlig);
        linje(1, 2, 2, 3);
        grupper({0, 2});
        f.lastfallen();
        EXPECT_EQ(f.aktgrupp, 2);
        ASSERT_EQ(f.lastfallet.ntrap, c.ntrap) << c.rorlig;
        ASSERT_EQ(f.lastfallet.ntrapp, c.ntrapp) << c.rorlig;
        EXPECT_DOUBLE_EQ(f.lastfallet.trapl(0).q1, c.fast) << c.rorlig;
        if (c.ntrapp > 0) {
            EXPECT_DOUBLE_EQ(f.lastfallet.trapp(0).q2, c.fri);
        }
    }
}

TEST_F(Lastfallen, NormalForceRowOnTwoSpans) {
    // "n50" at the first position: code 11110 + 0.05, group 2 main.
    f.sprickor.setChecked(true);
    punkt(1, 2, 100, 0, 11110.05, 1);
    grupper({0, 2});
    f.lastfallen();
    EXPECT_NEAR(f.lastfallet.normkr2, 130, 1e-9);
    EXPECT_NEAR(f.nkstart2, 130, 1e-9);
    ASSERT_EQ(f.lastfallet.npmom, 1);
    EXPECT_NEAR(f.lastfallet.pmoml(0, 0), -6.5, 1e-9);
    EXPECT_DOUBLE_EQ(f.lastfallet.pmoml(0, 1), 5);
    EXPECT_NEAR(f.lastfallet.pmoml(0, 2), -6.5, 1e-9);
    EXPECT_EQ(f.lastfallet.antpl2, 0);
}

TEST_F(Lastfallen, TimberCasesRunInGroupOrderWithTheirVariants) {
    // Groups 3 and 5 on timber: 5 "a", 5 "b", 3 "a", 3 "b", 0 "a". The first
    // case is group 5 without its free value; the last the permanent one.
    // A glulam section 90 x 225 mm over the beam.
    const double rad[7] = {6, 90, 90, 225, 225, 0, 10};
    for (int c = 0; c <= 6; ++c) f.styvtab(0, c) = rad[c];
    f.antstyv = 1;
    f.travald = -1;
    f.Combo22.setText("L40");
    f.Combo23.setText("0");
    linje(1, 0, 1, 0);
    linje(2, 3, 0, 4);
    linje(3, 5, 0, 6);
    grupper({0, 3, 5});
    f.sprickor.setChecked(true);
    f.lastfallen();
    EXPECT_EQ(f.aktgrupp, 5);
    EXPECT_EQ(f.lasttid, "a");
    EXPECT_EQ(f.lastfallet.ntrapp, 1);
    EXPECT_EQ(f.lastfallet.trapp(0).q1, 0);  // "a": the free value left out

    f.sprickor.setChecked(false);
    f.lastfallen();
    EXPECT_EQ(f.aktgrupp, 0);
    EXPECT_EQ(f.lasttid, "a");
    EXPECT_EQ(f.lastfallet.ntrapp, 0);
}

TEST_F(Lastfallen, MarkersOnlyForWrittenRows) {
    // A main-group point row whose first free load is zero: no marker for it.
    punkt(1, 3, 0, 5, 2, 0, 7, 1);
    grupper({0, 3});
    f.lastfallet.nmarkor = 0;
    f.lastfallen();
    ASSERT_EQ(f.lastfallet.nmarkor, 1);
    EXPECT_DOUBLE_EQ(f.lastfallet.plastl(0, 2), 7);
    EXPECT_GT(f.lastfallet.plastl(0, 1), 0);
}

}  // namespace
