// The prestressing tendon as loads for the analysis: the profile as a chain
// of stations (laid out from the spans and heights, or as typed), rounded
// over the interior supports, its change of slope at every station, and from
// the force per strand the equivalent point loads, point moments where the
// force changes, the normal force per point and the forces at the two ends.
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// One segment of the curved-zone table: t above t0, divisor w, and
// (base, increment) of the rise a, the third coefficient e and the length B.
struct Zon {
    double t0, w, a0, da, e0, de, b0, db;
};

constexpr std::array<Zon, 9> kZoner{{
    {0.193, 0.029, 0.1, 0.021, 0.046, 0.015, 1.2, 0.2},
    {0.162, 0.031, 0.076, 0.024, 0.031, 0.015, 1.0, 0.2},
    {0.139, 0.023, 0.058, 0.018, 0.02, 0.011, 0.8, 0.2},
    {0.119, 0.02, 0.045, 0.013, 0.013, 0.007, 0.65, 0.15},
    {0.099, 0.02, 0.034, 0.011, 0.008, 0.005, 0.5, 0.15},
    {0.0875, 0.0115, 0.0275, 0.0065, 0.005, 0.003, 0.4, 0.15},
    {0.076, 0.0115, 0.0218, 0.0057, 0.002, 0.003, 0.3, 0.15},
    {0.0625, 0.0145, 0.0165, 0.0053, 0.0015, 0.005, 0.2, 0.15},
    {0.0483, 0.0142, 0.0115, 0.0053, 0.0003, 0.0012, 0.1, 0.15},
}};

// Offset of the tendon's high points from the supports (m) by the
// slenderness of the drape.
double avstand(double lt) {
    if (lt < 5) return 0.4;
    if (lt < 7.1) return 0.4 - 0.0476 * (lt - 5);
    if (lt < 10) return 0.3 - 0.0345 * (lt - 7.1);
    if (lt < 14.3) return 0.2 - 0.014 * (lt - 10);
    if (lt < 20) return 0.12 - 0.0105 * (lt - 14.3);
    return 0.06;
}

}  // namespace

void Form1::spannkoef(double& t, double& a, double& e, double& B) {
    if (t > 0.25) {
        t = 0.193;
        a = 0.1;
        e = 0.046;
        B = 1.2;
        return;
    }
    for (const Zon& z : kZoner) {
        if (t > z.t0) {
            const double f = (t - z.t0) / z.w;
            a = z.a0 + z.da * f;
            e = z.e0 + z.de * f;
            B = z.b0 + z.db * f;
            return;
        }
    }
    B = 0.2;
}

void Form1::spannberak() {
    Aterstall tillbaka([this] {
        stodx(0) = 0;
        stodx(antfack) = totlangd;
    });
    stodx(0) = vkonsl;
    stodx(antfack) = slutx;
    // The tendon lies on the beam proper, from support vs to support hs: a
    // hidden end span that a spring or a settlement at an end support adds
    // carries none of it, and the tendon is the one of the beam without it.
    // Its m spans have four stations each; station 4j and 4j + 1 lie
    // around the beam's interior support j, element vs + j.
    const int vs = -vkons, hs = antfack + hkons;
    const int m = hs - vs, S = 4 * m + 1;
    const bool vansterkonsol = vkonsl != 0 && vkons == 0, hogerkonsol = hkonsl != 0 && hkons == 0;
    auto x = [this](int s) -> double& { return linpos(s); };
    auto z = [this](int s) -> double& { return linkoord(s); };
    auto hp = [this](double xx) { return hojdpkt(CInt(xx / steg)); };

    if (linantandr == 0)
        for (int j = 0; j <= 100; ++j) lintal(j) = Val(Combo12.text());
    for (int j = 0; j <= 100; ++j) {
        if (btgbjalke != 0 || btgsnitt != 0)
            linant(j) = lintal(j);
        else
            linant(j) = lintal(j) == 0 ? 0 : 1000 / lintal(j);
    }

    // The slenderness of the drape over the beam's length and its middle.
    const bool dolda = vkons != 0 || hkons != 0;
    const double langd = dolda ? slutx - vkonsl : totlangd;
    double c = Val(Combo13.text()) / 1000, d = 0;
    step([&] { d = avstand(Div(Div(0.38 * langd, hojdpkt(balkmitt()) - 2 * c - 0.02), m)); });

    if (linvald == 0) {
        const double zt = c + 0.01;
        auto zb = [&](double xx) { return hp(xx) - (c + 0.01); };
        int s = 0;
        x(0) = vkonsl;
        z(0) = zt;
        pkstart = -1;
        for (int k = vs; k <= hs - 1; ++k) {
            const double a = stodx(k), b = stodx(k + 1);
            const std::array<std::pair<double, bool>, 4> st{{{a + d, false}, {(3 * a + b) / 4, true}, {(a + 3 * b) / 4, true}, {b - d, false}}};
            for (const auto& [xpos, bottenlage] : st) {
                const double xx = xpos;
                const bool botten = bottenlage;
                ++s;
                x(s) = xx;
                step([&] { z(s) = botten ? zb(xx) : zt; });
                --pkstart;
            }
        }
        x(S) = slutx;
        z(S) = zt;
        --pkstart;
        c = std::max(c, 0.08);
        // The centroid depth at an end that is not fixed.
        auto mitt = [&](double xx) {
            double v = hp(xx) / 2;
            if (btgsnitt != 0) v = ttp;
            if (omvand != 0) v = hp(xx) - ttp;
            return v;
        };
        if (vinsp == 1 || stodpost(3, vs) != 0) {
            z(0) = c;
            z(1) = c;
        } else {
            const double l1 = stodx(vs + 1) - stodx(vs);
            x(1) = stodx(vs) + 0.1 * l1;
            x(2) = stodx(vs) + 0.2 * l1;
            x(3) = stodx(vs) + 0.6 * l1;
            z(0) = mitt(vkonsl);
            z(1) = (z(0) + z(2)) / 2;
        }
        if (vansterkonsol) {
            for (int q = 1; q <= 3; ++q) x(q) = x(0) + 0.25 * q * (x(4) - x(0));
            z(0) = hp(vkonsl) / 2;
            for (int q = 1; q <= 3; ++q) z(q) = z(0) - 0.25 * q * (z(0) - z(4));
        }
        const int s1 = S - 1;
        if (hinsp == 1 || stodpost(3, hs) != 0) {
            z(s1) = c;
            z(S) = c;
        } else {
            const double a = stodx(hs - 1), le = stodx(hs) - a;
            x(s1 - 2) = a + 0.4 * le;
            x(s1 - 1) = a + 0.8 * le;
            x(s1) = a + 0.9 * le;
            z(S) = mitt(slutx);
            z(s1) = (z(S) + z(s1 - 1)) / 2;
        }
        if (hogerkonsol) {
            const int r = S;
            for (int q = 1; q <= 3; ++q) x(r - q) = x(r) + 0.25 * q * (x(r - 4) - x(r));
            z(r) = hp(hkonsl) / 2;
            for (int q = 1; q <= 3; ++q) z(r - q) = z(r) - 0.25 * q * (z(r) - z(r - 4));
        }
        if (m == 1 && !vansterkonsol && !hogerkonsol) {
            z(1) = (2 * z(2) + z(0)) / 3;
            z(4) = (2 * z(3) + z(5)) / 3;
            const double l = stodx(vs + 1) - stodx(vs);
            for (int q = 1; q <= 4; ++q) x(q) = stodx(vs) + 0.2 * q * l;
            x(5) = slutx;
        }
    }

    // Curved zones over the interior supports; rise and half length carry
    // over from side to side.
    double a = 0, b = 0, e = 0, B = 0;
    for (int i = 1; i <= m - 1; ++i) {
        x(4 * i) = stodx(vs + i);
        x(4 * i + 1) = stodx(vs + i);
        for (int pass = 0; pass < 3; ++pass) {
            step([&] {
                double t = Div(std::abs(z(4 * i) - z(4 * i - 1)) - a, (x(4 * i) - x(4 * i - 1)) - b);
                spannkoef(t, a, e, B);
                b = B / 2;
            });
        }
        x(4 * i) -= b;
        for (int pass = 0; pass < 3; ++pass) {
            step([&] {
                double t = Div(std::abs(z(4 * i + 1) - z(4 * i + 2)) - a, (x(4 * i + 2) - x(4 * i + 1)) - b);
                spannkoef(t, a, e, B);
                b = B / 2;
            });
        }
        x(4 * i + 1) += b;
    }

    auto lutning = [&](int s) { return Div(z(s + 1) - z(s), x(s + 1) - x(s)); };
    linvinkel(1) = 0;
    for (int s = 1; s <= S - 1; ++s) step([&] { linvinkel(s + 1) = lutning(s - 1) - lutning(s); });
    auto kraft = [&](int s) { return linant(s + 1) * linkraft(s + 1); };

    step([&] {
        lastfallet.plastpk(-1, 1) = kraft(0) * lutning(0);
        lastfallet.plastpk(-1, 2) = x(0);
    });
    for (int s = 1; s <= S - 1; ++s) {
        lastfallet.plastpk(-(s + 1), 1) = -kraft(s) * linvinkel(s + 1);
        lastfallet.plastpk(-(s + 1), 2) = x(s);
    }
    step([&] {
        lastfallet.plastpk(-(S + 1), 1) = -kraft(S - 1) * lutning(S - 1);
        lastfallet.plastpk(-(S + 1), 2) = x(S);
    });

    lastfallet.pl2grp = -1;
    for (int s = 1; s <= 4 * m; ++s) {
        step([&] {
            lastfallet.pmoml(lastfallet.pl2grp, 0) =
                (kraft(s - 1) - kraft(s)) * (1 - vaggforlust) * (z(s) - hp(x(s)) / 2);
            lastfallet.pmoml(lastfallet.pl2grp, 1) = x(s);
        });
        --lastfallet.pl2grp;
    }
    // The force of each stretch between two stations, from the left anchor
    // to the right one: the first stretch, from the anchor at station 0,
    // too, or its points would carry no prestressing force and the crack
    // check, which reads the force at point 1, none at all.
    for (int s = 0; s < S; ++s)
        step([&] {
            for (int p = CInt(x(s) / steg); p <= CInt(x(s + 1) / steg); ++p) normpkt(p) = kraft(s) * (1 - vaggforlust);
        });
    linkraftv = static_cast<int>(Round(kraft(0)));
    rakntal = Round(kraft(4 * m));
}
