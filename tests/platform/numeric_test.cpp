/*
 * Checks the numeric runtime: rounding that sends halves to the even neighbour, the 16-bit
 * conversion and division that fault outside their domain, Val's reading of a leading number
 * alongside efterTal, ettTal and harTal, Str's number texts, bounded arrays, steps that absorb a
 * fault, and the Variant. Most tests run a table of cases and stream the input on failure, so a
 * failing row names itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/bounded.h"
#include "platform/numeric.h"
#include "platform/step.h"
#include "platform/variant.h"

using namespace rt;

TEST(Rounding, HalfGoesToTheEvenNeighbour) {
    // 2.5 goes to 2 and 3.5 to 4, -2.5 to -2, while 2.51 is past the half and goes to 3; CInt must
    // agree with Round on every row.
    struct Case { double x, rounded; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {142.5, 142}, {-2.5, -2}, {3.5, 4}, {2.51, 3}, {-0.4, -0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.rounded) << c.x;
        EXPECT_EQ(CInt(c.x), static_cast<int>(c.rounded)) << c.x;
    }
    // With two decimals the half goes to the even last digit too: 0.125 gives 0.12, 0.375 gives
    // 0.38.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    EXPECT_EQ(Round(0.375, 2), 0.38);
}

TEST(Rounding, IntFloorsAndFixTruncates) {
    // Int floors toward minus infinity, so -2.5 gives -3; Fix cuts toward zero, giving -2. For
    // positive numbers both give 2.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Fix(2.9), 2);
}

TEST(Rounding, SixteenBitConversionFaultsOutsideItsRange) {
    EXPECT_EQ(CInt(32767.4), 32767);
    // The range is checked after rounding: 32767.5 rounds to 32768 and faults, while -32768.5
    // rounds to -32768 and fits; NaN faults too.
    EXPECT_EQ(CInt(-32768.5), -32768);  // half to even stays inside
    EXPECT_THROW(CInt(32767.5), Fault);
    EXPECT_THROW(CInt(-32769), Fault);
    EXPECT_THROW(CInt(std::nan("")), Fault);
}

TEST(Checked, DivisionByZeroFaults) {
    EXPECT_EQ(Div(1, 4), 0.25);
    // A zero divisor faults even with a zero numerator, so no infinity or NaN comes out of Div.
    EXPECT_THROW(Div(1, 0), Fault);
    EXPECT_THROW(Div(0, 0), Fault);
}

TEST(Val, ReadsTheNumericPrefix) {
    struct Case { const char* text; double value; } cases[] = {
        {"1 2", 12},     {"&H10", 16},  {"-.5", -0.5}, {"12,3", 12},  {"3m", 3},      {"M+2", 0},
        {"2.5", 2.5},    {"1e3", 1000}, {"x", 0},      {"", 0},       {"  7", 7},     {"1\t2", 12},
        {"&O17", 15},    {"1.2.3", 1.2}, {"+4", 4},    {"1E", 1},     {"-1e-2", -0.01}, {"&HFFFF", -1},
        {"1d2", 1},      {"1D2", 1},  // no exponent D
    };
    // Spaces and tabs between digits are skipped ("1 2" gives 12), a comma ends the number, &H and
    // &O read hex and octal with &HFFFF as -1, and D is no exponent.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    EXPECT_THROW(Val("1e999"), Fault);
}

// Whether Val reads a text whole: what follows its number, and the verdict.
TEST(Val, TellsWhatFollowsTheNumber) {
    // efterTal gives what is left after the number; ettTal is true only when a number was read and
    // nothing but spaces follows, so "&O8", with no octal digit, leaves the whole text.
    struct Case { const char* text; const char* efter; bool ett; } cases[] = {
        {"3", "", true},        {"-.5", "", true},       {"+4", "", true},         {"1e3", "", true},
        {"-1e-2", "", true},    {"5.", "", true},        {" 2 ", "", true},        {"&H1f", "", true},
        {"&O17", "", true},     {"3x", "x", false},      {"3,5", ",5", false},     {"1_000", "_000", false},
        {"3/2", "/2", false},   {"2+1.5", "+1.5", false}, {"10-5", "-5", false},   {"1.2.3", ".3", false},
        {"1E", "E", false},     {"1e+", "e+", false},    {"2*3", "*3", false},     {"&O8", "&O8", false},
        {"&Hxy", "&Hxy", false}, {"&H1g", "g", false},   {"x", "x", false},        {"-", "-", false},
        {"", "", false},        {"M+2", "M+2", false},     {"1d2", "d2", false},     {"2D-1", "D-1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(efterTal(c.text), c.efter) << c.text;
        EXPECT_EQ(ettTal(c.text), c.ett) << c.text;
    }
}

// Val, efterTal and harTal read a text by one grammar: where harTal finds a
// number, efterTal leaves less than the text and Val reads it; where it
// finds none, efterTal is the text and Val 0. They disagreed at the edges:
// harTal took "&H" and "&Hx" for numbers that Val read as 0 and efterTal
// left whole.
TEST(Val, OneGrammarForTheNumberAtTheStart) {
    struct Case {
        const char* text;
        bool tal;
        double value;
        const char* efter;
    } cases[] = {
        {"&H", false, 0, "&H"},   {"&Hx", false, 0, "&Hx"}, {"&O8", false, 0, "&O8"}, {"&H1f", true, 31, ""},
        {"1e", true, 1, "e"},     {"1e+", true, 1, "e+"},   {".", false, 0, "."},     {"-", false, 0, "-"},
        {"+.5", true, 0.5, ""},   {"5.", true, 5, ""},      {"- 5x", true, -5, "x"},  {"1d2", true, 1, "d2"},
        {" .5e-1 ", true, 0.05, ""}, {"e3", false, 0, "e3"}, {"", false, 0, ""},
    };
    // Each row is read alike by all three: "1e" is the number 1 leaving "e", while "&H" with no
    // digit is no number, Val 0, and nothing is consumed.
    for (const Case& c : cases) {
        EXPECT_EQ(harTal(c.text), c.tal) << c.text;
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
        EXPECT_EQ(efterTal(c.text), c.efter) << c.text;
    }
}

TEST(Str, WritesTheOldNumberText) {
    struct Case { double x; const char* text; } cases[] = {
        {0.5, " .5"},   {-0.25, "-.25"},  {100, " 100"},         {0, " 0"},
        {1.0 / 3, " .333333333333333"}, {123456789012345, " 123456789012345"},
        {1e15, " 1E+15"}, {0.0001, " .0001"}, {0.00001, " 1E-05"}, {-2.5e-7, "-2.5E-07"},
        {12.5, " 12.5"}, {0.1 + 0.2, " .3"},
    };
    // A non-negative number gets a leading space, the zero before the point goes, fifteen
    // significant digits are kept, and E notation starts at 1E+15 and below .0001, with at least
    // two exponent digits. CStr has no leading space.
    for (const auto& c : cases) EXPECT_EQ(Str(c.x), c.text) << c.x;
    EXPECT_EQ(Str(1.1f), " 1.1");
    EXPECT_EQ(Str(3), " 3");
    EXPECT_EQ(CStr(-1.5), "-1.5");
    EXPECT_EQ(CStr(2), "2");
}

// Infinity and NaN have texts of their own that no reader takes for a number;
// the largest numbers keep their full exponent.
TEST(Str, WritesADefinedTextForNoNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double x; const char* text; } cases[] = {
        {inf, " Inf"}, {-inf, "-Inf"}, {std::nan(""), " NaN"}, {1e308, " 1E+308"}, {-1.7976931348623157e308, "-1.79769313486232E+308"},
        {4.9e-324, " 4.94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.x), c.text) << c.x;
    EXPECT_EQ(Str(static_cast<float>(inf)), " Inf");
    EXPECT_EQ(CStr(-inf), "-Inf");
    // " Inf" reads back as 0, so Str's text for infinity is never taken for a number.
    EXPECT_DOUBLE_EQ(Val(Str(inf)), 0);
}

TEST(BoundedArray, KeepsItsDeclaredBounds) {
    // Both declared bounds are inclusive: -1 and 45 hold values, -2 and 46 fault.
    BArray<double, -1, 45> a;
    a(-1) = 1;
    a(45) = 2;
    EXPECT_EQ(a(-1), 1);
    EXPECT_EQ(a(45), 2);
    EXPECT_THROW(a(46), Fault);
    EXPECT_THROW(a(-2), Fault);
    a(2.5) = 7;  // a floating index rounds half to even
    EXPECT_EQ(a(2), 7);
    BArray2<int, 0, 3, 0, 62> t;
    t(3, 62) = 5;
    EXPECT_EQ(t(3, 62), 5);
    EXPECT_THROW(t(4, 0), Fault);
    EXPECT_THROW(t(0, 63), Fault);
}

TEST(Step, AFailingStepKeepsItsTargetAndTheNextStepRuns) {
    BArray<double, 0, 3> a;
    double x = 1;
    // step returns false when its body faults; x stays 1 because the fault came before the
    // assignment.
    bool ok = step([&] { x = a(9) + 1; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(step([&] { x = a(0) + 2; }));
    EXPECT_EQ(x, 2);
    // A program end is not absorbed like a fault but passes through step.
    EXPECT_THROW(step([] { endProgram(); }), ProgramEnd);
}

TEST(Variant, EmptyReadsAsZeroOrEmptyText) {
    Variant v;
    EXPECT_EQ(v.num(), 0);
    EXPECT_EQ(v.text(), "");
    EXPECT_EQ(Variant(2.5).text(), "2.5");
    EXPECT_EQ(Variant(" 12 ").num(), 12);
    // Unlike Val, a text with a trailing non-digit faults instead of yielding its numeric prefix,
    // though surrounding spaces are accepted.
    EXPECT_THROW(Variant("12a").num(), Fault);
    EXPECT_TRUE(Variant("a").isText());
}
