// The harness's verbs drive the program as a user does: a beam typed on the
// input line, a load given through its menu, the calculation started from
// its menu; and a control the user cannot reach is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "support/testhost.h"

namespace {

// Two spans of 5 m under 10 kN/m, given as a user gives them. Hand values
// of the continuous beam on three supports (three-moment equation): the
// middle support moment -q l^2 / 8 = -31.25 kNm, the end reactions
// 3 q l / 8 = 18.75 kN, the middle one 10 q l / 8 = 62.5 kN (upward,
// negative in the program's signs).
TEST(UserVerbs, ABeamTypedLoadedAndCalculatedThroughTheMenus) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({5, 5});
    ASSERT_EQ(f.antfack, 2);
    h.answer({"10"});
    h.choose("trap");
    h.forget();
    h.runCalculation();
    EXPECT_TRUE(h.messageTexts().empty()) << h.messageTexts().front();
    const int mitt = static_cast<int>(std::lround(5 / f.steg));
    EXPECT_NEAR(f.moment(mitt), -31.25, 0.005 * 31.25);
    EXPECT_NEAR(f.stodreak(0), -18.75, 0.005 * 18.75);
    EXPECT_NEAR(f.stodreak(1), -62.5, 0.005 * 62.5);
    EXPECT_NEAR(f.stodreak(2), -18.75, 0.005 * 18.75);
}

// Before a beam is typed the load menu is hidden: choosing its items is
// refused, as the user cannot reach them; so is a control that does not exist.
TEST(UserVerbs, AControlTheUserCannotReachIsRefused) {
    TestHost h;
    EXPECT_FALSE(h.form->arlaster.visible());
    EXPECT_THROW(h.choose("trap"), std::logic_error);
    EXPECT_THROW(h.choose("ingen"), std::logic_error);
    // The travelling-load panel is hidden until its command shows it.
    EXPECT_FALSE(h.form->Frame1.visible());
    EXPECT_THROW(h.click(h.form->Command6), std::logic_error);
}

// Texts drawn at one height read as one row, left to right, whatever the
// order they were drawn in and the user scale in force.
TEST(UserVerbs, TheWindowReadsInRows) {
    TestHost h;
    rt::Canvas& c = h.form->dev(1);
    h.window.ops.clear();
    c.scale(0, 0, 100, 100);
    c.currentX = 50;
    c.currentY = 10;
    c.print("höger", false);
    c.currentX = 10;
    c.currentY = 10;
    c.print("vänster");
    c.scale(0, 0, 200, 200);
    c.currentX = 20;
    c.currentY = 60;
    c.print("under");
    EXPECT_EQ(h.windowRows(), (std::vector<std::string>{"vänster höger", "under"}));
}

}  // namespace
