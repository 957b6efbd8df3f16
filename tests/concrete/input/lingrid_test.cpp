// The tendon grid: stations, levels and strand counts laid out for editing.
#include <gtest/gtest.h>

#include "support/betong.h"

namespace {

TEST(Lingrid, ColumnsFollowTheSpans) {
    struct Case {
        std::initializer_list<double> spann;
        int kolumner;
    } fall[] = {{{7}, 7}, {{5, 5, 5}, 15}};
    for (const Case& c : fall) {
        TestHost host;
        Form1& f = *host.form;
        betongbalk(host, c.spann, 300, 500);
        f.Command8_Click();
        EXPECT_EQ(f.Grid4.cols(), c.kolumner);
        EXPECT_EQ(f.linvald, -1);
        EXPECT_TRUE(f.Grid4.visible());
    }
}

// Distances from the left end, from the support (before and after it) and
// back from the right end; 2.25 m shows 2.2 (halves to even at 0.1 m).
TEST(Lingrid, StationsShowTheirDistancesLevelsAndCounts) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk(host, {6, 6}, 300, 500);
    const double x[] = {0, 2.25, 4, 5, 5.5, 6.5, 7, 8, 10, 12};
    for (int j = 0; j <= 9; ++j) {
        f.linpos(j) = x[j];
        f.linkoord(j) = 0.1 + 0.0004 * j;
        f.lintal(j + 1) = 4;
    }
    f.linvald = -1;  // a profile is stored
    f.Command8_Click();
    ASSERT_EQ(f.Grid4.cols(), 11);
    const char* avstand[] = {" 0", " 2.2", " 4", " 1", " .5", " .5", " 1", " 4", " 2", " 0"};
    for (int j = 0; j <= 9; ++j) EXPECT_EQ(f.Grid4.cell(0, j + 1), avstand[j]) << j;
    EXPECT_EQ(f.Grid4.cell(1, 2), " .1");
    EXPECT_EQ(f.Grid4.cell(1, 4), " .101");  // 0.1012 to the millimetre
    EXPECT_EQ(f.Grid4.cell(0, 0), "Koordinat");
    EXPECT_EQ(f.Grid4.cell(1, 0), "Linläge");
    EXPECT_EQ(f.Grid4.cell(2, 0), "Antal");
    EXPECT_EQ(f.Grid4.cell(2, 9), " 4");
    EXPECT_EQ(f.Grid4.cell(2, 10), "");  // the last station's count
}

TEST(Lingrid, SlabShowsSpacingAndRowTwoMarksHandEditedCounts) {
    TestHost host;
    Form1& f = *host.form;
    betongbalk(host, {6}, 1000, 200);
    f.Command8_Click();
    EXPECT_EQ(f.Grid4.cell(2, 0), "c/c");
    f.lintal(3) = 200;
    host.pressCell(f.Grid4, 1, 2);
    EXPECT_EQ(f.linantandr, 0);
    host.typeCell(f.Grid4, 2, 2, "1,5");
    EXPECT_EQ(f.linantandr, -1);
    EXPECT_EQ(f.Grid4.cell(2, 2), "1.5");  // the first key replaces " 0", the next ones are added
    f.linantandr = 0;
    host.pressCell(f.Grid4, 2, 3);
    EXPECT_EQ(f.Grid4.cell(2, 3), "");
    EXPECT_EQ(f.linantandr, -1);
}

}  // namespace
