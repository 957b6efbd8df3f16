// The column checks: a steel member under normal force gets its buckling
// lengths and the member check, in a single case on the result screen and
// in every load case of a combination run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "steel/stalbalk.h"
#include "support/testhost.h"

namespace {

class Stalpelare : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(host));
        stalbalk::ipeS355(host, "300");
        f.Check5.setValue(0);
        host.dialogs.messages.clear();
    }
    void normalkraft(double n) {
        host.dialogs.inputs.push_back(vb::Str(n));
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
    EXPECT_EQ(f.normkr1, 200);  // the normal force is as typed afterwards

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
    EXPECT_TRUE(har(" Utnyttjad " + vb::Str(std::lround(100 * f.maxutn)) + "%")) << ::testing::PrintToString(rader());
}

}  // namespace
