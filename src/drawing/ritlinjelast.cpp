// The summed line loads drawn over the beam: every distributed load lumped on
// the calculation points, the largest of them found for its label, and the
// sum drawn as a hatched diagram whose largest ordinate is 25 units high. A
// point off the table takes nothing, and a step that faults (a zero divisor)
// is left out while the rest goes on.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr double kSupportX = 24;    // the first support on the window
constexpr double kBeamLineY = 143;  // the beam line of the input picture
constexpr double kHojd = 25;        // drawing units of the largest ordinate

// The point index floor(v) as a 16-bit integer (a fault outside its range).
int pkt(double v) { return CInt(Int(v)); }

// The points j1..j2 that the table of summed loads holds. A load reaching
// past a shortened beam names points beyond the table, which would only
// fault one by one and be skipped.
template <class F>
void tabellpunkter(int j1, int j2, F&& f) {
    using Tabell = decltype(DrawingState::lastpkt);
    for (int j = std::max(j1, static_cast<int>(Tabell::lo)); j <= std::min(j2, static_cast<int>(Tabell::hi)); ++j) f(j);
}

// With the load grids the line-load and wind records hold the load case the
// program built last (the last case of a run, or the group a click on a row
// label draws), not loads of the beam: the plot sums them in that group's
// drawing, under the results and on the printed page, never on the input
// picture of the beam, which the grids load.
bool lastfallRitas(const Form1& f) {
    return f.pkmod == 0 || f.engrupp != 0 || f.resritflagg != 0 || f.skrivplott != 0;
}

}  // namespace

void Form1::ritlinjelast() {
    const double qx = linjelastsumma();
    if (qx != 0 && (skrivplott == 0 || pkmod == 0)) linjelastdiagram(qx);
    Canvas& c = dev(1);
    if (engrupp != 0 && pkmod != 0) {
        engruppkrafter(c);
        engruppmoment(c);
    }
    c.fontBold = true;
    if (pkmod != 0 && spannval == 0) normalkraftvarden(c);
    c.fontBold = false;
}

double Form1::linjelastsumma() {
    const double s = steg;
    const Lastfall laster = visadeLaster();
    for (int j = lastpkt.lo; j <= lastpkt.hi; ++j) lastpkt(j) = 0;
    step([&] { sistapkt = CInt(Div(slutx, s)); });
    step([&] { forstapkt = Div(vkonsl, s); });
    // A point off the table takes nothing.
    auto lagg = [&](int j, double v) {
        if (lastpkt.inBounds(j)) lastpkt(j) += v;
    };

    // Ordinary line loads; the travelling groups below record 0 are not shown.
    const bool fall = lastfallRitas(*this);
    for (int k = 0; k <= (fall ? laster.ntrap : 0) - 1; ++k) {
        step([&] {
            const trapets t = laster.trapl(k);
            const double u1 = Div(t.x1, s), u2 = Div(t.x2, s);
            const int i1 = pkt(u1 + 1.5);
            const int i2 = std::max(pkt(u2 - 0.5), i1);
            if (i1 == i2) return;
            const double a = Div(s * s * (t.q2 - t.q1), t.x2 - t.x1);
            const double b = t.q1 * s - a * t.x1 / s;
            tabellpunkter(i1, i2, [&](int j) { lagg(j, b + j * a); });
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
    for (int k = 0; k <= (fall ? laster.ntrapls : 0) - 1; ++k) {
        step([&] {
            const trapetsS& t = laster.trapls(k);
            const double u1 = Div(t.x1, s), u2 = Div(t.x2, s);
            const int i1 = pkt(u1 + 1.5), i2 = pkt(u2 - 0.5);
            if (i1 == i2 || t.x2 == t.x1) return;
            const double a = Div(s * s * (t.q2 - t.q1), t.x2 - t.x1);
            const double b = t.q1 * s - a * t.x1 / s;
            tabellpunkter(i1, i2, [&](int j) { step([&] { lagg(j, (j * a + b) * vind(j)); }); });
            // The start takes the load of point i1 with the wind of point i1 - 1.
            step([&] { lagg(i1 - 1, (i1 - u1 - 0.5) * (i1 * a + b) * vind(i1 - 1)); });
            step([&] { lagg(i2 + 1, (u2 - i2 - 0.5) * ((i2 + 1) * a + b) * vind(i2 + 1)); });
        });
    }

    // Parabolic loads, cut at the ends of the beam.
    for (int k = 0; k <= laster.npara - 1; ++k) {
        step([&] {
            const parabel p = laster.parabl(k);
            const double a2 = std::min(p.a2, slutx), a1 = std::max(p.a1, vkonsl);
            const int i1 = pkt(Div(a1, s) + 0.5), i2 = pkt(Div(a2, s) - 0.5);
            if (i1 == i2) return;
            // The middle point is rounded, so the parabola is not always
            // symmetric on the points: an end point farther from the middle
            // than the other end takes nothing rather than a load of the
            // opposite sign.
            const double im = CInt((i1 + i2) / 2.0);
            tabellpunkter(i1, i2, [&](int j) {
                step([&] {
                    const double u = Div(j - im, i2 - im);
                    lagg(j, std::max(1 - u * u, 0.0) * p.q * s);
                });
            });
        });
    }

    // The self weight with the factor of the calculation the loads belong
    // to, so that the label shows the load that is calculated: typed loads
    // take it as it is, a case of the load grids with its coefficient.
    if (nkaktiv == 0 && (egentyngd != 0 || negegen != 0)) {
        double g = negegen != 0 ? gammaneg : gammag;
        if (g == 1.15 && olyckslast != 0) g = 1;
        if (pkmod == 0)
            egenfakt = typadEgenfaktor();
        else
            egenfakt = aktgrupp == 0 && resritflagg == 0 && negegen == 0 ? egenlastfaktor() : g;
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
    return std::fabs(e);
}

// The summed loads as a diagram over the beam line, in green on the window
// and in black on the printer; qx is the largest magnitude.
void Form1::linjelastdiagram(double qx) {
    Canvas& c = dev(skrivplott != 0 ? 0 : 1);
    const int farg = paletteColor(skrivplott != 0 ? 0 : 2);
    const double y0 = kBeamLineY + ylyft;
    auto y = [&](int j) { return y0 - kHojd * lastpkt(j) / qx; };

    // Hatching at every fifth drawing step, and one more where it stopped.
    int j = 0;
    step([&] {
        const int fran = CInt(forstapkt), till = sistapkt - 5, d = CInt(5 * ritsteg);
        for (j = fran; j <= till; j += d) step([&] { c.line(xpunkt(j), y0, xpunkt(j), y(j), farg); });
        c.line(xpunkt(j), y0, xpunkt(j), y(j), farg);
    });
    // The outline, rising from the beam line at the first support.
    c.currentX = kSupportX;
    c.currentY = y0;
    step([&] {
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) step([&] { c.lineTo(xpunkt(i), y(i), farg); });
    });
}

// The label of a point load or moment: exponent notation when very large or
// very small, else the magnitude to two decimals.
std::string Form1::lastetikett(double v) {
    std::string t;
    if (std::fabs(v) >= 320 || std::fabs(v) <= 0.01) {
        t = Str(v);
        tekfmt(t);
    } else {
        t = Str(std::fabs(CInt(100 * v) / 100.0));
    }
    return t;
}

// The point loads of the one group shown, merged by position: an arrow and
// its value for each.
void Form1::engruppkrafter(Canvas& c) {
    nplottpl = 0;
    for (int k = 0; k <= lastfallet.antpl2 - 1; ++k) {
        step([&] {
            const double p = lastfallet.plastpk(k, 1), x = lastfallet.plastpk(k, 2);
            int r = 0;
            while (r < nplottpl && plottpl(r, 2) != x) ++r;
            if (r < nplottpl) {
                plottpl(r, 1) += p;
            } else if (r <= plottpl.hi1) {
                plottpl(r, 1) = p;
                plottpl(r, 2) = x;
                nplottpl += 1;
            }
        });
    }
    for (int r = 0; r <= nplottpl - 1; ++r) {
        const double p = plottpl(r, 1), x = plottpl(r, 2);
        if (std::fabs(p) <= 0.000001) continue;
        step([&] {
            const double xs = xfonster(x);
            const std::string t = lastetikett(p);
            c.fontBold = true;
            c.currentY = 105 + ylyft;
            c.currentX = xpunkt(Div(x, steg));
            c.print(t);
            c.fontBold = false;
            const int svart = paletteColor(0);
            c.line(xs, 118, xs, 95, svart);
            if (p > 0) {
                c.line(xs, 118, xs + 5, 113, svart);
                c.line(xs, 118, xs - 5, 113, svart);
            } else {
                c.line(xs, 95, xs + 5, 100);
                c.line(xs, 95, xs - 5, 100);
            }
        });
    }
}

// The point moments of the one group shown, merged by position: an arc with
// its arrowhead in the moment's sense, and the value over it.
void Form1::engruppmoment(Canvas& c) {
    nplottmom = 0;
    for (int k = 0; k <= lastfallet.npmom - 1; ++k) {
        step([&] {
            const double m = lastfallet.pmoml(k, 0), x = lastfallet.pmoml(k, 1);
            int r = 0;
            while (r < nplottmom && plottmom(r, 0) != x) ++r;
            if (r < nplottmom) {
                plottmom(r, 1) += m;
            } else if (r <= plottmom.hi1) {
                plottmom(r, 0) = x;
                plottmom(r, 1) = m;
                nplottmom += 1;
            }
        });
    }
    if (nrader5 == 0) nplottmom = 0;
    for (int r = 0; r <= nplottmom - 1; ++r) {
        const double x = plottmom(r, 0), m = plottmom(r, 1);
        if (std::fabs(m) <= 0.000001) continue;
        step([&] {
            const double xs = xfonster(x), yc = 110 + ylyft;
            const std::string t = lastetikett(m);
            c.fontBold = true;
            c.currentY = 90 + ylyft;
            c.currentX = xs;
            c.print(t);
            c.fontBold = false;
            const int svart = paletteColor(0);
            c.circle(xs, yc, 10, svart, 3.14 / 4, 0.75 * 3.14);
            const double sida = m > 0 ? 1 : -1;
            c.line(xs + 7 * sida, yc - 7, xs + 7 * sida, yc - 12, svart);
            c.line(xs + 7 * sida, yc - 7, xs + 2 * sida, yc - 7, svart);
        });
    }
}

// In load-combination mode the normal forces are written at the beam: the
// one from support 1 over that support, the one at the end over the end.
void Form1::normalkraftvarden(Canvas& c) {
    auto skriv = [&](double n) {
        if (n == 0) return;
        std::string t = Str(n);
        tekfmt(t);
        c.print(t);
    };
    step([&] {
        c.currentX = xfonster(stodx(1));
        c.currentY = 124 - Div(ritvarde, hskala);
        skriv(lastfallet.normkr2);
    });
    step([&] {
        c.currentX = 604;
        c.currentY = 124 - Div(ritvarde2, hskala);
        skriv(lastfallet.normkr1);
    });
}
