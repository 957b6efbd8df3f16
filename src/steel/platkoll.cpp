// The profiled-sheet check after a calculation in load-combination mode:
// at every support the governing reaction against the sheet's support
// resistance, corrected for the actual support width (and, for the 111 and
// 70 profiles, combined with the support moment), and along the sheet the
// moment and the shear. The utilisation is marked per point in `utnpkt`.
#include <algorithm>
#include <cmath>
#include <string>

#include "shell/form1.h"

using namespace rt;

namespace {

// Moment and shear at the point k of the sheet.
void platpunkt(Form1& f, long k) {
    const int rad = CInt(f.bpkt(k));
    if (rad == 0) return;
    step([&] {
        const double mpos = Div(f.mmax(k), f.styvpkt(k)), mneg = Div(-f.mmin(k), f.wpkt(k));
        const double u = std::max(mpos, mneg) * f.gamman;
        if (u > -f.utnpkt(k)) f.utnpkt(k) = -u;
    });
    step([&] {
        const double V = std::max(std::abs(f.vmax(k)), std::abs(f.vmin(k)));
        const double u = Div(V, Val(f.plattab(10, rad)));
        if (u > -f.utnpkt(k)) f.utnpkt(k) = -u;
    });
}

// One support j of the sheet: the end supports with the reaction alone, the
// interior supports of rows 10..19 with reaction and support moment. Gives
// true for an interior support that carries a positive moment.
bool platstod(Form1& f, int j) {
    const double x = f.stodx(j), b = f.stodbredd(j);
    const long p = CLng(x / f.steg);
    const int rad = CInt(f.bpkt(p));
    if (rad == 0 || p < f.forstapkt || p > f.sistapkt) return false;
    double R = 0;
    if (!step([&] { R = f.platstodR(rad, b); })) return false;
    const long kv = CLng((x - b) / f.steg), kh = CLng((x + b) / f.steg);
    // An end support: the beam ends within 0.15 m of it (a cantilever that
    // short does not relieve the support).
    const bool vanster = x - f.forstapkt * f.steg < 0.15, hoger = f.sistapkt * f.steg - x < 0.15;
    if (vanster || hoger) {
        step([&] {
            const double u = Div(2 * f.rmax(j) * f.gamman, R);
            for (long k = vanster ? p : kv; k <= (vanster ? kh : p); ++k) f.utnpkt(k) = u;
        });
        return false;
    }
    if (rad > 9) {
        step([&] {
            double r = std::abs(Div(f.rmax(j), R));
            // The support moment over the sheet's resistance to hogging
            // (kNm/m) at each edge of the support that the sheet covers; at
            // an edge where the sheet ends another section's modulus stands.
            double m = 0;
            for (long k : {kv, kh})
                if (f.bpkt(k) != 0) m = std::max(m, Div(std::abs(f.mmin(k)), f.wpkt(k)));
            r = std::max(r, (0.64 * r + m) / 1.16);
            for (long k = kv; k <= kh; ++k) f.utnpkt(k) = -r * f.gamman;
        });
    }
    return f.mmax(p) > 0.8;
}

}  // namespace

// The sheet's support resistance at a support of half width b (m) for the
// sheet of table row `rad`: the table value for the table's support width,
// corrected as the square roots of the widths plus 12.5 t. Supports wider
// than 600 mm count as 600 mm; the model's width is left as it is.
double Form1::platstodR(int rad, double b) {
    double R = Val(plattab(bredned != 0 ? 7 : 6, rad)) * perffakt;
    const double tabbredd = Val(plattab(8, rad));
    if (tabbredd / 1000 != 2 * b) {
        b = std::min(b, 0.3);
        const double c = 12.5 * Val(plattab(9, rad));
        R = R * Div(std::sqrt(2000 * b) + std::sqrt(c), std::sqrt(tabbredd) + std::sqrt(c));
    }
    return R;
}

// The utilisation is marked at every redraw of the result screen; the
// result line and the warnings about positive support moments come once
// per calculation.
void Form1::platkoll() {
    if (pkmod == 0) return;
    const bool nyberakning = resgiltig == 0;
    for (int j = -vkons; j <= antfack + hkons; ++j) {
        bool positiv = false;
        step([&] { positiv = platstod(*this, j); });
        if (positiv && nyberakning) MsgBox(medd(116));
    }
    double u = 0;
    for (long k = CLng(forstapkt); k <= sistapkt; ++k) {
        platpunkt(*this, k);
        if (bpkt(k) != 0) u = std::max(u, -utnpkt(k));
    }
    if (!nyberakning) return;
    std::string rad = medd(53) + std::to_string(static_cast<long>(std::floor(100 * u))) + "%";
    if (u > 1) {
        rad += medd(52);
        dimandr = -1;
    }
    restrad(rad);
}
