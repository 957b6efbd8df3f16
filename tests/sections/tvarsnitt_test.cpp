// The section evaluation of the kinds that need no steel point pass.
#include <gtest/gtest.h>

#include <cmath>

#include "support/balk.h"
#include "support/rader.h"
#include "support/testhost.h"

namespace {

class Tvarsnitt : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {10}, 1000);  // steg 0.01 m
        host.forget();
    }
    void rad(std::vector<double> v) {
        const int r = f.antstyv++;
        for (int c = 0; c <= 6; ++c) f.styvtab(r, c) = v[static_cast<size_t>(c)];
    }
    void setup(std::string nyckel, std::initializer_list<std::string> svar, double valdkod = 0) {
        for (const std::string& s : svar) host.dialogs.inputs.push_back(s);
        f.valdkod = valdkod;
        f.profval(nyckel);
    }
    Rader rader() const { return Rader(&f.restext(0), &f.restext(0) + f.antrestext); }
    // EI in kNm2 at the point of x.
    double ei(double x) const { return f.eipkt(static_cast<int>(std::lround(x / f.steg))) * f.steg; }
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Tvarsnitt, GivenStiffnessOverTheWholeBeam) {
    setup("EI", {"5000"});
    forbered(f);
    for (double x : {0.0, 0.01, 5.0, 10.0}) EXPECT_DOUBLE_EQ(ei(x), 5000) << x;
    EXPECT_EQ(rader(), (Rader{" EI= 5000"}));
    EXPECT_EQ(f.viktpkt(500), 0);
}

// EI to the power 1/n varies linearly between the two given values.
TEST_F(Tvarsnitt, PowerLawStiffnessAlongASegment) {
    setup("EI", {"1000 2000 2 8"});
    forbered(f);
    auto lag = [](double x) {
        const double r = std::cbrt(1000) + (std::cbrt(2000) - std::cbrt(1000)) * (x - 2) / 6;
        return r * r * r;
    };
    for (double x : {2.0, 3.5, 5.0, 8.0}) EXPECT_NEAR(ei(x), lag(x), 1e-6 * lag(x)) << x;
    EXPECT_DOUBLE_EQ(ei(1.99), 1000);  // outside: the default
    EXPECT_DOUBLE_EQ(ei(8.01), 1000);
    EXPECT_EQ(rader(), (Rader{" EI= 1000", " till  2000", " n= 3", " för x=2 till 8"}));
    // Falling from 2000 to 1000: the same curve mirrored.
    f.antstyv = 0;
    setup("EI", {"2000 1000 2 8"});
    forbered(f);
    for (double x : {2.0, 3.5, 5.0, 8.0}) EXPECT_NEAR(ei(x), lag(10 - x), 1e-6 * lag(10 - x)) << x;
}

TEST_F(Tvarsnitt, ShearStiffnessOfAGivenStiffness) {
    setup("EI", {"5000 1000"});
    forbered(f);
    // 3 GA / L.
    EXPECT_NEAR(f.gapkt(0), 300, 1e-3);
    EXPECT_NEAR(f.gapkt(700), 300, 1e-3);
    EXPECT_EQ(rader(), (Rader{" EI= 5000", " GA/beta= 1000"}));
    f.antstyv = 0;
    f.gapkt(500) = 7;
    rad({7, 5000, 5000, 3, 100, 0, 10});
    forbered(f);
    EXPECT_EQ(rader(), (Rader{" EI= 5000"}));
    EXPECT_EQ(f.gapkt(500), 7);
}

// Own resistances, classes and weight belong to the row's segment only.
TEST_F(Tvarsnitt, GivenStiffnessWithOwnResistances) {
    f.egenprofil = " W12x26";
    f.mrdpkt(800) = 77;
    f.viktpkt(800) = 0;
    rad({7, 5000 + 120 / 1e4 + 30 / 1e8, 5000 + 45 / 1e4 + 60 / 1e8, 3.12, 1, 2, 5});
    forbered(f);
    EXPECT_EQ(f.mrdpkt(300), 120);
    EXPECT_EQ(f.mrdneg(300), 30);
    EXPECT_FLOAT_EQ(f.vrd(300), 45);
    EXPECT_EQ(f.tvklpos(300), 1);
    EXPECT_EQ(f.tvklneg(300), 2);
    EXPECT_NEAR(f.viktpkt(300), 60 * 0.01 / 100, 1e-12);
    EXPECT_EQ(f.mrdpkt(800), 77);
    EXPECT_EQ(f.tvklpos(800), 1);
    EXPECT_EQ(f.viktpkt(800), 0);
    EXPECT_NEAR(ei(3), 5000, 0.01);
    const Rader r = rader();
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(Rader(r.begin(), r.begin() + 7), (Rader{" W12x26", " Mrd= 120", " Tv.1", " Mrd= 30", " Tv.2",
                                                      " Vrd= 45", " EI= 5000"}));
    // The range, and the mass of a beam checked as steel.
    EXPECT_EQ(r[r.size() - 2], " för x=2 till 5");
    EXPECT_EQ(r.back(), " Massa=181");
    EXPECT_EQ(f.stalval, -1);
    EXPECT_EQ(f.Check5.value(), 1);
}

// The packed values read back whole, also at the limits of their digits.
TEST_F(Tvarsnitt, PackedOwnValuesReadBackWhole) {
    struct Fall {
        double mpos, mneg, vrd, g, kl1, kl2;
    };
    const Fall fall[] = {{120, 9998, 80, 9999, 3, 3}, {9999, 1, 9999, 1, 4, 1}, {150, 0, 80, 0, 1, 1}};
    for (const Fall& c : fall) {
        f.antstyv = 0;
        rad({7, 5000 + c.mpos / 1e4 + c.mneg / 1e8, 5000 + c.vrd / 1e4 + c.g / 1e8, 3 + c.kl1 / 10 + c.kl2 / 100, 1,
             0, 10});
        forbered(f);
        EXPECT_EQ(f.mrdpkt(500), c.mpos) << c.mpos;
        EXPECT_EQ(f.mrdneg(500), c.mneg == 0 ? c.mpos : c.mneg) << c.mpos;
        EXPECT_FLOAT_EQ(f.vrd(500), static_cast<float>(c.vrd)) << c.mpos;
        EXPECT_NEAR(f.viktpkt(500), c.g * f.steg / 100, 1e-12) << c.mpos;
        EXPECT_EQ(f.tvklpos(500), c.kl1) << c.mpos;
        EXPECT_EQ(f.tvklneg(500), c.kl2) << c.mpos;
        // The end stiffness carries the packed decimals: below 1 kNm2.
        EXPECT_NEAR(ei(5), 5000, 1);
    }
}

TEST_F(Tvarsnitt, TimberRectangle90x225) {
    f.traemod = 11000;
    f.btgprof = -1;
    setup(" h", {"90", "225"}, 7);
    forbered(f);
    const double e = 11000 * 1000.0, b = 0.09, h = 0.225;
    EXPECT_NEAR(ei(4), b * h * h * h / 12 * e, 1e-6);
    EXPECT_NEAR(f.styv2pkt(400) * f.steg, b * b * b * h / 12 * e, 1e-6);
    EXPECT_DOUBLE_EQ(f.styvpkt(400), b);
    EXPECT_DOUBLE_EQ(f.hojdpkt(400), h);
    EXPECT_NEAR(f.viktpkt(400), 6 * b * h * 0.01, 1e-12);
    EXPECT_NEAR(f.wpkt(400), 1e6 * b * h * h / 6, 1e-6);
    EXPECT_NEAR(f.gapkt(400), b * e / 15 * h * 610 / 120 / 0.01 / 1000 / 1.2, 1e-2);
    EXPECT_EQ(rader(), (Rader{f.medd(328) + f.Combo22.text(), " b=90", " h=225 "}));
    EXPECT_EQ(f.travald, -1);
    EXPECT_EQ(f.stalval, 0);
}

// The section modulus of the bending stresses (cm3) at every point of the
// segment, and none left over when the beam becomes concrete.
//   timber 45 x 220: b h^2 / 6 = 45 * 220^2 / 6 = 363000 mm3 = 363 cm3;
//   VKR 100x100x5: W = I / (h / 2) with I = EI / E from its own stiffness,
//   in m3 times 1e6 for cm3.
TEST_F(Tvarsnitt, StressModulusOfTimberAndSteel) {
    f.traemod = 11000;
    f.btgprof = -1;
    setup(" h", {"45", "220"}, 7);
    forbered(f);
    for (int i : {0, 400, 1000}) EXPECT_NEAR(f.mlang(i), 363, 1e-9) << i;
    f.antstyv = 0;
    f.btgprof = 0;
    f.Combo19.setText("S355J");
    f.Combo18.setText("3");
    f.Command9_Click();
    setup("VKR", {"100 100 5"});
    forbered(f);
    ASSERT_EQ(f.stalval, -1);
    const double w = ei(5) / 210e6 / 0.05 * 1e6;
    for (int i : {0, 500, 1000}) EXPECT_NEAR(f.mlang(i), w, 0.001 * w) << i;
    EXPECT_NEAR(w, 56.3, 1);
    f.antstyv = 0;
    f.Combo1.setText("C25/30");
    f.Combo14.setText("2");
    f.btgprof = -1;
    setup(" h", {"300", "500"}, 24);
    forbered(f);
    ASSERT_EQ(f.btgmaterial, -1);
    for (int i : {0, 500, 1000}) EXPECT_EQ(f.mlang(i), 0) << i;
}

TEST_F(Tvarsnitt, RoundTimber) {
    f.traemod = 10000;
    f.btgprof = -1;
    setup(" h", {"r", "200"}, 7);
    forbered(f);
    EXPECT_NEAR(ei(5), 3.14 * 1e7 * std::pow(0.2, 4) / 64, 1e-6);
    EXPECT_NEAR(f.viktpkt(500), 6 * 0.04 * 0.78 * 0.01, 1e-12);
    EXPECT_EQ(rader()[1], f.medd(367));
    EXPECT_EQ(rader()[2], " d=200 ");
}

TEST_F(Tvarsnitt, ConcreteRectangle300x500) {
    f.Combo1.setText("C25/30");
    f.Combo14.setText("2");
    f.btgprof = -1;
    setup(" h", {"300", "500"}, 24);
    forbered(f);
    const double e = 1000 * 31000.0 / 3;
    EXPECT_NEAR(ei(5), 0.3 * 0.125 / 12 * e, 1e-6);
    EXPECT_NEAR(f.viktpkt(500), 24 * 0.3 * 0.5 * 0.01, 1e-12);
    EXPECT_DOUBLE_EQ(f.hojdpkt(500), 0.5);
    EXPECT_EQ(rader(), (Rader{"Betong", " b=300", " h=500 "}));
    EXPECT_EQ(f.btgmaterial, -1);
    EXPECT_EQ(f.btgval, -1);
    EXPECT_EQ(f.plmlång.caption(), f.medd(341));
}

TEST_F(Tvarsnitt, VaryingHeightAndColumn) {
    f.Combo1.setText("C30/37");
    f.btgprof = -1;
    setup(" h", {"300", "400 600 0 10"}, 24);
    forbered(f);
    EXPECT_DOUBLE_EQ(f.hojdpkt(0), 0.4);
    EXPECT_NEAR(f.hojdpkt(500), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(f.hojdpkt(1000), 0.6);
    EXPECT_EQ(rader().back(), " till 600 ");
    f.btgbjalke2 = -1;
    f.antstyv = 0;
    setup(" h", {"300", "400"}, 24);
    forbered(f);
    EXPECT_EQ(f.btgbjalke2, -1);
    EXPECT_FALSE(f.Check2.visible());
    EXPECT_EQ(f.Label10.caption(), f.medd(264));
    // The first evaluation after the column was typed still says concrete.
    forbered(f);
    EXPECT_EQ(rader()[0], f.medd(297));
}

// The height line may rise by a third of the point spacing per point,
// except at a hinge.
TEST_F(Tvarsnitt, HeightStepIsSmoothedAfterTheLastRow) {
    f.Combo1.setText("C30/37");
    rad({24, 100000, 0.3, 0.3, 0.3, 0, 5});
    rad({24, 100000, 0.3, 0.6, 0.6, 5, 10});
    forbered(f);
    EXPECT_NEAR(f.hojdpkt(500), 0.3 + 0.01 / 3, 1e-12);
    EXPECT_NEAR(f.hojdpkt(530), 0.3 + 31 * 0.01 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(f.hojdpkt(700), 0.6);
    EXPECT_DOUBLE_EQ(f.rithojd(500), 0.6);
    f.ledpost(0, 0) = 4.995;
    forbered(f);
    EXPECT_DOUBLE_EQ(f.hojdpkt(500), 0.6);
}

// A T-beam 600 high, flange 2000 x 100 (1500 working), web 300: the area
// counts the whole flange, the stiffness the working one.
TEST_F(Tvarsnitt, TBeamAgainstItsHandComputedSecondMoment) {
    f.Combo1.setText("C30/37");
    f.Combo14.setText("1");
    setup(" swe", {"600 100 2000 300"}, 26);
    forbered(f);
    const double emod = 1000 * 32500.0 / 2;
    // Working flange 1.5 m: A = 0.3 m2, centroid 0.2 m below the top.
    const double i1 = 1.5 * 0.001 / 12 + 0.15 * 0.15 * 0.15 + 0.3 * 0.125 / 12 + 0.15 * 0.15 * 0.15;
    EXPECT_NEAR(ei(5), i1 * emod, 1e-6 * i1 * emod);
    EXPECT_NEAR(f.ttp, 0.2, 1e-12);
    EXPECT_NEAR(f.tflansb, 1.5, 1e-12);
    EXPECT_NEAR(f.viktpkt(500), 24 * 0.35 * 0.01, 1e-12);
    EXPECT_EQ(rader()[0], " T-balk H/h-B/b 600/100-2000/300");
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    // A flange of 1 m works whole: A = 0.25 m2, centroid 0.23 m.
    f.styvtab(0, 1) = 1;
    forbered(f);
    const double e = 0.23;
    const double i2 = 1.0 * 0.001 / 12 + 0.1 * std::pow(e - 0.05, 2) + 0.3 * 0.125 / 12 + 0.15 * std::pow(0.35 - e, 2);
    EXPECT_NEAR(ei(5), i2 * emod, 1e-6 * i2 * emod);
    EXPECT_NEAR(f.ttp, e, 1e-12);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);  // the flange note once a run
    // The geometry of every span the T-beam covers, from the left tip on.
    EXPECT_EQ(f.tflansbspann(0), 1);
    EXPECT_EQ(f.tflansbspann(49), 1);
    f.styvtab(0, 5) = -1;
    f.styvtab(0, 6) = 2;
    f.tflansbspann(0) = 0;
    f.tflansbspann(2) = 0;
    forbered(f);
    EXPECT_EQ(f.tflansbspann(0), 1);
    EXPECT_NEAR(f.thojdspann(1), 0.6, 1e-12);
    EXPECT_EQ(f.tflansbspann(2), 0);
}

TEST_F(Tvarsnitt, ProfiledSheet) {
    f.stodbredd(0) = 0.1;
    f.Combo34.setText("111M/1");
    setup("trp", {"0 10 p b k2"});
    f.engelska = -1;
    f.sprak();
    forbered(f);
    const double red = 0.96;
    EXPECT_NEAR(ei(5), 2609 * red * 0.21, 1e-9);
    EXPECT_NEAR(f.styvpkt(500), 18.8 * red, 1e-12);
    EXPECT_NEAR(f.wpkt(500), 17.3 * red, 1e-12);
    EXPECT_NEAR(f.viktpkt(500), 0.133 * 0.01, 1e-12);
    EXPECT_EQ(f.bpkt(500), 8);
    EXPECT_DOUBLE_EQ(f.gamman, 1.1);
    EXPECT_DOUBLE_EQ(f.perffakt, 0.72);
    EXPECT_DOUBLE_EQ(f.stodbredd(0), 0.1);
    EXPECT_DOUBLE_EQ(f.stodbredd(1), 0.05);
    EXPECT_EQ(rader(), (Rader{" TRP111M/1 perforated"}));
    EXPECT_EQ(f.trpflagga, -1);
    EXPECT_EQ(f.rbruk.caption(), f.medd(268));
}

TEST_F(Tvarsnitt, SteelKindsDescribeThemselves) {
    f.engelska = -1;
    f.sprak();
    f.Combo19.setText("S355J");
    f.Combo18.setText("3");
    f.Command9_Click();
    setup("VKR", {"100 100 5 0 4"});
    setup("VKR", {"120 80 6.3 4 10"});
    setup("VKR", {"60 30 0 0 2"});
    forbered(f);
    // The description, without the resistance, class, shear and mass lines.
    Rader beskrivning;
    for (const std::string& t : rader())
        if (t.rfind(" Mc=", 0) != 0 && t.rfind(" Class", 0) != 0 && t.rfind(" Pv=", 0) != 0 && t.rfind(" Mass=", 0) != 0)
            beskrivning.push_back(t);
    EXPECT_EQ(beskrivning, (Rader{" VKR (h*b*t)100", "*100*", "5 ", " for x=0 to 4", " VKR 120", "*80*", "6.3 ",
                                  " for x=4 to 10", " Bar60 ", " Group b", " for x=0 to 2"}));
    f.antstyv = 0;
    setup("L", {"100 80 8"});
    forbered(f);
    // The weight of the angle follows its lines: 1001 points of 0.01 m of
    // 1376 mm2 and the 0.86 r2 of a 4 mm root, 7850 kg/m3.
    EXPECT_EQ(rader(), (Rader{" L 100", "*80*", "8 ", " Mass=109"}));
    EXPECT_EQ(f.ulprofil, -1);
    EXPECT_EQ(f.klass3ok, -1);
    setup("hea", {"300 -60 40"});
    forbered(f);
    // With the angle's stresses the resistance lines are taken back; the
    // mass counts 11254 mm2 of hea300 and 58 * 40 of the rail.
    EXPECT_EQ(rader(), (Rader{" HEA300", " with rail 60* 40", " Mass=1067"}));
    EXPECT_EQ(f.profkod, 11);
    EXPECT_EQ(f.stalval, -1);
}

TEST_F(Tvarsnitt, HatSectionOwnValuesInItsKindCode) {
    rad({14 + 150 / 1e4 + 40 / 1e8 + 1 / 1e9 + 2 / 1e10, 3000012, 3000012, 8, 300.003, 0, 10});
    int r = 0;
    f.tvarsnitt(r);
    EXPECT_EQ(f.hattsiffror, -1);
    EXPECT_EQ(f.profkod, 14);
    EXPECT_EQ(f.restext(0), " " + f.medd(370));
    EXPECT_EQ(f.hattflagga, -1);
}

// The flange load that the set-up packed into the web column reads back whole.
TEST_F(Tvarsnitt, HatFlangeLoadReadsBack) {
    for (auto [e, last] : {std::pair{65.0, 20.0}, {999.0, 999.0}, {1.0, 0.0}, {80.0, 7.0}}) {
        f.antstyv = 0;
        f.flansexc = 0;
        setup("hatt", {"200 10 400 15 8", "500", rt::Str(e) + rt::Str(last)});
        ASSERT_EQ(f.antstyv, 1);
        f.flansexc = f.flanslast = -1;
        int r = 0;
        f.tvarsnitt(r);
        EXPECT_EQ(f.flansexc, e);
        EXPECT_EQ(f.flanslast, last);
    }
}

// A row that does not reach over the whole beam names its stretch,
// measured from the left cantilever's tip at 1.2; the right cantilever's
// tip at 9.6 counts as the end.
TEST_F(Tvarsnitt, RangeLineWithCantilevers) {
    f.vkonsl = 1.2;
    f.hkonsl = 9.6;
    rad({7, 1000, 1000, 3, 1, 3.7, 10});
    forbered(f);
    EXPECT_EQ(rader().back(), " för x=2.5 till 8.4");
    f.antstyv = 0;
    rad({7, 1000, 1000, 3, 1, 1.2, 9.6});
    forbered(f);
    EXPECT_EQ(rader(), (Rader{" EI= 1000"}));
}

TEST_F(Tvarsnitt, StretchesOutsideTheTipsTakeTheCantileverStiffness) {
    f.vkonsl = 1;
    f.hkonsl = 9;
    rad({7, 3000, 3000, 3, 1, 1, 9});
    rad({7, 4000, 4000, 3, 1, 1, 1.05});
    rad({7, 6000, 6000, 3, 1, 8.95, 9});
    forbered(f);
    EXPECT_DOUBLE_EQ(ei(0), 4000);
    EXPECT_DOUBLE_EQ(ei(0.99), 4000);
    EXPECT_DOUBLE_EQ(ei(9.01), 6000);
    EXPECT_DOUBLE_EQ(ei(10), 6000);
    EXPECT_DOUBLE_EQ(ei(5), 3000);
}

TEST_F(Tvarsnitt, AluminiumAndStainlessSteel) {
    rad({7, 3000, 3000 + 78 / 1e8, 3, 1, 0, 5});
    f.rostfritt = -1;
    f.emodalu = 70000000;
    forbered(f);
    EXPECT_NEAR(ei(2), 1000, 1e-6);
    EXPECT_NEAR(f.viktpkt(200), 0.78 * 0.01 * 2.7 / 7.8, 1e-12);
    EXPECT_DOUBLE_EQ(ei(7), 1000);  // not this row's
    f.emodalu = 190000000;
    forbered(f);
    EXPECT_NEAR(ei(2), 3000 * 19.0 / 21, 1e-6);
    EXPECT_NEAR(f.viktpkt(200), 0.78 * 0.01, 1e-12);
}

}  // namespace
