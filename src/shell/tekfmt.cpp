// The engineering number format: three significant digits and a power of
// ten whose exponent is a multiple of three, then two blanks; and the two
// swap routines.
#include "shell/form1.h"

#include <cmath>

using namespace rt;

namespace {

// "1.23e+3  ", "999  ", "0  ". Faults when 10 to the power of the exponent
// underflows to 0.
std::string engineering(double x) {
    if (!std::isfinite(x)) return CStr(x) + "  ";
    int e = 0;
    double m = 0;
    if (x != 0) {
        const double a = std::fabs(x);
        e = static_cast<int>(3 * Int(std::log(a) / std::log(10.0) / 3));
        m = Div(a, std::pow(10.0, e));
        if (m < 10) m = Round(100 * m) / 100;
        else if (m < 100) m = Round(10 * m) / 10;
        else m = Round(m);
        if (m == 1000) {
            m = 1;
            e += 3;
        }
        if (x < 0) m = -m;
    }
    std::string s = CStr(m);
    if (e > 0) s += "e+" + std::to_string(e);
    else if (e < 0) s += "e-" + std::to_string(-e);
    return s + "  ";
}

}  // namespace

void Form1::tekfmt(std::string& v) {
    std::string s = engineering(Val(v));
    const double back = Val(s);
    // From 1000 to 10000 the plain whole number, rounded to tens.
    if (std::fabs(back) > 999 && std::fabs(back) <= 10000) s = Str(Round(back / 10) * 10);
    v = s;
}

void Form1::tekfmt2(double& x) {
    step([&] {
        const std::string s = engineering(x);
        lasttext(nlasttext) = s;
        nlasttext += 1;
    });
}

void Form1::bytdbl(double& a, double& b) { std::swap(a, b); }

void Form1::bytvar(Variant& a, Variant& b) { std::swap(a, b); }
