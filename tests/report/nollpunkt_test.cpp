// The half- and zero-moment distances of a concrete beam on the recording
// printer.
#include "support/utskrift.h"

#include <cmath>

#include "support/balk.h"

namespace {

class Nollpunkt : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5.0, 5.0}, 1200);
        f.ritkant2 = 600;
        f.btgval = -1;
        for (int i = 0; i <= 1200; ++i) {
            // Two 5 m spans under 10 kN/m: M = 18.75 x − 5 x² from each end
            // (3qL/8 = 18.75 kN at the end supports, qL²/8 = 31.25 kNm at
            // the middle).
            const double x = std::min(i, 1200 - i) * f.steg;
            moment(i) = 18.75 * x - 5 * x * x;
            f.hojdpkt(i) = 300;
        }
        p.scale(-55, -180, 670, 765);
        p.fontSize = 8;
    }
    double& moment(int i) { return f.moment(i); }
    void skriv() {
        p.ops.clear();
        f.skrivnollpunkt();
    }
    const rt::DrawOp* vid(double x, double y) const {
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Text && std::abs(o.x1 - x) < 1e-9 && o.y1 == y) return &o;
        return nullptr;
    }
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
};

// Zero points at L/4 = 1.25 m from the middle support; half points where
// 5x² − 18.75x − 15.625 = 0, x = (3.75 + √26.5625) / 2 = 4.452, 0.548 m from
// the support: " .55 " at 24 + 300 on the right and at 300 on the left of
// the middle support (x 300), the zero distances at 330 and 294, a line lower.
// With direct loads from the moment line, and from the lower envelope and
// the support moment of the combinations, which stay as they were.
TEST_F(Nollpunkt, SymmetricTwoSpans) {
    for (bool grid : {false, true}) {
        if (grid) {
            f.pkmod = -1;
            for (int i = 0; i <= 1200; ++i) {
                f.mmin(i) = moment(i);
                moment(i) = 0;
            }
            f.msmin(1) = -31.25;
        }
        skriv();
        const double halv = 5 - (3.75 + std::sqrt(26.5625)) / 2;
        EXPECT_NEAR(f.halvhoger(1), halv, 0.01) << grid;
        EXPECT_NEAR(f.halvvanster(1), halv, 0.01) << grid;
        EXPECT_NEAR(f.nollhoger(1), 1.25, 0.01) << grid;
        EXPECT_NEAR(f.nollvanster(1), 1.25, 0.01) << grid;
        for (auto [x, y, t] : {std::tuple{324.0, 480.0, " .55 "}, std::tuple{300.0, 480.0, " .55 "},
                               std::tuple{330.0, 488.0, " 1.25 "}, std::tuple{294.0, 488.0, " 1.25 "}}) {
            const rt::DrawOp* o = vid(x, y);
            ASSERT_NE(o, nullptr) << x << " " << grid;
            EXPECT_EQ(o->text, t) << grid;
            EXPECT_FALSE(o->bold);
        }
        // Each line says what its numbers are, in the left margin.
        for (auto [y, t] : {std::pair{480.0, "Ms/2 (m)"}, std::pair{488.0, "M=0 (m)"}}) {
            const rt::DrawOp* o = vid(-50, y);
            ASSERT_NE(o, nullptr) << y << " " << grid;
            EXPECT_EQ(o->text, t) << grid;
        }
        EXPECT_TRUE(p.fontBold);
        if (grid) {
            EXPECT_EQ(f.msmin(1), -31.25);
            EXPECT_NEAR(f.mmin(600), -31.25, 1e-9);
            EXPECT_EQ(moment(600), 0);
        } else {
            EXPECT_EQ(f.msmin(1), 0);
            EXPECT_EQ(f.mmin(600), 0);
        }
    }
}

// A change of section height between the support and the zero point on the
// right drops the right half distance only.
TEST_F(Nollpunkt, HeightChangeDropsTheHalfDistance) {
    for (int i = 650; i <= 1200; ++i) f.hojdpkt(i) = 400;
    skriv();
    EXPECT_EQ(vid(324, 480), nullptr);
    ASSERT_NE(vid(300, 480), nullptr);
    ASSERT_NE(vid(330, 488), nullptr);
    ASSERT_NE(vid(294, 488), nullptr);
}

// One span with free ends prints nothing but ends the first line.
TEST_F(Nollpunkt, OneSpanEndsTheLine) {
    balk(f, {10.0}, 1200);
    for (int i = 0; i <= 1200; ++i) moment(i) = 5 * i * f.steg * (10 - i * f.steg);
    skriv();
    for (const rt::DrawOp& o : p.ops) EXPECT_NE(o.kind, rt::DrawOp::Text);
    EXPECT_EQ(p.currentY, 488);
}

}  // namespace
