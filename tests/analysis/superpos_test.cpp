// Superposition of the point-moment rows: one row with a unit response set
// directly (+1 on the left half of the beam, -1 on the right half), scaled
// by its load values and the coefficients of the case, checked by hand.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Superpos : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5, 5}, 100);
        f.forstapkt = 0;
        f.sistapkt = 100;
        f.lutcos = 1;
        f.gammah = 1.3;
        f.gammag = 1.0;
        f.gammaege = 1.15;
        f.lastfaktor = 1;
        f.faktlage = 2;
        for (int j = 0; j <= 100; ++j) {
            f.enhmom(j, 1) = j < 50 ? 1 : -1;
            f.enhtvar(j, 1) = 1;
            f.enhnedb(j, 1) = j < 50 ? 0.001 : -0.001;
        }
    }
    // Point-moment row 1: load group, bound and free value, psi; loaded
    // area times lever arm 1. The run's start takes the grid's row.
    void rad(double grupp, double bunden, double fri, double psi) {
        f.nrader5 = 1;
        f.momentrader = 1;
        f.grid5tab(1, 1) = grupp;
        f.grid5tab(1, 2) = bunden;
        f.grid5tab(1, 3) = fri;
        f.grid5tab(1, 4) = psi;
        f.grid5tab(1, 8) = 1;
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Superpos, RowFactorsByLoadGroup) {
    struct Fall {
        const char* namn;
        double aktgrupp, grupp, bunden, fri;
        bool rorlig;  // "&Rörlig last i brottstadie"
        float faktlage;
        double mmax, mmin;  // at a point of the left half
    };
    const Fall fall[] = {
        // Main group: bound 1.3 * 2, free 1.3 * 3 where unfavourable.
        {"main", 3, 3, 2, 3, true, 2, 6.5, 0},
        // An upward free part lowers only the lower curve when it may move.
        {"upward free, moving", 3, 3, 2, -1, true, 2, 2.6, 0},
        {"upward free, fixed", 3, 3, 2, -1, false, 2, 1.3, 0},
        // Another group: gammag on the bound part, psi on the free part.
        {"other group", 3, 5, 2, 3, true, 2, 2 + 1.5, 0},
        // Groups 6 and 7: the free column acts as the bound part.
        {"group 6", 6, 6, 2, 5, true, 2, 1.3 * 5 + 1.3 * 2, 0},
        // Permanent rows act only in the case of the permanent loads.
        {"permanent, other case", 3, 0, 2, 3, true, 2, 0, 0},
        {"permanent case", 0, 0, 2, 3, true, 2, 1.15 * 5, 0},
        // faktlage 1: bound parts at factor 1, 0: left out.
        {"factor 1", 3, 3, 2, 3, true, 1, 2 + 3.9, 0},
        {"factor 0", 3, 3, 2, 3, true, 0, 3.9, 0},
    };
    for (const Fall& c : fall) {
        SetUp();
        f.mmax.clear();
        f.mmin.clear();
        f.moment.clear();
        f.tvarkr.clear();
        rad(c.grupp, c.bunden, c.fri, 0.5);
        f.aktgrupp = c.aktgrupp;
        f.faktlage = c.faktlage;
        f.gridrörlig.setChecked(c.rorlig);
        f.superpos();
        EXPECT_NEAR(f.mmax(10), c.mmax, 1e-12) << c.namn;
        EXPECT_NEAR(f.mmin(10), c.mmin, 1e-12) << c.namn;
        // The right half mirrors the left.
        EXPECT_NEAR(f.mmin(80), -c.mmax, 1e-12) << c.namn;
        // The table is as it was.
        EXPECT_EQ(f.grid5tab(1, 2), c.bunden) << c.namn;
        EXPECT_EQ(f.grid5tab(1, 3), c.fri) << c.namn;
    }
}

TEST_F(Superpos, BoundPartStaysInTheCaseAndShearsBesideTheSupports) {
    rad(3, 2, 3, 0.5);
    f.aktgrupp = 3;
    f.gridrörlig.setChecked(true);
    f.superpos();
    EXPECT_DOUBLE_EQ(f.moment(10), 2.6);
    EXPECT_DOUBLE_EQ(f.moment(80), -2.6);
    // The shear envelope 2.6 + 3.9 everywhere; the lower envelope 2.6 > 0
    // leaves vmin at 0.
    EXPECT_DOUBLE_EQ(f.vmax(40), 6.5);
    EXPECT_DOUBLE_EQ(f.vmin(40), 0);
    EXPECT_DOUBLE_EQ(f.vmaxdim(40), 6.5);
    EXPECT_DOUBLE_EQ(f.vhmax(0), 6.5);
    EXPECT_DOUBLE_EQ(f.tvarh(1), 6.5);
    EXPECT_FLOAT_EQ(f.vvmax(1), 0);
}

TEST_F(Superpos, WithoutRowsTheCaseRaisesTheDesignEnvelopes) {
    f.nrader5 = 0;
    f.momentrader = 0;
    for (int j = 0; j <= 100; ++j) {
        f.moment(j) = j < 50 ? 4 : -4;
        f.tvarkr(j) = 7;
    }
    f.superpos();
    EXPECT_DOUBLE_EQ(f.mmax(10), 4);
    EXPECT_DOUBLE_EQ(f.mmin(80), -4);
    EXPECT_DOUBLE_EQ(f.vmaxdim(10), 7);
    EXPECT_DOUBLE_EQ(f.vmax(10), 0);
    EXPECT_DOUBLE_EQ(f.mmaxspar(10), 4);
    // With faktlage 1 nothing changes.
    f.moment(10) = 9;
    f.faktlage = 1;
    f.superpos();
    EXPECT_DOUBLE_EQ(f.mmax(10), 4);
}

TEST_F(Superpos, ServicePassDeflections) {
    rad(3, 2, 3, 0.5);
    f.brukpass = -1;
    // Free part moving: bound 2 mm in the case, free 3 * 0.5 where it
    // deflects the beam further.
    f.nedrör.setChecked(true);
    f.superpos();
    EXPECT_NEAR(f.nedb(10), 0.002, 1e-15);
    EXPECT_NEAR(f.nedbmax(10), 0.0035, 1e-15);
    EXPECT_NEAR(f.nedbmin(80), -0.0035, 1e-15);
    // Fixed: the whole row in the case, the envelopes left alone.
    f.nedb.clear();
    f.nedbmax.clear();
    f.nedrör.setChecked(false);
    f.superpos();
    EXPECT_NEAR(f.nedb(10), 0.0035, 1e-15);
    EXPECT_EQ(f.nedbmax(10), 0);
}

}  // namespace
