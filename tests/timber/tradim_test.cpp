// The timber design: the design values of the grades, and the checks and
// deflections of a load-combination run against hand calculation, driven
// through the timber panel, the section question and the calculation
// command as a user does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/rader.h"
#include "support/testhost.h"

namespace {

class Tra : public ::testing::Test {
protected:
    void SetUp() override {
        f.lutcos = 1;
        runHintsSeen(f);
        f.gridrörlig.setChecked(true);
        f.nedrör.setChecked(false);
        f.egentyngd = 0;
        // Bending deflections only, as the hand values.
        f.skjuv.setChecked(false);
        balk(f, {4});
    }
    // The panel's choices, confirmed with OK; the section asked for when
    // there is none.
    void panel(const std::string& grad, const std::string& klimat = "1", const std::string& klass = "2",
               const std::string& kontroll = "ja") {
        f.träkval_Click();
        f.Combo21.setText(klass);
        f.Combo22.setText(grad);
        f.Combo23.setText(klimat);
        f.Combo24.setText(kontroll);
        f.Command10_Click();
    }
    // A timber beam of the grade, b x h mm, with "Ingen vippning" as given.
    void balk45x220(const std::string& grad = "K24", int ingenVippning = 1) {
        host.dialogs.inputs = {"45", "220"};
        panel(grad);
        f.Check7.setValue(ingenVippning);
    }
    // A line-load row over 0..L: group, fixed, free value and psi.
    void linje(int r, const std::string& grupp, const std::string& bunden, const std::string& fri,
               const std::string& psi, double L) {
        gridlinje(f, r, grupp, bunden, fri, psi, L);
        f.pkmod = -1;
    }
    Rader rader() const { return Rader(&f.restext(0), &f.restext(0) + f.antrestext); }
    int antal(const std::string& rad) const {
        const Rader r = rader();
        return static_cast<int>(std::count(r.begin(), r.end(), rad));
    }
    double utn(double x) const { return -f.utnpkt(static_cast<int>(std::lround(x / f.steg))); }
    double storstaUtn() const {
        double u = 0;
        for (int i = 0; i <= f.antdel; ++i) u = std::max(u, -f.utnpkt(i));
        return u;
    }

    TestHost host;
    Form1& f = *host.form;
};

// Design values: the characteristic value / gamma_n / gamma_m, times the
// load-duration factor of the class. Safety class "2": gamma_n 1.1;
// manufacturing control "ja": gamma_m 1.15 ("nej" 1.25).
TEST_F(Tra, DesignValuesOfTheGrades) {
    struct Fall {
        const char *grad, *klimat, *klass, *kontroll;
        double Form1::*var;
        double varde, tol;
        const char* namn;
    };
    const double g = 1.1 * 1.15;
    const Fall fall[] = {
        // K24: fmk 24; k1 0.7, k2 0.85, k3 1.0; Emean 10500 x 0.55.
        {"K24", "1", "2", "ja", &Form1::trafmd, 24 / g, 1e-9, "K24 fmd 18.972"},
        {"K24", "1", "2", "ja", &Form1::trafm1, 0.7 * 24 / g, 1e-9, "13.281"},
        {"K24", "1", "2", "ja", &Form1::trafm2, 0.85 * 24 / g, 1e-9, "16.126"},
        {"K24", "1", "2", "ja", &Form1::trafm3, 24 / g, 1e-9, "18.972"},
        {"K24", "1", "2", "ja", &Form1::traedef1, 5775, 1e-9, "traedef1"},
        // L40: fmk 38, fvk 4; k 0.6, 0.75, 0.85; fv 0.6, 0.75, 0.85.
        {"L40", "1", "2", "ja", &Form1::trafmd, 30.040, 5e-4, "L40 fmd"},
        {"L40", "1", "2", "ja", &Form1::trafm1, 18.024, 5e-4, "L40 fm1"},
        {"L40", "1", "2", "ja", &Form1::trafm2, 22.530, 5e-4, "L40 fm2"},
        {"L40", "1", "2", "ja", &Form1::trafm3, 25.534, 5e-4, "L40 fm3"},
        {"L40", "1", "2", "ja", &Form1::trafvd1, 1.897, 5e-4, "L40 fvd1 = 0.6 x 4 / 1.265"},
        {"L40", "1", "2", "ja", &Form1::trafvd2, 2.372, 5e-4, "L40 fvd2"},
        {"L40", "1", "2", "ja", &Form1::trafvd3, 2.688, 5e-4, "L40 fvd3"},
        // Climate class "3": fmk 38 x 0.85 = 32.3, fvk 4 x 0.85 = 3.4.
        {"L40", "3", "2", "ja", &Form1::trafmd, 32.3 / g, 1e-5, "L40 in 3: fmk 32.3"},
        {"L40", "3", "2", "ja", &Form1::trafvd1, 0.6 * 3.4 / g, 1e-5, "L40 in 3: fvk 3.4"},
        {"L40", "3", "2", "ja", &Form1::traft90d1, 0.4 * 0.425 / g, 1e-9, "ft90k 0.425"},
        {"L40", "3", "2", "ja", &Form1::trafc90d1, 0.6 * 6.8 / g, 1e-9, "fc90k 6.8"},
        {"L40", "3", "2", "ja", &Form1::traedef1, 0.3 * 13000, 1e-9, "L40 in 3: Emean x 0.3"},
        // No manufacturing control: gamma_m 1.25.
        {"K30", "1", "2", "nej", &Form1::trafmd, 30 / 1.1 / 1.25, 1e-9, "K30 nej 21.818"},
        // Safety class "O": both coefficients 1, whatever the control.
        {"K24", "1", "O", "nej", &Form1::trafmd, 24, 1e-9, "class O"},
        // Floorboards in climate class "0": 19 / gamma, class 3 x 0.8.
        {"Golvspån", "0", "2", "ja", &Form1::trafm3, 0.8 * 19 / g, 1e-9, "Golvspån"},
    };
    for (const auto& c : fall) {
        f.Combo21.setText(c.klass);
        f.Combo22.setText(c.grad);
        f.Combo23.setText(c.klimat);
        f.Combo24.setText(c.kontroll);
        f.tramaterial(false);
        EXPECT_NEAR(f.*c.var, c.varde, c.tol) << c.namn;
    }
    // The 5 % moduli of L40: 10400 / 1.265 x 0.6, 0.75, 0.85; fmk,flat 30
    // and in climate class "3" 26 (0.85 x 30 = 25.5, to even).
    f.Combo22.setText("L40");
    f.Combo23.setText("1");
    f.Combo21.setText("2");
    f.Combo24.setText("ja");
    f.tramaterial(false);
    EXPECT_NEAR(f.trae05(1), 4932.8, 0.05);
    EXPECT_NEAR(f.trae05(2), 6166.0, 0.05);
    EXPECT_NEAR(f.trae05(3), 6988.1, 0.05);
    EXPECT_NEAR(f.traflat(1), 0.6 * 30 / g, 1e-9);
    EXPECT_DOUBLE_EQ(f.traemod, 13000);
    f.Combo23.setText("3");
    f.tramaterial(false);
    EXPECT_NEAR(f.traflat(1), 0.6 * 26 / g, 1e-9);
    EXPECT_NEAR(f.trae05(1), 4932.8 * 0.9, 0.05);
}

// A text outside the lists (typed, or read from an old project file) is
// refused at OK with the model unchanged, and a calculation with it stops
// with a message instead of reusing the values of an earlier grade.
TEST_F(Tra, UnknownChoicesAreRefused) {
    const char* fel[][3] = {{"K35", "1", "2"}, {"L30", "1", "2"}, {"Golvspån", "3", "2"}, {"K24", "1", "4"}};
    for (const auto& c : fel) {
        f.Combo22.setText(c[0]);
        f.Combo23.setText(c[1]);
        f.Combo21.setText(c[2]);
        f.travald = 0;
        host.forget();
        f.Command10_Click();
        ASSERT_EQ(host.dialogs.messages.size(), 1u) << c[0];
        EXPECT_TRUE(host.dialogs.prompts.empty()) << c[0];
        f.trafmd = 99;
        double mode = 3;
        EXPECT_THROW(f.tradim(mode), rt::CommandEnd) << c[0];
        EXPECT_EQ(mode, 3) << c[0];
        EXPECT_EQ(f.trafmd, 99) << c[0];
    }
}

// 4 m simple span, K24 45 x 220, permanent 2 kN/m at gamma 1.15:
// M = 2.3 x 4^2 / 8 = 4.6 kNm, class 1 (fmd 0.7 x 18.972 = 13.281 MPa).
// W = 0.045 x 0.22^2 / 6 = 363 cm3: sigma = 4.6 / 363e-6 = 12.67 MPa,
// u = 12.67 / 13.281 = 0.954.
// Shear: V = 2.3 x 4 / 2 = 4.6 kN, fvd 0.6 x 3 / 1.265 = 1.4229 MPa,
// u = 4.6 / (0.045 x 0.22 x 1.4229 x 666) = 0.490 (tau = 1.5 V / bh =
// 0.697 MPa against 1.423 with the factor 666 of the code).
TEST_F(Tra, BendingAndShearOfASimpleSpan) {
    balk45x220();
    linje(1, "0", "2", "0", "1", 4);
    f.run_Click();
    EXPECT_NEAR(f.tramom(600), 4.6, 0.001);
    const double fmd = 0.7 * 24 / 1.265, W = 0.045 * 0.22 * 0.22 / 6;
    EXPECT_NEAR(utn(2), 4.6 / W / 1000 / fmd, 0.001);
    EXPECT_NEAR(4.6 / W / 1000 / fmd, 0.954, 0.001);
    const double fvd = 0.6 * 3 / 1.265;
    EXPECT_NEAR(utn(0), 4.6 / (0.045 * 0.22 * fvd * 666), 0.001);
    EXPECT_NEAR(utn(0), 0.490, 0.001);
    EXPECT_EQ(antal(" Utnyttjad  95%"), 1);
    EXPECT_EQ(antal(" Underdimensionerad! "), 0);
    EXPECT_EQ(antal(f.medd(215)), 1);  // " Vippningstagad"
    EXPECT_EQ(f.dimandr, 0);
}

// The same beam free to tip: lambda = 0.065 sqrt(0.95 x 4 x 0.22) / 0.045
// = 1.3207, kcrit = 1.56 - 0.75 lambda = 0.5695, MRd = kcrit x 4.8206 =
// 2.745 kNm, u = 4.6 / 2.745 = 1.676.
TEST_F(Tra, FreeLateralTorsionalBucklingGoverns) {
    balk45x220("K24", 0);
    linje(1, "0", "2", "0", "1", 4);
    f.run_Click();
    const double lambda = 0.065 * std::sqrt(0.95 * 4 * 0.22) / 0.045;
    EXPECT_NEAR(lambda, 1.3207, 1e-4);
    const double mrd = (1.56 - 0.75 * lambda) * 0.22 * 0.22 * 0.045 * (0.7 * 24 / 1.265) / 0.006;
    EXPECT_NEAR(mrd, 2.745, 0.001);
    EXPECT_NEAR(storstaUtn(), 4.6 / mrd, 0.002);
    EXPECT_EQ(antal(" Utnyttjad  168%"), 1);
    EXPECT_EQ(antal(" Underdimensionerad! "), 1);
    EXPECT_EQ(antal(" Fri vippning dimensionerande"), 1);
    EXPECT_EQ(f.dimandr, -1);
    EXPECT_EQ(f.vippdim, -1);
}

// "Ingen vippning" and "Stagad av P-laster" describe the beam: "&Ny" took
// them over to the next timber beam, which then skipped the free
// lateral-torsional check (a beam under 2 kN/m that fails at 168% passed
// with bending alone), and so did a project opened without them. The next
// beam starts unbraced, as in a fresh window.
TEST_F(Tra, TheResetLeavesTheNextBeamUnbraced) {
    for (ui::CheckBox* tick : {&f.Check7, &f.Check6}) {
        SCOPED_TRACE(tick->name());
        balk45x220("K24", 0);
        tick->setValue(1);
        linje(1, "0", "2", "0", "1", 4);
        f.run_Click();
        host.choose(f.ny);
        EXPECT_EQ(f.Check6.value(), 0);
        EXPECT_EQ(f.Check7.value(), 0);
        host.dialogs.inputs = {"45", "220"};
        panel("K24");
        linje(1, "0", "2", "0", "1", 4);
        f.run_Click();
        // The free lateral-torsional check of FreeLateralTorsionalBucklingGoverns:
        // 4.6 kNm / 2.745 kNm.
        EXPECT_NEAR(storstaUtn(), 4.6 / 2.745, 0.002);
        EXPECT_EQ(antal(" Utnyttjad  168%"), 1);
        EXPECT_EQ(antal(" Fri vippning dimensionerande"), 1);
        host.choose(f.ny);
    }
}

// Deflection by load duration (climate class "1"): the permanent 2 kN/m at
// 0.55 Emean, the group-3 row's G = 1 at 0.65 Emean and Q psi = 2 x 0.5 = 1
// at 0.8 Emean; 5 q L^4 / 384 EI with I = 0.045 x 0.22^3 / 12:
// 28.91 + 12.23 + 9.94 = 51.08 mm. The permanent share alone, 28.91 mm,
// into ymaxfalt.
TEST_F(Tra, DeflectionSharesByLoadDuration) {
    balk45x220();
    linje(1, "0", "2", "0", "1", 4);
    linje(2, "3", "1", "2", "0.5", 4);
    f.run_Click();
    const double I = 0.045 * std::pow(0.22, 3) / 12, E = 10500e3;
    auto y = [&](double q, double andel) { return 5 * q * std::pow(4, 4) / (384 * andel * E * I); };
    EXPECT_NEAR(y(2, 0.55), 0.02891, 1e-5);
    EXPECT_NEAR(y(1, 0.65), 0.01223, 1e-5);
    EXPECT_NEAR(y(1, 0.8), 0.00994, 1e-5);
    const double summa = y(2, 0.55) + y(1, 0.65) + y(1, 0.8);
    EXPECT_NEAR(f.faltres(0), summa, 0.002 * summa);
    EXPECT_NEAR(f.ymaxfalt(0), y(2, 0.55), 0.002 * y(2, 0.55));
}

// A slope of 20 degrees: shares 1 and 2 carry cos^3, share 3 cos^2, and the
// sum is divided by (cos^2)^2.
TEST_F(Tra, DeflectionOfASlopingBeam) {
    balk45x220();
    linje(1, "0", "2", "0", "1", 4);
    linje(2, "3", "1", "2", "0.5", 4);
    const double c = std::cos(20 * 3.14159265358979 / 180);
    f.lutcos = c;
    f.run_Click();
    const double I = 0.045 * std::pow(0.22, 3) / 12, E = 10500e3;
    auto y = [&](double q, double andel) { return 5 * q * std::pow(4, 4) / (384 * andel * E * I); };
    const double summa = ((y(2, 0.55) + y(1, 0.65)) * c * c * c + y(1, 0.8) * c * c) / std::pow(c, 4);
    EXPECT_NEAR(f.faltres(0), summa, 0.003 * summa);
}

}  // namespace

namespace {

// A double-tapered glulam beam, L40 0.2 m wide, 10 m span, 0.5 m at the
// supports and 1.0 m at midspan (edge slope 0.1), the upper edge sloping,
// 10 kN/m permanent (11.5 kN/m at gamma 1.15): M = 11.5 x 10^2 / 8 =
// 143.75 kNm at the apex. Class 1 (L40: k1 0.6).
// beta = atan 0.1 = 0.0997; k1 = 1 + 1.4 x 0.1 + 5.4 x 0.01 = 1.194;
// kh = 0.87 (h = 1.0 m); bending MR = 1.0^2 x 0.2 x 18.024 / 0.006 = 600.8
// kNm: u = 143.75 x 1.194 / 0.87 / 600.8 = 0.328.
// Tension perpendicular: ft90d = 0.4 x 0.5 / 1.265 = 0.1581 MPa, R90 =
// 0.2 x 0.1581 / 0.006 = 5.270 kNm, kp = 0.2 x 0.1 = 0.02, kv = (0.01 /
// 0.2)^0.2 x 1.4 = 0.769: u = 143.75 x 0.02 / 0.769 / 5.270 = 0.709.
TEST_F(Tra, ApexOfADoubleTaperedBeam) {
    balk(f, {10});
    host.dialogs.inputs = {"200", "500 1000 0 5"};
    panel("L40");
    host.dialogs.inputs = {"200", "1000 500 5 10"};
    f.traä_Click();
    f.Combo29.setText(f.medd(187));
    linje(1, "0", "10", "0", "1", 10);
    host.forget();
    f.run_Click();
    const double ft90d = 0.4 * 0.5 / 1.265, r90 = 0.2 * ft90d / 0.006, kv = std::pow(0.01 / 0.2, 0.2) * 1.4;
    EXPECT_NEAR(kv, 0.769, 5e-4);
    EXPECT_NEAR(r90, 5.270, 5e-4);
    const double tb = 0.1, k1 = 1 + 1.4 * tb + 5.4 * tb * tb;
    EXPECT_NEAR(k1, 1.194, 1e-9);
    const double mr = 0.2 * (0.6 * 38 / 1.265) / 0.006;
    EXPECT_NEAR(mr, 600.8, 0.05);
    EXPECT_NEAR(143.75 * k1 / 0.87 / mr, 0.328, 5e-4);
    const double uapex = 143.75 * 0.2 * tb / kv / r90;
    EXPECT_NEAR(uapex, 0.709, 5e-4);
    // Only the apex checks reach above the bending values: at p and p + 2.
    std::vector<int> p;
    for (int i = 0; i <= f.antdel; ++i)
        if (-f.utnpkt(i) > 0.5) p.push_back(i);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1] - p[0], 2);
    EXPECT_NEAR(p[0], 600, 5);
    EXPECT_NEAR(storstaUtn(), uapex, 0.005);
    EXPECT_EQ(antal(" Utnyttjad  71%"), 1);
    int varierande = 0;
    for (const auto& m : host.dialogs.messages) varierande += m.text == f.medd(278);
    EXPECT_EQ(varierande, 1);
    EXPECT_EQ(f.Check7.value(), 1);
}

// The buckling factor and the bearing-length factor at the code's points:
// lambda 0.694 (4 m, 0.1 x 0.3) gives 1; 1.388 (b 0.05) 1.56 - 0.75 x
// 1.388 = 0.519; 1.542 (b 0.045) 1 / 1.542^2 = 0.420; l = 2w.
TEST(TraFaktorer, BucklingAndBearingLengthFactors) {
    const double lambda[] = {0.065 * std::sqrt(0.95 * 4 * 0.3) / 0.1, 0.065 * std::sqrt(0.95 * 4 * 0.3) / 0.05,
                             0.065 * std::sqrt(0.95 * 4 * 0.3) / 0.045};
    EXPECT_NEAR(lambda[0], 0.694, 5e-4);
    EXPECT_NEAR(lambda[1], 1.388, 5e-4);
    EXPECT_NEAR(lambda[2], 1.542, 5e-4);
    EXPECT_EQ(trakcrit(lambda[0]), 1);
    EXPECT_NEAR(trakcrit(lambda[1]), 0.519, 5e-4);
    EXPECT_NEAR(trakcrit(lambda[2]), 0.420, 5e-4);
    EXPECT_EQ(trakcrit(0.75), 1);
    EXPECT_NEAR(trakcrit(1.4), 0.51, 1e-12);
    EXPECT_EQ(vinkel(0.005), 1.78);
    EXPECT_NEAR(vinkel(0.05), std::pow(1.5, 0.25), 1e-12);
    EXPECT_NEAR(vinkel(0.05), 1.1067, 5e-5);
    EXPECT_EQ(vinkel(0.075), 1);
}

// Bearing at an inner support: w = 0.05 m each side, R = -20 kN, b = 0.1 m,
// fc90d = 4 MPa: p = 20 / 2 / 0.05 / 4 / 1000 = 0.05, u = 0.05 / 0.1 /
// 1.1067 = 0.452 over x = 3.95 .. 4.05; the end supports without a width
// get the reminder once.
TEST_F(Tra, BearingAtAnInnerSupport) {
    balk(f, {4, 4}, 800);
    for (int i = 0; i <= f.antdel; ++i) {
        f.styvpkt(i) = 0.1;
        f.hojdpkt(i) = 0.3;
        f.utnpkt(i) = 0;
    }
    f.stodbred1(1) = 0.05;
    f.stodreak(1) = -20;
    f.stodreak(0) = f.stodreak(2) = -5;
    host.forget();
    f.traanligg(4);
    f.traanligg(4);
    const double u = 20.0 / 2 / 0.05 / 4 / 1000 / 0.1 / std::pow(1.5, 0.25);
    EXPECT_NEAR(u, 0.452, 5e-4);
    for (double x : {3.95, 4.0, 4.05}) EXPECT_NEAR(utn(x), u, 1e-12) << x;
    for (double x : {3.94, 4.06, 0.0, 8.0}) EXPECT_EQ(utn(x), 0) << x;
    EXPECT_NEAR(f.anliggutn, -u, 1e-12);
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(343));
}

// "Rörlig last i brukstadie" on two spans of 4 m: the free load Q psi =
// 2 x 0.5 = 1 kN/m of share 3 (0.8 Emean) on every second span; the
// loaded span's midspan deflection is 7 q L^4 / 768 EI (the other span
// lifts), and each point takes the larger of the two patterns.
TEST_F(Tra, PatternLoadingKeepsTheMediumTermShare) {
    balk(f, {4, 4});
    balk45x220();
    linje(1, "3", "0", "2", "0.5", 8);
    f.nedrör.setChecked(true);
    f.run_Click();
    const double EI = 0.8 * 10500e3 * 0.045 * std::pow(0.22, 3) / 12;
    const double y = 7 * 1 * std::pow(4, 4) / (768 * EI);
    EXPECT_NEAR(f.nedbmax(f.antdel / 4), y, 0.003 * y);
    EXPECT_NEAR(f.nedbmax(3 * f.antdel / 4), y, 0.003 * y);
}

}  // namespace

namespace {

// The panel: OK without a section asks for it and records the command
// word; LVL in climate class "3" is a warning only.
TEST_F(Tra, PanelOkAsksForTheSection) {
    host.dialogs.inputs = {"45", "220"};
    host.forget();
    panel("K24");
    EXPECT_EQ(host.dialogs.prompts.size(), 2u);
    EXPECT_EQ(f.sistakom, "traä");
    EXPECT_EQ(f.antstyv, 1);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 3), 0.22);
    EXPECT_FALSE(f.Frame4.visible());
    // The grade's mean modulus for the analyses outside a load case.
    EXPECT_DOUBLE_EQ(f.traemod, 10500);
    EXPECT_NEAR(f.eipkt(300) * f.steg, 10500e3 * 0.045 * std::pow(0.22, 3) / 12, 1e-6);

    // With a section OK asks nothing.
    host.forget();
    panel("LVL (Kerto)", "3");
    EXPECT_TRUE(host.dialogs.prompts.empty());
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(369));
    EXPECT_FALSE(f.Frame4.visible());
}

// A cantilever given by its length ticks "Ingen vippning" when the panel
// opens; unticking it, or ticking "Stagad av P-laster", brings it back with
// the message.
TEST_F(Tra, CantileverKeepsTheBeamBraced) {
    f.vkonsl = 1;
    f.vkons = 0;
    f.Check6.setValue(1);
    f.träkval_Click();
    EXPECT_EQ(f.Check7.value(), 1);
    EXPECT_EQ(f.Check6.value(), 0);
    EXPECT_TRUE(f.Frame4.visible());
    host.forget();
    f.Check7.setValue(0);
    EXPECT_EQ(f.Check7.value(), 1);
    f.Check6.setValue(1);
    EXPECT_EQ(f.Check7.value(), 1);
    EXPECT_EQ(f.Check6.value(), 0);
    ASSERT_EQ(host.dialogs.messages.size(), 2u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(313));
    EXPECT_EQ(host.dialogs.messages[1].text, f.medd(313));
}

TEST_F(Tra, PanelListsAndToolTips) {
    f.Combo24.setText(f.medd(189));
    f.Combo22.setText("L40");
    f.Combo22_Click();
    EXPECT_EQ(f.Combo24.text(), f.medd(190));
    f.Combo22.setText("K24");
    f.Combo22_Click();
    EXPECT_EQ(f.Combo24.text(), f.medd(190));
    const std::pair<const char*, int> tips[] = {{"0", 414}, {"1", 415}, {"2", 416}, {"3", 417}};
    for (const auto& [k, m] : tips) {
        f.Combo23.setText(k);
        f.Combo23_Click();
        EXPECT_EQ(f.Combo23.toolTip(), f.medd(m)) << k;
    }
    f.Combo23_LostFocus();
    EXPECT_EQ(f.Combo23.toolTip(), "sss");
}

// Automatic sizing of the beam of the bending test (u 0.954 at 220 mm):
// one stock size down, 175 mm, fails (4.6 / (0.175^2 x 0.045 x 13.281 /
// 0.006) = 1.51), so one back up to 220 mm. A beam that still fails after
// ten sizes up ends with the message.
TEST_F(Tra, AutomaticSizingStepsTheHeight) {
    host.dialogs.inputs = {"45", "220"};
    panel("K24");
    f.Check7.setValue(1);
    linje(1, "0", "2", "0", "1", 4);
    EXPECT_NEAR(4.6 / (0.175 * 0.175 * 0.045 * (0.7 * 24 / 1.265) / 0.006), 1.51, 0.005);
    host.dialogs.inputs = {"45 o", "220"};
    f.traä_Click();
    EXPECT_NEAR(f.styvtab(0, 3), 0.22, 1e-9);
    EXPECT_EQ(f.autodim, 0);
    EXPECT_EQ(f.dimandr, 0);

    linje(1, "0", "200", "0", "1", 4);
    host.dialogs.inputs = {"45 o", "220"};
    host.forget();
    f.traä_Click();
    ASSERT_FALSE(host.dialogs.messages.empty());
    EXPECT_EQ(host.dialogs.messages.back().text, "Programmet har troligen spårat ut");
    EXPECT_NEAR(f.styvtab(0, 3), 0.22 + 10 * 0.045, 1e-9);
    EXPECT_EQ(f.autodim, -1);
}

}  // namespace

namespace {

// Braced at the point loads with none in the grid: the span is one segment
// of L = 4 m without the factor 0.95: lambda = 0.065 sqrt(4 x 0.22) / 0.045
// = 1.3550, kcrit = 1.56 - 0.75 lambda = 0.5437, u = 4.6 / (0.5437 x
// 4.8206) = 1.755.
TEST_F(Tra, BracedAtThePointLoads) {
    balk45x220("K24", 0);
    f.Check6.setValue(1);
    linje(1, "0", "2", "0", "1", 4);
    f.run_Click();
    const double lambda = 0.065 * std::sqrt(4 * 0.22) / 0.045;
    EXPECT_NEAR(lambda, 1.3550, 1e-4);
    const double mr = 0.22 * 0.22 * 0.045 * (0.7 * 24 / 1.265) / 0.006;
    EXPECT_NEAR(storstaUtn(), 4.6 / ((1.56 - 0.75 * lambda) * mr), 0.002);
    EXPECT_EQ(antal(" Stagad vid P-laster Vippning dimensionerande"), 1);
    EXPECT_EQ(f.vippdim, -1);
}

// The modulus of a load case: E05d of the class of the case (wind 3, the
// second run of a variable group 2, otherwise 1).
TEST_F(Tra, CaseModulusByLoadDuration) {
    f.Combo21.setText("2");
    f.Combo22.setText("L40");
    f.Combo23.setText("1");
    f.Combo24.setText("ja");
    const double e05d = 10400 / 1.1 / 1.15;
    const struct {
        double grupp;
        const char* variant;
        double e;
    } fall[] = {{7, "b", 0.85 * e05d}, {3, "b", 0.75 * e05d}, {3, "a", 0.6 * e05d}, {0, "a", 0.6 * e05d}};
    for (const auto& c : fall) {
        f.aktgrupp = c.grupp;
        f.lasttid = c.variant;
        double mode = -1;
        f.tradim(mode);
        EXPECT_NEAR(f.traemod, c.e, 1e-9) << c.grupp << c.variant;
        EXPECT_EQ(mode, -1);
    }
}

// A beam tapering at 0.1 (0.2 m to 0.6 m over 4 m), 0.1 m wide, K24, a
// design moment of 10 kNm, the lower edge sloping and the moment positive:
// the sloped edge is in tension. With a hinge at 1 m the edge is taken as
// straight only within two point spacings of it: at the hinge u = M / MR;
// elsewhere u = M (1 + 3.7 s^2) / MR / k_t with
// k_t = (cos^4 a + (fmd/fvd)^2 sin^2 a cos^2 a + (fmd/ft90d)^2 sin^4 a)^-1/2.
TEST_F(Tra, SlopedEdgeAwayFromAHinge) {
    balk(f, {4}, 400);
    f.forstapkt = 0;
    f.sistapkt = 400;
    for (int i = 0; i <= 400; ++i) {
        f.hojdpkt(i) = 0.2 + 0.001 * i;
        f.styvpkt(i) = 0.1;
        f.tramom(i) = 10;
        f.moment(i) = 10;
        f.utnpkt(i) = 0;
    }
    f.antled = 1;
    f.ledpost(0, 0) = 1;
    f.Combo21.setText("2");
    f.Combo22.setText("K24");
    f.Combo23.setText("1");
    f.Combo24.setText("ja");
    f.Combo29.setText(f.medd(280));
    f.tramaterial(false);
    f.aktgrupp = 0;
    f.lasttid = "a";
    host.forget();
    f.trabojning(1, 399, f.traklassval());
    const double fmd = 0.7 * 24 / 1.265, fvd = 0.6 * 3 / 1.265, ft90d = 0.4 * 0.5 / 1.265;
    const double s = 0.1, a = std::atan(s), c = std::cos(a), sn = std::sin(a);
    const double kt = 1 / std::sqrt(std::pow(c, 4) + std::pow(fmd / fvd, 2) * sn * sn * c * c +
                                    std::pow(fmd / ft90d, 2) * std::pow(sn, 4));
    auto mr = [&](int i) { return std::pow(0.2 + 0.001 * i, 2) * 0.1 * fmd / 0.006; };
    EXPECT_NEAR(-f.utnpkt(100), 10 / mr(100), 1e-9);
    EXPECT_NEAR(-f.utnpkt(102), 10 / mr(102), 1e-9);
    for (int i : {103, 300})
        EXPECT_NEAR(-f.utnpkt(i), 10 * (1 + 3.7 * s * s) / mr(i) / kt, 1e-6 * 10 / mr(i)) << i;
    // The tension-side notice, once (atan 0.1 = 0.0997 rad > 5 degrees).
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(376));
}

// A span whose section changes at one point while the lateral-torsional
// check is asked for: the check is left out with the message, and bearing
// and shear still give the call its utilisation (never the 3 it was called
// with).
TEST_F(Tra, VaryingSpanSkipsOnlyTheLateralTorsionalCheck) {
    balk(f, {4}, 400);
    f.forstapkt = 0;
    f.sistapkt = 400;
    for (int i = 0; i <= 400; ++i) {
        f.hojdpkt(i) = 0.22;
        f.styvpkt(i) = 0.045;
        f.tramom(i) = 0;
        f.tratvar(i) = 2;
        f.utnpkt(i) = 0;
    }
    f.hojdpkt(100) = 0.2201;
    f.tystlage = -1;
    f.Combo21.setText("2");
    f.Combo22.setText("K24");
    f.Combo23.setText("1");
    f.Combo24.setText("ja");
    f.tramaterial(false);
    f.Check6.setValue(0);
    f.Check7.setValue(0);
    host.forget();
    for (int k = 0; k < 2; ++k) {
        double x = 3;
        f.trafallkoll(x);
        const double fvd = 0.6 * 3 / 1.265;
        EXPECT_NEAR(x, 2 / (0.045 * 0.22 * fvd * 666), 1e-9);
    }
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text.rfind(f.medd(379), 0), 0u);
    EXPECT_EQ(f.vippdim, 0);
}

}  // namespace
