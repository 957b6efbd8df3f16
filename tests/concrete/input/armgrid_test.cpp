// The reinforcement grid: the designed texts laid out per support and span,
// edited, and read back as the given reinforcement of the next calculation.
#include <gtest/gtest.h>

#include <vector>

#include "support/betong.h"

namespace {

class Armgrid : public ::testing::Test {
protected:
    void SetUp() override { sektion(300); }
    // Two spans of 5 m, 300 x 500 (a beam section) or a slab strip; the
    // confirmation of the concrete panel has shown the menu item.
    void sektion(double b) {
        betongbalk(host, {5, 5}, b, 500);
        f.Combo2.setText("B500B");  // as the panel fills an empty grade
        f.Combo3.setText("B500B");
        f.Combo5.setText("16");  // the bar diameters the panel fills for a beam
        f.Combo6.setText("16");
        f.armök.setVisible(true);
        f.autokor = 0;
        f.btgvarnad = -1;  // the run start's note on direct loads was shown
    }
    // Blanks a cell with the right button and types the text into it.
    void skriv(int r, int c, const std::string& t) {
        host.pressCell(f.Grid3, r, c);
        host.typeCell(f.Grid3, r, c, t);
    }
    TestHost host;
    Form1& f = *host.form;
};

constexpr double kF16 = 3.141 * 0.016 * 0.016 / 4;  // one bar of 16 mm, m2

TEST_F(Armgrid, TwoSpansLaidOutByColumn) {
    f.armok(1) = "3f16";
    f.armuk(1) = " 2f12";
    f.armuk(2) = "2f20";
    host.choose(f.armök);
    // Column 0 names the rows; supports 0, 1, 2 in columns 1, 3, 5 with
    // the spans between them.
    ASSERT_EQ(f.Grid3.cols(), 6);
    EXPECT_EQ(f.Grid3.cell(1, 0), "Arm ök");
    EXPECT_EQ(f.Grid3.cell(2, 0), "Arm uk");
    EXPECT_EQ(f.Grid3.cell(0, 1), "0");
    EXPECT_EQ(f.Grid3.cell(0, 3), "1");
    EXPECT_EQ(f.Grid3.cell(0, 5), "2");
    EXPECT_EQ(f.Grid3.cell(1, 3), "3f16");
    EXPECT_EQ(f.Grid3.cell(2, 2), "2f12");
    EXPECT_EQ(f.Grid3.cell(2, 4), "2f20");
    EXPECT_TRUE(f.Grid3.visible());
    EXPECT_TRUE(f.Command5.visible());
    EXPECT_FALSE(f.run.visible());
    EXPECT_EQ(f.sistakom, "armökn");
}

// A left cantilever: its tip gets no column; the root is support 1, the
// cantilever's bottom text lies left of it.
TEST_F(Armgrid, ALeftCantileverStartsAtItsRoot) {
    f.konsv_Click();  // elements 0, 5, 10 with the tip at 5
    f.armok(1) = "4f20";
    f.armuk(1) = "2f10";
    f.armuk(2) = "3f16";
    host.choose(f.armök);
    ASSERT_EQ(f.Grid3.cols(), 5);
    EXPECT_EQ(f.Grid3.cell(0, 2), "1");
    EXPECT_EQ(f.Grid3.cell(0, 4), "2");
    EXPECT_EQ(f.Grid3.cell(1, 2), "4f20");
    EXPECT_EQ(f.Grid3.cell(2, 1), "2f10");
    EXPECT_EQ(f.Grid3.cell(2, 3), "3f16");
}

// Before the first right click a beam's cell takes the bar count in front.
TEST_F(Armgrid, TypingPutsTheBarCountInFrontUntilARightClick) {
    f.armok(1) = "3f16";
    host.choose(f.armök);
    host.typeCell(f.Grid3, 1, 3, "4");
    EXPECT_EQ(f.Grid3.cell(1, 3), "43f16");
    host.pressKey(f.Grid3, 8);
    EXPECT_EQ(f.Grid3.cell(1, 3), "3f16");
    skriv(1, 3, "5f1,6");
    EXPECT_EQ(f.Grid3.cell(1, 3), "5f1.6");
    EXPECT_EQ(f.grid3rens, -1);
}

// 4f16: 4 x 3.141 x 0.016^2 / 4 = 8.04096e-4 m2. 1f16 with at least 2 top
// bars: 2 bars, and the text says so. The bottom 3f16 is 0.5 % below the
// designed area: within the 1 % allowed.
TEST_F(Armgrid, OkReadsTheTextsAsGivenReinforcement) {
    f.Combo25.setText("2");
    f.Combo16.setText("2");
    f.areauk0(1) = 3 * kF16 / 0.995;  // the last design's bottom area
    host.choose(f.armök);
    skriv(1, 1, "1f16");
    skriv(1, 3, "4f16");
    skriv(2, 2, "3f16");
    host.click(f.Command5);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{});
    EXPECT_NEAR(f.armareaok(1), 8.04096e-4, 1e-12);
    EXPECT_EQ(f.armok(1), "4f16");
    EXPECT_NEAR(f.armareaok(0), 2 * kF16, 1e-12);
    EXPECT_EQ(f.armok(0), " 2f16");
    EXPECT_NEAR(f.armareauk(1), 3 * kF16, 1e-12);
    EXPECT_FALSE(f.Grid3.visible());
    EXPECT_TRUE(f.run.visible());
    EXPECT_FALSE(f.armer.checked());
    EXPECT_EQ(f.givenarm, 0);  // the calculation ran to its end
}

TEST_F(Armgrid, RefusedTextsKeepTheGridOpen) {
    struct Case {
        int rad, kol;
        std::string text;
        double designad;  // the last design's bottom area of section 1
        std::string meddelande;
    } fall[] = {
        {2, 2, "3f16", 3 * kF16 / 0.98, "Underkantsarmeringen i fack 1 (603 mm2) är mindre än den beräknade 615 mm2."},
        {1, 3, "abc", 0, "Armeringen \"abc\" över stöd 1 är inte skriven som antal f diameter, t ex 3f16."},
        {2, 4, "f16", 0, "Armeringen \"f16\" i fack 2 är inte skriven som antal f diameter, t ex 3f16."},
        // More after a number: "3f16mm" was 3 bars of 16 mm, "3xf16" too.
        {1, 3, "3f16mm", 0, "Armeringen \"3f16mm\" över stöd 1 är inte skriven som antal f diameter, t ex 3f16."},
        {2, 4, "3xf16", 0, "Armeringen \"3xf16\" i fack 2 är inte skriven som antal f diameter, t ex 3f16."},
        {1, 3, "3f1_6", 0, "Armeringen \"3f1_6\" över stöd 1 är inte skriven som antal f diameter, t ex 3f16."},
    };
    for (const Case& c : fall) {
        f.armok(1) = "2f12";
        f.armuk(1) = "2f12";
        f.areauk0(1) = c.designad;
        host.choose(f.armök);
        skriv(c.rad, c.kol, c.text);
        host.forget();
        host.click(f.Command5);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.meddelande}) << c.text;
        EXPECT_TRUE(f.Grid3.visible()) << c.text;
        EXPECT_EQ(f.armok(1), "2f12") << c.text;
        EXPECT_EQ(f.armuk(1), "2f12") << c.text;
        EXPECT_EQ(f.givenarm, 0) << c.text;
    }
}

// A slab: 10c150 = 3141 x 0.01^2 / 4 / 150 = 5.235e-4 m2/m, 12c150 =
// 7.5384e-4 m2/m; a spacing of 0 is no spacing.
TEST_F(Armgrid, SlabTextsAreDiameterAndSpacing) {
    TestHost platta;
    Form1& g = *platta.form;
    betongbalk(platta, {5, 5}, 1000, 200);
    g.armök.setVisible(true);
    platta.choose(g.armök);
    platta.typeCell(g.Grid3, 1, 3, "10c150");
    platta.typeCell(g.Grid3, 2, 2, "12c150");
    platta.typeCell(g.Grid3, 2, 4, "12c0");
    platta.click(g.Command5);
    EXPECT_EQ(platta.messageTexts(),
              std::vector<std::string>{
                  "Armeringen \"12c0\" i fack 2 är inte skriven som diameter c avstånd, t ex 10c150."});
    // A spacing with more after its number ("150mm" was 150 mm) is none.
    platta.forget();
    platta.typeCell(g.Grid3, 2, 4, "12c150mm");
    platta.click(g.Command5);
    EXPECT_EQ(platta.messageTexts(),
              std::vector<std::string>{
                  "Armeringen \"12c150mm\" i fack 2 är inte skriven som diameter c avstånd, t ex 10c150."});
    platta.pressCell(g.Grid3, 2, 4);
    platta.click(g.Command5);
    EXPECT_NEAR(g.armareaok(1), 5.235e-4, 1e-12);
    EXPECT_NEAR(g.armareauk(1), 7.5384e-4, 1e-12);
}

// A copied one-row block pasted on the last row adds a row below it.
TEST_F(Armgrid, BlockPasteSharesTheLoadGridsClipboard) {
    f.armok(1) = "3f16";
    f.armuk(1) = "2f12";
    host.choose(f.armök);
    f.Grid3.userSelect(1, 2, 1, 3);
    f.Grid3.setRow(2);
    f.Grid3.setCol(3);
    f.Grid3.userDblClickCell(2, 3);
    EXPECT_EQ(f.Grid3.rows(), 4);
    EXPECT_EQ(f.Grid3.cell(2, 4), "3f16");
}

}  // namespace
