#include <gtest/gtest.h>

#include <cmath>

#include "support/modell.h"
#include "support/stalbalk.h"

TEST(Slope, TheAngleAndItsLimit) {
    struct Case {
        std::string answer;
        double lutcos;
        std::string text;
        bool refused;
    } cases[] = {
        {"30", std::cos(30 * 0.0174533), " Lutande 30 grader", false},
        {"15", std::cos(15 * 0.0174533), " Lutande 15 grader", false},
        {"-10", std::cos(10 * 0.0174533), " Lutande-10 grader", false},
        {"0", 1, "", false},
        {"", 0.5, "old", false},  // cancelled: the slope stays
        {"30.5", 0.5, "old", true},
        {"-31", 0.5, "old", true},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        f.lutcos = 0.5;
        f.luttext = "old";
        f.resgiltig = -1;
        h.forget();
        const size_t copies = h.undoCopies();
        h.answer({c.answer});
        h.choose("lutbalk");
        EXPECT_DOUBLE_EQ(f.lutcos, c.lutcos) << c.answer;
        EXPECT_EQ(f.luttext, c.text) << c.answer;
        EXPECT_EQ(h.dialogs.messages.size(), c.refused ? 1u : 0u) << c.answer;
        if (c.refused) {
            EXPECT_EQ(h.dialogs.messages[0].text, "Max 30 grader");
        }
        EXPECT_EQ(h.undoCopies(), copies + 1);
        // A cancelled or refused slope leaves the results of the model,
        // which did not change.
        EXPECT_EQ(f.resgiltig, c.text == "old" ? -1 : 0) << c.answer;
    }
}

TEST(Mirror, TheLeftHalfIsMirroredAboutTheMiddle) {
    TestHost h;
    h.typeLine("10");
    Form1& f = *h.form;
    const double rows[][7] = {
        {7, 1000, 2000, 5, 1, 0, 3},      // stiffness given: EI1 and EI2 change places
        {1, 20, 30, 100, 200, 3, 7},      // tapered: the values at the ends change places
        {1, 20, 30, 100, 100, 8, 10},     // right of the middle: goes
    };
    for (int j = 0; j < 3; ++j)
        for (int c = 0; c <= 6; ++c) f.styvtab(j, c) = rows[j][c];
    f.antstyv = 3;
    f.resgiltig = -1;
    const size_t copies = h.undoCopies();
    f.symm_Click();
    ASSERT_EQ(f.antstyv, 4);
    const double expected[][7] = {
        {7, 1000, 2000, 5, 1, 0, 3},
        {1, 20, 30, 100, 150, 3, 5},
        {7, 2000, 1000, 5, 1, 7, 10},
        {1, 20, 30, 150, 100, 5, 7},
    };
    for (int j = 0; j < 4; ++j)
        for (int c = 0; c <= 6; ++c) EXPECT_DOUBLE_EQ(f.styvtab(j, c), expected[j][c]) << j << "," << c;
    EXPECT_EQ(f.resgiltig, 0);  // old results no longer hold
    // The beam before the mirror is the newest undo copy.
    EXPECT_EQ(h.undoCopies(), copies + 1);
}

TEST(Mirror, PackedValuesAreExchanged) {
    struct Case {
        double kind, v1, v2, v3, v4;
        double m1, m2, m3, m4;
    } cases[] = {
        {12, 5, 6, 7, 3.00025, 5, 6, 7, 25.00003},
        {8, 20003, 40001, 1, 2, 30002, 10004, 1, 2},
        {7, 1, 2, 3, 4.00000007, 2, 1, 3, 7.00000004},
        {24, 1, 2, 3, 4, 2, 1, 4, 3},
        {26, 1, 2, 3, 4, 1, 2, 3, 4},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        const double row[7] = {c.kind, c.v1, c.v2, c.v3, c.v4, 0, 1};
        for (int k = 0; k <= 6; ++k) f.styvtab(0, k) = row[k];
        f.antstyv = 1;
        f.symm_Click();
        EXPECT_DOUBLE_EQ(f.styvtab(1, 1), c.m1) << c.kind;
        EXPECT_DOUBLE_EQ(f.styvtab(1, 2), c.m2) << c.kind;
        EXPECT_DOUBLE_EQ(f.styvtab(1, 3), c.m3) << c.kind;
        EXPECT_NEAR(f.styvtab(1, 4), c.m4, 1e-9) << c.kind;
        // Kind 26 counts in supports: 0 to 1 mirrors onto 1 to 2.
        EXPECT_DOUBLE_EQ(f.styvtab(1, 5), c.kind == 26 ? 1 : 9) << c.kind;
        EXPECT_DOUBLE_EQ(f.styvtab(1, 6), c.kind == 26 ? 2 : 10) << c.kind;
    }
}

TEST(Mirror, MoreThanTenRowsAreRefused) {
    TestHost h;
    h.typeLine("22");
    Form1& f = *h.form;
    for (int j = 0; j < 11; ++j) {
        f.styvtab(j, 0) = 1;
        f.styvtab(j, 5) = j;
        f.styvtab(j, 6) = j + 1;
    }
    f.antstyv = 11;
    const Snapshot before(f);
    h.forget();
    f.symm_Click();
    EXPECT_TRUE(sameModel(before, f));
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
}

// Two spans of 6 m, an HEA 240 typed over the left span and an HEA 300 over
// the right, 10 kN/m over both, shear deformations off: the mirror keeps the
// left half and lays its mirror image over the right. The HEA 300, which
// starts at the middle, goes whole: no segment of no length is left to set
// the section, the self weight or the data lines there.
//
// Hand values. HEA 240: A = 76.8 cm2 (60.3 kg/m); the program's steel
// weighs 78.5 kN/m3 (7850 kg/m3 with g = 10 m/s2), so g = 76.8e-4 x 78.5 =
// 0.6029 kN/m and q = 10.6029 kN/m over the whole beam (an HEA 300 left
// anywhere, A = 112.5 cm2, would add 0.8831). Continuous beam of two equal
// spans under a uniform q: the middle support moment -q L^2 / 8 = -47.71
// kNm, the end reactions 3 q L / 8 = 23.86 kN, the middle one 10 q L / 8 =
// 79.52 kN.
TEST(Mirror, ASegmentThatStartsAtTheMiddleGoesAndTheLeftHalfSetsTheBeam) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6 6");
    h.choose(f.skjuv);
    ASSERT_FALSE(f.skjuv.checked());
    h.answer({"10"});
    h.choose(f.trap);
    stalbalk::profil(h, f.hea, "240 0 6");
    h.answer({"300 6 12"});
    h.choose(f.hea);
    ASSERT_EQ(f.antstyv, 2);

    h.window.ops.clear();
    h.choose(f.symm);
    EXPECT_EQ(f.antstyv, 2);
    // None of no length, and the HEA 240 mirrored.
    for (int j = 0; j < f.antstyv; ++j) EXPECT_LT(f.styvtab(j, 5), f.styvtab(j, 6)) << j;
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(f.styvtab(1, c), f.styvtab(0, c)) << c;
    EXPECT_DOUBLE_EQ(f.styvtab(0, 5), 0);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 6), 6);
    EXPECT_DOUBLE_EQ(f.styvtab(1, 5), 6);
    EXPECT_DOUBLE_EQ(f.styvtab(1, 6), 12);

    // The redrawn beam: the self weight at every point, the middle
    // included; the label of the line load over the beam (at y 87, the side
    // view lifts it to 107), q to two decimals where an HEA 300 gave 10.88;
    // no data line of an HEA 300.
    const double g = 76.8e-4 * 78.5, q = 10 + g, L = 6;
    for (double x : {0.0, 3.0, 6.0, 9.0, 12.0})
        EXPECT_NEAR(f.viktpkt(static_cast<int>(std::lround(x / f.steg))) / f.steg, g, 0.001 * g) << x;
    std::vector<std::string> etiketter;
    for (const rt::DrawOp& op : h.window.ops)
        if (op.kind == rt::DrawOp::Text && (op.y1 == 107 || op.y1 == 87)) etiketter.push_back(op.text);
    EXPECT_EQ(etiketter, std::vector<std::string>{" 10.6"});
    EXPECT_FALSE(holdsText(h.window.texts(), "HEA300"));

    h.forget();
    h.runCalculation();
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_FALSE(holdsText(h.windowRows(), "HEA300"));
    const int mitt = static_cast<int>(std::lround(L / f.steg));
    // Within 0.02 %: the 1200 points of the beam give the hand values to a
    // few thousandths of a per cent; an HEA 300 left at the middle point
    // alone moved the moment by 0.15 %.
    const double tol = 2e-4;
    EXPECT_NEAR(f.moment(mitt), -q * L * L / 8, tol * q * L * L / 8);
    EXPECT_NEAR(f.stodreak(0), -3 * q * L / 8, tol * 3 * q * L / 8);
    EXPECT_NEAR(f.stodreak(1), -10 * q * L / 8, tol * 10 * q * L / 8);
    EXPECT_NEAR(f.stodreak(2), -3 * q * L / 8, tol * 3 * q * L / 8);
}
