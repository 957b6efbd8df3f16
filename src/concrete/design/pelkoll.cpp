// The buckling check of a reinforced concrete column by the table method:
// from the buckling length of one span, the section, the grade, the column
// bars and the creep number, the capacity NR, the utilisation and the
// factor c by which the first-order moments are divided.
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// One table cell per slenderness segment: base + slope (lambda - start).
struct Cell {
    double bas, lutning;
};
using Tabell = std::array<Cell, 6>;  // lambda <= 10, <= 20, <= 30, <= 40, < 50, >= 50

// Families A (concrete part), B (creep of the concrete part), C (steel up to
// fyd 420000 kN/m2) and D (steel above), grade anchors 1.6, 3.0, 5.0, 8.0.
constexpr std::array<std::array<Tabell, 4>, 4> kTabeller{{
    {{{{{1, -0.01}, {0.9, -0.013}, {0.77, -0.014}, {0.63, -0.018}, {0.45, -0.016}, {0.29, 0}}},
      {{{1, -0.011}, {0.89, -0.016}, {0.73, -0.018}, {0.55, -0.019}, {0.36, -0.016}, {0.2, 0}}},
      {{{1, -0.012}, {0.88, -0.019}, {0.69, -0.021}, {0.48, -0.021}, {0.27, -0.014}, {0.13, 0}}},
      {{{1, -0.013}, {0.87, -0.022}, {0.65, -0.025}, {0.4, -0.024}, {0.16, -0.01}, {0.09, 0}}}}},
    {{{{{0, 0.002}, {0.02, 0.008}, {0.1, 0.019}, {0.29, 0.031}, {0.6, 0.03}, {0.9, 0}}},
      {{{0, 0.004}, {0.04, 0.012}, {0.16, 0.032}, {0.48, 0.039}, {0.87, 0.013}, {1, 0}}},
      {{{0, 0.005}, {0.05, 0.019}, {0.24, 0.021}, {0.71, 0.021}, {0.99, 0.001}, {1, 0}}},
      {{{0, 0.006}, {0.06, 0.022}, {0.35, 0.025}, {0.9, 0.01}, {1, 0}, {1, 0}}}}},
    {{{{{1, -0.021}, {0.79, -0.029}, {0.5, -0.027}, {0.23, -0.004}, {0.19, -0.004}, {0.15, 0}}},
      {{{1, -0.019}, {0.81, -0.029}, {0.52, -0.019}, {0.33, -0.011}, {0.22, -0.003}, {0.19, 0}}},
      {{{1, -0.018}, {0.82, -0.02}, {0.62, -0.025}, {0.37, -0.01}, {0.27, -0.005}, {0.22, 0}}},
      {{{1, -0.018}, {0.82, -0.012}, {0.7, -0.029}, {0.41, -0.01}, {0.31, -0.007}, {0.24, 0}}}}},
    {{{{{1, -0.028}, {0.72, -0.037}, {0.35, -0.02}, {0.15, -0.002}, {0.13, -0.003}, {0.1, 0}}},
      {{{1, -0.028}, {0.72, -0.037}, {0.35, -0.014}, {0.21, -0.006}, {0.15, -0.002}, {0.13, 0}}},
      {{{1, -0.026}, {0.74, -0.033}, {0.41, -0.017}, {0.24, -0.006}, {0.18, -0.003}, {0.15, 0}}},
      {{{1, -0.023}, {0.77, -0.03}, {0.47, -0.019}, {0.28, -0.007}, {0.21, -0.005}, {0.16, 0}}}}},
}};

double tabellcell(const Tabell& t, double lambda) {
    const int seg = lambda <= 10 ? 0 : lambda <= 20 ? 1 : lambda <= 30 ? 2 : lambda <= 40 ? 3 : lambda < 50 ? 4 : 5;
    return t[seg].bas + t[seg].lutning * (lambda - 10 * seg);
}

// One family at the grade number g, linear between its anchors.
double familjvarde(const std::array<Tabell, 4>& f, double lambda, double g) {
    const double x16 = tabellcell(f[0], lambda), x30 = tabellcell(f[1], lambda), x50 = tabellcell(f[2], lambda),
                 x80 = tabellcell(f[3], lambda);
    if (g > 8) return x80;
    if (g > 5) return x50 + (x80 - x50) * (g - 5) / 3;
    if (g > 3) return x30 + (x50 - x30) * (g - 3) / 2;
    return x16 + (x30 - x16) * (g - 1.6) / 1.4;
}

// The moment-factor polynomials 1 - a1 x + a2 x^2 - a3 x^3 + a4 x^4 - a5 x^5
// for lambda 10, 20 and 30, low grades (g < 4.1) and high grades.
constexpr std::array<std::array<std::array<double, 5>, 3>, 2> kPolynom{{
    {{{0.23, 0.145, 0.06875, 0.015, 0.00125},
      {0.7333, 0.5125, 0.189523, 0.0325, 0.0020833},
      {0.70316, 0.487083, 0.199167, 0.0379167, 0.00266667}}},
    {{{0.39583, 0.267916, 0.1125, 0.022083, 0.00166667},
      {0.84933, 0.59917, 0.227917, 0.040833, 0.00275},
      {0.82567, 0.57, 0.22167, 0.04, 0.00266667}}},
}};

double polynom(const std::array<double, 5>& a, double x) {
    return 1 - a[0] * x + a[1] * x * x - a[2] * std::pow(x, 3) + a[3] * std::pow(x, 4) - a[4] * std::pow(x, 5);
}

}  // namespace

void Form1::pelkoll(double& lk, double& c, double spann, double& nr) {
    const bool spann1 = spann == 1;
    int i0 = 0, i1 = 0;
    step([&] {
        i0 = spann1 ? CInt(forstapkt) : CInt(stodx(1) / steg + 1);
        i1 = CInt(stodx(spann1 ? 1 : 2) / steg - 1);
    });
    const double n = spann1 ? lastfallet.normkr1 + lastfallet.normkr2 : lastfallet.normkr1;
    double h = 0, b = 0;
    for (int i = i0; i <= i1; ++i) {
        h = std::max(h, hojdpkt(i));
        b = std::max(b, styvpkt(i));
    }
    c = 1;
    nr = 0;
    // A buckling length of 0, or a grade outside the tables, gives no
    // capacity: a note stands where the lines would.
    auto rader = [&](std::initializer_list<std::string> t) {
        antvipptext = spann1 ? 0 : 3;
        for (const std::string& r : t) vipptext(antvipptext++) = r;
    };
    const std::string grad = Combo1.text();
    double lambda = 0;
    step([&] { lambda = Div(lk, h); });
    if (lambda > 60) {
        MsgBox(medd(322));
        endCommand();
    }
    double g = 0;
    if (!grad.empty() && (grad[0] == 'K' || grad[0] == 'C')) {
        g = Val(grad.substr(1)) / 10;
    } else {
        MsgBox("Använd standard betong!");
        rader({" L=" + Str(Round(lk, 2)), " c= -", " utn= -"});
        return;
    }
    if (lk <= 0) {
        rader({" L= 0", " c= -", " utn= -"});
        return;
    }
    const double A = familjvarde(kTabeller[0], lambda, g), B = familjvarde(kTabeller[1], lambda, g);
    const double S = familjvarde(kTabeller[pelfsd > 420000 ? 3 : 2], lambda, g);
    const double fie = Val(Combo5.text()), fii = Val(Combo6.text()), ni = Val(Combo16.text()), ce = Val(Combo8.text());
    double ne = Val(Combo25.text());
    const double a = fie / 2 + ce, h1 = hojdpkt(1);
    step([&] {
        if (a > 150 * h1) ne = ne * (1 - Div(0.002 * a, h1)) / 0.7;
    });
    pelarea = 0.785 * (fii * fii * ni + fie * fie * 2 * ne);
    const double as = 0.785 * (fie * fie * 2 * ne + 0.5 * ni * fii * fii);
    const double ns = S * as * pelfsd / 1000000;
    kryptal = static_cast<float>(Val(Combo14.text()) * 1.1);
    const double nc = A * (h * b - as / 1000000) * pelfcc * 1000 / (1 + B * kryptal);
    nr = Round(ns + nc);
    double x = 0;
    if (!step([&] { x = Div(5 * n, nr); })) return;
    const auto& p = kPolynom[g < 4.1 ? 0 : 1];
    const double p10 = polynom(p[0], x), p20 = polynom(p[1], x), p30 = polynom(p[2], x);
    c = lambda <= 10   ? p10
        : lambda <= 20 ? p10 + (lambda - 10) * (p20 - p10) / 10
        : lambda <= 30 ? p20 + (lambda - 20) * (p30 - p20) / 10
                       : p30;
    if (x > 5.025) c = 1;
    const std::string l = " L=" + Str(Round(lk, 2)), utn = " utn=" + Str(Round(100 * x) / 500);
    if (spann1) {
        if (x <= pelutnmax) return;
        pelutnmax = x;
        if (x <= 5.025)
            rader({l, " c=" + Str(Round(c, 2)), utn});
        else
            rader({l, utn});
    } else if (x > 0) {
        if (x <= 5.025)
            rader({l, " c=" + Str(Round(c, 2)), utn});
        else
            rader({l, utn});
    }
}
