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

}  // namespace

bool harTal(std::string_view s) {
    size_t i = s.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (s[i] == '&') return i + 1 < s.size() && std::string_view("HhOo").find(s[i + 1]) != std::string_view::npos;
    if (s[i] == '+' || s[i] == '-') i = s.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos) return false;
    auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    return digit(i) || (s[i] == '.' && digit(i + 1));
}

double Val(std::string_view s) {
    const std::string t = squeeze(s);
    size_t i = 0;
    if (t.size() >= 2 && t[0] == '&') {
        char k = t[1];
        if (k == 'H' || k == 'h') return radixPrefix(t, 2, 16);
        if (k == 'O' || k == 'o') return radixPrefix(t, 2, 8);
        return 0;
    }
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num.push_back(t[i++]);
    bool digits = false, point = false;
    while (i < t.size()) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            num.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            num.push_back(c);
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex.push_back(t[j++]);
        size_t k = j;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ex.push_back(t[k++]);
        if (k > j) num += ex;
    }
    double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v)) fault("Overflow");
    return v;
}

std::string efterTal(std::string_view s) {
    const std::string t = squeeze(s);
    auto digit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    if (t.size() >= 2 && t[0] == '&' && std::string_view("HhOo").find(t[1]) != std::string_view::npos) {
        const bool hex = t[1] == 'H' || t[1] == 'h';
        size_t k = 2;
        while (k < t.size() && (hex ? std::isxdigit(static_cast<unsigned char>(t[k])) != 0 : t[k] >= '0' && t[k] <= '7'))
            ++k;
        return k > 2 ? t.substr(k) : t;
    }
    size_t i = t.size() > 0 && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (digit(i)) digits = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return t;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        size_t k = i + 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        if (digit(k)) {
            while (digit(k)) ++k;
            i = k;
        }
    }
    return t.substr(i);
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
