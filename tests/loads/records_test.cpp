// The direct-load tables: blocks, merging and full tables.
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

class Records : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {10});
        host.forget();
    }
    TestHost host;
    Form1& f = *host.form;
};

// Same ends 0 to 3 in the ordinary block add up: q1 4 + 4 = 8 and q2 4 + 5 = 9. The group 1 record
// with those ends stays apart, and an x2 of 3.0000001 counts as different ends.
TEST_F(Records, EqualEndsMergeWithinTheirBlockOnly) {
    ASSERT_TRUE(f.lagrtrap(Lastblock::vanlig, 4, 4, 0, 3));
    ASSERT_TRUE(f.lagrtrap(Lastblock::vanlig, 4, 5, 0, 3));
    ASSERT_TRUE(f.lagrtrap(Lastblock::grupp1, 4, 4, 0, 3));
    ASSERT_TRUE(f.lagrtrap(Lastblock::vanlig, 1, 1, 0, 3.0000001));
    EXPECT_EQ(f.ntrap, 2);
    EXPECT_DOUBLE_EQ(f.trapl(0).q1, 8);
    EXPECT_DOUBLE_EQ(f.trapl(0).q2, 9);
    EXPECT_DOUBLE_EQ(f.trapl(1).q1, 1);
    // Group counters are negative and stand one past their last record: -2 means one record, at
    // index -1.
    EXPECT_EQ(f.ntrapg1, -2);
    EXPECT_DOUBLE_EQ(f.trapl(-1).q1, 4);
}

TEST_F(Records, GroupOneGrowsByMovingGroupTwoDown) {
    f.lagrtrap(Lastblock::grupp2, 1, 1, 0, 1);
    f.lagrtrap(Lastblock::grupp2, 2, 2, 0, 2);
    // Group 2's two records move from -1 and -2 down to -3 and -2, and group 1 takes -1, so group
    // 1 always sits above group 2.
    f.lagrtrap(Lastblock::grupp1, 3, 3, 0, 3);
    EXPECT_EQ(f.ntrapg1, -2);
    EXPECT_EQ(f.ntrapg2, -4);
    EXPECT_DOUBLE_EQ(f.trapl(-1).q1, 3);
    EXPECT_DOUBLE_EQ(f.trapl(-2).q1, 1);
    EXPECT_DOUBLE_EQ(f.trapl(-3).q1, 2);
    EXPECT_EQ(f.ntrap, 0);
}

TEST_F(Records, PointLoadsMergeWithinACentimetre) {
    f.lagrplast(Lastblock::vanlig, 10, 4, false);
    f.lagrplast(Lastblock::vanlig, 5, 4.005, false);
    f.lagrplast(Lastblock::vanlig, 5, 4.02, false);
    // 4.005 lies within 0.01 of 4 and adds to that row (10 + 5 = 15), while 4.02 gets its own row.
    EXPECT_EQ(f.nplast, 2);
    EXPECT_DOUBLE_EQ(f.plastl(0, 1), 15);
    EXPECT_DOUBLE_EQ(f.plastl(1, 2), 4.02);
    // Between two rows 0.015 m apart: the first match, or every match.
    f.lagrplast(Lastblock::vanlig, 1, 4.01, false);
    EXPECT_DOUBLE_EQ(f.plastl(0, 1), 16);
    EXPECT_DOUBLE_EQ(f.plastl(1, 1), 5);
    // With the last argument true, every near row takes the load instead of only the first, so
    // both rows gain 1.
    f.lagrplast(Lastblock::vanlig, 1, 4.01, true);
    EXPECT_DOUBLE_EQ(f.plastl(0, 1), 17);
    EXPECT_DOUBLE_EQ(f.plastl(1, 1), 6);
}

TEST_F(Records, PointLoadIntoGroupOneLeavesOrdinaryRowZero) {
    f.plastl(0, 1) = 99;
    f.lagrplast(Lastblock::grupp1, 7, 2, false);
    EXPECT_EQ(f.nplastg1, -2);
    EXPECT_DOUBLE_EQ(f.plastl(-1, 1), 7);
    EXPECT_DOUBLE_EQ(f.plastl(0, 1), 99);
}

TEST_F(Records, PointMomentsAddToEveryNearRow) {
    f.lagrpmom(Lastblock::vanlig, 12, 2);
    f.lagrpmom(Lastblock::vanlig, 12, 5);
    f.lagrpmom(Lastblock::vanlig, -12, 5.004);
    EXPECT_EQ(f.npmom, 2);
    // 12 at 5 and -12 at 5.004 land on the same row and cancel to 0.
    EXPECT_DOUBLE_EQ(f.pmoml(1, 0), 0);
}

// A full block refuses the next load with a message and keeps its records.
TEST_F(Records, FullTablesRefuseAndKeepTheirRecords) {
    // Indices 0 to 62: the ordinary block holds 63 records, and the 64th is refused.
    for (int i = 0; i <= 62; ++i) ASSERT_TRUE(f.lagrtrap(Lastblock::vanlig, i, i, 0, i + 1));
    EXPECT_FALSE(f.lagrtrap(Lastblock::vanlig, 1, 1, 0, 100));
    EXPECT_EQ(f.ntrap, 63);
    EXPECT_DOUBLE_EQ(f.trapl(62).q1, 62);
    // A load with the ends of a stored record still merges.
    EXPECT_TRUE(f.lagrtrap(Lastblock::vanlig, 1, 1, 0, 1));
    EXPECT_DOUBLE_EQ(f.trapl(0).q1, 1);

    // After four group 2 records and six group 1 records, both groups refuse the next load.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(f.lagrtrap(Lastblock::grupp2, 2, 2, 0, i + 1));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(f.lagrtrap(Lastblock::grupp1, 1, 1, 0, i + 1));
    EXPECT_FALSE(f.lagrtrap(Lastblock::grupp1, 1, 1, 0, 9));
    EXPECT_FALSE(f.lagrtrap(Lastblock::grupp2, 1, 1, 0, 9));
    EXPECT_EQ(f.ntrapg1, -7);
    EXPECT_EQ(f.ntrapg2, -11);
    EXPECT_DOUBLE_EQ(f.trapl(-7).x2, 1);  // group 2's first record, not moved past the table
    EXPECT_DOUBLE_EQ(f.trapl(-10).x2, 4);

    // The parabola table holds 21 records.
    for (int i = 0; i <= 20; ++i) ASSERT_TRUE(f.lagrparabel(1, 0, 1));
    EXPECT_FALSE(f.lagrparabel(1, 0, 1));
    EXPECT_EQ(f.npara, 21);

    // Ten group 1 point loads fill that block, so the eleventh is refused.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(f.lagrplast(Lastblock::grupp1, 1, i, false));
    EXPECT_FALSE(f.lagrplast(Lastblock::grupp1, 1, 20, false));
    EXPECT_EQ(f.nplastg1, -11);
    // Five refusals above, each leaving one message.
    EXPECT_EQ(host.dialogs.messages.size(), 5u);
    EXPECT_NE(host.dialogs.messages.back().text.find("10)"), std::string::npos);
}

}  // namespace
