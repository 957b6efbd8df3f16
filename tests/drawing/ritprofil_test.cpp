// The beam's side view on the window. Beam of 10 m in 1000 points: a point
// is 0.6 drawing units; the largest interior height fills 20 units under the
// upper edge at y 123.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/ritning.h"
#include "support/testhost.h"

namespace {

using namespace ritprov;

class Sidovy : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5, 5}, 1000);
        f.normnamn = "BKR";
        f.forstapkt = 0;
        f.sistapkt = 1000;
        // A rolled steel section 300 high, 150 wide (mm), constant.
        f.stalsegm = -1;
        f.profkod = 11;
        for (int i = 0; i <= 1000; ++i) sektion(i, 0.3, 150);
    }
    void sektion(int i, double hojd, double b) {
        f.hojdpkt(i) = hojd;
        f.rithojd(i) = hojd;
        f.styvpkt(i) = b;
    }
    const rt::RecordingCanvas& rita() {
        h.window.cls();
        double fonster = 0;
        f.ritprofil(fonster);
        return h.window;
    }
    // The polyline points drawn to from the current position, in order.
    static std::vector<std::pair<double, double>> punkter(const rt::RecordingCanvas& c) {
        std::vector<std::pair<double, double>> p;
        for (const auto& op : c.ops)
            if (op.kind == rt::DrawOp::Line) p.emplace_back(op.x2, op.y2);
        return p;
    }
    TestHost h;
    Form1& f = *h.form;
};

TEST_F(Sidovy, ConstantSteelSectionFillsTwentyUnits) {
    const auto& c = rita();
    // Height 0.3 m over 20 units; width and height in proportion 2, so both
    // go to the coarser scale: 150 mm / (1000 × 0.015) = 10 units of width.
    EXPECT_NEAR(f.hskala, 0.3 / 20, 1e-8);
    EXPECT_EQ(f.snittvar, 0);
    EXPECT_EQ(f.breddvar, 0);
    EXPECT_EQ(f.ritsteg, 2);
    // The inner line 1.2 under the upper edge; the outline up the left end,
    // along the top, down the right end, then back along the underside point
    // by point to the left end.
    EXPECT_TRUE(linje(c, 24, 124.2, 624, 124.2));
    const auto upp = linjer(c, 24, 123 + 0.3 / f.hskala, 24, 123);
    ASSERT_EQ(upp.size(), 1u);
    EXPECT_NEAR(upp[0].y1, 143, 1e-4);
    EXPECT_TRUE(linje(c, 24, 123, 624, 123));
    EXPECT_TRUE(linje(c, 624, 123, 624, 123 + 0.3 / f.hskala));
    const auto p = punkter(c);
    EXPECT_NEAR(p.back().first, 24, 1e-9);
    EXPECT_NEAR(p.back().second, 143, 1e-4);
    // No width band for a constant width.
    for (const auto& op : c.ops) EXPECT_FALSE(op.kind == rt::DrawOp::Line && op.y2 < 120) << op.x2 << " " << op.y2;
}

TEST_F(Sidovy, DrawingStepOfTheWidthBand) {
    for (auto [antdel, steg] : {std::pair{1200, 2.0}, {900, 2.0}, {1500, 2.0}, {200, 1.0}}) {
        f.antdel = antdel;
        rita();
        EXPECT_EQ(f.ritsteg, steg) << antdel;
    }
}

TEST_F(Sidovy, VaryingWidthIsDrawnObliquely) {
    for (int i = 500; i <= 1000; ++i) sektion(i, 0.3, 300);
    const auto& c = rita();
    EXPECT_EQ(f.breddvar, -1);
    EXPECT_EQ(f.snittvar, -1);
    // Height 0.3 m and width 300 mm in proportion 1: the width's scale of
    // 25 mm a unit is the coarser and serves both, so the beam is 12 deep and
    // the band 12 units up and right of the upper edge at the right end, 6 at
    // the left.
    EXPECT_NEAR(f.hskala, 0.025, 1e-12);
    EXPECT_TRUE(linje(c, 24, 123, 30, 117));
    EXPECT_TRUE(linje(c, 636, 111, 636, 123));
    EXPECT_TRUE(linje(c, 636, 123, 624, 135));
}

TEST_F(Sidovy, TaperedHeightFollowsEveryPoint) {
    for (int i = 0; i <= 1000; ++i) sektion(i, 0.2 + 0.2 * i / 1000, 150);
    const auto& c = rita();
    EXPECT_EQ(f.snittvar, -1);
    EXPECT_EQ(f.breddvar, 0);
    // Largest interior height at point 999.
    const double hs = static_cast<double>(static_cast<float>(0.2 + 0.2 * 999 / 1000)) / 20;
    EXPECT_NEAR(f.hskala, hs, 1e-9);
    EXPECT_TRUE(linje(c, 24, 123 + 0.2 / hs, 24, 123));
    EXPECT_TRUE(linje(c, 624, 123, 624, 123 + 0.4 / hs));
}

TEST_F(Sidovy, ZeroHeightsLeaveOutWhatNeedsThem) {
    for (int i = 0; i <= 1000; ++i) sektion(i, 0, 0);
    const auto& c = rita();
    EXPECT_TRUE(linje(c, 24, 124.2, 624, 124.2));
    for (const auto& op : c.ops) {
        EXPECT_TRUE(std::isfinite(op.x2) && std::isfinite(op.y2));
    }
}

TEST_F(Sidovy, InputPictureLiftsTheLoadsOverTheSideView) {
    for (int i = 0; i <= 1000; ++i) f.viktpkt(i) = i < 500 ? 1 : 2;
    f.plastl(0, 1) = 10;
    f.plastl(0, 2) = 2.5;
    f.nplast = 1;
    f.ritindata(0, 0);
    const auto& c = h.window;
    EXPECT_EQ(f.varhojd, -1);
    EXPECT_EQ(f.ylyft, -20);
    EXPECT_NEAR(f.stodlyft(1), 0, 1e-4);
    // No separate beam line; the side view stands for it.
    EXPECT_FALSE(linje(c, 24, 143, 624, 143) && linjer(c, 24, 143, 624, 143)[0].width == 2);
    EXPECT_TRUE(linje(c, 24, 123, 624, 123));
    EXPECT_TRUE(linje(c, 174, 112 + 9, 174, 112 - 12));
}

}  // namespace
