// The steel member design driven as a user does: the span typed on the
// input line, the grade chosen in the steel dialog, the section by its
// family command, a line load typed, F5; then the result lines, the
// utilisation along the beam, the lateral-torsional buckling check and the
// automatic choice of size, against hand calculation.
//
// Section values of the catalogue (EN 10365): IPE 240 Wpl 366.6 cm3,
// IPE 270 484.0 cm3, IPE 300 628.5 cm3 (I 8356 cm4, Iz 604 cm4, It 20.1 cm4),
// IPE 330 I 11770 cm4, HEA 200 Wpl 429.5 cm3. E = 210 GPa.
//
// Partial factor gamma = safety-class factor times tolerance factor: class
// 3 is 1.2; tight tolerances ("ja") 1, otherwise ("nej") 1.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "steel/interaktion.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Stalbalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(host));
        host.forget();
    }
    // The steel dialog: grade, safety class 3, tight tolerances or not.
    void grad(const std::string& g, bool snava) {
        f.Combo19.setText(g);
        f.Combo18.setText("3");
        f.Combo20.setText(snava ? f.medd(190) : "nej");
        f.Command9_Click();
    }
    void profil(void (Form1::*familj)(), const std::string& svar) {
        host.dialogs.inputs.push_back(svar);
        (f.*familj)();
    }
    void last(double q) {
        host.dialogs.inputs.push_back(rt::Str(q));
        f.trap_Click();
    }
    void stagad(bool ja) { f.Check5.setValue(ja ? 1 : 0); }
    void berakna() { f.run_Click(); }

    std::vector<std::string> rader() const {
        return std::vector<std::string>(&f.restext(0), &f.restext(0) + f.antrestext);
    }
    bool har(const std::string& rad) const {
        const auto r = rader();
        return std::find(r.begin(), r.end(), rad) != r.end();
    }
    // The percentage of the line " Utnyttjad NN%", -1 when there is none.
    int procent() const {
        for (const std::string& r : rader())
            if (r.rfind(f.medd(53), 0) == 0 && r.back() == '%') return std::stoi(r.substr(f.medd(53).size()));
        return -1;
    }
    double storstautn() const {
        double u = 0;
        for (int i = 0; i <= f.antdel; ++i) u = std::max(u, -f.utnpkt(i));
        return u;
    }
    std::string katalognamn() const { return f.profnamn(static_cast<int>(f.styvtab(0, 1))); }

    TestHost host;
    Form1& f = *host.form;
};

// IPE 300 in S275, class 3, "ja": gamma 1.2, fyd = 275 / 1.2 = 229.17 MPa.
// Zpl = 628.5 cm3, class 1 (a rolled section in S275 without normal force),
// so Mrd = Zpl fyd = 628.5e3 * 229.17 = 144.0 kNm. 30 kN/m over 6 m:
// M = qL2/8 = 30 * 36 / 8 = 135 kNm, u = 135 / 144.0 = 0.937, 94 %.
TEST_F(Stalbalk, BracedBeamUtilisationLine) {
    grad("S275J", true);
    profil(&Form1::ipe_Click, "300");
    last(30);
    stagad(true);
    berakna();
    const double mrd = 628.5e3 * 275 / 1.2 / 1e6;
    EXPECT_NEAR(f.mrdpkt(600), mrd, 0.005 * mrd);
    EXPECT_NEAR(storstautn(), 135 / mrd, 0.005);
    EXPECT_TRUE(har(" Utnyttjad  94%")) << ::testing::PrintToString(rader());
    EXPECT_TRUE(har(f.medd(215)));  // " Vippningstagad"
    EXPECT_FALSE(har(f.medd(52)));
    EXPECT_EQ(f.dimandr, 0);
}

// Lateral-torsional buckling of the same beam in S355, class 3, "nej":
// gamma 1.32, fyd = 355 / 1.32 = 268.94, Mrd = 628.5e3 * 268.94 = 169.0 kNm.
// EIz = 0.21 * 604.7e4 / 1000 = 1269.9 kNm2 (Iz of the plates: 2 * 150^3 *
// 10.7 / 12 + 10.7^3 * 278.6 / 12), GIt = 0.081 * 202 = 16.36 kNm2,
// EIw = 0.21 * 150^3 * 289.3^2 * 10.7 / 24 / 1e9 = 26.45 kNm4.
// 20 kN/m over 6 m, not braced: M1 = 90 kNm, M2 = 0, Mmid = M(0.2 L) =
// 20 * 1.2 * 4.8 / 2 = 57.6 < 90 / 1.5, so Km = 0.8 and Kcr = 0.6, both
// raised to 0.885 on a single span.
// M1cr = 3.14 sqrt(1269.9 (16.36 + 9.86 * 26.45 / 36)) / 6 / 0.885
//      = 3.14 * 173.13 / 5.31 = 102.4 kNm;
// lambda = sqrt(169.0 * 1.32 / 102.4 / 0.885) = 1.569;
// omega = 1.02 / sqrt(1 + lambda^4) = 0.3838 (rolled section);
// u = 90 * 0.885 / 169.0 / 0.3838 = 1.228: 123 %, undersized, and lateral-
// torsional buckling governs.
TEST_F(Stalbalk, LateralTorsionalBucklingGoverns) {
    grad("S355J", false);
    profil(&Form1::ipe_Click, "300");
    last(20);
    stagad(false);
    berakna();
    EXPECT_NEAR(f.styv2pkt(600), 1269.9, 0.5);
    EXPECT_NEAR(f.gitpkt(600), 16.36, 0.01);
    EXPECT_NEAR(f.eiwpkt(600), 26.45, 0.01);
    const double mrd = 628.5e3 * 355 / 1.32 / 1e6;
    EXPECT_NEAR(f.mrdpkt(600), mrd, 0.005 * mrd);
    EXPECT_NEAR(f.vippgrad, 1.228, 0.01);
    EXPECT_NEAR(f.mrxcd, mrd * 0.3838, 0.01 * mrd * 0.3838);
    EXPECT_TRUE(har(" Utnyttjad  123%")) << ::testing::PrintToString(rader());
    EXPECT_TRUE(har(f.medd(52)));  // " Underdimensionerad! "
    EXPECT_TRUE(har(" Fri vippning dimensionerande"));
    EXPECT_EQ(f.dimandr, -1);
    // The items of the check: one segment of 6 m.
    ASSERT_EQ(f.antvipptext, 13);
    EXPECT_EQ(f.vipptext(0), " L= 6");  // each value with its leading blank
    EXPECT_NEAR(rt::Val(f.vipptext(3).substr(6)), 90 * 0.885, 0.051);  // " mdim=" to one decimal
    EXPECT_EQ(f.vipptext(10), " lmbd= 1.57");
    EXPECT_EQ(f.vipptext(11), " omg= .38");
    // The utilisation curve takes the larger of section and buckling per
    // point: at mid-span 90 / 0.3838 / 169.0 = 1.387.
    EXPECT_NEAR(-f.utnpkt(600), 90 / 0.3838 / mrd, 0.02);
}

// Under a uniform moment Km = Kcr = 1 (equal end moments) and M1cr is the
// textbook (pi / L) sqrt(EIz GIt (1 + pi^2 EIw / (L^2 GIt)))
// = 0.5236 sqrt(1269.9 * 16.36 * 1.4432) = 90.67 kNm; the program's 3.14 and
// 9.86 give 3.14 * 173.13 / 6 = 90.61, within 0.1 %.
TEST_F(Stalbalk, UniformMomentCriticalMoment) {
    grad("S355J", false);
    profil(&Form1::ipe_Click, "300");
    last(20);
    berakna();
    for (int i = 0; i <= f.antdel; ++i) f.moment(i) = 90;
    f.textrad = 0;
    f.antvipptext = 0;
    double u = 0;
    f.vippning(u);
    ASSERT_EQ(f.antvipptext, 13);
    EXPECT_EQ(f.vipptext(4), " Km= 1");
    EXPECT_EQ(f.vipptext(5), " Kcr= 1");
    std::string m2 = f.vipptext(2);
    EXPECT_EQ(f.vipptext(1), m2.replace(0, 4, "  M1="));  // M1 and M2 show the same value
    const std::string m1cr = f.vipptext(9);
    ASSERT_EQ(m1cr.rfind("M1cr=", 0), 0u);
    const double varde = rt::Val(m1cr.substr(5));
    const double lar = 3.14159265 / 6 * std::sqrt(1269.9 * 16.36 * (1 + 9.8696 * 26.45 / (36 * 16.36)));
    EXPECT_NEAR(lar, 90.67, 0.01);
    EXPECT_NEAR(varde, lar, 0.001 * lar + 0.05);  // three significant digits shown
}

// The HEA 200 of the section tests: Wpl 429.5 cm3 in S275. With "ja"
// gamma = 1.2 and Mrd = 429.5e3 * 275 / 1.2 = 98.4 kNm; with "nej" gamma =
// 1.32 and Mrd = 89.5 kNm (the value once reported "with gamma 1.2" was
// the second). The point pass, the member check and the result line agree:
// 17 kN/m over 6 m gives M = 76.5 kNm, u = 76.5 / 98.4 = 0.777 (78 %) and
// 76.5 / 89.5 = 0.855 (85 %).
TEST_F(Stalbalk, PartialFactorAgreesAlongTheChain) {
    struct Fall {
        bool snava;
        double gamma;
        int pct;
    };
    for (const Fall c : {Fall{true, 1.2, 78}, Fall{false, 1.32, 85}}) {
        grad("S275J", c.snava);
        EXPECT_DOUBLE_EQ(f.gammafakt, c.gamma);
        profil(&Form1::hea_Click, "200");
        f.ntrap = 0;
        last(17);
        stagad(true);
        berakna();
        const double mrd = 429.5e3 * 275 / c.gamma / 1e6;
        EXPECT_NEAR(f.mrdpkt(600), mrd, 0.005 * mrd) << c.gamma;
        double x1 = 0, x2 = 6, u = 0, N = 0, lk = 6;
        f.stålut(x1, x2, u, N, lk);
        EXPECT_NEAR(u, 76.5 / mrd, 0.005) << c.gamma;
        EXPECT_EQ(procent(), c.pct) << c.gamma;
        EXPECT_FALSE(har(f.medd(52))) << c.gamma;
    }
}

}  // namespace

namespace {

// The reduction factor of flexural buckling, by hand:
// (0.5, 0.21): phi = 1 + 0.21 * 0.3 + 1.1 * 0.25 = 1.338,
//   omega = (1.338 - sqrt(1.338^2 - 1.1)) / 0.55 = 0.92217;
// (1.0, 0.34): phi = 2.372, (2.372 - sqrt(5.626384 - 4.4)) / 2.2 = 0.57481;
// (2.0, 0.76): phi = 6.768, (6.768 - sqrt(45.805824 - 17.6)) / 8.8 = 0.16558.
TEST(Stalkontroll, FlexuralBucklingReductionFactor) {
    struct Fall {
        double l, a, omega, phi;
    };
    for (const Fall c : {Fall{0.5, 0.21, 0.92217, 1.338}, Fall{1.0, 0.34, 0.57481, 2.372}, Fall{2.0, 0.76, 0.16558, 6.768}}) {
        double phi = 0;
        EXPECT_NEAR(stal::knackomega(c.l, c.a, phi), c.omega, 5e-6) << c.l;
        EXPECT_NEAR(phi, c.phi, 1e-12) << c.l;
    }
    double phi = 0;
    EXPECT_EQ(stal::knackomega(0, 0.49, phi), 1);
}

// The factor search on E(f) = mu / f: 0.5324 is first reached from above at
// 0.53 (0.5324 / 0.53 = 1.0045 >= 1, / 0.54 = 0.986); 1.195 at 1.20
// (1.195 / 1.19 = 1.0042 > 1, / 1.20 = 0.9958); 1.003 lies within 0.995 to
// 1.005 and gives 1; 0.010 is below 0.011 and gives 0.
TEST(Stalkontroll, InteractionFactorSearch) {
    struct Fall {
        double mu, f;
    };
    for (const Fall c : {Fall{0.5324, 0.53}, Fall{1.195, 1.20}, Fall{1.003, 1}, Fall{0.010, 0}}) {
        double e1 = 0;
        EXPECT_DOUBLE_EQ(stal::faktorsok([&](double f) { return c.mu / f; }, e1), c.f) << c.mu;
        EXPECT_DOUBLE_EQ(e1, c.mu);
    }
}

// The utilisation along the beam at a point with m = 0.8 and v = 0.6: class
// 2 takes (0.8 + 0.63 * 0.6) / 1.38 = 0.85362, class 3 (0.8 + 0.7 * 0.6) /
// 1.35 = 0.90370, class 1 the larger of m and v, 0.8. With v = 0.2 class 2
// gives (0.8 + 0.126) / 1.38 = 0.671, below m: the point keeps 0.8.
TEST_F(Stalbalk, UtilisationAlongTheBeamMomentWithShear) {
    struct Fall {
        int klass;
        double v, u;
    };
    f.forstapkt = 600;
    f.sistapkt = 600;
    for (const Fall c : {Fall{2, 0.6, 0.85362}, Fall{3, 0.6, 0.90370}, Fall{1, 0.6, 0.8}, Fall{2, 0.2, 0.8}}) {
        f.mrdpkt(600) = 100;
        f.vrd(600) = 200;
        f.tvklpos(600) = c.klass;
        f.moment(600) = 80;
        f.tvarkr(600) = -200 * c.v;
        f.utnpkt(600) = 0;
        f.ståluta();
        EXPECT_NEAR(-f.utnpkt(600), c.u, 5e-6) << c.klass << " " << c.v;
        // A lighter case never lowers the kept value.
        f.moment(600) = 10;
        f.ståluta();
        EXPECT_NEAR(-f.utnpkt(600), c.u, 5e-6);
    }
    // A hat section not braced against twisting: m = 0.5, v = 0.1 gives
    // sqrt(0.25 + 0.01) = 0.5099; its flange takes the eccentric shear
    // |V| e (F - 50) 0.02 / Mt / 1000 = 20 * 100 * 10 * 0.02 / 4 / 1000 = 0.1
    // more, sqrt(0.25 + 0.04) = 0.5385.
    f.hattflagga = -1;
    stagad(false);
    f.tvklpos(600) = 1;
    f.moment(600) = 50;
    f.tvarkr(600) = 20;
    for (const auto& [e, u] : {std::pair{0.0, std::sqrt(0.26)}, std::pair{100.0, std::sqrt(0.29)}}) {
        f.styvpkt(600) = e;
        f.vgrans(600) = 60;
        f.mtpkt(600) = 4;
        f.utnpkt(600) = 0;
        f.ståluta();
        EXPECT_NEAR(-f.utnpkt(600), u, 1e-9) << e;
    }
}

// "+" and "-" step every row of the section table one size within its
// family: HEA 200 becomes HEA 220 on a one-segment beam; the ends of a
// family stay; UPE runs in size order from upe80 to upe400.
TEST_F(Stalbalk, SizeStepsStayInTheirFamily) {
    grad("S275J", true);
    profil(&Form1::hea_Click, "200");
    ASSERT_EQ(f.antstyv, 1);
    host.typeLine("+", false);
    EXPECT_EQ(katalognamn(), "hea220");
    host.typeLine("-", false);
    EXPECT_EQ(katalognamn(), "hea200");
    struct Fall {
        const char* fran;
        int t;
        const char* till;
    };
    auto rad = [&](const std::string& namn) {
        for (int r = 1; r <= 120; ++r)
            if (f.profnamn(r) == namn) return r;
        return 0;
    };
    const Fall fall[] = {{"hea1000", 1, "hea1000"}, {"heb100", -1, "heb100"}, {"heb100", 1, "heb120"},
                         {"hem1000", 1, "hem1000"}, {"ipe600", 1, "ipe600"},  {"ipe80", -1, "ipe80"},
                         {"u400", 1, "u400"},       {"u80", -1, "u80"},        {"upe80", 1, "upe100"},
                         {"upe100", -1, "upe80"},   {"upe300", 1, "upe330"},  {"upe330", -1, "upe300"},
                         {"upe400", 1, "upe400"}};
    for (const Fall& c : fall) EXPECT_EQ(f.profnamn(f.katalogsteg(rad(c.fran), c.t)), c.till) << c.fran << c.t;
    // The repeated upe330 and upe360 of rows 121 and 122 step as their first
    // entries do.
    EXPECT_EQ(f.profnamn(f.katalogsteg(121, 1)), "upe360");
    EXPECT_EQ(f.profnamn(f.katalogsteg(122, -1)), "upe330");
}

// Automatic sizing on the braced beam of 6 m under 30 kN/m in S275, "ja":
// Mrd = Wpl * 229.17 is 84.0, 110.9 and 144.0 kNm for IPE 240, 270 and 300,
// so M = 135 kNm uses 161 %, 122 % and 94 %.
TEST_F(Stalbalk, AutomaticSizingOnTheMoment) {
    grad("S275J", true);
    stagad(true);
    last(30);
    struct Steg {
        const char* svar;
        const char* namn;
        int pct;
    };
    // The percentages of the three sizes, each typed without "o".
    for (const Steg c : {Steg{"240", "ipe240", 161}, Steg{"270", "ipe270", 122}, Steg{"300", "ipe300", 94}}) {
        profil(&Form1::ipe_Click, c.svar);
        EXPECT_EQ(katalognamn(), c.namn);
        EXPECT_NEAR(procent(), c.pct, 1) << c.namn;
    }
    // From below: 240 and 270 fail, 300 passes.
    profil(&Form1::ipe_Click, "240 o");
    EXPECT_EQ(katalognamn(), "ipe300");
    EXPECT_EQ(procent(), 94);
    EXPECT_EQ(f.autodim, 0);
    // From above: 400, 360, 330 and 300 pass, 270 fails, back to 300.
    profil(&Form1::ipe_Click, "400 o");
    EXPECT_EQ(katalognamn(), "ipe300");
    EXPECT_EQ(f.dimandr, 0);
    for (const auto& m : host.dialogs.messages) ADD_FAILURE() << m.text;
}

// With "o 250" the deflection counts too: IPE 300, EI = 0.21 * 8356e4 / 1000
// = 17548 kNm2, y = 5 q L^4 / 384 EI = 5 * 30 * 1296 / (384 * 17548) =
// 0.02885 m, L/y = 208 < 250 fails; IPE 330, EI = 24717 kNm2, y = 0.02048 m,
// L/y = 293 passes. The run adds the shear deformation of the web, q L^2 /
// 8 G Aw: for IPE 330, Aw = 7.5 * (330 - 23) = 2302.5 mm2, G Aw = 81000 *
// 2302.5 N = 186500 kN, 30 * 36 / 8 / 186500 = 0.00072 m (IPE 300: 0.00084 m,
// L/202 still fails; IPE 330: L/283 still passes).
TEST_F(Stalbalk, AutomaticSizingOnTheDeflection) {
    grad("S275J", true);
    stagad(true);
    last(30);
    profil(&Form1::ipe_Click, "240 o 250");
    EXPECT_EQ(katalognamn(), "ipe330");
    EXPECT_FLOAT_EQ(f.nedbgrans, 250);
    const double y = 5 * 30 * 1296 / (384 * 0.21 * 11770e4 / 1000) + 30 * 36 / 8.0 / (81000 * 2302.5 / 1000);
    EXPECT_NEAR(f.faltres(0), y, 0.01 * y);
    EXPECT_EQ(f.autodim, 0);
}

// A size that still fails after ten steps: the message, and the choice of
// size is over (no later run is taken for a sizing run).
TEST_F(Stalbalk, AutomaticSizingGivesUpAfterTenSteps) {
    grad("S275J", true);
    stagad(true);
    last(3000);
    profil(&Form1::hea_Click, "100 o");
    ASSERT_FALSE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.messages.back().text, f.medd(413));
    // hea100 starts at hea120 and takes ten steps up: hea140 ... hea320.
    EXPECT_EQ(katalognamn(), "hea320");
    EXPECT_EQ(f.autodim, 0);
}

// The L/ratio requirement of the sizing is tested on the ratio as the row
// shows it: rounded to tens where the suffix is shown, so L/396 (shown as
// L/400) meets L/400 and L/394 (shown as L/390) does not; without the
// suffix the ratio stays unrounded and L/396 fails. A span of 6 m with
// y = 16 mm: L/y = 375, rounded half to even to 380 (L/ 380), fails.
TEST_F(Stalbalk, DeflectionRequirementOnTheRatioAsShown) {
    f.nedbgrans = 400;
    struct Fall {
        double kvot, ylgrans;
        const char* suffix;
        int dimandr;
    };
    for (const Fall c : {Fall{396, 1000, " L/ 400", 0}, Fall{396, 300, "", -1}, Fall{-396, 1000, " L/ 400", 0},
                         Fall{394, 1000, " L/ 390", -1}, Fall{-375, 1000, " L/ 380", -1},
                         Fall{401, 1000, " L/ 400", 0}}) {
        f.ylgrans = c.ylgrans;
        f.dimandr = 0;
        EXPECT_EQ(f.ylsuffix(6, 6 / c.kvot), c.suffix) << c.kvot;
        EXPECT_EQ(f.dimandr, c.dimandr) << c.kvot << " " << c.ylgrans;
    }
}

// "Detaljerad utskrift" toggles its check mark and the detailed block; the
// input picture then lists the thirteen lateral-torsional items.
TEST_F(Stalbalk, DetailedPrintShowsTheBucklingItems) {
    f.detalj.userClick();
    EXPECT_TRUE(f.detalj.checked());
    EXPECT_EQ(f.detaljutskr, -1);
    grad("S355J", false);
    profil(&Form1::ipe_Click, "300");
    last(20);
    stagad(false);
    berakna();
    const auto t = host.window.texts();
    EXPECT_NE(std::find(t.begin(), t.end(), f.medd(258)), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), " L= 6"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), " lmbd= 1.57"), t.end());
    f.resgiltig = -1;
    f.detalj.userClick();
    EXPECT_FALSE(f.detalj.checked());
    EXPECT_EQ(f.detaljutskr, 0);
    EXPECT_EQ(f.resgiltig, 0);
}

// The program's own tick of Check5 (a section it cannot check) goes when the
// cause goes; a tick of the user's stays.
TEST_F(Stalbalk, ProgramTickOfBracingIsTakenBack) {
    grad("S275J", true);
    profil(&Form1::ipe_Click, "300");
    last(30);
    auto sparad = [&] {
        const auto r = f.projektrader();
        return std::find(r.begin(), r.end(), "ch5") != r.end();
    };
    f.vippstagning();
    EXPECT_EQ(f.Check5.value(), 1);
    EXPECT_FALSE(sparad());  // a project file keeps only the user's bracing
    berakna();
    EXPECT_EQ(f.Check5.value(), 0);
    f.Check5.userClick();
    EXPECT_TRUE(sparad());
    berakna();
    EXPECT_EQ(f.Check5.value(), 1);
}

// The closed torsion and weak-axis formulas are the hat section's (kind
// 14); the one-sided hat (kind 15) is open. Flanges 200 x 10 and 300 x 10,
// height 300, webs 8 mm together, no fillet:
// closed: bm = 200 - 4 = 196, hm = 290,
//   GIt = 162 * 196^2 * 290^2 * 10 / (196 + 290) / 1e6 = 10769 kNm2;
// open: GIt = 8.1e-5 * 1.25 * (200 * 10^3 + 300 * 10^3 + 8^3 * 280) / 3
//   = 21.71 kNm2.
TEST_F(Stalbalk, HatKindsTakeTheirTorsionFormulas) {
    for (const auto& [kod, git] : {std::pair{14, 10769.3}, std::pair{15, 21.71}}) {
        f.profkod = kod;
        f.ejred = -1;
        f.ralsbredd = 0;
        f.ralshojd = 0;
        f.plastval = -1;
        double bo = 200, to = 10, bu = 300, tu = 10, h = 300, tw = 8, tw2 = 0, rot = 0, zpl = 0, wel = 0, aliv = 0,
               ei = 0, g = 0, hb = 0;
        f.stalkoll(bo, to, bu, tu, h, tw, tw2, rot, zpl, wel, aliv, ei, g, hb);
        EXPECT_NEAR(f.git, git, 0.001 * git) << kod;
    }
}

}  // namespace

namespace {

// A hat section not braced against twisting must keep its torsion lever
// (half the upper flange plus the load's eccentricity) and its flange load
// between supports: two sizes in one span are refused.
TEST_F(Stalbalk, HatSectionWithTwoSizesInOneSpanIsRefused) {
    grad("S275J", true);
    last(10);
    auto hatt = [&](int r, double b1, double x0, double x1) {
        const double rad[] = {14, b1 * 10000 + 10, 300 * 10000 + 10, 16 + 65 / 1000.0 + 20 / 1e6, 300 + 300 / 1e5, x0, x1};
        for (int c = 0; c <= 6; ++c) f.styvtab(r, c) = rad[c];
    };
    hatt(0, 200, 0, 3);
    hatt(1, 250, 3, 6);
    f.antstyv = 2;
    double noll = 0;
    f.forbered(noll);
    ASSERT_NE(f.hattval, 0);
    stagad(false);
    host.forget();
    berakna();
    ASSERT_FALSE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.messages.back().text, "Vridning måste vara konstant mellan varje stöd");
    EXPECT_EQ(f.antstyv, 0);  // the model was reset
}

}  // namespace

namespace {

// The envelope screen in load-combination mode: one permanent row of the
// line-load grid (group 0), which the ultimate combination takes alone with
// 1.15. Braced IPE 300 in S275, "ja" (Mrd 144.0 kNm) under 30 kN/m:
// M = 1.15 * 30 * 36 / 8 = 155.25 kNm, u = 1.078: 108 %, undersized. Not
// braced, in S355, "nej", under 20 / 1.15 kN/m the combination is the
// 20 kN/m of the lateral-torsional test above. The envelope screen shows the
// largest of the curve along the beam, which divides each point's moment by
// the reduction factor without the moment factor Km: 90 / 0.3838 / 169.0 =
// 1.388, 139 % (above the segment's 123 %), and buckling governs.
TEST_F(Stalbalk, EnvelopeScreenLines) {
    struct Fall {
        const char* grad;
        bool snava, stagad;
        double q;
        int pct;
        std::string stagning;
    };
    const Fall fall[] = {{"S275J", true, true, 30, 108, f.medd(215)},
                         {"S355J", false, false, 20 / 1.15, 139, f.medd(218) + f.medd(350)}};
    for (const Fall& c : fall) {
        grad(c.grad, c.snava);
        profil(&Form1::ipe_Click, "300");
        f.Grid1.setRows(std::max(f.Grid1.rows(), 4));
        const std::string celler[] = {"0", rt::Str(c.q), "0", "1", "1", "", "0", "6", "1", "1"};
        for (int k = 1; k <= 10; ++k) f.Grid1.setCell(1, k, celler[k - 1]);
        f.nrader1 = 1;
        f.pkmod = -1;
        stagad(c.stagad);
        berakna();
        EXPECT_EQ(procent(), c.pct) << c.grad << " " << ::testing::PrintToString(rader());
        EXPECT_TRUE(har(f.medd(52))) << c.grad;
        EXPECT_TRUE(har(c.stagning)) << c.grad;
        EXPECT_EQ(f.dimandr, -1);
    }
}

}  // namespace

namespace {

// The member check of a braced HEA 200 in S275, "ja", as a column: N = 500
// kN, no moment, buckling length 3 m about the strong axis (the weak axis
// is held by the bracing). fyd = 229.17, fydi = 229 MPa; A = 5383 mm2, all
// plates fully effective; i = 82.8 mm; sqrt(E / fy) = sqrt(210000 / 275) =
// 27.634; lambda = 3000 / 27.634 / 82.8 / 3.14 = 0.4176; curve factor 0.34
// (h / b = 0.95, not above 1.2); phi = 1 + 0.34 * 0.2176 + 1.1 * 0.1744 =
// 1.2658; omega = (1.2658 - sqrt(1.2658^2 - 4.4 * 0.1744)) / (2.2 * 0.1744)
// = 0.9176; u = 500e3 / 229 / 5383 / 0.9176 = 0.4420 (the last buckling
// formula of a braced open section: nc, without a search); Nrcd = 229 *
// 5383 * 0.9176 = 1131 kN.
class Pelare : public Stalbalk {
protected:
    void SetUp() override {
        Stalbalk::SetUp();
        grad("S275J", true);
        profil(&Form1::hea_Click, "200");
        last(1);
        stagad(true);
        berakna();
        for (int i = 0; i <= f.antdel; ++i) f.moment(i) = f.tvarkr(i) = 0;
        f.antstalrad = 0;
    }
    double x1 = 0, x2 = 6, u = 0, N = 500, lk = 3;
};

TEST_F(Pelare, MemberCheckAsAColumn) {
    f.stålut(x1, x2, u, N, lk);
    EXPECT_NEAR(u, 0.4420, 0.005 * 0.4420);
    ASSERT_EQ(f.antstalrad, 12);
    EXPECT_EQ(f.stalrad(0), " L= 3");
    EXPECT_NEAR(rt::Val(f.stalrad(1).substr(3)), 53.8, 0.1);  // " A=" in cm2
    EXPECT_EQ(f.stalrad(2), " fyd= 229");  // 275 / 1.2
    EXPECT_EQ(f.stalrad(3), " beta1= .34");
    EXPECT_NEAR(rt::Val(f.stalrad(4).substr(3)), 82.8, 0.3);   // " i="
    EXPECT_NEAR(rt::Val(f.stalrad(7).substr(6)), 0.42, 0.006);  // " lmbd="
    EXPECT_EQ(f.stalrad(8), " omg= .92");
    EXPECT_NEAR(rt::Val(f.stalrad(11).substr(7)), 1131, 6);      // " Nrcd= ", three digits
    // In load-combination mode the check writes no value lines.
    f.pkmod = -1;
    f.antstalrad = 0;
    f.stålut(x1, x2, u, N, lk);
    EXPECT_EQ(f.antstalrad, 0);
}

// The check of a stretch takes the moments of the member from its start:
// the stretch 3..6 m of the braced HEA 200 (Mrd = 98.4 kNm), the member's
// only moment 50 kNm over 0..1.5 m, no normal force, no shear. u = 50 /
// 98.4 = 0.508 (the interaction formulas give 0.50, the first factor of
// the series 0.99, 0.98, ... at which (0.508 / f)^1.56 reaches 1).
TEST_F(Pelare, TheStretchOfSpanTwoTakesTheMomentsFromTheMembersStart) {
    for (int i = 0; i <= rt::CInt(1.5 / f.steg); ++i) f.moment(i) = 50;
    double fran = 3, till = 6, n = 0;
    f.stålut(fran, till, u, n, lk);
    EXPECT_NEAR(u, 50 / 98.4, 0.002);
}

// A buckling length and a moment factor typed in the steel calculator are
// read only while the calculator is on: a value left behind does not reach
// an ordinary check.
TEST_F(Pelare, CalculatorValuesStayInTheCalculator) {
    f.lknx = 6;
    f.vykalk = 100;
    f.stålut(x1, x2, u, N, lk);
    EXPECT_EQ(lk, 3);
    EXPECT_EQ(f.lknx, 6);
    EXPECT_EQ(f.stalrad(0), " L= 3");
    EXPECT_NEAR(u, 0.4420, 0.005 * 0.4420);
    // In the calculator the typed length is used once and cleared.
    f.direkt = -1;
    f.vykalk = 0;
    f.antstalrad = 0;
    f.stålut(x1, x2, u, N, lk);
    EXPECT_EQ(lk, 6);
    EXPECT_EQ(f.lknx, 0);
    EXPECT_EQ(f.stalrad(0), " L= 6");
    EXPECT_GT(u, 0.4420);
    ASSERT_GT(f.antekvrad, 0);
    EXPECT_EQ(f.ekvrad(0).rfind("(6:251a)", 0), 0u) << f.ekvrad(0);
}

// A lateral-torsional segment whose start point has no resistance gets no
// utilisation (it took the previous segment's).
TEST_F(Stalbalk, BucklingSegmentWithoutResistanceAtItsStart) {
    grad("S355J", false);
    profil(&Form1::ipe_Click, "300");
    last(20);
    stagad(false);
    berakna();
    double u = 0;
    f.vippning(u);
    EXPECT_NEAR(u, 1.228, 0.01);
    f.mrdpkt(0) = 0;
    f.vippning(u);
    EXPECT_EQ(u, 0);
}

// The member check's lines never run past their lists.
TEST_F(Stalbalk, MemberCheckLinesStayInTheirList) {
    grad("S275J", true);
    profil(&Form1::ipe_Click, "300");
    last(30);
    stagad(true);
    berakna();
    f.antstalrad = 0;
    double x1 = 0, x2 = 6, u = 0, N = 100, lk = 6;
    for (int k = 0; k < 20; ++k) f.stålut(x1, x2, u, N, lk);
    EXPECT_EQ(f.antstalrad, decltype(f.stalrad)::hi + 1);
}

}  // namespace

namespace {

// A welded I-section with unequal flanges is singly symmetric: its lateral-
// torsional buckling is not checked. The first run warns once and counts
// the member as braced; so does every later run, without the warning.
TEST_F(Stalbalk, SinglySymmetricSectionIsTakenAsBraced) {
    grad("S275J", true);
    last(10);
    const double rad[] = {12, 300 * 10000 + 15, 150 * 10000 + 10, 8 + 4 / 100000.0, 400 + 400 / 100000.0, 0, 6};
    for (int c = 0; c <= 6; ++c) f.styvtab(0, c) = rad[c];
    f.antstyv = 1;
    double noll = 0;
    f.forbered(noll);
    stagad(false);
    for (int kor = 0; kor < 2; ++kor) {
        host.forget();
        berakna();
        const auto n = std::count_if(host.dialogs.messages.begin(), host.dialogs.messages.end(),
                                     [&](const auto& m) { return m.text == f.medd(256); });
        EXPECT_EQ(n, kor == 0 ? 1 : 0) << kor;
        EXPECT_EQ(f.Check5.value(), 1) << kor;
        EXPECT_TRUE(har(f.medd(215))) << kor;  // " Vippningstagad"
        EXPECT_EQ(f.vippgrad, 0) << kor;
    }
}

}  // namespace

namespace {

// Braced at the point loads (Check4): a load at midspan cuts the span into
// two segments of 3 m, each with the moment interpolated at the load, M =
// P L / 4 = 60 kNm for 40 kN. A load right at a support adds no segment.
TEST_F(Stalbalk, BracedAtPointLoads) {
    grad("S355J", false);
    profil(&Form1::ipe_Click, "300");
    ASSERT_TRUE(f.lagrplast(Lastblock::vanlig, 40, 3, false));
    ASSERT_TRUE(f.lagrplast(Lastblock::vanlig, 10, 6, false));
    f.Check4.setValue(1);
    stagad(false);
    berakna();
    ASSERT_EQ(f.antvipptext, 26);
    EXPECT_EQ(f.vipptext(0), " L= 3");
    EXPECT_EQ(f.vipptext(13), " L= 3");
    EXPECT_NEAR(rt::Val(f.vipptext(1).substr(5)), 60, 0.5);   // "  M1=" of the first segment
    EXPECT_NEAR(rt::Val(f.vipptext(14).substr(5)), 60, 0.5);  // and of the second
}

}  // namespace
