// Rectangular hollow sections in the steel point pass: corner radius and
// buckling curve, the hollow-section kernel about both axes, the class,
// self weight and section factor, and the effective compression flange.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

void Form1::vkrsnitt(Snitt& s) {
    Stal& st = s.st;
    double b = st.b1, h = st.H, t = st.t1;
    // Hot-finished sections have the wall as corner radius.
    double r = t;
    alfax = 0.21;
    if (profkod != 101) {
        r = t <= 6 ? 2 * t : t <= 10 ? 2.5 * t : 3 * t;
        alfax = 0.49;
    }
    if (st.t1 > 40 || st.t2 > 40) alfax = 0.76;
    // The kernel about both axes.
    double ieff = 0, zx = 0, ix = 0, wx = 0, phix = 0, ixx = 0, klass = 0, q = 0;
    double zy = 0, iy = 0, wy = 0, phiy = 0, iyy = 0, klassy = 0, qy = 0, t2y = st.t2;
    if (!step([&] { stalkoll2(b, h, t, st.t2, r, ieff, snittarea, zx, ix, wx, phix, st.k1, ixx, klass, q); }))
        return;
    const double a = snittarea;
    const bool slank = (b - 2 * t) / t / st.k1 > 1.14;
    if (slank && nkaktiv != 0 && utanpunkt == 0) {
        MsgBox(medd(339));
        ejutn = -1;
    }
    if (klass == 2) st.cls2 = true;
    if (klass == 3) st.cls3 = true;
    step([&] { stalkoll2(h, b, t, t2y, r, ieff, snittarea, zy, iy, wy, phiy, st.k1, iyy, klassy, qy); });
    // Weight and section factor.
    st.G = a * 0.0000785 * steg;
    const double p = 2 * (b + h) - 1.72 * r;
    st.g = st.G / steg;
    setIfFinite(st.fa, 0.785 * p / st.g / 10);
    ejred = 0;
    // The effective compression flange.
    const double bt = (b - 2 * t) / t;
    st.eta = std::min(std::max(5 - 4 * (bt / 1.44 / st.k1), 1.0), 1.5);
    st.beta = bt;
    if (bt > 0.4 * st.k1 * st.k1) s.cls4 = true;
    st.t1e = t;
    if (st.cls2) {
        const double l = 0.526 * (b - 2 * t) / (t * st.eta * st.k1);
        if (l > 0.6) {
            if (profkod == 101) st.t1e = (0.85 / l + 0.06 - 0.172 / (l * l)) * t;
            else if (profkod == 102) st.t1e = (0.63 / l + 0.07 - 0.043 / (l * l)) * t;
            else st.t1e = (0.42 / l + 0.09 + 0.076 / (l * l)) * t;
        }
    }
    // What the segment's values are made of.
    ixrad = ix;
    st.iy = iy;
    st.A = st.Aeff = st.afy0 = a;
    st.Gs = st.G;
    st.alfas = st.alfay = alfax;
    st.Mt1 = zx * fyd / 1000;
    st.ratio = phix;
    plastfakt = phiy;
    // Both fibres of the bending axis have the gross elastic modulus, in cm3
    // like those of the open sections (the kernel works in mm3).
    st.Wa = st.Wb = 2 * ixx / h / 1000;
    st.Zy2 = zy;
    st.W = st.Wg = st.Zb = wx;
    st.EIs = ixx * 0.00021;
    st.EIys = iyy * 0.00021;
    st.Aw = st.twt * (h - 2 * t);
    st.GAw = 0.81 * st.Aw;
}
