// The beam seen from the side: an outline whose depth follows the section
// height at every calculation point, with what the section kind adds to it.
// The largest interior height fills 20 drawing units, the largest width 12,
// unless both are drawn to one scale. Each line is one step: a line that
// cannot be formed (a zero height or width scale) is left out.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// Upper edge of the normal layout, axis of the normal-force layout, underside
// of the sloping-timber layout.
constexpr double kOverkant = 123;
constexpr double kAxel = 133;
constexpr double kUnderkant = 143;

}  // namespace

void Form1::ritprofil(double& device) {
    Canvas& c = dev(device == 0 ? 1 : 0);
    const bool fonster = device == 0;
    if (btgalt != 0) nkaktiv = -1;

    // The largest interior height and width, and whether they vary.
    hskala = 0;
    double bmid = 0, hmid = 0, bmax = 0;
    step([&] {
        const int mitt = CInt(antdel / 2.0);
        bmid = styvpkt(mitt);
        hmid = hojdpkt(mitt);
    });
    snittvar = 0;
    breddvar = 0;
    for (int i = CInt(forstapkt + 1); i <= sistapkt - 1; ++i) {
        step([&] {
            if (hojdpkt(i) > hskala) hskala = static_cast<float>(hojdpkt(i));
            bmax = std::max(bmax, styvpkt(i));
            if (styvpkt(i) != bmid) {
                breddvar = -1;
                snittvar = -1;
            }
            if (hojdpkt(i) != hmid) snittvar = -1;
        });
    }
    const double hmax = hskala;
    const bool betong = CInt(btgmaterial) == -1;
    double r = 0;
    if (!betong) step([&] { r = 1000 * Div(hmax, bmax); });

    // Scales: u drawing units per point, hs height and bs width per unit.
    const double m = antfack == 2 && hkons != 0 ? 4 : 1;
    double u = 0;
    step([&] {
        if (nkaktiv != 0) {
            u = m * sistapkt / 624 / 4;
            ritkant = 600;
        } else {
            u = m * Div(600, sistapkt - forstapkt);
        }
    });
    hskala = hmax / 20;
    double bs = bmax / 12;
    ritsteg = antdel / 600.0 < 1 ? 1 : Round(antdel / 600.0);
    const double m2 = (antfack == 1 && hkonsl != 0) || (antfack == 2 && hkons != 0) ? 4 : 1;
    if (!betong) {
        const bool bredast = static_cast<float>(bs) < static_cast<float>(1000 * hskala);
        if (0.05 < r && r < 20) {
            if (bredast) bs = 1000 * hskala;
            else hskala = bs / 1000;
        } else {
            if (bredast) bs = 10 * bs;
            else hskala = 10 * hskala;
        }
    }
    const double hs = hskala;

    auto X = [&](double i) { return 24 + (i - forstapkt) * u; };
    auto H = [&](int i) { return Div(hojdpkt(i), hs); };
    auto linje = [&](double x1, double y1, double x2, double y2) { step([&] { c.line(x1, y1, x2, y2); }); };
    // A line from the current position to the point of i, for each i from
    // `fran` up to `till` (or down, d = -1); none when the range is empty.
    auto genom = [&](int fran, int till, auto y, int d = 1) {
        for (int i = fran; d > 0 ? i <= till : i >= till; i += d) step([&] { c.lineTo(X(i), y(i)); });
    };
    const int p0 = CInt(forstapkt);
    const int p1 = sistapkt;

    // Inner lines of a steel section.
    if (stalsegm != 0 && nkaktiv == 0 && profkod < 100) {
        linje(24, kOverkant + 1.2, ritkant, kOverkant + 1.2);
        step([&] {
            const double y0 = kOverkant - 1.3 + H(p0);
            c.line(24, y0, 24.1, y0);
        });
        genom(p0, p1, [&](int i) { return kOverkant - 1.3 + H(i); });
    }
    // The flange of a concrete T-section, at the top or, inverted, the bottom.
    if (btgsnitt != 0) {
        auto y = [&](int i) {
            if (fonster) rithojd(i) = hojdpkt(i);
            return kOverkant + Div(omvand != 0 ? hojdpkt(i) - eiwpkt(i) : eiwpkt(i), hs);
        };
        step([&] { c.line(X(p1), y(p1), X(p1), y(p1)); });
        genom(p1, p0, y, -1);
    }

    // The outline.
    if (btgalt != 0 || (stalsegm != 0 && nkaktiv != 0 && platflagga == 0)) {
        step([&] { u = m2 * sistapkt / 624 / 4; });
        step([&] { c.line(24, kAxel + H(p0) / 2, 24, kAxel - H(p0) / 2); });
        genom(p0, p1, [&](int i) { return kAxel - H(i) / 2; });
        genom(p1, p0, [&](int i) { return kAxel + H(i) / 2; }, -1);
    } else if (travald != 0 && Combo29.text() == medd(187)) {
        step([&] { c.line(24, kUnderkant - H(p0), 24, kUnderkant); });
        c.lineTo(ritkant, kUnderkant);
        step([&] { c.lineTo(ritkant, kUnderkant - H(p1)); });
        genom(p1, p0, [&](int i) { return kUnderkant - H(i); }, -1);
    } else if (varsekt != 0) {
        step([&] { c.line(24, kOverkant + H(p0), 24, kOverkant); });
        step([&] { c.line(ritkant, kOverkant + H(p1), ritkant, kOverkant); });
        // A dashed line at half height: 20 dashes, each over half its share
        // of the points.
        const double del = (p1 - p0) / 20.0;
        for (int n = 0; n < 20; ++n) {
            const int a = p0 + CInt(n * del), b = p0 + CInt(n * del + del / 2);
            step([&] { c.line(X(a), kOverkant + H(a) / 2, X(a), kOverkant + H(a) / 2); });
            genom(a + 1, b, [&](int i) { return kOverkant + H(i) / 2; });
        }
    } else {
        auto R = [&](int i) { return kOverkant + Div(rithojd(i), hs); };
        step([&] { c.line(24, R(p0), 24, kOverkant); });
        c.lineTo(ritkant, kOverkant);
        step([&] { c.lineTo(ritkant, R(p1)); });
        genom(p1, p0, R, -1);
    }

    // Inner outline of a steel section in the normal-force layout.
    if (stalsegm != 0 && nkaktiv != 0 && profkod <= 100 && platflagga == 0) {
        if (varsekt != 0) {
            const int d = CInt((ritkant - 24) / 40.0);
            for (int j = 0; j <= 40; j += 2) linje(24 + j * d, kAxel, 24 + j * d + d, kAxel);
        } else {
            step([&] { c.line(24, kAxel + H(p0) / 2, 24, kAxel - 0.5 - H(p0) / 2); });
            genom(p0, p1, [&](int i) { return kAxel + 2 - H(i) / 2; });
            genom(p1, p0, [&](int i) { return kAxel - 1.5 + H(i) / 2; }, -1);
        }
    }

    // The width, drawn obliquely up to the right of the upper edge.
    if (CInt(breddvar) != 0 || CInt(platflagga) != 0) {
        auto W = [&](int i) { return Div(styvpkt(i), bs); };
        step([&] { c.line(24, kOverkant, 24 + W(p0), kOverkant - W(p0)); });
        const int q = CInt(forstapkt + 1);
        const int steg1 = std::max(1, static_cast<int>(ritsteg));
        for (int i = q; i <= p1; i += steg1) step([&] { c.lineTo(X(i) + W(i), kOverkant - W(i)); });
        c.lineTo(ritkant, kOverkant);
        step([&] {
            const double w = W(p1);
            c.line(ritkant + w, kOverkant - w, ritkant + w, kOverkant - w + H(p1));
            c.lineTo(ritkant, kOverkant + H(p1));
        });
    }

    // The tendon, its depth measured from the upper edge.
    if (spannval != 0) {
        auto T = [&](int j) { return 24 + (Div(linpos(j), steg) - forstapkt) * u; };
        for (int j = 0; j <= CInt(4.0 * (antfack + hkons + vkons)); ++j) {
            step([&] {
                if (lintal(j + 1) == 0) return;
                c.line(T(j), kOverkant + Div(linkoord(j), hs), T(j + 1), kOverkant + Div(linkoord(j + 1), hs),
                       paletteColor(4));
            });
        }
    }

    // The prestressed slab element: a line 0.07 m above the underside.
    for (int k = 1; k <= antfack; ++k) {
        if (plattfack(k) == 0) continue;
        step([&] {
            const int a = CInt(stodx(k - 1) / steg + 1), b = CInt(stodx(k) / steg - 1);
            auto y = [&](int i) { return kOverkant + Div(hojdpkt(i) - 0.07, hs); };
            c.line(X(a), kOverkant + H(a), X(a), y(a));
            genom(a, b, y);
            const int e = a > b ? a - 1 : b;
            c.lineTo(X(e), kOverkant + H(e));
        });
    }
}
