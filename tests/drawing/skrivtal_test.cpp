// The span lengths under the beam. A label of n characters is n × 4 units
// wide in the window's font size 8, n / 2 cells of 8 units.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Spannetiketter : public ::testing::Test {
protected:
    void skriv(double device = 0) {
        for (int i = 1; i <= f.antfack; ++i) f.spanlangd(i) = f.stodx(i) - f.stodx(i - 1);
        h.window.fontSize = 8;
        h.window.cls();
        h.printer.cls();
        f.skrivtal(f.spanlangd, device);
    }
    TestHost h;
    Form1& f = *h.form;
};

TEST_F(Spannetiketter, SingleSpanCentred) {
    balk(f, {6});
    skriv();
    ASSERT_EQ(h.window.ops.size(), 1u);
    const auto& t = h.window.ops[0];
    EXPECT_EQ(t.text, "6");
    EXPECT_NEAR(t.x1 + 2, 323.8, 1e-9);
    EXPECT_EQ(t.y1, 144);
}

TEST_F(Spannetiketter, RoundedToCentimetresHalvesToEven) {
    for (auto [l, text] : {std::pair{2.125, "2.12"}, {2.375, "2.38"}, {400.0, "400"}, {327.5, "327.5"},
                           {0.0, ""}, {1500.0, "1.5"}}) {
        balk(f, {l, 1});
        skriv();
        EXPECT_EQ(f.spantext(1), text) << l;
    }
}

TEST_F(Spannetiketter, ThreeShortSpansBetweenLongOnes) {
    balk(f, {20, 0.5, 0.5, 0.5, 20});
    skriv();
    // The middle label keeps its place; its neighbours (".5", one cell wide)
    // stand one cell away.
    EXPECT_EQ(f.spantext(3), ".5");
    const double mitt = 3.6 - 0.5 + 37.5 * (20.5 + 21) / 41.5;
    EXPECT_NEAR(f.spanpos(3), mitt, 1e-9);
    EXPECT_NEAR(f.spanpos(2), mitt - 1 - 1, 1e-9);
    EXPECT_NEAR(f.spanpos(4), mitt + 1 + 1, 1e-9);
}

TEST_F(Spannetiketter, FirstLabelKeptOffTheLeftEdge) {
    balk(f, {0.1, 0.1, 50});
    skriv();
    EXPECT_GE(f.spanpos(1), 3 - 1e-9);
    EXPECT_GE(f.spanpos(2), f.spanpos(1) + 1);
}

TEST_F(Spannetiketter, LeftCantileverShownOnTheWindowAndThePrinter) {
    balk(f, {4, 6});
    f.vkonsl = 2;
    f.spanlangd(1) = 2;
    f.spanlangd(2) = 6;
    h.window.fontSize = 8;
    f.slutx = 10;
    f.skrivtal(f.spanlangd, 0);
    EXPECT_EQ(h.window.texts(), (std::vector<std::string>{"2", "6"}));
    f.skrivtal(f.spanlangd, -1);
    EXPECT_EQ(h.printer.texts(), (std::vector<std::string>{"2", "6"}));
    // The model's supports stay where they are.
    EXPECT_EQ(f.stodx(0), 0);
    EXPECT_EQ(f.stodx(2), 10);
}

// Spans of 6 and 8 m, the first made a left cantilever from the support
// menu: the drawing keeps both lengths under the beam, 6 the cantilever's.
TEST(SpannetiketterKonsol, ALeftCantileverKeepsItsLengthUnderTheBeam) {
    TestHost h;
    Form1& f = *h.form;
    h.typeSpans({6, 8});
    h.choose(f.konsv);
    ASSERT_EQ(f.vkonsl, 6);
    std::vector<std::string> etiketter;
    for (const rt::DrawOp& op : h.window.ops)
        if (op.kind == rt::DrawOp::Text && op.y1 == 144) etiketter.push_back(op.text);
    EXPECT_EQ(etiketter, (std::vector<std::string>{"6", "8"}));
}

}  // namespace
