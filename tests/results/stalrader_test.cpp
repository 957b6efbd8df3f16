// The steel lines of the result screen show how the member is braced; the
// run, not the drawing, ticks the bracing where it could not check lateral-
// torsional buckling, so that drawing the screen again never changes the
// beam's input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/testhost.h"

namespace {

int antal(const TestHost& h, const std::string& text) {
    const auto t = h.messageTexts();
    return static_cast<int>(std::count(t.begin(), t.end(), text));
}

}  // namespace

// A welded I-section with unequal flanges (300 x 12 over 250 x 10) is singly
// symmetric: its lateral-torsional buckling is not checked. The run warns
// once and counts the member as braced; the user takes the tick off in the
// steel panel, and the result screen drawn again keeps it off. The next run
// counts the member as braced again, without the warning.
TEST(Stalrader, DrawingTheResultScreenLeavesTheBracingAsTheUserSetIt) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6");
    h.answer({"10"});
    h.choose(f.trap);
    h.choose(f.stålkval);
    h.click(f.Command9);
    h.answer({"300 12 250 10 8 5", "300"});
    h.choose(f.egepro);
    h.forget();
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_EQ(antal(h, f.medd(256)), 1);
    EXPECT_EQ(f.Check5.value(), 1);
    EXPECT_TRUE(holdsText(h.windowRows(), f.medd(215)));  // " Vippningstagad"

    h.choose(f.stålkval);
    h.click(f.Check5);
    h.click(f.Command9);
    ASSERT_EQ(f.Check5.value(), 0);
    h.choose(f.zoombak);
    EXPECT_EQ(f.Check5.value(), 0);

    h.forget();
    h.runCalculation();
    EXPECT_EQ(antal(h, f.medd(256)), 0);
    EXPECT_EQ(f.Check5.value(), 1);
    EXPECT_TRUE(holdsText(h.windowRows(), f.medd(215)));
}
