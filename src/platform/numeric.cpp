#include "platform/numeric.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
long raised = 0;
}  // namespace

void fault(const std::string& what) {
    ++raised;
    throw Fault(what);
}

long faultsRaised() { return raised; }

double Round(double x) { return std::nearbyint(x); }

double Round(double x, int digits) {
    if (digits <= 0) return Round(x);
    const double p = std::pow(10.0, digits);
    return std::nearbyint(x * p) / p;
}

int CInt(double x) {
    if (std::isnan(x)) fault("Overflow");
    double r = Round(x);
    if (r < -32768.0 || r > 32767.0) fault("Overflow");
    return static_cast<int>(r);
}

int CIntOr(double x, int otherwise) {
    const double r = Round(x);
    return r >= -32768.0 && r <= 32767.0 ? static_cast<int>(r) : otherwise;
}

long CLng(double x) {
    if (std::isnan(x)) fault("Overflow");
    double r = Round(x);
    if (r < -2147483648.0 || r > 2147483647.0) fault("Overflow");
    return static_cast<long>(r);
}

double Div(double a, double b) {
    if (b == 0.0) fault(a == 0.0 ? "Overflow" : "Division by zero");
    return Finite(a / b);
}

double Finite(double x) {
    if (!std::isfinite(x)) fault("Overflow");
    return x;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text with the blanks that Val skips taken out, up to its end.
std::string squeeze(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (!isBlank(c)) out.push_back(c);
    return out;
}

double radixPrefix(const std::string& t, size_t i, int radix) {
    double v = 0;
    bool any = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= radix) break;
        v = v * radix + d;
        any = true;
    }
    if (!any) return 0;
    // Hexadecimal and octal numbers read as 16-bit (or 32-bit) two's
    // complement: "&HFFFF" is -1.
    if (radix == 16 || radix == 8) {
        if (v <= 65535 && v > 32767) v -= 65536;
        else if (v > 65535 && v <= 4294967295.0 && v > 2147483647.0) v -= 4294967296.0;
        else if (v > 4294967295.0) fault("Overflow");
    }
    return v;
}

// The number at the start of a text with its blanks taken out, as the
// program reads one: "&H" or "&O" and at least one digit of that base; or
// an optional sign, digits with at most one point (at least one digit),
// and an exponent "E" or "e" with an optional sign and at least one digit
// when one follows. `slut` is where the number ends, 0 when the text starts
// with none; `radix` is 16 or 8 for "&H" and "&O", else 10. Val, efterTal
// and harTal read a text by this one grammar.
struct Talprefix {
    size_t slut = 0;
    int radix = 10;
};

Talprefix talprefix(const std::string& t) {
    auto digit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    if (t.size() >= 2 && t[0] == '&' && std::string_view("HhOo").find(t[1]) != std::string_view::npos) {
        const int radix = t[1] == 'H' || t[1] == 'h' ? 16 : 8;
        size_t k = 2;
        while (k < t.size() && (radix == 16 ? std::isxdigit(static_cast<unsigned char>(t[k])) != 0
                                            : t[k] >= '0' && t[k] <= '7'))
            ++k;
        return k > 2 ? Talprefix{k, radix} : Talprefix{};
    }
    size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (digit(i)) digits = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return {};
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        size_t k = i + 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        if (digit(k)) {
            while (digit(k)) ++k;
            i = k;
        }
    }
    return {i, 10};
}

}  // namespace

bool harTal(std::string_view s) { return talprefix(squeeze(s)).slut > 0; }

double Val(std::string_view s) {
    const std::string t = squeeze(s);
    const Talprefix p = talprefix(t);
    if (p.slut == 0) return 0;
    if (p.radix != 10) return radixPrefix(t, 2, p.radix);
    const double v = std::strtod(t.substr(0, p.slut).c_str(), nullptr);
    if (!std::isfinite(v)) fault("Overflow");
    return v;
}

std::string efterTal(std::string_view s) {
    const std::string t = squeeze(s);
    return t.substr(talprefix(t).slut);
}

bool ettTal(std::string_view s) {
    const std::string t = squeeze(s);
    return !t.empty() && efterTal(t).empty();
}

double ValOr(std::string_view s, double otherwise) {
    try {
        return Val(s);
    } catch (const Fault&) {
        return otherwise;
    }
}

namespace {

// Digits and decimal exponent of x with at most `sig` significant digits,
// trailing zeros removed.
// x is finite and positive.
void decompose(double x, int sig, std::string& digits, int& exponent) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*e", sig - 1, x);
    // buf: d.ddddde[+-]xx
    const char* ende = buf + std::clamp(n, 0, static_cast<int>(sizeof buf) - 1);
    std::string m;
    const char* p = buf;
    for (; p < ende && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') m.push_back(*p);
    exponent = p < ende ? std::atoi(p + 1) : 0;
    while (m.size() > 1 && m.back() == '0') m.pop_back();
    digits = m;
}

std::string format(double x, int sig) {
    if (x == 0) return " 0";
    // No number: a text that no reader takes for one.
    if (std::isnan(x)) return " NaN";
    if (std::isinf(x)) return x < 0 ? "-Inf" : " Inf";
    std::string sign = x < 0 ? "-" : " ";
    std::string d;
    int e;
    decompose(std::fabs(x), sig, d, e);
    std::string body;
    if (e >= sig || e < -4) {
        body = d.substr(0, 1);
        if (d.size() > 1) body += "." + d.substr(1);
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        body += ex;
    } else if (e >= 0) {
        if (static_cast<int>(d.size()) <= e + 1) {
            body = d + std::string(e + 1 - d.size(), '0');
        } else {
            body = d.substr(0, e + 1) + "." + d.substr(e + 1);
        }
    } else {
        body = "." + std::string(-e - 1, '0') + d;
    }
    return sign + body;
}

}  // namespace

std::string Str(double x) { return format(x, 15); }
std::string Str(float x) { return format(static_cast<double>(x), 7); }

std::string CStr(double x) {
    std::string s = Str(x);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

}  // namespace rt
