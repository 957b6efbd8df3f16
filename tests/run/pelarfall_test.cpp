// The column checks: a steel member under normal force gets its buckling
// lengths and the member check, in a single case on the result screen and
// in every load case of a combination run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Stalpelare : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(host));
        stalbalk::ipeS355(host, "300");
        f.Check5.setValue(0);
        host.forget();
    }
    void normalkraft(double n) {
        host.dialogs.inputs.push_back(rt::Str(n));
        f.normalkr_Click();
    }
    bool har(const std::string& rad) const {
        return std::find(&f.restext(0), &f.restext(0) + f.antrestext, rad) != &f.restext(0) + f.antrestext;
    }
    std::vector<std::string> rader() const { return {&f.restext(0), &f.restext(0) + f.antrestext}; }

    TestHost host;
    Form1& f = *host.form;
};

// IPE 300, S355, class 3, "nej": gamma 1.32, fyd = 355 / 1.32 = 269 MPa.
// Pinned at both ends over 6 m: Lk = 6 m (single span, no scan). The weak
// axis governs: iz = sqrt(604 cm4 / 53.8 cm2) = 34.5 mm (plates alone);
// Aeff = 5039 mm2 (the web is not fully effective in compression).
// lambda_z = 6000 / 34.5 / 3.14 * sqrt(355 / 210000) = 2.275;
// phi = 1 + 0.34 (2.275 - 0.2) + 1.1 * 2.275^2 = 7.399,
// omega_z = (7.399 - sqrt(7.399^2 - 4.4 * 5.176)) / (2.2 * 5.176) = 0.1532;
// nc = 200000 / (269 * 5039 * 0.1532) = 0.963: 96 %. At 250 kN: 1.204,
// and the search of the buckling formula gives 121 %: undersized.
TEST_F(Stalpelare, DirectNormalForceGivesTheColumnUtilisation) {
    const double lambda = 6000 / 34.5 / 3.14 * std::sqrt(355.0 / 210000);
    EXPECT_NEAR(lambda, 2.275, 0.003);
    const double phi = 1 + 0.34 * (lambda - 0.2) + 1.1 * lambda * lambda;
    const double omega = (phi - std::sqrt(phi * phi - 4.4 * lambda * lambda)) / (2.2 * lambda * lambda);
    EXPECT_NEAR(omega, 0.1532, 0.0005);
    EXPECT_NEAR(200000 / (355 / 1.32 * 5039 * omega), 0.963, 0.002);

    normalkraft(200);
    f.run_Click();
    EXPECT_NEAR(f.aeffpkt(300), 5039, 5);
    EXPECT_TRUE(har(" Utnyttjad  96%")) << ::testing::PrintToString(rader());
    EXPECT_FALSE(har(f.medd(52)));
    EXPECT_EQ(f.lastfallet.normkr1, 200);  // the normal force is as typed afterwards

    normalkraft(50);
    f.run_Click();
    EXPECT_TRUE(har(" Utnyttjad  121%")) << ::testing::PrintToString(rader());
    EXPECT_TRUE(har(f.medd(52)));
    EXPECT_EQ(f.dimandr, -1);
}

// The same column in a load-combination run: a normal force of 200 kN in
// group 1 (point-load grid, code 11110 at the first position: no
// eccentricity). Every case checks the column; the largest normal force of
// the run, N = resvarde, governs: u = N / (269 * 5039 * 0.1532), found by
// the search of the buckling formula in steps of 0.01.
TEST_F(Stalpelare, EveryLoadCaseChecksTheColumn) {
    f.Grid2.setRows(4);
    const std::string celler[] = {"1", "200", "0", "1", "1", "", "11110", "1", "", ""};
    for (int c = 1; c <= 10; ++c) f.Grid2.setCell(1, c, celler[c - 1]);
    f.nrader2 = 1;
    f.pkmod = -1;
    f.run_Click();
    ASSERT_GT(f.resvarde, 200);  // factored
    const double u = f.resvarde * 1000 / (355 / 1.32 * 5039 * 0.1532);
    EXPECT_NEAR(f.maxutn, u, 0.011);
    EXPECT_TRUE(har(" Utnyttjad " + rt::Str(std::lround(100 * f.maxutn)) + "%")) << ::testing::PrintToString(rader());
}

}  // namespace

namespace {

// A timber column of 3 m, pinned at both ends (Lk = 3 m by the single-span
// rule), no self weight, section b x h = 100 x 200 mm, free to buckle about
// its weaker axis; a normal force in group 1 of the point-load grid.
class Trapelare : public ::testing::Test {
protected:
    void SetUp() override {
        f.lutcos = 1;
        runHintsSeen(f);
        host.typeLine("3");
        f.egent0.userClick();
        ASSERT_EQ(f.lastfallet.egentyngd, 0);
    }
    void virke(const std::string& grad, const std::string& b = "100", const std::string& h = "200") {
        host.dialogs.inputs = {b, h};
        f.träkval_Click();
        f.Combo21.setText("2");
        f.Combo22.setText(grad);
        f.Combo23.setText("1");
        f.Combo24.setText("ja");
        f.Command10_Click();
        f.Check7.setValue(0);
    }
    void normalkraft(const std::string& n) {
        f.Grid2.setRows(4);
        const std::string celler[] = {"1", n, "0", "1", "1", "", "11110", "1", "", ""};
        for (int c = 1; c <= 10; ++c) f.Grid2.setCell(1, c, celler[c - 1]);
        f.nrader2 = 1;
        f.pkmod = -1;
        host.forget();
    }
    int antal(const std::string& text) const {
        return static_cast<int>(std::count_if(host.dialogs.messages.begin(), host.dialogs.messages.end(),
                                              [&](const auto& m) { return m.text == text; }));
    }
    std::vector<std::string> rader() const { return {&f.restext(0), &f.restext(0) + f.antrestext}; }
    int sista() const { return rt::CInt(f.stodx(1) / f.steg - 1); }

    TestHost host;
    Form1& f = *host.form;
};

// The worked example, strengths set as the timber design sets them: fc 14
// MPa, E 8600 MPa, beta 0.2, section 0.2 x 0.1 m, Lk 3 m, N 50 kN.
// lambda = sqrt(12) 3 / 0.1 = 103.92 (about the 0.1 m side);
// lambda_r = 103.92 sqrt(14 / 8600) / 3.14 = 1.3353;
// k = 0.5 (1 + 0.2 (1.3353 - 0.5) + 1.3353^2) = 1.4751;
// kc = 1 / (1.4751 + sqrt(1.4751^2 - 1.3353^2)) = 0.4758;
// u = 50 / (14 * 0.02 * 0.4758 * 1000) = 0.375.
TEST_F(Trapelare, TheWorkedExample) {
    const double lambda = std::sqrt(12.0) * 3 / 0.1;
    EXPECT_NEAR(lambda, 103.9, 0.05);
    const double lr = lambda * std::sqrt(14.0 / 8600) / 3.14;
    EXPECT_NEAR(lr, 1.335, 0.0005);
    const double k = 0.5 * (1 + 0.2 * (lr - 0.5) + lr * lr);
    const double kc = 1 / (k + std::sqrt(k * k - lr * lr));
    EXPECT_NEAR(kc, 0.4758, 0.00005);
    const double u = 50 / (14 * 0.02 * kc * 1000);
    EXPECT_NEAR(u, 0.375, 0.0005);

    virke("K24");
    normalkraft("50");
    f.run_Click();  // the section along the beam
    f.trafcd = 14;
    f.trae05d = 8600;
    f.traklim = 0.2;
    f.lastfallet.normkr1 = 50;
    f.lastfallet.normkr2 = 0;
    EXPECT_NEAR(f.trapelarkvot(1, sista(), 3, 50, 1), u, 1e-9);
    // Braced sideways ("Ingen vippning"): about the 0.2 m side, lambda 52.0.
    f.Check7.setValue(1);
    const double lr2 = std::sqrt(12.0) * 3 / 0.2 * std::sqrt(14.0 / 8600) / 3.14;
    const double k2 = 0.5 * (1 + 0.2 * (lr2 - 0.5) + lr2 * lr2);
    EXPECT_NEAR(f.trapelarkvot(1, sista(), 3, 50, 1), 50 / (14 * 0.02 / (k2 + std::sqrt(k2 * k2 - lr2 * lr2)) * 1000),
                1e-9);
    // Tension: N / (ft A), no buckling; ft 10 MPa: 50 / (10 * 0.02 * 1000).
    f.traftd = 10;
    f.lastfallet.normkr1 = -50;
    EXPECT_NEAR(f.trapelarkvot(1, sista(), 3, -50, 1), 0.25, 1e-12);
}

// A round section of diameter h (width 0): radius of gyration h/4, so
// lambda = 4 Lk / h, and the area of a solid circle 3.14 h^2 / 4. Span 2
// squares the ratio of a stocky column (lambda < 27), span 1 does not.
// h = 0.2 m, Lk 1 m: lambda = 20, u = 50 / (14 * 0.0314 * 1000) = 0.1137.
TEST_F(Trapelare, RoundSectionsAndStockyColumns) {
    virke("K24");
    normalkraft("50");
    f.run_Click();
    for (int i = 0; i <= f.antdel; ++i) f.styvpkt(i) = 0;
    f.trafcd = 14;
    f.trae05d = 8600;
    f.traklim = 0.2;
    f.lastfallet.normkr1 = 50;
    f.lastfallet.normkr2 = 0;
    const double u = 50 / (14 * 3.14 * 0.2 * 0.2 / 4 * 1000);
    EXPECT_NEAR(u, 0.1137, 0.0001);
    EXPECT_NEAR(f.trapelarkvot(1, sista(), 1, 50, 1), u, 1e-12);
    EXPECT_NEAR(f.trapelarkvot(1, sista(), 1, 50, 2), u * u, 1e-12);
}

// Through the calculation, K30 in safety class 2 with control ("ja"):
// gamma = 1.1 * 1.15 = 1.265; in load-duration class 1 (k1 0.65)
// fcd = 0.65 * 29 / 1.265 = 14.901 MPa and E05d = 0.65 * 8700 / 1.265 =
// 4470 (whole MPa), the same ratio in every class: lambda = 103.92,
// lambda_r = 103.92 sqrt(14.901 / 4470) / 3.14 = 1.9109, k = 2.4668,
// kc = 0.24834. The largest normal force of the run N = resvarde governs
// in class 1: u = N / (14.901 * 0.02 * 0.24834 * 1000) = N / 74.01, shown
// on the result screen (no bending: no self weight, no lateral load).
TEST_F(Trapelare, EveryLoadCaseChecksTheTimberColumn) {
    virke("K30");
    normalkraft("20");
    f.run_Click();
    ASSERT_GE(f.resvarde, 20);
    const double fc = 0.65 * 29 / 1.265, e = rt::CInt(0.65 * 8700 / 1.265);
    const double lr = std::sqrt(12.0) * 3 / 0.1 * std::sqrt(fc / e) / 3.14;
    EXPECT_NEAR(lr, 1.9109, 0.0005);
    const double k = 0.5 * (1 + 0.2 * (lr - 0.5) + lr * lr);
    const double kc = 1 / (k + std::sqrt(k * k - lr * lr));
    EXPECT_NEAR(kc, 0.24834, 0.00005);
    const double u = f.resvarde / (fc * 0.02 * kc * 1000);
    EXPECT_NEAR(f.maxutn, u, 1e-6);
    const std::string rad = f.medd(53) + rt::Str(rt::CInt(100 * u)) + "%";
    const std::vector<std::string> r = rader();
    EXPECT_NE(std::find(r.begin(), r.end(), rad), r.end()) << ::testing::PrintToString(r);
}

// More slender than 200: 40 x 200 mm, Lk 3 m, lambda = sqrt(12) 3 / 0.04 =
// 259.8: the message with the whole number 260, once per calculation.
TEST_F(Trapelare, TheSlendernessMessageComesOncePerRun) {
    virke("K24", "40", "200");
    normalkraft("5");
    f.run_Click();
    EXPECT_EQ(antal("Lambda= 260 !"), 1);
    host.forget();
    f.run_Click();
    EXPECT_EQ(antal("Lambda= 260 !"), 1);
}

// Floorboards have no strength along the grain: the column check stops the
// calculation with a message instead of dividing by zero.
TEST_F(Trapelare, NoStrengthStopsTheCalculation) {
    virke("Golvspån");
    normalkraft("50");
    f.run_Click();
    EXPECT_EQ(antal(f.sprakval("Pelarkontrollen kan inte göras för detta virke eller denna sektion. Beräkningen avbryts.",
                               "")),
              1);
    EXPECT_EQ(f.resgiltig, 0);
    EXPECT_TRUE(std::isfinite(f.maxutn));
}

}  // namespace
