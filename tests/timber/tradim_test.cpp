// The timber design: the design values of the grades, and the checks and
// deflections of a load-combination run against hand calculation, driven
// through the timber panel, the section question and the calculation
// command as a user does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

using Rader = std::vector<std::string>;

class Tra : public ::testing::Test {
protected:
    void SetUp() override {
        f.lutcos = 1;
        f.jalpkor = 3;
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
        f.Grid1.setRows(std::max(f.Grid1.rows(), r + 3));
        const std::string celler[] = {grupp, bunden, fri, psi, "1", "", "0", vb::Trim(vb::Str(L)), "1", "1"};
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(r, c, celler[c - 1]);
        f.nrader1 = std::max(f.nrader1, r);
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
        f.dimval = 0;
        host.dialogs.messages.clear();
        f.Command10_Click();
        ASSERT_EQ(host.dialogs.messages.size(), 1u) << c[0];
        EXPECT_EQ(f.dimval, 0) << c[0];
        EXPECT_TRUE(host.dialogs.prompts.empty()) << c[0];
        f.trafmd = 99;
        double mode = 3;
        EXPECT_THROW(f.tradim(mode), vb::CommandEnd) << c[0];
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
