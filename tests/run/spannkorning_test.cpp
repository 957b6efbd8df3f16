// A prestressed beam driven as a user builds it: the span typed, the
// concrete beam command, the panel with prestressing ticked and its strand
// row, the default tendon, a line load in the grid and F5. At midspan the
// analysis carries the tendon's force and its equivalent loads, and the
// service state finds the section cracked or not from them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

// One span of 10 m, 300 x 500, C30/37 (E 32500 MPa), no self weight; two
// BSTD1860 strands (1.5 cm2) tensioned to 208 kN from the left, cover 40,
// no friction, draw-in 5 mm, no shrinkage, creep or relaxation, nothing to
// the walls.
//
// The default tendon of a single span with free ends: stations every 2 m,
// at the centroid (0.25) at the ends, 0.5 - 0.04 - 0.01 = 0.45 at 4 and
// 6 m, (2 x 0.45 + 0.25) / 3 = 0.38333 at 2 and 8 m; so e = 0.20 m at
// midspan and the slope changes 0.033333 at every inner station.
//
// The force: the draw-in spreads to x(N - 1) = 8 m and takes
// 5 x 19.6 x 1.5 x 2 / 8 = 36.75 kN: F = 416 - 36.75 = 379.25 kN; the
// elastic shortening 379.25 x 19.6 x 1.5 / (0.15 x 32500) = 2.28717 per
// strand: P = 379.25 x 0.996 - 2 x 2.28717 = 373.159 kN.
class Spannkorning : public ::testing::Test {
protected:
    void SetUp() override {
        f.lutcos = 1;
        runHintsSeen(f);
        host.typeLine("10");
        f.egent0.userClick();
        host.dialogs.inputs = {"300", "500"};
        f.btgE_Click();
        const std::pair<ui::ComboBox*, const char*> panel[] = {
            {&f.Combo1, "C30/37"}, {&f.Combo7, "Btg I"}, {&f.Combo4, "3"},   {&f.Combo2, "B500B"},
            {&f.Combo3, "B500B"},  {&f.Combo5, "16"},    {&f.Combo6, "16"},  {&f.Combo8, "30"},
            {&f.Combo9, "30"},     {&f.Combo16, "2"},    {&f.Combo25, "2"},  {&f.Combo17, ".5"},
            {&f.Combo26, "B500B"}, {&f.Combo27, "8"}};
        for (const auto& [c, t] : panel) c->setText(t);
        host.click(f.Check2);
        ASSERT_EQ(f.spannval, -1);
        const std::pair<ui::ComboBox*, const char*> strangar[] = {
            {&f.Combo10, "208"}, {&f.Combo11, "0"}, {&f.Combo12, "2"}, {&f.Combo13, "40"}, {&f.Combo14, "0"},
            {&f.Combo30, "0"}};
        for (const auto& [c, t] : strangar) c->setText(t);
        // The tendon settings of the settings file.
        f.lintyp = "BSTD1860";
        f.friktkoef = 0;
        f.vinkavv = 0;
        f.lasglid = 5;
        f.linrelax = 0;
        f.Command2_Click();
        host.forget();
    }
    // F5 under a permanent line load q over the span.
    void kor(const std::string& q) {
        gridlinje(f, 1, "p", q, "0", "1", 10);
        host.runCalculation();
    }

    TestHost host;
    Form1& f = *host.form;
    const double P = (416 - 36.75) * 0.996 - 2 * (379.25 * 19.6 * 1.5 / (0.15 * 32500));
};

TEST_F(Spannkorning, TheTendonsForceAndEquivalentLoadsAtMidspan) {
    EXPECT_NEAR(P, 373.159, 1e-3);
    const int mitt = 600;  // 10 m in 1200 divisions
    ASSERT_EQ(f.sistaLinpunkt(), 5);
    EXPECT_NEAR(f.linkoord(2), 0.45, 1e-12);
    EXPECT_NEAR(f.linkoord(1), (2 * 0.45 + 0.25) / 3, 1e-12);
    // The equivalent loads: -P theta at the inner stations, +2 P theta at
    // each end, together nothing.
    for (int s = 1; s <= 4; ++s) EXPECT_NEAR(f.lastfallet.plastpk(-(s + 1), 1), -P / 30, 1e-3) << s;
    EXPECT_NEAR(f.lastfallet.plastpk(-1, 1), P / 15, 1e-3);
    EXPECT_NEAR(f.lastfallet.plastpk(-6, 1), P / 15, 1e-3);

    // q = 10 kN/m: M = 10 x 10^2 / 8 - P e = 125 - 74.632 = 50.368 kNm at
    // midspan, with the normal force P. The bottom edge:
    // -P / A + M / W = -373.159 / 0.15 + 50.368 / (0.3 x 0.5^2 / 6)
    // = -2487.7 + 4029.5 kPa = 1.54 MPa, below fctk 1.9 MPa: uncracked.
    kor("10");
    ASSERT_EQ(f.resgiltig, -1) << ::testing::PrintToString(host.messageTexts());
    EXPECT_NEAR(f.normpkt(mitt), P, 1e-3);
    EXPECT_NEAR(f.moment(mitt), 125 - P * 0.2, 0.01);
    EXPECT_NEAR(-P / 0.15 + f.moment(mitt) / 0.0125, 1541.8, 0.5);
    EXPECT_EQ(f.sprickpkt(mitt), 0);

    // q = 20 kN/m: M = 250 - 74.632 = 175.368 kNm; the bottom edge at
    // -2487.7 + 14029.4 kPa = 11.5 MPa: cracked at the bottom.
    kor("20");
    EXPECT_NEAR(f.moment(mitt), 250 - P * 0.2, 0.01);
    EXPECT_EQ(f.sprickpkt(mitt), -2);
}

}  // namespace
