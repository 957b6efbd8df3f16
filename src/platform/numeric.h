// The program's number rules: checked operations, rounding, Val and Str.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

// A fault: bad index, division by zero, overflow, bad conversion. Procedures
// that skip failing steps catch exactly this.
struct Fault : std::runtime_error {
    explicit Fault(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void fault(const std::string& what);
// How many faults the program has raised since it started: a skipped step
// costs an exception, and a loop that skips a step per point is slow.
long faultsRaised();

// Int(x): the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }
// Fix(x): truncation towards zero.
inline double Fix(double x) { return std::trunc(x); }

// Rounding to a whole number, a value exactly halfway going to the even
// neighbour (Round and CInt).
double Round(double x);
// Round(x, digits): half to even at the given number of decimals.
double Round(double x, int digits);

// CInt: round half to even, fault outside the 16-bit range.
int CInt(double x);
// CLng: round half to even, fault outside the 32-bit range.
long CLng(double x);
// CInt of a typed number, or `otherwise` where CInt faults (outside the
// 16-bit range, NaN): a command then refuses it as beyond its own range.
int CIntOr(double x, int otherwise);
// A store into a 16-bit integer variable.
inline int int16(double x) { return CInt(x); }

// Floating division that faults on a zero divisor, so that no infinity or
// NaN enters a calculation unseen.
double Div(double a, double b);
// Checked result: faults on NaN or infinity (overflow).
double Finite(double x);

// Numeric prefix of a text (Val).
double Val(std::string_view s);
// Val of a typed text, or `otherwise` where Val faults (a number beyond the
// range of a double).
double ValOr(std::string_view s, double otherwise);

// The largest size of a number typed or read from a file: ten times any
// length, load, stiffness or code the program works with, and far enough
// below the range of a double that sums and products of a calculation stay
// finite.
inline constexpr double kLargestInput = 1e15;
// True when the number that Val reads from a text is no larger than the
// largest input: "1e309", or a number of ten thousand digits, is not.
inline bool inomStorstaInmatning(std::string_view s) { return std::fabs(ValOr(s, HUGE_VAL)) <= kLargestInput; }
// True when a text starts with a number that Val reads (blanks skipped: an
// optional sign, then a digit or a point and a digit; or &H / &O and a
// digit of that base). Val, efterTal and harTal read by one grammar.
bool harTal(std::string_view s);
// What follows the number that Val reads at the start of a text, blanks
// taken out as Val skips them: "x" of "3x", "_000" of "1_000", "+1.5" of
// "2+1.5", "" of "1e4" or "-.5"; the whole text when it starts with no number.
std::string efterTal(std::string_view s);
// True when the whole text is one number that Val reads: "3x", "1_000",
// "3/2", "2+1" and "" are not.
bool ettTal(std::string_view s);

// Number to text (Str): leading blank for zero or more, minus sign otherwise,
// no zero before the point, at most 15 significant digits, no trailing zeros.
// Infinity and NaN give " Inf", "-Inf" and " NaN", which read back as no number.
std::string Str(double x);
// Str of a single-precision value: 7 significant digits.
std::string Str(float x);
template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
std::string Str(I x) {
    return Str(static_cast<double>(x));
}
// CStr: the same text without the leading blank.
std::string CStr(double x);
// A number printed as an item of its own: Str with one blank after it.
inline std::string PrintStr(double x) { return Str(x) + " "; }

}  // namespace rt
