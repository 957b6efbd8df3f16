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
        {7, 1000, 2000, 5, 1, 0, 3},         // stiffness given: EI1 and EI2 change places
        {6, 0.2, 0.2, 0.3, 0.5, 3, 7},       // tapered timber: the heights at the ends change places
        {6, 0.2, 0.2, 0.3, 0.3, 8, 10},      // right of the middle: goes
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
        {6, 0.2, 0.2, 0.3, 0.4, 3, 5},
        {7, 2000, 1000, 5, 1, 7, 10},
        {6, 0.2, 0.2, 0.4, 0.3, 5, 7},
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
        // The kinds of the hollow-section layout: a tapered plate's packed
        // dimensions change places, a wall thickness and its buckling-curve
        // group stay (they were exchanged).
        {9, 4000200, 200010, -5, 1, 2000400, 100020, -5, 1},
        {9, 120, 120, 5, 2, 120, 120, 5, 2},
        {10, 100, 80, 8, 1, 100, 80, 8, 1},
        // The same all along: a rolled section on a rail, a sheet, a concrete
        // column (its -1 was exchanged with its height).
        {11, 6, 0, 300, -40, 6, 0, 300, -40},
        {16, 8, -1, -1, 2, 8, -1, -1, 2},
        {24, 100000, 0.3, 0.5, -1, 100000, 0.3, 0.5, -1},
        // EI1 and EI2 change places, the capacities in their decimals stay.
        {7, 5000.0150008, 3000.0080006, 3.12, 1, 3000.0150008, 5000.0080006, 3.12, 1},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("5 5");
        Form1& f = *h.form;
        const double row[7] = {c.kind, c.v1, c.v2, c.v3, c.v4, 0, 1};
        for (int k = 0; k <= 6; ++k) f.styvtab(0, k) = row[k];
        f.antstyv = 1;
        f.symm_Click();
        EXPECT_NEAR(f.styvtab(1, 1), c.m1, 1e-9) << c.kind;
        EXPECT_NEAR(f.styvtab(1, 2), c.m2, 1e-9) << c.kind;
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

// A row across the middle ends there with the values it has there: a
// concrete beam of varying width and height (widths 0.2 to 0.4 m, heights
// 0.5 to 0.7 m over 0 to 10 m: 0.3 and 0.6 at 5 m), a welded I of heights
// 500 to 300 mm (400 at 5 m), a tapered plate 200 to 100 mm wide and 400
// to 200 mm high (150 and 300). The cut took column 4 from column 3
// to column 4 in every kind, which only heights in columns 3 and 4 bear.
TEST(Mirror, ARowAcrossTheMiddleTakesItsValuesThere) {
    struct Fall {
        double rad[5];
        double kapad[5];
        double spegel[5];
    } fall[] = {
        {{24, 0.4, 0.2, 0.5, 0.7}, {24, 0.3, 0.2, 0.5, 0.6}, {24, 0.2, 0.3, 0.6, 0.5}},
        {{12, 3000020, 3000020, 10, 500.003}, {12, 3000020, 3000020, 10, 500.004}, {12, 3000020, 3000020, 10, 400.005}},
        {{8, 2000100, 4000200, -5, 1}, {8, 2000150, 4000300, -5, 1}, {8, 1500200, 3000400, -5, 1}},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.rad[0]);
        TestHost h;
        h.typeLine("10");
        Form1& f = *h.form;
        for (int k = 0; k <= 4; ++k) f.styvtab(0, k) = c.rad[k];
        f.styvtab(0, 5) = 0;
        f.styvtab(0, 6) = 10;
        f.antstyv = 1;
        h.choose(f.symm);
        ASSERT_EQ(f.antstyv, 2);
        for (int k = 0; k <= 4; ++k) {
            EXPECT_NEAR(f.styvtab(0, k), c.kapad[k], 1e-9) << k;
            EXPECT_NEAR(f.styvtab(1, k), c.spegel[k], 1e-9) << k;
        }
        EXPECT_EQ(f.styvtab(0, 6), 5);
        EXPECT_EQ(f.styvtab(1, 5), 5);
        EXPECT_EQ(f.styvtab(1, 6), 10);
    }
}

// A given EI of 1000 kNm2 at 0 rising to 16000 at 10 m as C (x - xa)^2:
// q = (16000 / 1000)^(1/2) = 4, xa = (10 - 4 x 0) / (1 - 4) = -10/3, so
// EI(5) = 1000 ((5 + 10/3) / (10/3))^2 = 1000 x 2.5^2 = 6250 and EI(2.5) =
// 1000 x 1.75^2 = 3062.5. The row cut at 5 m ends at 6250, and its image
// from 5 to 10 m falls from 6250 to 1000 by the same law: 3062.5 at 7.5 m.
// The cut kept 16000 at 5 m (and took the shear stiffness from the
// exponent 2 to its 1).
TEST(Mirror, AGivenStiffnessIsCutOnItsCurve) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("10");
    h.answer({"1000 16000 0 10 2"});
    h.choose(f.emodul);
    ASSERT_EQ(f.antstyv, 1);
    h.choose(f.symm);
    ASSERT_EQ(f.antstyv, 2);
    EXPECT_EQ(f.styvtab(0, 2), 6250);
    EXPECT_EQ(f.styvtab(0, 4), 1);
    EXPECT_EQ(f.styvtab(1, 1), 6250);
    EXPECT_EQ(f.styvtab(1, 2), 1000);
    auto ei = [&](double x) { return f.eipkt(static_cast<int>(std::lround(x / f.steg))) * f.steg; };
    EXPECT_NEAR(ei(2.5), 3062.5, 0.01);
    EXPECT_NEAR(ei(7.5), 3062.5, 0.01);
    EXPECT_NEAR(ei(1), ei(9), 0.01);
    EXPECT_NEAR(ei(5), 6250, 0.01);
}

// Rows whose ends are hinge codes are placed where their hinges stand: on
// two spans of 5 m with hinges at 2 and 8 m, an HEA 240 from the left end
// to hinge 1 and an HEA 300 from hinge 1 to the end. The mirror keeps both
// (the HEA 300 starts at 2 m, left of the middle; compared as its code,
// 1000, it went), cuts the HEA 300 at 5 m, and the images end at hinge 2,
// which stands at the image of hinge 1. Self weight by hand: HEA 240, A =
// 76.8 cm2, g = 76.8e-4 x 78.5 = 0.603 kN/m on 0..2 and 8..10 m; HEA 300,
// A = 112.5 cm2, g = 0.883 kN/m on 2..8 m.
TEST(Mirror, RowsEndingAtHingesAreMirroredWhereTheHingesStand) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("5 5");
    h.answer({"2 8"});
    h.choose(f.leds);
    h.choose(f.stålkval);
    h.click(f.Command9);
    h.answer({"240 0 L1"});
    h.choose(f.hea);
    h.answer({"300 L1 e"});
    h.choose(f.hea);
    ASSERT_EQ(f.antstyv, 2);
    h.forget();
    h.choose(f.symm);
    EXPECT_TRUE(h.messageTexts().empty());
    ASSERT_EQ(f.antstyv, 4);
    const double lagen[][2] = {{0, 1000}, {1000, 5}, {1001, 10}, {5, 1001}};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(f.styvtab(j, 5), lagen[j][0]) << j;
        EXPECT_EQ(f.styvtab(j, 6), lagen[j][1]) << j;
    }
    const double g240 = 76.8e-4 * 78.5, g300 = 112.5e-4 * 78.5;
    auto g = [&](double x) { return f.viktpkt(static_cast<int>(std::lround(x / f.steg))) / f.steg; };
    for (double x : {1.0, 9.0}) EXPECT_NEAR(g(x), g240, 0.001 * g240) << x;
    for (double x : {3.0, 5.0, 7.0}) EXPECT_NEAR(g(x), g300, 0.001 * g300) << x;
}

// The middle is the middle of the beam the user sees. Two spans of 6 m with
// a spring at support 0, which lays a hidden span of 6 m before the beam
// (the model's x runs from 0 to 18 m, the user's beam from 6 to 18): an
// HEA 240 over the left span, an HEA 300 over the right. The mirror about
// 12 m lays the HEA 240 over both spans (0.603 kN/m by hand, as above);
// about 9 m, half the model's length, it cut the HEA 240 at 9 m and left
// the right span with no section at all.
TEST(Mirror, TheMiddleIsThatOfTheBeamBehindAHiddenSpan) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeLine("6 6");
    h.choose(f.stålkval);
    h.click(f.Command9);
    h.answer({"240 0 6"});
    h.choose(f.hea);
    h.answer({"300 6 12"});
    h.choose(f.hea);
    h.answer({"0 1"});
    h.choose(f.sprin);
    ASSERT_EQ(f.vkons, -1);
    ASSERT_DOUBLE_EQ(f.vkonsl, 6);
    h.choose(f.symm);
    ASSERT_EQ(f.antstyv, 2);
    EXPECT_EQ(f.styvtab(0, 5), 6);
    EXPECT_EQ(f.styvtab(0, 6), 12);
    EXPECT_EQ(f.styvtab(1, 5), 12);
    EXPECT_EQ(f.styvtab(1, 6), 18);
    const double g240 = 76.8e-4 * 78.5;
    auto g = [&](double x) { return f.viktpkt(static_cast<int>(std::lround(x / f.steg))) / f.steg; };
    for (double x : {7.0, 11.0, 13.0, 17.0}) EXPECT_NEAR(g(x), g240, 0.001 * g240) << x;
}

// T-beam rows count in supports (50 the right end). A T-beam over the
// whole of two spans of 5 m is cut at the middle support and mirrored onto
// the right span, its values whole (the rule for metres compared the
// support number 50 with 5 m, cut it "at 5", a support the beam does not
// have, and interpolated its packed height); one over the right span alone
// goes (compared as support 1 with 5 m it stayed, and its image took the
// left span). On spans of 4 and 6 m no support stands at the image of
// support 1 (6 m): the mirror is refused and the beam stays as it was.
TEST(Mirror, TBeamsAreMirroredBySupportsOrRefused) {
    struct Fall {
        std::string spann;
        std::vector<std::vector<double>> rader;  // columns 1..6
        std::vector<std::vector<double>> efter;
        std::string meddelande;
    };
    const std::vector<double> t1 = {2, 0.3, 0.1, 0.06}, t2 = {1.5, 0.25, 0.12, 0.055};
    auto rad = [](const std::vector<double>& v, double a, double b) {
        return std::vector<double>{v[0], v[1], v[2], v[3], a, b};
    };
    const Fall fall[] = {
        {"5 5", {rad(t1, 0, 50)}, {rad(t1, 0, 1), rad(t1, 1, 2)}, ""},
        {"5 5", {rad(t1, 0, 1), rad(t2, 1, 2)}, {rad(t1, 0, 1), rad(t1, 1, 2)}, ""},
        {"4 4 4", {rad(t1, 0, 1), rad(t2, 1, 3)}, {rad(t1, 0, 1), rad(t2, 1, 2), rad(t1, 2, 3), rad(t2, 1, 2)}, ""},
        {"4 6", {rad(t1, 0, 1)}, {rad(t1, 0, 1)},
         "T-balken från stöd 0 till stöd 1 kan inte speglas: inget stöd står där dess spegelbild skulle ligga. Inget "
         "ändrades."},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.spann + " " + std::to_string(c.rader.size()));
        TestHost h;
        Form1& f = *h.form;
        h.typeLine(c.spann);
        for (size_t j = 0; j < c.rader.size(); ++j) {
            f.styvtab(static_cast<int>(j), 0) = 26;
            for (int k = 1; k <= 6; ++k) f.styvtab(static_cast<int>(j), k) = c.rader[j][static_cast<size_t>(k - 1)];
        }
        f.antstyv = static_cast<int>(c.rader.size());
        const Snapshot fore(f);
        h.forget();
        h.choose(f.symm);
        if (c.meddelande.empty()) {
            // The T-beam's own note on its flange may come with the redraw.
            EXPECT_FALSE(holdsText(h.messageTexts(), "speglas"));
        } else {
            EXPECT_EQ(h.messageTexts(), std::vector<std::string>{c.meddelande});
            EXPECT_TRUE(sameModel(fore, f));
        }
        ASSERT_EQ(f.antstyv, static_cast<int>(c.efter.size()));
        for (size_t j = 0; j < c.efter.size(); ++j)
            for (int k = 1; k <= 6; ++k)
                EXPECT_DOUBLE_EQ(f.styvtab(static_cast<int>(j), k), c.efter[j][static_cast<size_t>(k - 1)]) << j << "," << k;
    }
}
