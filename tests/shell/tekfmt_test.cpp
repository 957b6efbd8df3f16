/*
 * Checks Form1's number formatting and its two swap routines. tekfmt rewrites a string in place,
 * while tekfmt2 adds the formatted double to lasttext at index nlasttext and then raises nlasttext
 * by one.
 */
#include <gtest/gtest.h>

#include "support/testhost.h"

TEST(Tekfmt, EngineeringAndPlainForms) {
    // Both forms round to three significant digits and give one space after the number. They
    // differ from about 1000 up to below 12345, where tekfmt writes the plain number with a
    // leading space and no trailing space. For example, 1125 becomes " 1120" from tekfmt but
    // "1.12e+3  " from tekfmt2, while 99999 becomes "100e+3  " from both.
    struct Case {
        double value;
        const char* tekfmt;
        const char* tekfmt2;
    } cases[] = {
        {0, "0  ", "0  "},
        {5, "5  ", "5  "},
        {12.55, "12.6  ", "12.6  "},
        {123.456, "123  ", "123  "},
        {999, "999  ", "999  "},
        {999.4, "999  ", "999  "},
        {999.95, " 1000", "1e+3  "},
        {1000, " 1000", "1e+3  "},
        {1125, " 1120", "1.12e+3  "},
        {1234.5, " 1230", "1.23e+3  "},
        {-1500, "-1500", "-1.5e+3  "},
        {10000, " 10000", "10e+3  "},
        {12345, "12.3e+3  ", "12.3e+3  "},
        {99999, "100e+3  ", "100e+3  "},
        {1000000, "1e+6  ", "1e+6  "},
        {0.5, "500e-3  ", "500e-3  "},
        {0.01, "10e-3  ", "10e-3  "},
        {0.001, "1e-3  ", "1e-3  "},
        {-0.000123, "-123e-6  ", "-123e-6  "},
        {9.996, "10  ", "10  "},
        {99.96, "100  ", "100  "},
        {2.5e13, "25e+12  ", "25e+12  "},
    };
    TestHost h;
    Form1& f = *h.form;
    // Starting at 0 makes each case's text land at index before.
    f.nlasttext = 0;
    for (const Case& c : cases) {
        std::string v = rt::Str(c.value);
        f.tekfmt(v);
        EXPECT_EQ(v, c.tekfmt) << c.value;
        double x = c.value;
        const double before = f.nlasttext;
        f.tekfmt2(x);
        EXPECT_EQ(f.nlasttext, before + 1) << c.value;
        EXPECT_EQ(f.lasttext(before), c.tekfmt2) << c.value;
        // tekfmt2 leaves the number it was given unchanged.
        EXPECT_EQ(x, c.value);
    }
}

TEST(Tekfmt, ReadsTextsByTheirNumericPrefix) {
    TestHost h;
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {{"abc", "0  "}, {"-7.784", "-7.78  "}, {" 1234.5 kN", " 1230"}, {"", "0  "}};
    for (const Case& c : cases) {
        std::string v = c.text;
        h.form->tekfmt(v);
        EXPECT_EQ(v, c.result) << c.text;
    }
}

TEST(Tekfmt, AValueTooSmallForItsPowerOfTen) {
    TestHost h;
    Form1& f = *h.form;
    // 10 to the power -324 underflows to 0: tekfmt hands the failure on,
    // tekfmt2 leaves the legend as it was.
    std::string v = rt::Str(5e-324);
    EXPECT_THROW(f.tekfmt(v), rt::Fault);
    f.nlasttext = 3;
    f.lasttext(3) = "kvar";
    double x = 5e-324;
    f.tekfmt2(x);
    EXPECT_EQ(f.nlasttext, 3);
    EXPECT_EQ(f.lasttext(3), "kvar");
}

TEST(Tekfmt, SwapRoutines) {
    TestHost h;
    double a = 1, b = 2;
    h.form->bytdbl(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    // bytvar swaps the whole Variant, including whether it holds a text or a number.
    rt::Variant t("text"), n(3.5);
    h.form->bytvar(t, n);
    EXPECT_TRUE(t.isNumber());
    EXPECT_EQ(t.num(), 3.5);
    EXPECT_TRUE(n.isText());
    EXPECT_EQ(n.text(), "text");
}
