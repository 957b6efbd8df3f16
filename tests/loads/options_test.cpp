/*
 * Drives the self-weight and second-order menu items by user clicks and checks the flags, check
 * marks and result-validity value each click leaves. Each step's expected state follows from the
 * state the previous step left, so the order of the table rows matters.
 */
#include <gtest/gtest.h>

#include "support/testhost.h"

TEST(LoadOptions, SelfWeightTogglesAreExclusiveAndMarkTheResultsStale) {
    TestHost h;
    Form1& f = *h.form;
    EXPECT_EQ(f.egentyngd, -1);  // on at start
    EXPECT_TRUE(f.egent0.checked());
    struct Step {
        ui::MenuItem* item;
        int egentyngd, negegen;
    } steps[] = {
        {&f.egeneg, 0, -1},  // on, off -> off, on
        {&f.egeneg, 0, 0},   // off, on -> off, off
        {&f.egeneg, 0, -1},  // off, off -> off, on
        {&f.egent0, -1, 0},  // off, on -> on, off
        {&f.egent0, 0, 0},   // on, off -> off, off
        {&f.egent0, -1, 0},  // off, off -> on, off
        {&f.egeneg, 0, -1},  // on, off -> off, on
    };
    for (const Step& s : steps) {
        // Set to -1 before every click so that the 0 expected after it shows that this click
        // cleared it.
        f.resgiltig = -1;
        s.item->userClick();
        EXPECT_EQ(f.egentyngd, s.egentyngd) << s.item->name();
        EXPECT_EQ(f.negegen, s.negegen) << s.item->name();
        EXPECT_EQ(f.egent0.checked(), s.egentyngd != 0);
        EXPECT_EQ(f.egeneg.checked(), s.negegen != 0);
        EXPECT_EQ(f.resgiltig, 0);
    }
}

TEST(LoadOptions, SecondOrderWarnsWhenSwitchedOnAndMarksTheResultsStale) {
    TestHost h;
    h.forget();
    Form1& f = *h.form;
    for (int i = 0; i < 2; ++i) {
        f.resgiltig = -1;
        f.euler.userClick();
        EXPECT_TRUE(f.euler.checked());
        EXPECT_EQ(h.dialogs.messages.back().text, "Endast överslagsberäkning. Felet ligger oftast inom +/- 5%.");
        EXPECT_EQ(f.resgiltig, 0);
        f.resgiltig = -1;
        f.euler.userClick();
        EXPECT_FALSE(f.euler.checked());
        EXPECT_EQ(f.resgiltig, 0);
    }
    // Two messages from four clicks: only switching on warns.
    EXPECT_EQ(h.dialogs.messages.size(), 2u);
    // With ejmedd at -1, switching on shows no message.
    f.ejmedd = -1;
    f.euler.userClick();
    EXPECT_TRUE(f.euler.checked());
    EXPECT_EQ(h.dialogs.messages.size(), 2u);
}
