// The steel block of the section evaluation: rolled and welded sections get
// their stiffness, resistances, classes and shear resistance per point.
#include <gtest/gtest.h>

#include <cmath>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

using Resrader = std::vector<std::string>;

class Stal : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {10}, 1000);  // steg 0.01 m
        grad("S275J");
        host.forget();
    }
    // Safety class 3 with tight tolerances: gamma = 1.2.
    void grad(const std::string& g) {
        f.Combo19.setText(g);
        f.Combo18.setText("3");
        f.Combo20.setText(f.medd(190));
        f.Command9_Click();
    }
    void rad(std::vector<double> v) {
        const int r = f.antstyv++;
        for (int c = 0; c <= 6; ++c) f.styvtab(r, c) = v[static_cast<size_t>(c)];
    }
    // A welded I-section over the whole beam: flanges b * t, web tw, weld
    // throat a, height h (mm).
    void svetsad(double b1, double t1, double b2, double t2, double tw, double a, double h) {
        f.antstyv = 0;
        rad({12, b1 * 10000 + t1, b2 * 10000 + t2, tw + a / 100000, h + h / 100000, 0, 10});
        forbered(f);
    }
    void valsad(const std::string& namn) {
        f.antstyv = 0;
        host.dialogs.inputs.push_back(namn);
        std::string nyckel = namn.substr(0, 3);
        host.dialogs.inputs.back() = namn.substr(3);
        f.valdkod = 0;
        f.profval(nyckel);
        forbered(f);
    }
    Resrader rader() const { return Resrader(&f.restext(0), &f.restext(0) + f.antrestext); }
    bool har(const std::string& rad) const {
        const Resrader r = rader();
        return std::find(r.begin(), r.end(), rad) != r.end();
    }
    double ei(int i) const { return f.eipkt(i) * f.steg; }
    static constexpr double gamma = 1.2;
    TestHost host;
    Form1& f = *host.form;
};

// Strong-axis stiffness and plastic resistance against the section tables
// (I and Wpl of EN 10365 in cm4 and cm3); E = 210 GPa. heb300 has 19 mm
// flanges: S275 gives 265 MPa above 16 mm.
TEST_F(Stal, RolledSectionsStiffnessAndMomentResistance) {
    struct Fall {
        const char* namn;
        const char* rubrik;
        double iy, wpl, fy;
    };
    const Fall fall[] = {{"hea200", " HEA200", 3692, 429.5, 275},
                         {"ipe300", " IPE300", 8356, 628.4, 275},
                         {"heb300", " HEB300", 25170, 1869, 265}};
    for (const Fall& c : fall) {
        valsad(c.namn);
        const double ei_hand = 210e9 * c.iy * 1e-8 / 1000;  // kNm2
        const double mrd_hand = c.wpl * 1e3 * c.fy / gamma / 1e6;  // kNm
        for (int i : {0, 500, 1000}) {
            EXPECT_NEAR(ei(i), ei_hand, 0.01 * ei_hand) << c.namn << " " << i;
            EXPECT_NEAR(f.mrdpkt(i), mrd_hand, 0.01 * mrd_hand) << c.namn << " " << i;
            EXPECT_EQ(f.mrdneg(i), f.mrdpkt(i)) << c.namn;
            // Rolled sections in S275 without normal force are of class 1.
            EXPECT_EQ(f.tvklpos(i), 1) << c.namn;
            EXPECT_EQ(f.tvklneg(i), 1) << c.namn;
        }
        EXPECT_EQ(f.restext(0), c.rubrik);
        EXPECT_TRUE(har(" Tv. 1")) << c.namn;
    }
}

// Shear resistance of the web: 0.67 fyd tw (h - 2 tf) when its shear
// slenderness 0.35 (h - 2 tf - 10) / (tw sqrt(E / fy)) is below 0.75.
TEST_F(Stal, RolledSectionShearResistance) {
    valsad("hea200");
    const double lambda = 0.35 * (190 - 20 - 10) / (6.5 * std::sqrt(210000.0 / 275));
    ASSERT_LT(lambda, 0.75);
    const double vrd = 0.67 * 275 / gamma * 6.5 * (190 - 20) / 1000;
    EXPECT_NEAR(f.vrd(500), vrd, 0.1);
    // About the weak axis the two flanges carry the shear.
    const double vf = 2 * 0.67 * 275 / gamma * 200 * 10 / 1000;
    EXPECT_NEAR(f.vrd2pkt(500), vf, 0.01);
}

// Self weight per point spacing, and the section factors the steel check
// reads: area and radii of gyration against the tables (A 53.8 cm2,
// iy 82.8 mm, iz 49.8 mm for hea200).
TEST_F(Stal, RolledSectionWeightAndAreas) {
    valsad("hea200");
    EXPECT_NEAR(f.viktpkt(500), 53.83e2 * 7.85e-5 * f.steg, 0.01 * 53.83e2 * 7.85e-5 * f.steg);
    EXPECT_NEAR(f.apkt(500), 5383, 0.01 * 5383);
    EXPECT_NEAR(f.ixpkt(500), 82.8, 1);
    EXPECT_NEAR(f.iypkt(500), 49.8, 1);
    EXPECT_FLOAT_EQ(f.alfapkt(500), 0.34f);  // h / b below 1.2
    EXPECT_FLOAT_EQ(f.alfaypkt(500), 0.49f);
}

// The classes of welded I-sections against the limits by hand, S355 and
// plates up to 16 mm: k = sqrt(210000 / 355) = 24.32; flange outstand
// c = (b - tw) / 2 - 1.41 a, beta = c / tf beyond 0.3 k is class 2, beyond
// 0.44 k class 3, beyond 2 k not even class 3; web d = h - 2 tf - 2 * 1.41 a,
// beyond 1.6 d / dce * eta * k (dce = h / 2 - tf - 1.41 a, eta from the
// flange) class 3, beyond 0.4 k2 not even class 3.
TEST_F(Stal, WeldedSectionClassesByTheLimits) {
    grad("S355J");
    const double k = std::sqrt(210000.0 / 355);
    struct Fall {
        double b, tf, tw, h;
        int klass;
        bool inteKlass3;
    };
    const Fall fall[] = {
        {200, 16, 8, 300, 1, false},    // beta 5.6, web d/tw 32 below 2.4 k
        {300, 16, 5, 800, 3, false},    // beta 8.9: flange class 2; web 151 above 3.2 * 1.26 k
        {400, 12, 8, 500, 3, false},    // beta 15.9 above 0.44 k
        {300, 16, 4, 1100, 3, true},    // web 264 above 0.4 k2 = 237
        {600, 5, 8, 500, 3, true},      // beta 58 above 2 k
    };
    for (const Fall& c : fall) {
        host.forget();
        f.klass3fel = 0;
        svetsad(c.b, c.tf, c.b, c.tf, c.tw, 4, c.h);
        const double a = 1.41 * 4;
        const double beta = ((c.b - c.tw) / 2 - a) / c.tf;
        const double d = c.h - 2 * c.tf - 2 * a;
        if (c.klass == 1) {
            EXPECT_LE(beta, 0.3 * k);
            EXPECT_LE(d / c.tw, (0.52 + 0.94 * 2) * k);
        }
        EXPECT_EQ(f.tvklpos(500), c.klass) << c.b << " " << c.h;
        EXPECT_EQ(f.tvklneg(500), c.klass) << c.b << " " << c.h;
        EXPECT_TRUE(har(f.medd(235) + " " + std::to_string(c.klass))) << c.b << " " << c.h;
        const bool meddelat = !host.dialogs.messages.empty() &&
                              host.dialogs.messages.back().text == "The profile does not even belong to class 3!";
        EXPECT_EQ(meddelat, c.inteKlass3) << c.b << " " << c.h;
    }
    // The welded class-2 flange with the class-3 web, by hand.
    const double c2 = ((300 - 5) / 2.0 - 1.41 * 4) / 16;
    EXPECT_GT(c2, 0.3 * k);
    EXPECT_LE(c2, 0.44 * k);
}

// A flange of 600 x 5 mm (beta = ((600 - 8) / 2 - 5.64) / 5 = 58 above
// 2 k = 48.6) is not even of class 3: every calculation says so once, the
// second as well as the first.
TEST_F(Stal, TheClass3MessageComesAtEveryCalculation) {
    f.lutcos = 1;
    runHintsSeen(f);
    host.typeLine("10");
    host.dialogs.inputs.push_back("10");
    f.trap_Click();
    svetsad(600, 5, 600, 5, 8, 4, 500);
    const auto antal = [&] {
        return std::count_if(host.dialogs.messages.begin(), host.dialogs.messages.end(),
                             [](const auto& m) { return m.text == "The profile does not even belong to class 3!"; });
    };
    host.forget();
    f.run_Click();
    EXPECT_EQ(antal(), 1);
    f.run_Click();
    EXPECT_EQ(antal(), 2);
}

// The lines of a welded section: plates, web, weld, height, resistance,
// class and shear, in that order.
TEST_F(Stal, WeldedSectionLines) {
    svetsad(300, 12, 250, 10, 8, 5, 300);
    const Resrader r = rader();
    ASSERT_GE(r.size(), 9u);
    EXPECT_EQ(Resrader(r.begin(), r.begin() + 6), (Resrader{"  I-profil", " 300*12", " 250*10", " d= 8", " a= 5", " H= 300"}));
    EXPECT_EQ(r[6].substr(0, 5), " Mrd=");
    EXPECT_EQ(f.osymflagga, -1);
    EXPECT_EQ(f.svarflans, " 300 12 250 10  8  5");
    EXPECT_EQ(f.dimtext1, " 300 12 250 10  8  5");
    EXPECT_EQ(f.dimtext4, " 300");
    EXPECT_EQ(f.dimtext3, " 288");
}
}  // namespace

namespace {

// About the weak axis (typed with the letter y) hea200 bends with
// Iz = 1336 cm4 and resists with 1.25 times the elastic modulus of its two
// flanges, 2 * 1.25 * b2 tf / 6; a channel, which the input refuses about
// this axis but a project may hold, is turned on its side (upe140:
// Iz = 78.7 cm4).
TEST_F(Stal, WeakAxisOfRolledSections) {
    valsad("hea200 y");
    EXPECT_NEAR(ei(500), 2.1 * 1336, 0.01 * 2.1 * 1336);
    const double mrdy = 2 * 1.25 * 200 * 200 * 10 / 6.0 * 275 / gamma / 1e6;
    EXPECT_NEAR(f.mrdpkt(500), mrdy, 0.01);
    EXPECT_NEAR(f.mrdneg(500), mrdy, 0.01);
    EXPECT_TRUE(har(f.medd(1)));
    int upe = 1;
    while (f.profnamn(upe) != "upe140") ++upe;
    f.antstyv = 0;
    rad({11, static_cast<double>(upe), 0, -1, 0, 0, 10});
    forbered(f);
    EXPECT_NEAR(ei(500), 2.1 * 78.7, 0.02 * 2.1 * 78.7);
}

}  // namespace

namespace {

// Each plate takes the strength of its thickness class (S275: 275 up to
// 16 mm, 265 to 40, 255 to 63, 245 to 80, 235 to 100, 230 above); the
// bounds belong to the thinner class.
TEST_F(Stal, PlateStrengthByThickness) {
    struct Fall {
        double t;
        int fyk;
    };
    const Fall fall[] = {{16, 275}, {16.5, 265}, {35, 265}, {40, 265}, {40.5, 255}, {50, 255}, {63, 255},
                         {70, 245}, {80, 245},   {100, 235}, {101, 230}};
    for (const Fall& c : fall) {
        svetsad(300, c.t, 300, c.t, 10, 4, 800);
        EXPECT_DOUBLE_EQ(f.fykvot1, c.fyk / 275.0) << c.t;
        EXPECT_DOUBLE_EQ(f.fykvot2, c.fyk / 275.0) << c.t;
        EXPECT_DOUBLE_EQ(f.fykvotw, 1) << c.t;
        EXPECT_DOUBLE_EQ(f.fyd, 275 / gamma) << c.t;
    }
    EXPECT_TRUE(host.dialogs.messages.empty());
}

// The thickness note comes only for a plate in a class the grade is not made
// in, once until the next section input, and the plate then takes the
// lowest strength the grade lists; a typed strength holds in every class.
TEST_F(Stal, ThicknessNoteOnlyForAClassTheGradeLacks) {
    grad("S420");
    svetsad(300, 70, 300, 70, 10, 4, 800);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(135));
    EXPECT_DOUBLE_EQ(f.fykvot1, 390 / 420.0);
    EXPECT_DOUBLE_EQ(f.fyd, 420 / gamma);
    svetsad(300, 70, 300, 70, 10, 4, 800);
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    // A typed grade, with plates in every class.
    grad("300");
    f.tjockvarn = 0;
    host.forget();
    svetsad(300, 120, 300, 120, 10, 4, 800);
    EXPECT_TRUE(host.dialogs.messages.empty());
    EXPECT_DOUBLE_EQ(f.fykvot1, 1);
    EXPECT_DOUBLE_EQ(f.fyd, 300 / gamma);
}

}  // namespace

namespace {

// A square hollow section, hot-finished (group a, corner radius t): area
// 4 (b - 2t) t + 3.14 t2, plastic modulus of flat walls and corners
// 2 (b - 2t) t (h - t) / 2 + 2 t (h/2 - t)2 + 3.14 t2 (h/2 - t + 1.332 t / 3.14),
// I within 1 % of the table's 279 cm4, shear 0.67 fyd 2t (h - 2t). A wall
// of (b - 2t) / t beyond 1.14 sqrt(E / fy) is of class 3.
TEST_F(Stal, RectangularHollowSections) {
    grad("S355J");
    const double fyd = 355 / gamma;
    f.antstyv = 0;
    rad({8, 100, 100, 5, 1, 0, 10});
    forbered(f);
    EXPECT_EQ(f.profkod, 101);
    const double t = 5, h = 100;
    EXPECT_NEAR(f.apkt(500), 4 * (h - 2 * t) * t + 3.14 * t * t, 1e-9);
    const double z = 2 * (h - 2 * t) * t * (h - t) / 2 + 2 * t * std::pow(h / 2 - t, 2) +
                     3.14 * t * t * (h / 2 - t + 1.332 * t / 3.14);
    EXPECT_NEAR(f.mrdpkt(500), z * fyd / 1e6, 0.01);
    EXPECT_NEAR(ei(500), 2.1 * 279, 0.01 * 2.1 * 279);
    EXPECT_NEAR(f.vrd(500), 0.67 * fyd * 2 * t * (h - 2 * t) / 1000, 0.01);
    EXPECT_NEAR(f.ixpkt(500), std::sqrt(279e4 / f.apkt(500)), 0.01 * std::sqrt(279e4 / f.apkt(500)));
    EXPECT_EQ(f.tvklpos(500), 1);
    EXPECT_EQ(f.mrdpos2(500), f.mrdpkt(500));
    EXPECT_EQ(f.mrdneg2(500), f.mrdpkt(500));
    f.antstyv = 0;
    rad({8, 300, 300, 5, 3, 0, 10});
    forbered(f);
    EXPECT_GT((300 - 2 * t) / t, 1.14 * std::sqrt(210000 / 355.0));
    EXPECT_EQ(f.tvklpos(500), 3);
    EXPECT_EQ(f.tvklneg(500), 3);
    // The slender section with a normal force has no utilisation, unless
    // the case has no point loads.
    EXPECT_EQ(f.ejutn, 0);
    for (int utan : {-1, 0}) {
        host.forget();
        f.nkaktiv = -1;
        f.utanpunkt = utan;
        forbered(f);
        const bool not339 = std::any_of(host.dialogs.messages.begin(), host.dialogs.messages.end(),
                                        [&](const auto& m) { return m.text == f.medd(339); });
        EXPECT_EQ(not339, utan == 0);
        EXPECT_EQ(f.ejutn, utan == 0 ? -1 : 0);
    }
}

}  // namespace

namespace {

// Circular tubes: I = pi (D4 - d4) / 64, W = 2 I / D, Z = (D3 - d3) / 6; the
// wall slenderness (D - t) / 2t * fy / E between 0.03 and 0.05 is class 2,
// with the modulus between 1.25 W and W, beyond 0.05 class 3. A round bar
// keeps its full plastic modulus.
TEST_F(Stal, CircularTubesAndBars) {
    grad("S355J");
    const double fyd = 355 / gamma;
    struct Fall {
        double D, t;
        int klass;
    };
    const Fall fall[] = {{168.3, 4, 2}, {323.9, 4, 3}, {40, 20, 1}, {30, 15, 1}};
    for (const Fall& c : fall) {
        f.antstyv = 0;
        rad({8, c.D, c.t, 0, 0, 0, 10});
        forbered(f);
        const double d = c.D - 2 * c.t;
        const double i = 3.14159265 * (std::pow(c.D, 4) - std::pow(d, 4)) / 64;
        const double w = 2 * i / c.D, z = (std::pow(c.D, 3) - std::pow(d, 3)) / 6;
        const double lr = (c.D - c.t) / 2 / c.t * 355 / 210000;
        EXPECT_NEAR(ei(500), 210000 * i * 1e-9, 0.001 * 210000 * i * 1e-9) << c.D;
        EXPECT_EQ(f.tvklpos(500), c.klass) << c.D;
        if (c.klass == 2) {
            const double m = w * (1 + 0.25 * (0.05 - lr) / 0.02) * fyd / 1e6;
            EXPECT_NEAR(f.mrdpkt(500), m, 0.005 * m) << c.D;
            EXPECT_TRUE(har(" Tv. 2")) << c.D;
        } else if (c.klass == 3) {
            EXPECT_LT(f.mrdpkt(500), w * fyd / 1e6) << c.D;
            EXPECT_LE(f.vrd(500), 1.001 * 0.6 * fyd * 4 * i * c.t / z / 1000) << c.D;
            EXPECT_TRUE(har(" Tv. 3")) << c.D;
        } else {
            // A bar's strength is that of its diameter: 345 MPa up to 40 mm.
            const double m = z * fyd * 345 / 355 / 1e6;
            EXPECT_NEAR(f.mrdpkt(500), m, 0.005 * m) << c.D;
            EXPECT_FALSE(har(" Tv. 1"));
        }
        EXPECT_EQ(f.mrdneg(500), f.mrdpkt(500));
        EXPECT_EQ(f.mrdneg2(500), f.mrdpkt(500));
    }
}

// A plate 200 deep and 10 wide on edge: plastic modulus b h2 / 4,
// EI = E b h3 / 12, shear 1.33 fyd h/2 b, and no shear line while 4b is not
// above h/2.
TEST_F(Stal, SolidPlateOnEdge) {
    f.antstyv = 0;
    rad({8, -200, 10, -100, 1, 0, 10});
    forbered(f);
    const double fyd = 275 / gamma;
    EXPECT_NEAR(f.mrdpkt(500), 10 * 200 * 200 / 4.0 * fyd / 1e6, 1e-9);
    EXPECT_NEAR(ei(500), 210000 * 10 * std::pow(200, 3) / 12 * 1e-9, 1e-9);
    EXPECT_FLOAT_EQ(f.vrd(500), static_cast<float>(1.33 * 100 * 10 * fyd / 1000));
    EXPECT_FLOAT_EQ(f.alfapkt(500), 0.34f);
    const Resrader r = rader();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(Resrader(r.begin(), r.begin() + 3), (Resrader{" Plåt b=10", " h=200", " Mrd=22.9"}));
    EXPECT_FALSE(har(f.medd(406) + "1"));
}

}  // namespace

namespace {

// Unequal flanges: the second pass puts the lower flange into compression.
// Upper 300 x 12 (outstand 11.7 tf, beyond 0.3 sqrt(E / fy) = 8.3: class 2),
// lower 200 x 20 (4.6 tf: class 1); the negative moment reaches the plastic
// moment of the plates, 2860 cm3 by hand (axis 279 mm above the underside).
TEST_F(Stal, UnequalFlangesResistNegativeMomentInTheSecondPass) {
    svetsad(300, 12, 200, 20, 8, 4, 600);
    const double fyd = 275 / gamma;
    const double mneg = 2860.2e3 * fyd / 1e6;
    EXPECT_NEAR(f.mrdneg(500), mneg, 0.01 * mneg);
    EXPECT_LT(f.mrdpkt(500), f.mrdneg(500));
    EXPECT_EQ(f.tvklpos(500), 2);
    EXPECT_EQ(f.tvklneg(500), 1);
    // A second resistance line with the negative value.
    const Resrader r = rader();
    const auto neg = std::find_if(r.begin(), r.end(), [](const std::string& t) { return t.rfind(" Mrd=-", 0) == 0; });
    ASSERT_NE(neg, r.end());
    EXPECT_NEAR(-rt::Val(neg->substr(5)), f.mrdneg(500), 0.005 * mneg);
    // The strengths of the flanges are back in their places.
    EXPECT_DOUBLE_EQ(f.fykvot1, 1);
    EXPECT_DOUBLE_EQ(f.fykvot2, 265 / 275.0);
}

// Checked by elastic stresses, an open section's modulus is its smaller
// fibre modulus (hea200: 388.6 cm3), about the weak axis that of its flanges
// (2 b3 tf / 6 / b = 133.3 cm3).
TEST_F(Stal, ElasticModulusForTheCheckByStresses) {
    f.klass3ok = -1;
    valsad("hea200");
    EXPECT_NEAR(f.wpkt(500), 388.6, 0.01 * 388.6);
    EXPECT_FALSE(har(f.medd(235) + " 1"));
    f.klass3ok = -1;
    valsad("hea200 y");
    EXPECT_NEAR(f.wpkt(500), 2 * 200.0 * 200 * 200 * 10 / 6 / 200 / 1000, 1e-9);
}

// A hat section whose flange load e F is more than 0.9 of the lower flange's
// plastic moment per unit length 1.75 t2 fyd / 6 is refused at once: no
// stiffness, no lines after the note.
TEST_F(Stal, TooLargeFlangeLoadOfAHatSection) {
    f.antstyv = 0;
    rad({14, 3000012, 4000012, 8 + 100 / 1e3 + 999 / 1e6, 300.003, 0, 10});
    forbered(f);
    ASSERT_FALSE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.messages.back().text, "För stor flänslast");
    EXPECT_DOUBLE_EQ(ei(500), 1000);
    // A small load leaves the flange whole.
    host.forget();
    f.antstyv = 0;
    rad({14, 3000012, 4000012, 8 + 10 / 1e3 + 50 / 1e6, 300.003, 0, 10});
    forbered(f);
    for (const auto& m : host.dialogs.messages) EXPECT_NE(m.text, "För stor flänslast");
    EXPECT_GT(ei(500), 1000);
}

}  // namespace

namespace {

// A plate tapering from 400 to 200 mm deep, 20 mm wide over the whole
// beam: height and width vary linearly, EI = E b h3 / 12, and the plastic
// resistance 1.5 b h2 fyd / 6 of a plate on edge.
TEST_F(Stal, TaperedPlate) {
    f.antstyv = 0;
    rad({8, 200020, 4000200, -5, 1, 0, 10});
    forbered(f);
    const double fyd = 275 / gamma;
    for (int i : {0, 500, 1000}) {
        const double h = 400 - 200 * i / 1000.0;
        EXPECT_NEAR(ei(i), 210000 * 20 * h * h * h / 12 * 1e-9, 1e-9) << i;
        EXPECT_NEAR(f.mrdpkt(i), 1.5 * 20 * h * h * fyd / 6e6, 1e-9) << i;
        EXPECT_DOUBLE_EQ(f.hojdpkt(i), h / 1000) << i;
    }
    const Resrader r = rader();
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(Resrader(r.begin(), r.begin() + 2), (Resrader{" Plåt h=400-200", " b=20"}));
    EXPECT_TRUE(host.dialogs.messages.empty());
}

}  // namespace

namespace {

// A welded beam whose height grows from 300 to 600 mm is evaluated at every
// point: its stiffness follows the height, and it writes no resistance lines.
TEST_F(Stal, WeldedSectionOfVaryingHeight) {
    f.antstyv = 0;
    rad({12, 2000016, 2000016, 8 + 4 / 1e5, 300 + 600 / 1e5, 0, 10});
    forbered(f);
    // I of the plates alone, without the welds (about 1 % more).
    auto ihand = [](double h) {
        const double hw = h - 32;
        return 2 * (200 * 16 * 16 * 16 / 12.0 + 200 * 16 * std::pow((h - 16) / 2, 2)) + 8 * hw * hw * hw / 12;
    };
    for (int i : {0, 500, 1000}) {
        const double h = 300 + 300 * i / 1000.0;
        EXPECT_DOUBLE_EQ(f.hojdpkt(i), h / 1000) << i;
        EXPECT_NEAR(ei(i), 0.21 * ihand(h) / 1000, 0.02 * 0.21 * ihand(h) / 1000) << i;
        EXPECT_GT(f.mrdpkt(i), 0) << i;
    }
    EXPECT_GT(ei(1000), ei(500));
    EXPECT_FALSE(har(f.medd(235) + " 1"));
    for (const std::string& t : rader()) EXPECT_NE(t.rfind(f.medd(405), 0), 0u) << t;
}

}  // namespace
