// The texts of a value row: the number forms, the rounding in place and the
// power-of-ten flag.
#include <gtest/gtest.h>

#include <string>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

TEST(Skrivrad, NumberTexts) {
    struct Fall {
        double varde;
        bool endecimal;
        const char* text;    // as printed
        double lagrat;       // the row entry afterwards
        int tiopotens;
    };
    const Fall fall[] = {
        {12.345, false, "-12.3", 12.345, 0},     {-12.345, false, "12.3", -12.345, 0},
        {25000, false, "-25+3", 25000, -1},      {-2500000, false, "2.5+6", -2500000, -1},
        {999.7, false, "-1+3", 999.7, -1},       {1000, false, "-1+3", 1000, -1},
        {1000.5, false, "-1000", -1000, -1},     {0.456, false, ".46", 0.456, 0},
        {-0.456, false, "-.46", -0.456, 0},      {0.004, false, "0", 0.004, 0},
        {0.0009, false, "", 0, 0},               {0.5, false, ".5", 0.5, 0},
        {12, false, "-12", 12, 0},               {-12, false, "12", -12, 0},
        {1234, false, "-1230", -1230, -1},       {-2345, false, " 2340", 2340, -1},
        {12.34, true, " 12.3 ", 12.34, 0},       {1234.5, true, "-1230", -1230, -1},
        {20000, true, "-20+3", 20000, -1},
    };
    TestHost host;
    Form1& f = *host.form;
    balk(f, {6});
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.varde);
        host.window.cls();
        f.radtal(0) = c.varde;
        f.radtal(1) = 0;
        f.endecimal = c.endecimal ? -1 : 0;
        f.skrivrad(0, 1);
        const std::vector<std::string> t = host.window.texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0], c.text);
        EXPECT_EQ(t[1], "");
        EXPECT_DOUBLE_EQ(f.radtal(0), c.lagrat);
        EXPECT_EQ(f.tiopotens, c.tiopotens);
    }
}

TEST(Skrivrad, SpanTextsStandBetweenTheSupportTexts) {
    TestHost host;
    Form1& f = *host.form;
    balk(f, {5, 5});
    for (int i = 0; i <= 2; ++i) f.radtal(i) = 10;
    f.skrivrad(0, 1);
    const double mitt = f.textpos(1);
    // Under the middle support, centred: 2.7 + 37.5 less half the width; the
    // first text starts at 2.5, whose whole part lies left of 2.3, so the
    // first three texts move right by 0.3.
    const double bredd = std::max(host.window.textWidth("-10") / 8, 2.0);
    EXPECT_DOUBLE_EQ(mitt, 2.7 + 37.5 - bredd / 2 + 0.3);
    EXPECT_DOUBLE_EQ(f.textpos(0), 2.8);
    const double forsta = f.textpos(0);
    f.skrivrad(1, 1);
    EXPECT_DOUBLE_EQ(f.textpos(1), (forsta + mitt) / 2);
}

}  // namespace
