// The summed line loads drawn over the beam: every distributed load lumped on
// the calculation points, the largest of them found for its label, and the
// sum drawn as a hatched diagram whose largest ordinate is 25 units high. A
// step that faults (a point off the table, a zero divisor) is left out and
// the rest goes on.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace vb;

namespace {

constexpr double kBalkY = 143;   // the beam line of the input picture
constexpr double kHojd = 25;     // drawing units of the largest ordinate

// The point index floor(v) as the old runtime's 16-bit integer.
int pkt(double v) { return CInt(Int(v)); }

}  // namespace

void Form1::ritlinjelast() {
    const double s = steg;
    for (int j = lastpkt.lo; j <= lastpkt.hi; ++j) lastpkt(j) = 0;
    step([&] { sistapkt = CInt(Div(slutx, s)); });
    step([&] { forstapkt = Div(vkonsl, s); });
    auto lagg = [&](int j, double v) { step([&] { lastpkt(j) += v; }); };

    // Ordinary line loads; the travelling groups below record 0 are not shown.
    for (int k = 0; k <= ntrap - 1; ++k) {
        step([&] {
            const trapets t = trapl(k);
            const double u1 = Div(t.x1, s), u2 = Div(t.x2, s);
            const int i1 = pkt(u1 + 1.5);
            const int i2 = std::max(pkt(u2 - 0.5), i1);
            if (i1 == i2) return;
            const double a = Div(s * s * (t.q2 - t.q1), t.x2 - t.x1);
            const double b = t.q1 * s - a * t.x1 / s;
            for (int j = i1; j <= i2; ++j) lagg(j, b + j * a);
            lagg(i1 - 1, ((i1 - 1) * a + b) * (i1 - u1 - 0.5));
            lagg(i2 + 1, ((i2 + 1) * a + b) * (u2 - i2 - 0.5));
        });
    }

    // Wind line loads, weighted by the wind pressure at the point's height.
    auto vind = [&](int j) {
        const double z = std::max(stodhojd + j * s, vindzmin);
        const double l = std::log(Div(z, vindz0));
        return Finite(vindtryck * l * l / 1000);
    };
    for (int k = 0; k <= ntrapls - 1; ++k) {
        step([&] {
            const trapetsS& t = trapls(k);
            const double u1 = Div(t.x1, s), u2 = Div(t.x2, s);
            const int i1 = pkt(u1 + 1.5), i2 = pkt(u2 - 0.5);
            if (i1 == i2 || t.x2 == t.x1) return;
            const double a = Div(s * s * (t.q2 - t.q1), t.x2 - t.x1);
            const double b = t.q1 * s - a * t.x1 / s;
            for (int j = i1; j <= i2; ++j) step([&] { lagg(j, (j * a + b) * vind(j)); });
            step([&] { lagg(i1 - 1, (i1 - u1 - 0.5) * (i1 * a + b) * vind(i1 - 1)); });
            step([&] { lagg(i2 + 1, (u2 - i2 - 0.5) * ((i2 + 1) * a + b) * vind(i2 + 1)); });
        });
    }

    // Parabolic loads, cut at the ends of the beam.
    for (int k = 0; k <= npara - 1; ++k) {
        step([&] {
            const parabel p = parabl(k);
            const double a2 = std::min(p.a2, slutx), a1 = std::max(p.a1, vkonsl);
            const int i1 = pkt(Div(a1, s) + 0.5), i2 = pkt(Div(a2, s) - 0.5);
            if (i1 == i2) return;
            const double im = CInt((i1 + i2) / 2.0);
            for (int j = i1; j <= i2; ++j) step([&] {
                    const double u = Div(j - im, i2 - im);
                    lagg(j, (1 - u * u) * p.q * s);
                });
        });
    }

    // The self weight with its partial coefficient.
    if (nkaktiv == 0 && (egentyngd != 0 || negegen != 0)) {
        double g = negegen != 0 ? gammaneg : gammag;
        if (g == 1.15 && klassnoll != 0) g = 1;
        egenfakt = aktgrupp == 0 && resritflagg == 0 && negegen == 0 ? gammaege : g;
        for (int j = 0; j <= antdel; ++j) step([&] { lastpkt(j) += viktpkt(j) * egenfakt; });
    }

    // The load of largest magnitude; the first one met of equal magnitudes.
    double e = 0;
    for (int j = 0; j <= antdel; ++j) {
        step([&] {
            if (std::fabs(e) < lastpkt(j)) {
                e = lastpkt(j);
                linmaxpkt = j;
            }
            if (-std::fabs(e) > lastpkt(j)) {
                e = lastpkt(j);
                linmaxpkt = j;
            }
        });
    }
    step([&] { linmax = Div(e, s); });
    step([&] { ritsteg = std::max(CInt(antdel / 300.0), 1); });

    const double qx = std::fabs(e);
    if (qx == 0) return;
    if (skrivplott != 0 && pkmod != 0) return;
    Canvas& c = dev(skrivplott != 0 ? 0 : 1);
    const int farg = QBColor(skrivplott != 0 ? 0 : 2);
    const double y0 = kBalkY + ylyft;
    auto y = [&](int j) { return y0 - kHojd * lastpkt(j) / qx; };

    // Hatching at every fifth drawing step, and one more where it stopped.
    int j = 0;
    step([&] {
        const int fran = CInt(forstapkt), till = sistapkt - 5, d = CInt(5 * ritsteg);
        for (j = fran; j <= till; j += d) step([&] { c.line(xpunkt(j), y0, xpunkt(j), y(j), farg); });
        c.line(xpunkt(j), y0, xpunkt(j), y(j), farg);
    });
    // The outline, rising from the beam line at the first support.
    c.currentX = 24;
    c.currentY = y0;
    step([&] {
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) step([&] { c.lineTo(xpunkt(i), y(i), farg); });
    });
}
