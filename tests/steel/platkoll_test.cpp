// The profiled-sheet check of the supports, the moment and the shear after a
// load-combination calculation, on a two-span beam of sheet "111/0.85"
// (table row 11: support resistance 32.3 upright, 35.3 turned, for 100 mm
// supports; t = 0.755 mm, so c = 12.5 t = 9.4375; shear resistance 53.9).
// The envelopes are set as the combination pass leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Platkoll : public ::testing::Test {
protected:
    void SetUp() override {
        f.pkmod = -1;
        f.vkons = f.hkons = 0;
        f.vkonsl = f.hkonsl = 0;
        f.antfack = 2;
        f.stodx(0) = 0;
        f.stodx(1) = 3;
        f.stodx(2) = 6;
        f.steg = 0.01;
        f.forstapkt = 0;
        f.sistapkt = 600;
        f.perffakt = 1;
        f.bredned = 0;
        f.gamman = 1;
        f.resgiltig = 0;
        f.dimandr = 0;
        f.antrestext = 0;
        for (int i = 0; i <= 600; ++i) {
            f.bpkt(i) = 11;
            f.styvpkt(i) = 12.9;
            f.wpkt(i) = 13.3;
            f.mmax(i) = f.mmin(i) = f.vmax(i) = f.vmin(i) = 0;
            f.utnpkt(i) = 0;
        }
        for (int j = 0; j <= 2; ++j) {
            f.stodbredd(j) = 0.05;
            f.rmax(j) = 0;
        }
        host.forget();
    }
    std::string rad() const { return f.antrestext > 0 ? f.restext(f.antrestext - 1) : ""; }

    TestHost host;
    Form1& f = *host.form;
};

// R = 32.3 (sqrt(2000 b) + sqrt c) / (sqrt 100 + sqrt c), sqrt c = 3.07205:
// 100 mm: the table value itself; 200 mm: 32.3 * 17.2142 / 13.0721 = 42.535;
// 1000 mm counts as 600 mm: 32.3 * 27.5669 / 13.0721 = 68.116.
TEST_F(Platkoll, SupportResistanceFollowsTheSupportWidth) {
    struct Fall {
        double b;
        int vand;
        double R;
    };
    for (const Fall& c : {Fall{0.05, 0, 32.3}, Fall{0.05, -1, 35.3}, Fall{0.1, 0, 42.535}, Fall{0.5, 0, 68.116}}) {
        f.bredned = c.vand;
        EXPECT_NEAR(f.platstodR(11, c.b), c.R, 0.0005) << c.b;
    }
    // A perforated sheet takes 0.72 of the table value.
    f.bredned = 0;
    f.perffakt = 0.72;
    EXPECT_NEAR(f.platstodR(11, 0.05), 0.72 * 32.3, 1e-9);
}

// A wide support is checked as 600 mm and keeps its own width in the model.
TEST_F(Platkoll, WideSupportKeepsItsWidth) {
    f.stodbredd(0) = 0.5;
    f.rmax(0) = -10;
    f.platkoll();
    EXPECT_EQ(f.stodbredd(0), 0.5);
    EXPECT_NEAR(f.utnpkt(0), 2 * -10 / 68.116, 1e-4);
}

// End support 200 mm, rmax -10 kN, gamma 1.2: 2 * 10 * 1.2 / 42.535 = 0.564
// over the support's inner half (points 0..10). Interior support 100 mm,
// r = 7.5937 / 32.3 = 0.2351, edge moments 5 kNm over W 10 give m = 0.5:
// (0.64 * 0.2351 + 0.5) / 1.16 = 0.5608, times gamma 1.2 = 0.673 over the
// support (points 295..305). The line takes the largest: 67 %.
TEST_F(Platkoll, EndAndInteriorSupports) {
    f.gamman = 1.2;
    f.stodbredd(0) = 0.1;
    f.rmax(0) = -10;
    f.rmax(1) = -0.2351 * 32.3;
    for (int k : {295, 305}) {
        f.mmin(k) = -5;
        f.wpkt(k) = 10;
    }
    f.platkoll();
    EXPECT_NEAR(f.utnpkt(0), -0.5642, 1e-4);
    EXPECT_NEAR(f.utnpkt(10), -0.5642, 1e-4);
    EXPECT_EQ(f.utnpkt(11), 0);
    EXPECT_NEAR(f.utnpkt(300), -(0.64 * 0.2351 + 0.5) / 1.16 * 1.2, 1e-9);
    EXPECT_NEAR(f.utnpkt(295), -0.67293, 1e-4);
    EXPECT_EQ(rad(), f.medd(53) + "67%");
    EXPECT_EQ(f.dimandr, 0);
    EXPECT_TRUE(host.dialogs.messages.empty());
}

// The sheet ends at the interior support and the second span is another
// section (an IPE leaves its modulus in 1000 cm3 there, 0.5571; a given
// stiffness 0): the support moment counts over the sheet's own resistance
// at its own edge only. r = 20 / 32.3 = 0.6192, m = 5 / 13.3 = 0.3759:
// (0.64 * 0.6192 + 0.3759) / 1.16 = 0.6657: 66 %. (Read over the IPE's
// modulus at the other edge, 5 / 0.5571 = 8.975 would give 807 %; over 0
// the support would go unchecked.)
TEST_F(Platkoll, SupportWhereTheSheetEnds) {
    for (double w : {0.5571, 0.0}) {
        SetUp();
        for (int i = 301; i <= 600; ++i) {
            f.bpkt(i) = 0;
            f.wpkt(i) = w;
        }
        f.rmax(1) = -20;
        for (int k : {295, 305}) f.mmin(k) = -5;
        f.platkoll();
        EXPECT_NEAR(f.utnpkt(300), -(0.64 * 20 / 32.3 + 5 / 13.3) / 1.16, 1e-9) << w;
        EXPECT_EQ(rad(), f.medd(53) + "66%") << w;
    }
}

// Moment 12.9 kNm over the upright resistance 12.9 is exactly 1: 100 %,
// not undersized. A little more (u = 1.005) shows 100 % and undersized. The
// shear 53.9 * 1.25 over 53.9 gives 1.25 with no safety factor: 125 %.
TEST_F(Platkoll, ResultLineAndUndersized) {
    struct Fall {
        double m, v;
        std::string text;
        int dimandr;
    };
    for (const Fall& c : {Fall{12.9, 0, "100%", 0}, Fall{12.9 * 1.005, 0, "100%" + f.medd(52), -1},
                          Fall{0, 53.9 * 1.25, "125%" + f.medd(52), -1}}) {
        SetUp();
        f.mmax(150) = c.m;
        f.vmin(450) = -c.v;
        f.platkoll();
        EXPECT_EQ(rad(), f.medd(53) + c.text);
        EXPECT_EQ(f.antrestext, 1);
        EXPECT_EQ(f.dimandr, c.dimandr);
    }
}

// A positive moment at an interior support above 0.8 kNm asks to turn the
// sheet, once per calculation; a redraw marks the points again but adds
// neither the line nor the message.
TEST_F(Platkoll, PositiveSupportMomentWarnsOncePerCalculation) {
    f.mmax(300) = 0.8;
    f.platkoll();
    EXPECT_TRUE(host.dialogs.messages.empty());
    SetUp();
    f.mmax(300) = 0.9;
    f.mmax(0) = 5;  // an end support never warns
    f.platkoll();
    ASSERT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(host.dialogs.messages[0].text, f.medd(116));
    f.resgiltig = -1;
    f.utnpkt(0) = 0;
    f.platkoll();
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.antrestext, 1);
    EXPECT_NEAR(f.utnpkt(0), -5 / 12.9, 1e-12);
}

// Points and supports without a sheet are left alone; outside the
// load-combination mode nothing is written.
TEST_F(Platkoll, NoSheetAndNoCombinationMode) {
    for (int i = 0; i <= 600; ++i) f.bpkt(i) = 0;
    f.mmax(150) = 50;
    f.rmax(0) = -10;
    f.platkoll();
    EXPECT_EQ(f.utnpkt(150), 0);
    EXPECT_EQ(f.utnpkt(0), 0);
    EXPECT_EQ(rad(), f.medd(53) + "0%");
    SetUp();
    f.pkmod = 0;
    f.mmax(150) = 50;
    f.platkoll();
    EXPECT_EQ(f.antrestext, 0);
    EXPECT_EQ(f.utnpkt(150), 0);
}

// Driven as a user does: two spans of 3 m of sheet "111/0.85" (its supports
// get the table's 100 mm), a permanent and a free line load in
// load-combination mode, F5. The end support's utilisation follows from
// the governing reaction: 2 |rmax| gamma / R with R = 32.3 and gamma 1 for
// safety class 1. A redraw of the result screen neither repeats the line
// nor changes it.
TEST(PlatkollKorning, SheetCheckedOncePerCalculation) {
    TestHost host;
    Form1& f = *host.form;
    balk(f, {3, 3});
    f.lutcos = 1;
    runHintsSeen(f);
    f.pkmod = -1;
    f.gridrörlig.setChecked(true);
    f.trpp_Click();
    f.Combo34.setText("111/0.85");
    host.dialogs.inputs.push_back("0 6");
    f.Combo34_Click();
    ASSERT_NE(f.trpflagga, 0);
    f.Grid1.setRows(5);
    const std::string rader[2][10] = {{"0", "1", "0", "1", "1", "", "0", "6", "1", "1"},
                                      {"3", "0", "2", "1", "1", "", "0", "6", "1", "1"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(r, c, rader[r - 1][c - 1]);
    f.nrader1 = 2;
    f.run_Click();
    EXPECT_EQ(f.stodbredd(0), 0.05);
    ASSERT_LT(f.rmax(0), 0);
    EXPECT_NEAR(f.utnpkt(0), 2 * f.rmax(0) / 32.3, 1e-9);
    auto linjer = [&] {
        int n = 0;
        for (int i = 0; i < f.antrestext; ++i) n += f.restext(i).rfind(f.medd(53), 0) == 0;
        return n;
    };
    EXPECT_EQ(linjer(), 1);
    f.zoombak_Click();
    EXPECT_EQ(linjer(), 1);
}

}  // namespace
