// The search of the strand spacing of a prestressed slab for a deflection
// limit: the steps through the size table.
#include <gtest/gtest.h>

#include "support/testhost.h"

namespace {

TEST(Spanniteration, StepsAtExactlyTheLimit) {
    TestHost host;
    Form1& f = *host.form;
    // Start at 200 mm: entry 14 of 80, 85, 90, 95, 100 (0..4), 110 .. 300 by
    // 10 (5..24), 320 .. 500 by 20 (25..34).
    f.Combo12.setText("200");
    // Stage 1, within the limit (a tie counts as within): up 8 to 280.
    EXPECT_TRUE(f.spannsteg(0.02, 0.02));
    EXPECT_EQ(f.iterpos, 22);
    EXPECT_EQ(f.Combo12.text(), " 280");
    // Stage 2 going up keeps stepping by 8 while within.
    EXPECT_TRUE(f.spannsteg(0.01, 0.02));
    EXPECT_EQ(f.iterpos, 30);  // 420
    EXPECT_EQ(f.itersteg2, 0);
    // Above the limit after going up: down 4, stage 2 done.
    EXPECT_TRUE(f.spannsteg(0.03, 0.02));
    EXPECT_EQ(f.iterpos, 26);  // 340
    EXPECT_EQ(f.itersteg2, -1);
    // Stage 3 at the limit counts as beyond: down 2; stage 4 up 1; the last
    // step at the limit makes no further calculation.
    EXPECT_TRUE(f.spannsteg(0.02, 0.02));
    EXPECT_EQ(f.iterpos, 24);
    EXPECT_TRUE(f.spannsteg(0.02, 0.02));
    EXPECT_EQ(f.iterpos, 25);
    EXPECT_EQ(f.ejhistspar, 0);
    EXPECT_FALSE(f.spannsteg(0.02, 0.02));
    EXPECT_EQ(f.Combo12.text(), " 320");
}

TEST(Spanniteration, StaysInsideTheTable) {
    TestHost host;
    Form1& f = *host.form;
    // 90 mm is entry 2: down 8 would leave the table; the series stops at
    // its first entry, 80 mm, without a further calculation.
    f.Combo12.setText("90");
    EXPECT_FALSE(f.spannsteg(0.05, 0.02));
    EXPECT_EQ(f.iterpos, 0);
    EXPECT_EQ(f.Combo12.text(), " 80");
}

}  // namespace
