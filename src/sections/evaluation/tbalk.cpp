// A concrete T-beam (flange on top) or inverted T-beam between two supports.
#include "shell/form1.h"

using namespace rt;

void Form1::tbalksnitt(Snitt& s) {
    const int r = s.rad;
    valdkod = 24;
    stalsegm = -1;
    btgmaterial = -1;
    btgbjalke = 0;
    btgsnitt = -1;
    const double bf = styvtab(r, 1), bw = styvtab(r, 2), hf = styvtab(r, 3), c4 = styvtab(r, 4);
    tflansb = bf;
    double v = c4;
    if (c4 < 0) {
        v = -c4;
        omvand = -1;
        s.namn = medd(360);
    } else {
        omvand = 0;
        s.namn = medd(262);
    }
    // Column 4: the extra web width b1 in mm, then H in mm / 10000.
    const double b1 = Int(v) / 1000;
    thojd = (v - 1000 * b1) * 10;
    const double hh = thojd;

    // Geometry per span for the concrete design; a span number outside the
    // tables (the left cantilever's -1) is left out, the others are written.
    const double a = styvtab(r, 5), a1 = styvtab(r, 6);
    int k0 = 0, k1 = -1;
    step([&] {
        k0 = CInt(a);
        k1 = CInt(a1) - 1;
    });
    for (int k = k0; k <= k1; ++k) {
        step([&] {
            tflansbspann(k) = bf;
            tlivbspann(k) = bw;
            tflanshspann(k) = hf;
            thojdspann(k) = hh;
        });
    }
    step([&] { s.x0 = stodx(CInt(a)); });
    step([&] { s.x1 = a1 == 50 ? totlangd : stodx(CInt(a1)); });

    auto mm = [](double m) { return Trim(Str(CInt(1000 * m))); };
    step([&] { restrad(s.namn + " H/h-B/b " + mm(hh) + "/" + mm(hf) + "-" + mm(bf) + "/" + mm(bw)); });
    if (b1 != 0) step([&] { restrad(" b1=" + mm(b1)); });

    const double area = bf * hf + (hh - hf) * (bw + b1);
    const double g = valdkod * area;
    // The flange that works with the web.
    if (12 * hf < bf - bw - b1) tflansb = 12 * hf + bw + b1;
    const double beff = tflansb;
    if (tfuttext == 0) {
        MsgBox(medd(134));
        tfuttext = -1;
    }
    // The centroid of the section that bends: the flange as far as it works.
    const double aeff = beff * hf + (hh - hf) * (bw + b1);
    double e = 0, tvarden = 0;
    if (!step([&] {
            e = Div(beff * hf * hf / 2 + (hh - hf) * bw * (hh + hf) / 2 + (hh - hf) * b1 * (hh / 3 + hf), aeff);
            tvarden = bw * (std::pow(hh - e, 3) + std::pow(e, 3)) / 3 +
                      (beff - bw) * (std::pow(e, 3) / 3 - std::pow(e - hf, 3) / 3) +
                      1.8 * b1 * std::pow(e - hf, 3) / 3 + Div(b1 * (hh - e), hh - hf) * std::pow(hh - e, 3) / 12;
        }))
        return;
    ttp = e;

    // The uncracked stiffness with the grade's modulus reduced for creep.
    std::string grad = Combo1.text();
    int flagga = 1;
    btgklass(grad, btgfcc, btgfct, flagga);
    const double phi = Val(Combo14.text());
    const double emod = 1000 * btge / (1 + phi);
    tarea = area;

    int i0 = 0, i1 = -1;
    if (!snittpunkter(s, i0, i1)) return;
    for (int i = i0; i <= i1; ++i) {
        viktpkt(i) = g * steg;
        bpkt(i) = beff;
        hojdpkt(i) = hh;
        styvpkt(i) = bw;
        step([&] { eipkt(i) = Finite(Div(tvarden * emod, steg)); });
        eiwpkt(i) = hf;
    }
}
