// The tendon profile and its equivalent loads.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// A beam 0.3 m high, strand cover 30 mm, free ends, 4 strands of 100 kN.
class Spann : public ::testing::Test {
protected:
    void bygg(std::initializer_list<double> spann) {
        balk(f, spann);
        snitt();
    }
    // The section and the strands on the beam there is.
    void snitt() {
        for (int i = 0; i <= f.antdel; ++i) f.hojdpkt(i) = 0.3;
        f.btgbjalke = -1;
        f.Combo12.setText("4");
        f.Combo13.setText("30");
        for (int j = 0; j <= 240; ++j) f.linkraft(j) = 100;
        f.linvald = 0;
    }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Spann, SingleSpanProfileAndEquivalentLoads) {
    // Stations at 0, 2, 4, 6, 8, 10 m; z0 = z5 = h/2 = 0.15, z2 = z3 = 0.3 - 0.04
    // = 0.26, z1 = (2 * 0.26 + 0.15) / 3 = 0.2233 = z4.
    // theta = 0.03667/2 ... : 0.036667 / 2 - 0.018333 / 2 = 0.018333 at 1..4;
    // loads -400 * 0.018333 = -7.333 inside, +400 * 0.036667 = +14.667 at the ends.
    bygg({10});
    f.spannberak();
    const double z1 = (2 * 0.26 + 0.15) / 3;
    const double z[] = {0.15, z1, 0.26, 0.26, z1, 0.15};
    for (int s = 0; s <= 5; ++s) {
        EXPECT_NEAR(f.linpos(s), 2.0 * s, 1e-12) << s;
        EXPECT_NEAR(f.linkoord(s), z[s], 1e-12) << s;
    }
    EXPECT_EQ(f.pkstart, -6);
    double summa = 0;
    for (int s = 1; s <= 4; ++s) {
        EXPECT_NEAR(f.linvinkel(s + 1), 0.018333, 1e-6) << s;
        EXPECT_NEAR(f.lastfallet.plastpk(-(s + 1), 1), -7.3333, 1e-4) << s;
    }
    EXPECT_NEAR(f.lastfallet.plastpk(-1, 1), 14.6667, 1e-4);
    EXPECT_NEAR(f.lastfallet.plastpk(-6, 1), 14.6667, 1e-4);
    EXPECT_EQ(f.lastfallet.plastpk(-6, 2), 10);
    for (int r = -6; r <= -1; ++r) summa += f.lastfallet.plastpk(r, 1);
    EXPECT_NEAR(summa, 0, 1e-9);
    EXPECT_EQ(f.normpkt(600), 400);
    EXPECT_EQ(f.linkraftv, 400);
    EXPECT_EQ(f.rakntal, 400);
    EXPECT_EQ(f.stodx(0), 0);
    EXPECT_EQ(f.stodx(1), 10);

    // The loss case of the tendon forces: 2 strands of 159.15 kN, 10 % to
    // the walls: 2 * 159.15 * 0.9 = 286.5 kN.
    f.Combo12.setText("2");
    for (int j = 0; j <= 240; ++j) f.linkraft(j) = 159.15;
    f.vaggforlust = 0.1;
    f.spannberak();
    EXPECT_NEAR(f.normpkt(600), 286.47, 1e-9);
}

TEST_F(Spann, TwoSpansGetCurvedZonesOverTheSupport) {
    // lambda_t = 0.38 * 16 / (0.3 - 0.06 - 0.02) / 2 = 13.82: the high points
    // stand d = 0.2 - 0.014 * 3.82 = 0.1465 from the supports; a fixed left
    // end keeps station 1 there at depth max(c, 0.08) = 0.08.
    bygg({8, 8});
    f.vinsp = 1;
    f.spannberak();
    EXPECT_NEAR(f.linpos(1), 0.1465, 1e-4);
    EXPECT_EQ(f.linkoord(0), 0.08);
    EXPECT_EQ(f.linkoord(1), 0.08);
    // Over support 1 (x 8) the curved zone: left of it the tendon rises
    // 0.26 - 0.04 = 0.22 over 8 - 4.8 = 3.2 m (station 3 at 0.6 L of a free
    // end, here 6 m at the fixed end: 0.22 / 2.0). Three passes of the table:
    // t = 0.22 / 2 = 0.11 -> B 0.5 + 0.15 * 0.55 = 0.5825, a = 0.034 + 0.011 * 0.55 = 0.04005;
    // t = (0.22 - 0.04005) / (2 - 0.29125) = 0.10532 -> B 0.54740, a 0.03749;
    // t = (0.22 - 0.03749) / (2 - 0.27370) = 0.10572 -> B 0.55040: x4 = 8 - 0.27520.
    EXPECT_NEAR(f.linpos(4), 8 - 0.2752, 2e-4);
    EXPECT_GT(f.linpos(5), 8);
}

// A spring at an end support adds a hidden end span beyond that support, as
// long as the end span: the tendon lies on the beam proper as it lay without
// the spring, every station moved by the hidden span's length where the
// hidden span is on the left, with the same loads, force and end forces.
class SpannDoltFack : public Spann, public ::testing::WithParamInterface<bool> {
protected:
    // The spans and a spring at the left or right end support typed, then
    // the section and the strands. The stations' shift: the hidden span's
    // length on the left, none on the right.
    double byggMedFjader(std::initializer_list<double> spann) {
        const bool vanster = GetParam();
        host.typeSpans(spann);
        host.answer({(vanster ? "0" : std::to_string(spann.size())) + " 2"});
        host.choose(f.sprin);
        EXPECT_EQ(vanster ? f.vkons : f.hkons, -1);
        snitt();
        f.spannberak();
        return vanster ? *spann.begin() : 0;
    }
};

// One span of 10 m: the stations and loads of the single span above, 2 m
// apart from the beam's left end.
TEST_P(SpannDoltFack, OneSpanKeepsItsTendon) {
    const double x0 = byggMedFjader({10}), z1 = (2 * 0.26 + 0.15) / 3;
    const double z[] = {0.15, z1, 0.26, 0.26, z1, 0.15};
    for (int s = 0; s <= 5; ++s) {
        EXPECT_NEAR(f.linpos(s), x0 + 2.0 * s, 1e-9) << s;
        EXPECT_NEAR(f.linkoord(s), z[s], 1e-12) << s;
    }
    EXPECT_EQ(f.pkstart, -6);
    for (int s = 1; s <= 4; ++s) EXPECT_NEAR(f.lastfallet.plastpk(-(s + 1), 1), -7.3333, 1e-4) << s;
    EXPECT_NEAR(f.lastfallet.plastpk(-1, 1), 14.6667, 1e-4);
    EXPECT_NEAR(f.lastfallet.plastpk(-6, 1), 14.6667, 1e-4);
    EXPECT_NEAR(f.lastfallet.plastpk(-6, 2), x0 + 10, 1e-9);
    EXPECT_EQ(f.lastfallet.pl2grp, -5);
    EXPECT_EQ(f.normpkt(rt::CInt((x0 + 5) / f.steg)), 400);
    EXPECT_EQ(f.linkraftv, 400);
    EXPECT_EQ(f.rakntal, 400);
}

// Two spans of 8 m, free ends: the curved zone stands over the beam's
// interior support, not over the support that the hidden span made
// interior. Left of it station 3 at 0.6 x 8 = 4.8 m, depth 0.3 - 0.04 =
// 0.26, station 4 at depth 0.04: a rise of 0.22 over 3.2 m. Three passes
// of the table (segment 0.0625 .. 0.076: a = 0.0165 + 0.0053 f, B = 0.2 +
// 0.15 f, f = (t - 0.0625) / 0.0145):
//   t = 0.22 / 3.2 = 0.06875: f 0.43103, a 0.018784, b = B / 2 = 0.132328;
//   t = (0.22 - 0.018784) / (3.2 - 0.132328) = 0.065592: a 0.017630, b 0.115994;
//   t = (0.22 - 0.017630) / (3.2 - 0.115994) = 0.065619: a 0.017640, b 0.116133;
// station 4 at 8 - 0.116133 = 7.883867 m from the beam's left end. Right
// of it the free right end has put station 6 at 8 + 0.4 x 8 = 11.2 m, depth
// 0.26: the same fall of 0.22 over 3.2 m, a and b carried over, gives
// t = (0.22 - 0.017640) / (3.2 - 0.116133) = 0.065619 and b = 0.116132 in
// each pass: station 5 at 8.116132 m.
TEST_P(SpannDoltFack, TwoSpansKeepTheCurvedZoneOverTheirSupport) {
    const double x0 = byggMedFjader({8, 8});
    EXPECT_NEAR(f.linpos(3), x0 + 4.8, 1e-9);
    EXPECT_NEAR(f.linpos(4), x0 + 7.883867, 1e-5);
    EXPECT_NEAR(f.linpos(5), x0 + 8.116132, 1e-5);
    EXPECT_NEAR(f.linpos(9), x0 + 16, 1e-9);
    EXPECT_EQ(f.lastfallet.pl2grp, -9);
    EXPECT_EQ(f.rakntal, 400);
}

INSTANTIATE_TEST_SUITE_P(Springs, SpannDoltFack, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "AtTheLeftEnd" : "AtTheRightEnd");
                         });

TEST_F(Spann, CurvedZoneTable) {
    // t 0.1: a = 0.034 + 0.011 * 0.001 / 0.02 = 0.03455, B = 0.5 + 0.15 * 0.05 = 0.5075.
    // t 0.3: a 0.1, e 0.046, B 1.2 and t becomes 0.193; t 0.04: B 0.2, a and e kept.
    struct Fall {
        double t, a, e, B, tefter;
    };
    for (const Fall& c : {Fall{0.1, 0.03455, 0.00825, 0.5075, 0.1}, Fall{0.3, 0.1, 0.046, 1.2, 0.193},
                          Fall{0.04, 9, 9, 0.2, 0.04}}) {
        double t = c.t, a = 9, e = 9, B = 0;
        f.spannkoef(t, a, e, B);
        EXPECT_NEAR(a, c.a, 1e-12) << c.t;
        EXPECT_NEAR(e, c.e, 1e-12) << c.t;
        EXPECT_NEAR(B, c.B, 1e-12) << c.t;
        EXPECT_EQ(t, c.tefter);
    }
}

}  // namespace
