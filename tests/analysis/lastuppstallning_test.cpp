// The set-up of a load case: loads lumped on the calculation points, loads on
// supports, cantilevers, hinges, clamped ends and the mode switches.
#include <gtest/gtest.h>

#include <numeric>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// Fixture for the load set-up: each test builds a beam through the helpers, writes load rows
// straight into f.lastfallet, and checks the point arrays that lastuppstallning fills.
class Uppstallning : public ::testing::Test {
protected:
    // A beam from x = 0 with the given spans, assembled with the default
    // stiffness EI 1000 kNm2, no loads, load factor 1.
    void beam(std::initializer_list<double> spann, int antdel = 1200) {
        balk(f, spann, antdel);
        // klar runs after balk so that the assembly sees the spans just set; the cantilever tests
        // set the geometry by hand and then call klar themselves.
        klar();
    }
    // Assembles the beam as it is set and readies the case.
    void klar() {
        forbered(f);
        f.lastfaktor = 1;
        // The hinge and cantilever tests expect a joint point to get the beam stiffness divided by
        // this ledfaktor of 3000000.
        f.ledfaktor = 3000000;
    }
    double summa(const Punktrad& a) const {
        double s = 0;
        // The point arrays run from 0 to antdel inclusive, so a beam of 1200 divisions has 1201
        // points.
        for (int i = 0; i <= f.antdel; ++i) s += a(i);
        return s;
    }
    void linjelast(double q1, double q2, double x1, double x2) {
        // Writes the trapezoid at row ntrap and then advances the count, so successive calls add
        // rows instead of overwriting one.
        f.lastfallet.trapl(f.lastfallet.ntrap++) = trapets{q1, q2, x1, x2};
    }
    void punktlast(double p, double x) {
        // Column 1 holds the force and column 2 its x; nplast advances only on the second write,
        // so both values land on the same row.
        f.lastfallet.plastl(f.lastfallet.nplast, 1) = p;
        f.lastfallet.plastl(f.lastfallet.nplast++, 2) = x;
    }

    TestHost host;
    // f binds to the host's form, so host must be declared before it: members are initialised in
    // declaration order.
    Form1& f = *host.form;
};

TEST_F(Uppstallning, UniformLoadLumpsHalfAtTheEnds) {
    beam({6});
    linjelast(10, 10, 0, 6);
    EXPECT_TRUE(f.lastuppstallning());  // one span, free ends: determinate
    // With steg 6 / 1200 = 0.005, each interior point takes 10 * 0.005 = 0.05 kN and each end
    // takes half of that. That gives 1199 * 0.05 + 2 * 0.025 = 60 kN, the full resultant, and
    // maxpkt holds the largest point value, 0.05.
    const double steg = 6.0 / 1200;
    EXPECT_NEAR(f.punktq(0), 10 * steg / 2, 1e-12);
    EXPECT_NEAR(f.punktq(1), 10 * steg, 1e-12);
    EXPECT_NEAR(f.punktq(600), 10 * steg, 1e-12);
    EXPECT_NEAR(f.punktq(1199), 10 * steg, 1e-12);
    EXPECT_NEAR(f.punktq(1200), 10 * steg / 2, 1e-12);
    EXPECT_NEAR(summa(f.punktq), 60, 1e-9);
    EXPECT_NEAR(f.egentot, 60, 1e-9);
    EXPECT_NEAR(summa(f.ensplast), 60, 1e-9);
    EXPECT_FLOAT_EQ(f.maxpkt, static_cast<float>(10 * steg));
}

TEST_F(Uppstallning, LoadFactorScalesThePointsButNotTheTotal) {
    beam({5, 5});
    linjelast(10, 10, 0, 10);
    // The factor is set after klar has put it at 1; the points carry 1.5 * 100 = 150 kN while
    // egentot keeps the unfactored 100.
    f.lastfaktor = 1.5;
    EXPECT_FALSE(f.lastuppstallning());  // two spans
    EXPECT_NEAR(summa(f.punktq), 150, 1e-9);
    EXPECT_NEAR(f.egentot, 100, 1e-9);
    // The interior support lies on point 600, a full point of the load.
    EXPECT_NEAR(f.punktq(600), 1.5 * 10 * f.steg, 1e-12);
}

TEST_F(Uppstallning, TriangularLoadKeepsItsResultantAndCentroid) {
    beam({6}, 600);
    // A load rising from 0 to 12 over 6 m has resultant 12 * 6 / 2 = 36 and centroid at 2/3 of 6 =
    // 4 m; the loose tolerances allow for lumping on 601 points.
    linjelast(0, 12, 0, 6);
    f.lastuppstallning();
    double s = 0, m = 0;
    for (int i = 0; i <= 600; ++i) {
        s += f.punktq(i);
        m += f.punktq(i) * i * f.steg;
    }
    EXPECT_NEAR(s, 36, 36 * 1e-4);
    EXPECT_NEAR(m / s, 4, 4 * 1e-3);
    EXPECT_NEAR(f.egentot, 36, 1e-9);
}

TEST_F(Uppstallning, PointLoadIsSharedByTheTwoPointsAround) {
    beam({6}, 600);  // steg 0.01
    // x = 2.503 lies 0.3 of a spacing past point 250, so point 250 takes 0.7 * 10 = 7 and point
    // 251 takes 0.3 * 10 = 3.
    punktlast(10, 2.503);
    f.lastuppstallning();
    EXPECT_NEAR(f.punktq(250), 7, 1e-9);
    EXPECT_NEAR(f.punktq(251), 3, 1e-9);
    EXPECT_NEAR(summa(f.punktq), 10, 1e-12);
    EXPECT_EQ(f.egentot, 10);
}

TEST_F(Uppstallning, PointLoadNearASupportGoesIntoTheSupport) {
    // Each case keeps a load lying 0.004 m from a support out of that support, by a spring, a
    // support width or single-span mode; only the rigid support takes the load directly.
    struct Fall {
        const char* namn;
        double fjader, bredd;
        int enfack;
        bool direkt;
    };
    const Fall fall[] = {
        {"rigid support", 0, 0, 0, true},
        {"spring", 0.001, 0, 0, false},
        {"load width", 0, 0.1, 0, false},
        {"single-span mode", 0, 0, -1, false},
    };
    for (const auto& c : fall) {
        beam({5, 5}, 1000);  // steg 0.01, support 1 on point 500
        // 5.004 is 0.4 of a spacing past support point 500, so when the load is shared it splits
        // 0.6 / 0.4 between points 500 and 501.
        punktlast(8, 5.004);
        f.stodpost(1, 1) = c.fjader;
        f.stodbred1(1) = c.bredd;
        f.enfack = c.enfack;
        // stoddirekt is cleared so that the previous case's direct reaction cannot pass the zero
        // check.
        f.stoddirekt.clear();
        f.lastuppstallning();
        EXPECT_EQ(f.egentot, 8) << c.namn;
        if (c.direkt) {
            EXPECT_EQ(f.stoddirekt(1), 8) << c.namn;
            EXPECT_NEAR(summa(f.punktq), 0, 1e-12) << c.namn;
        } else {
            EXPECT_EQ(f.stoddirekt(1), 0) << c.namn;
            EXPECT_NEAR(f.punktq(500), 8 * 0.6, 1e-9) << c.namn;
            EXPECT_NEAR(f.punktq(501), 8 * 0.4, 1e-9) << c.namn;
        }
        f.enfack = 0;
        // Resetting nplast makes the next case's punktlast write row 0 again; without the reset
        // the point-load rows would pile up.
        f.lastfallet.nplast = 0;
    }
}

TEST_F(Uppstallning, GridPointLoadsGoToASupportOnlyWithinACentimetre) {
    beam({5, 5}, 1000);
    // 4 kN at 5.005 lies half a centimetre from support 1, and 6 kN at 10 sits on the end support;
    // both go to stoddirekt and nothing goes to the points.
    f.lastfallet.plastpk(0, 1) = 4;
    f.lastfallet.plastpk(0, 2) = 5.005;
    f.lastfallet.plastpk(1, 1) = 6;
    f.lastfallet.plastpk(1, 2) = 10;
    f.lastfallet.antpl2 = 2;
    f.enfack = -1;  // still reaches the supports
    f.lastuppstallning();
    EXPECT_EQ(f.stoddirekt(1), 4);
    EXPECT_EQ(f.stoddirekt(2), 6);
    EXPECT_EQ(f.antfack, 1);  // single-span mode: the interior supports are gone
    EXPECT_EQ(f.stodx(1), 10);
    EXPECT_NEAR(summa(f.punktq), 0, 1e-12);
}

TEST_F(Uppstallning, PointMomentIsSharedAfterAHalfSpacing) {
    beam({6}, 600);
    f.lastfallet.pmoml(0, 0) = 10;
    // The moment sits exactly on point 100; with lastfaktor 2, the factored 20 kNm is split
    // evenly, 10 to point 100 and 10 to point 101.
    f.lastfallet.pmoml(0, 1) = 100 * f.steg;  // exactly on point 100
    f.lastfallet.npmom = 1;
    f.lastfaktor = 2;
    f.lastuppstallning();
    EXPECT_NEAR(f.punktm(100), 10, 1e-9);
    EXPECT_NEAR(f.punktm(101), 10, 1e-9);
    EXPECT_NEAR(summa(f.punktm), 20, 1e-9);
}

TEST_F(Uppstallning, LeftCantileverIsCutAndItsDummySpanJointed) {
    // Dummy stretch 0..1, tip at 1, root support at 3, end support at 9.
    f.antfack = 2;
    f.stodx(0) = 0;
    f.stodx(1) = 3;
    f.stodx(2) = 9;
    f.totlangd = 9;
    f.slutx = 9;
    // vkonsl puts the left tip at x = 1, so with steg 0.01 the first calculation point is 100 and
    // points 0 to 99 form the dummy stretch.
    f.vkonsl = 1;
    f.hkonsl = 0;
    f.antdel = 900;
    f.steg = 0.01;
    klar();
    ASSERT_EQ(f.forstapkt, 100);
    // The stiffness of an ordinary beam point is read before the set-up, so that the joint values
    // can be compared with it.
    const double ei = f.eipkt(102);
    linjelast(10, 10, 0, 9);
    punktlast(5, 0.5);  // on the dummy stretch: not a load of the beam
    EXPECT_FALSE(f.lastuppstallning());
    // Only the 8 m from the tip at 1 to the end at 9 count, giving 10 * 8 = 80 kN; the 5 kN on the
    // dummy stretch is left out.
    EXPECT_NEAR(f.egentot, 80, 1e-9);
    EXPECT_NEAR(summa(f.punktq), 80, 1e-9);
    EXPECT_EQ(f.punktq(99), 0);
    EXPECT_NEAR(f.punktq(100), 10 * f.steg / 2, 1e-12);
    // The tip has the stiffness of the beam; the point before it is a
    // joint, and so is the dummy stretch out to its far end.
    EXPECT_EQ(f.eipkt(100), ei);
    EXPECT_DOUBLE_EQ(f.eipkt(99), ei / 3000000);
    EXPECT_DOUBLE_EQ(f.eipkt(0), ei / 3000000);
}

TEST_F(Uppstallning, RightCantileverIsCutAtItsTip) {
    // Supports 0 and 6, right tip at 8, dummy stretch to 9.
    f.antfack = 2;
    f.stodx(0) = 0;
    f.stodx(1) = 6;
    f.stodx(2) = 9;
    f.totlangd = 9;
    f.vkonsl = 0;
    // hkonsl puts the right tip at 8, so the last calculation point is 800 and points 801 to 900
    // form the dummy stretch.
    f.hkonsl = 8;
    f.slutx = 8;
    f.antdel = 900;
    f.steg = 0.01;
    klar();
    ASSERT_EQ(f.sistapkt, 800);
    const double ei = f.eipkt(2);
    linjelast(10, 10, 0, 9);
    f.lastuppstallning();
    // The load over 0 to 9 is cut at the tip, giving 10 * 8 = 80 kN; point 800 takes a half point
    // and nothing lies past it.
    EXPECT_NEAR(f.egentot, 80, 1e-9);
    EXPECT_NEAR(summa(f.punktq), 80, 1e-9);
    EXPECT_NEAR(f.punktq(800), 10 * f.steg / 2, 1e-12);
    EXPECT_EQ(f.punktq(801), 0);
    EXPECT_EQ(f.eipkt(800), ei);
    EXPECT_DOUBLE_EQ(f.eipkt(801), ei / 3000000);
    EXPECT_DOUBLE_EQ(f.eipkt(900), ei / 3000000);
}

TEST_F(Uppstallning, FreeLoadsGoOnlyOnTheListedSpans) {
    beam({5, 5}, 1000);
    // trapp and punktl2 hold the free loads, while extrlista, nkrad and nextr choose the spans
    // they go on.
    f.lastfallet.trapp(0) = trapets{5, 5, 0, 10};
    f.lastfallet.ntrapp = 1;
    f.lastfallet.punktl2(0, 1) = -3;
    f.lastfallet.punktl2(0, 2) = 7.5;
    f.lastfallet.antbenl = 1;
    f.extrlista(0) = 2;
    f.nkrad = 1;
    f.nextr = -1;
    f.lastuppstallning();
    EXPECT_NEAR(f.egentot, 25, 1e-9);  // the free point load counts 0 downward
    EXPECT_NEAR(summa(f.punktq), 25, 1e-9);
    // With only the second span listed, 5 kN/m over 5 to 10 gives 25 kN; point 400 at x = 4 lies
    // in the unlisted span, and support point 500 takes a half point.
    EXPECT_EQ(f.punktq(400), 0);
    EXPECT_NEAR(f.punktq(500), 5 * f.steg / 2, 1e-12);
    // Upward on span 1: only the negative point load.
    f.nkrad = 0;
    f.extrlista(-1) = 2;
    f.nextr = -2;
    f.lastuppstallning();
    EXPECT_NEAR(f.egentot, -3, 1e-12);
    // x = 7.5 falls exactly on point 750, so the whole -3 kN lands there, and the downward
    // trapezoid is left out.
    EXPECT_NEAR(f.punktq(750), -3, 1e-9);
    // No lists: nothing.
    f.nextr = -1;
    f.lastuppstallning();
    EXPECT_EQ(f.egentot, 0);
    EXPECT_EQ(summa(f.punktq), 0);
}

TEST_F(Uppstallning, SelfWeightAndCurvature) {
    beam({6}, 600);
    for (int i = 0; i <= 600; ++i) f.viktpkt(i) = 2 * f.steg;  // 2 kN/m
    // viktpkt is weight per point, and 2 * steg makes 2 kN/m; egentyngd -1 switches self weight
    // on, and egenfaktor 1.1 scales it to 2.2 * 6 = 13.2 kN.
    f.lastfallet.egentyngd = -1;
    f.egenfaktor = 1.1;
    f.lastfallet.krokl(0, 0) = 0.004;  // 1/m over 1..2
    f.lastfallet.krokl(0, 1) = 1;
    f.lastfallet.krokl(0, 2) = 2;
    f.lastfallet.nkrok = 1;
    f.lastuppstallning();
    EXPECT_NEAR(summa(f.punktq), 2 * 1.1 * 6, 1e-9);
    EXPECT_NEAR(f.egentot, 2 * 1.1 * 6, 1e-9);
    EXPECT_NEAR(f.punktq(0), 2 * 1.1 * f.steg / 2, 1e-12);
    // The curvature goes on each point from x = 1 to 2 as 0.004 * steg: that is points 100 to 200,
    // 101 points, and point 99 gets nothing.
    EXPECT_NEAR(f.tvkrok(150), 0.004 * f.steg, 1e-15);
    EXPECT_EQ(f.tvkrok(99), 0);
    EXPECT_NEAR(summa(f.tvkrok), 0.004 * f.steg * 101, 1e-12);
}

TEST_F(Uppstallning, ParabolicLoad) {
    beam({6}, 600);
    f.lastfallet.parabl(0) = parabel{10, 0, 6};
    f.lastfallet.npara = 1;
    f.lastuppstallning();
    // For a peak of 10 kN/m over 0 to 6, egentot is 10 * 0.6666 * 6 = 39.996. The middle point 300
    // takes the full 10 * steg, the end point nothing, and the lumped sum comes within 0.01 of 40.
    EXPECT_NEAR(f.egentot, 10 * 0.6666 * 6, 1e-9);
    EXPECT_NEAR(f.punktq(300), 10 * f.steg, 1e-12);
    EXPECT_EQ(f.punktq(0), 0);
    EXPECT_NEAR(summa(f.punktq), 40, 0.01);
}

TEST_F(Uppstallning, WindBelowTheLeastHeightUsesThatHeight) {
    beam({6}, 600);
    f.vindz0 = 0.05;
    f.vindzmin = 10;
    f.vindtryck = 800;
    f.lastfallet.trapls(0) = trapetsS{1, 1, 0, 6};
    f.lastfallet.ntrapls = 1;
    f.lastuppstallning();
    // The row's height of 1 lies below vindzmin 10, so the pressure is taken at 10 m: 0.8 * ln(10
    // / 0.05)^2, about 22.5 kN/m, over 6 m.
    const double w = 0.8 * std::pow(std::log(10 / 0.05), 2);
    EXPECT_NEAR(summa(f.punktq), 6 * w, 1e-6);
    EXPECT_NEAR(f.egentot, 6 * w, 1e-6);
}

TEST_F(Uppstallning, HingesAndClampedEnds) {
    beam({6, 6}, 1200);
    f.vinsp = 1;
    f.hinsp = 1;
    // A hinge at 7.5, on point 750, carries a moment of 2 kNm; with both ends clamped the beam
    // stays indeterminate, so the set-up returns false.
    f.ledpost(0, 0) = 7.5;
    f.ledpost(1, 0) = 2;  // a hinge moment
    f.antled = 1;
    const double ei = f.eipkt(750);
    EXPECT_FALSE(f.lastuppstallning());
    EXPECT_DOUBLE_EQ(f.eipkt(750), ei / 3000000);
    EXPECT_EQ(f.punktm(750), 2);
    EXPECT_EQ(f.punktm(751), -2);
    // Each clamped end gets a flexibility of 0.5 / eipkt, taken five points into the beam: point 5
    // on the left and point 1195 on the right.
    EXPECT_DOUBLE_EQ(f.stodpost(3, 0), 0.5 / f.eipkt(5));
    EXPECT_DOUBLE_EQ(f.stodpost(3, 2), 0.5 / f.eipkt(1195));
    EXPECT_EQ(f.rotspar(0), 0);  // as before the set-up
}

TEST_F(Uppstallning, HingeOnAClampedEndReleasesTheClamp) {
    beam({6});
    f.vinsp = 1;
    // A hinge at x = 0 on the clamped left end releases the clamp and keeps its old value in
    // sparvinsp, so the single span becomes determinate.
    f.ledpost(0, 0) = 0;
    f.ledpost(1, 0) = 3;
    f.antled = 1;
    EXPECT_TRUE(f.lastuppstallning());
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_EQ(f.sparvinsp, 1);
    EXPECT_EQ(f.stodpost(3, 0), 0);
    // Of the hinge couple, only the part at point 1 is checked here, with the sign opposite to the
    // hinge moment.
    EXPECT_EQ(f.punktm(1), -3);
}

TEST_F(Uppstallning, NaturalFrequencyReversesEverySecondSpan) {
    beam({4, 4, 4}, 1200);
    linjelast(10, 10, 0, 12);
    // egensvang -1 flips the load sign on every second span: points 200 and 1000 in the outer
    // spans go negative, and point 600 in the middle span stays positive.
    f.egensvang = -1;
    f.lastuppstallning();
    EXPECT_LT(f.punktq(200), 0);
    EXPECT_GT(f.punktq(600), 0);
    EXPECT_LT(f.punktq(1000), 0);
}

TEST_F(Uppstallning, PointMomentInNaturalFrequencyEndsTheCommand) {
    beam({6});
    f.egensvang = -1;
    f.lastfallet.pmoml(0, 0) = 5;
    f.lastfallet.pmoml(0, 1) = 3;
    f.lastfallet.npmom = 1;
    // This preset value shows that the set-up throws before it touches the point arrays.
    f.punktq(10) = 7;
    // forget empties the host's recorded dialogs, so that exactly one message can be expected.
    host.forget();
    EXPECT_THROW(f.lastuppstallning(), rt::CommandEnd);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, "Inga punktmoment i egensvängning!");
    EXPECT_EQ(f.punktq(10), 7);  // nothing changed
    EXPECT_EQ(summa(f.punktm), 0);
}

TEST_F(Uppstallning, InfluenceLineModeLumpsNothing) {
    beam({6});
    linjelast(10, 10, 0, 6);
    punktlast(3, 2);
    f.lastfallet.egentyngd = -1;
    // inflmod -1 keeps every load, self weight included, off the points.
    f.inflmod = -1;
    f.lastuppstallning();
    EXPECT_EQ(summa(f.punktq), 0);
    EXPECT_EQ(f.egentot, 0);
}

TEST_F(Uppstallning, TravellingGroupsAreTakenByTheRule) {
    beam({6}, 600);
    linjelast(1, 1, 0, 6);                        // ordinary
    // Travelling groups live at negative row indices, and each of ntrapg1 and ntrapg2 is set one
    // below its group's last row.
    f.lastfallet.trapl(-1) = trapets{2, 2, 0, 6};  // group 1
    f.lastfallet.ntrapg1 = -2;
    f.lastfallet.trapl(-2) = trapets{4, 4, 0, 6};  // group 2
    f.lastfallet.ntrapg2 = -3;
    struct Fall {
        int akande, akensam, akgrupp;
        double total;
    };
    // With all flags at 0 every row counts: (1 + 2 + 4) * 6 = 42. akande alone keeps the ordinary
    // row (6), all three flags keep group 1 (12), and akande with akensam keeps group 2 (24).
    for (const auto& c : {Fall{0, 0, 0, 42}, Fall{-1, 0, 0, 6}, Fall{-1, -1, -1, 12}, Fall{-1, -1, 0, 24}}) {
        f.akande = c.akande;
        f.akensam = c.akensam;
        f.akgrupp = c.akgrupp;
        f.lastuppstallning();
        EXPECT_NEAR(f.egentot, c.total, 1e-9) << c.akande << c.akensam << c.akgrupp;
    }
}

TEST_F(Uppstallning, AModelBeyondTheTablesIsRefusedUnchanged) {
    struct Fall {
        const char* namn;
        void (*satt)(Form1&);
    };
    // Each case pushes one count past what the tables hold; the set-up must then show message 145
    // once and throw before it changes punktq.
    const Fall fall[] = {
        {"point-moment rows", [](Form1& g) { g.lastfallet.npmom = 102; }},
        {"line loads", [](Form1& g) { g.lastfallet.ntrap = 64; }},
        {"travelling point loads", [](Form1& g) { g.lastfallet.nplastg2 = -12; }},
        {"hinges", [](Form1& g) { g.antled = 17; }},
        {"span list", [](Form1& g) { g.nkrad = 48; }},
        {"redundants",
         [](Form1& g) {
             // A nonzero stodpost(3, k) on all 41 supports of the 40-span beam gives too many
             // redundants.
             for (int k = 0; k <= g.antfack; ++k) g.stodpost(3, k) = 1e-6;
         }},
    };
    for (const auto& c : fall) {
        balk(f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                 1, 1, 1, 1, 1, 1, 1, 1},
             800);
        klar();
        f.punktq(3) = 7;
        c.satt(f);
        host.forget();
        EXPECT_THROW(f.lastuppstallning(), rt::CommandEnd) << c.namn;
        ASSERT_EQ(host.dialogs.messages.size(), 1u) << c.namn;
        EXPECT_EQ(host.dialogs.messages[0].text, f.medd(145)) << c.namn;
        EXPECT_EQ(f.punktq(3), 7) << c.namn;
        // The counts are put back so that only the next case's own setting is out of range;
        // nplastg2 returns to -1, its empty value.
        f.lastfallet.npmom = 0;
        f.lastfallet.ntrap = 0;
        f.lastfallet.nplastg2 = -1;
        f.antled = 0;
        f.nkrad = 0;
        for (int k = 0; k <= f.antfack; ++k) f.stodpost(3, k) = 0;
    }
    // 40 spans with 23 clamps and frame legs make 62 redundants: accepted.
    for (int k = 0; k <= 22; ++k) f.stodpost(3, k) = 1e-6;
    EXPECT_FALSE(f.lastuppstallning());
}

TEST_F(Uppstallning, ADeterminateSpanThroughTheStatics) {
    // 10 kN/m on a simple span of 6 m, EI 1000: reactions 30, midspan moment
    // 45, midspan deflection 5 q L^4 / 384 EI = 0.16875 m.
    beam({6});
    linjelast(10, 10, 0, 6);
    ASSERT_TRUE(f.lastuppstallning());
    // fristat2 turns the lumped loads into moment and shear; stodkraft(0) holds the left reaction
    // as a negative value, and slutreak holds the right one as positive.
    f.fristat2(f.punktq, f.moment, f.tvarkr);
    EXPECT_NEAR(f.stodkraft(0), -30, 1e-9);
    EXPECT_NEAR(f.slutreak, 30, 1e-9);
    EXPECT_NEAR(f.moment(600), 45, 1e-9);
    // The conjugate-beam load at each point is M / EI plus any imposed curvature, and fristat3
    // integrates it into the deflection nedb.
    for (int i = 0; i <= 1200; ++i) f.kroklast(i) = f.moment(i) / f.eipkt(i) + f.tvkrok(i);
    f.fristat3(f.kroklast, f.nedb, f.vinkand);
    EXPECT_NEAR(f.nedb(600), 0.16875, 0.16875 * 0.002);
}

}  // namespace
