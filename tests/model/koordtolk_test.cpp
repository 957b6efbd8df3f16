#include <gtest/gtest.h>

#include "support/testhost.h"

namespace {

// Supports at 0, 6, 12.5, 16.5 and 20.5 m.
void fourSpans(Form1& f) {
    const double xs[] = {0, 6, 12.5, 16.5, 20.5};
    f.antfack = 4;
    for (int k = 0; k <= 4; ++k) f.stodx(k) = xs[k];
    f.totlangd = f.slutx = 20.5;
}

double parse(Form1& f, const std::string& token, int i = 0) {
    f.inltext(i) = token;
    f.inltal(i) = rt::Val(token);
    double x = -12345;
    f.koordtolk(i, x);
    return x;
}

}  // namespace

TEST(Koordtolk, EveryFormOfThePositionExpression) {
    struct Case {
        std::string token;
        double vkonsl;
        int vkons;
        int ejklipp;
        double x;
    } cases[] = {
        {"3", 1.5, 0, 0, 4.5},
        {"3", 0, 0, 0, 3},
        {"2+1.5", 0, 0, 0, 12.5 + 1.5},
        {"2-1.5", 0, 0, 0, 12.5 - 1.5},
        {"2+1.5", 0, -1, 0, 18.5 + 1.5},        // behind a hidden left span support 2 is element 3
        {"-2", 0, 0, 0, -2},                     // support 0 minus 2 m
        {"-2", 6, -1, 0, 6 - 2},                 // support 0 is element 1 behind a hidden span
        {"M", 0, 0, 0, 10.25},
        {"m", 1.5, 0, 0, 1.5 + (20.5 - 1.5) / 2},
        {"M+0", 0, 0, 0, 10.25},
        {"M-2", 0, 0, 0, 8.25},
        {"e", 0, 0, 0, 20.5},
        {"E", 0, 0, 0, 20.5},
        {"ä", 0, 0, 0, 20.5},
        {"Ä", 0, 0, 0, 20.5},
        {"L1", 0, 0, 0, 1000},
        {"l3", 0, 0, 0, 1002},
        {"L12", 0, 0, 0, 1011},                  // every digit: hinge 12, not 2
        {"S3", 0, 0, 0, 2002},
        {"s0", 0, 0, 0, 1999},
        {"N", 0, 0, 0, 11110},
        {"n250", 0, 0, 0, 11110.25},
        {"4_7", 0, 0, 0, -4},
        {"4_7", 1.5, 0, 0, -5.5},
        {"2+1_9", 0, 0, 0, -13.5},
        {"950", 0, 0, 0, 20.5},                  // clipped to the end
        {"950", 0, 0, -1, 950},                  // a new support's coordinate is not clipped
        {"2+10", 0, 0, 0, 20.5},
        {"2.5+1", 0, 0, 0, 12.5 + 1},            // support numbers round half to even
        {"3.5+1", 0, 0, 0, 20.5},                // support 4 + 1, clipped
    };
    for (const Case& c : cases) {
        TestHost h;
        Form1& f = *h.form;
        fourSpans(f);
        f.vkonsl = c.vkonsl;
        f.vkons = c.vkons;
        f.ejklipp = c.ejklipp;
        if (c.vkons == -1) {
            // The beam behind a hidden left span of 6 m: elements 0, 6, 12, 18.5, 22.5, 26.5.
            const double xs[] = {0, 6, 12, 18.5, 22.5, 26.5};
            f.antfack = 5;
            for (int k = 0; k <= 5; ++k) f.stodx(k) = xs[k];
            f.totlangd = f.slutx = 26.5;
        }
        EXPECT_DOUBLE_EQ(parse(f, c.token), c.x) << c.token << " vkonsl " << c.vkonsl;
    }
}

TEST(Koordtolk, RangeTokenIsShortenedInPlace) {
    TestHost h;
    fourSpans(*h.form);
    parse(*h.form, "4_7", 3);
    EXPECT_EQ(h.form->inltext(3), "4");
}

TEST(Koordtolk, ASupportThatDoesNotExistNeverGivesAPositionBeyondTheBeam) {
    // "99+1" names no support: the plain value 99 is taken to the end of the
    // beam, also while a new support's coordinate is read.
    for (int ejklipp : {0, -1}) {
        TestHost h;
        fourSpans(*h.form);
        h.form->ejklipp = ejklipp;
        EXPECT_DOUBLE_EQ(parse(*h.form, "99+1"), 20.5);
        // Support 7 lies inside the array but not on this beam.
        EXPECT_DOUBLE_EQ(parse(*h.form, "7+1"), 7);
        EXPECT_DOUBLE_EQ(parse(*h.form, "5-1"), 5);
    }
}

// Every form of the position expression is read whole: the same tokens as
// above and the program's own " 2+" (support 2, the end of a shortened
// beam) are positions; a number with more after it, a letter code with
// something else than its number, two signs, a signed exponent (which reads
// as support 1 minus 3 for "1e-3") and a range with no position before its
// "_" are none. The commands that take a position refuse these, and a
// support-relative expression whose support the beam lacks.
TEST(Koordtolk, WhatIsAPositionExpression) {
    for (const char* lage : {"3", "-2", "+3", ".5", "1e1", "2+1.5", "2-1.5", "2+", "M", "m", "M+0", "M-2", "e", "Ä",
                             "L1", "l3", "L12", "S3", "N", "n250", "N-50", "4_7", "2+1_9", "0_ä", "3_", "", " 2+ "})
        EXPECT_TRUE(Form1::lageuttryck(lage)) << lage;
    for (const char* inget : {"x", "3x", "2m", "1/2", "2+x", "x+2", "2+1-3", "2+-1", "1e-3", "2+1e-3", "-", "+", "Lx",
                              "S2+1", "N5x", "ee", "Mx", "_4", "4_x", "4_7_9", "1 2x"})
        EXPECT_FALSE(Form1::lageuttryck(inget)) << inget;
    TestHost h;
    Form1& f = *h.form;
    fourSpans(f);
    struct Case {
        const char* token;
        Lage lage;
    } cases[] = {{"2+1", Lage::PaBalken}, {"4+1", Lage::Utanfor}, {"5-1", Lage::Saknas},
                 {"99+1", Lage::Saknas},  {"x", Lage::Ingettal},  {"2+1e999", Lage::Utanfor}};
    for (const Case& c : cases) {
        f.inltext(0) = c.token;
        f.inltal(0) = rt::ValOr(c.token, 0);
        double x = 0;
        EXPECT_EQ(f.balklage(0, x), c.lage) << c.token;
    }
}

// Support 0 is the first support, as its number on the drawing says; a
// code naming no hinge or support of the beam stays a code, beyond the end,
// as do L0 and a support number that is no whole number.
TEST(Kodpos, ResolvesHingeAndSupportCodes) {
    TestHost h;
    Form1& f = *h.form;
    fourSpans(f);
    f.ledpost(0, 0) = 3.25;
    f.ledpost(0, 1) = 7.5;
    f.antled = 2;
    struct Case {
        std::string token;
        double x;
    } cases[] = {
        {"L1", 3.25}, {"L2", 7.5},   {"S3", 16.5}, {"S0", 0},     {"S4", 20.5},           {"L0", 999},
        {"L3", 1002}, {"S5", 2004}, {"S12", 2011}, {"S1.5", 2000.5}, {"n250", 11110.25}, {"5", 5},
    };
    for (const Case& c : cases) {
        double code = parse(f, c.token);
        double x = -1;
        f.kodpos(code, x);
        EXPECT_DOUBLE_EQ(x, c.x) << c.token;
    }
}

// Behind a hidden span that a spring at support 0 added at the left, the
// user's support k is element k + 1: S0 is at 6 m (elements 0, 6, 12, 18.5,
// 22.5, 26.5), S4 the end, and S5 names none.
TEST(Kodpos, TheUsersSupportNumbersHoldBehindAHiddenSpan) {
    TestHost h;
    Form1& f = *h.form;
    const double xs[] = {0, 6, 12, 18.5, 22.5, 26.5};
    f.antfack = 5;
    for (int k = 0; k <= 5; ++k) f.stodx(k) = xs[k];
    f.totlangd = f.slutx = 26.5;
    f.vkons = -1;
    f.vkonsl = 6;
    struct Case {
        std::string token;
        double x;
    } cases[] = {{"S0", 6}, {"S1", 12}, {"S4", 26.5}, {"S5", 2004}};
    for (const Case& c : cases) {
        double code = parse(f, c.token);
        double x = -1;
        f.kodpos(code, x);
        EXPECT_DOUBLE_EQ(x, c.x) << c.token;
    }
}
