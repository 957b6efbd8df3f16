// The stress table of a travelling-load run, "åk.txt": bending stresses of
// the upper and lower flange and shear stresses of the web (MPa), each as
// largest, smallest and range, at sixteen positions per span. Moments in
// kNm times 1000 over section moduli in cm3, shears in kN times 1000 over
// the web's area in mm2.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr const char* fil = "c:\\dudidor\\veltrum\\åk.txt";

// A value that could not be computed (a zero modulus or area) is empty.
using Falt = std::optional<double>;

Falt kvot(double a, double b) {
    if (b == 0 || !std::isfinite(a / b)) return std::nullopt;
    return a / b;
}

Falt minus(const Falt& a, const Falt& b) {
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

// A whole number with a blank or a minus sign before it; empty when the
// value is missing or outside the 16-bit range.
std::string heltal(const Falt& v) {
    if (!v || std::abs(*v) > 32767.5) return "";
    return Str(static_cast<double>(CInt(*v)));
}

// The row at x, position j of span i.
std::string akspanningsrad(Form1& form, double x, int i, int j) {
    const double p = x / form.steg;
    const int k = CInt(p);
    const long na = static_cast<long>(Int(p + 0.00001)), nb = static_cast<long>(Int(p));
    const double f = p - na;
    const double A = (form.mmax(na) - f * (form.mmax(nb) - form.mmax(nb + 1))) * 1000;
    const double B = j == 0 ? 1000 * form.msmin(i) : (form.mmin(na) - f * (form.mmin(nb) - form.mmin(nb + 1))) * 1000;

    // The flanges; the accompanying weak-axis moment adds to the upper one.
    // Without one there is nothing to add, also for a section that has no
    // flange modulus (a hollow section, a tube or a plate).
    auto tillagg = [&](double M) { return form.akmomy == 0 ? Falt(0.0) : kvot(form.akmomy * M * 1000, form.wflpkt(k) * 2); };
    auto ovre = [&](double M, bool drag) -> Falt {
        const Falt s = kvot(-M, form.w1pkt(k)), T = tillagg(M);
        if (!s || !T) return std::nullopt;
        return drag ? *s - *T : *s + *T;
    };
    const Falt sa = ovre(A, A > 0), sb = ovre(B, B < 0);
    const Falt sc = kvot(A, form.w2pkt(k)), sd = kvot(B, form.w2pkt(k));

    // The web, from the shear envelopes half a point step either side.
    auto tauvanster = [&](double q) {
        const long n = static_cast<long>(Int(q));
        return kvot(1000 * ((n + 1 - q) * form.vmax(n) + (q - n) * form.vmax(n + 1)), form.awebpkt(n));
    };
    auto tauhoger = [&](double q) {
        const long n = static_cast<long>(Int(q));
        return kvot(1000 * ((n + 1 - q) * form.vmin(n - 1) + (q - n) * form.vmin(n)), form.awebpkt(n));
    };
    Falt tmax = tauvanster(std::min(std::max(p - 0.5, form.forstapkt), form.antdel - 1.0));
    Falt tmin = tauhoger(std::max(std::min(p + 0.5, static_cast<double>(form.sistapkt)), 1.0));
    if (j == 0 && i > 0) {
        // At an interior support the side with the larger range governs.
        const Falt lmax = tauvanster(p - 1.5), hmin = tauhoger(p + 1.5);
        const Falt lmin = kvot(1000 * form.rbrmax(i), form.awebpkt(static_cast<long>(Int(p - 1.5))));
        const Falt hmax = kvot(1000 * form.rbrmin(i), form.awebpkt(static_cast<long>(Int(p + 1.5))));
        const Falt dl = minus(lmin, lmax), dr = minus(hmin, hmax);
        if (dl && dr && std::abs(*dl) < std::abs(*dr)) {
            tmax = hmax;
            tmin = hmin;
        } else {
            tmax = lmax;
            tmin = lmin;
        }
    }
    const std::string falt[] = {heltal(sb), heltal(sa), heltal(minus(sb, sa)), heltal(sc), heltal(sd),
                                heltal(minus(sc, sd)), heltal(tmax), heltal(tmin), heltal(minus(tmax, tmin))};
    std::string rad = Str(CInt((x - form.vkonsl) * 10) / 10.0) + " ";
    for (const std::string& s : falt) rad += ";" + s;
    return rad;
}

}  // namespace

void Form1::akspanning() {
    std::vector<std::string> rader;
    const std::tm t = sys.clock.now();
    char datum[40];
    std::snprintf(datum, sizeof datum, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    rader.push_back(projnamn + ";;;" + dokumentnamn + ";");
    rader.push_back(std::string(datum) + ";;" + littera + ";;" + konstruktor);
    rader.push_back(";Överfläns;;;Underfläns;;;Liv");
    rader.push_back("x;sigma-max; sigma-min ;sigma-fr ;sigma-max; sigma-min ;sigma-fr ;tau-max ;tau-min ;tau-fr");
    // Sixteen positions per span strictly inside the beam proper: a
    // cantilever's span starts at the far end of the stretch beyond its tip.
    for (int i = 0; i <= antfack - 1; ++i) {
        for (int j = 0; j <= 15; ++j) {
            const double x = stodx(i) + j * (stodx(i + 1) - stodx(i)) / 16;
            if (!(vkonsl < x && x < slutx)) continue;
            rader.push_back(akspanningsrad(*this, x, i, j));
        }
    }
    try {
        files().writeLines(fil, rader);
    } catch (const Fault&) {
        MsgBox("Cannot open c:\\dudidor\\veltrum\\åk.txt. File already open?");
    }
}
