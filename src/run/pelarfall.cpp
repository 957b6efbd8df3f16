// The column checks of a load case of a combination run, while the beam
// carries a normal force: the buckling lengths of spans 1 and 2, then the
// member as a column by its material. The largest utilisation of the run
// is kept in maxutn.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace vb;

void Form1::pelarfall() {
    ritkant = 600;
    ritkant2 = 576;
    // Stiffness about the second axis unless the member is braced sideways.
    const bool stagad = (Check5.value() == 1 && stalval != 0) || (Check7.value() == 1 && travald != 0);
    double lk1 = 0, lk2 = 0;
    if (normkr1 + normkr2 > 0 || normkr1 > 0) knäckl(lk1, lk2, stagad ? 0 : -1);
    if (stalval != 0) stalpelarfall(lk1, lk2);
}

// The steel member of the case: moment, shear and their interaction along
// each span, then the member check of spans 1 and 2.
void Form1::stalpelarfall(double lk1, double lk2) {
    double u1 = 0, i1 = 0, u2 = 0, i2 = 0;
    for (int k = 1; k <= antfack; ++k) {
        const Pelarspann s = stalpelarspann(CInt(stodx(k - 1) / steg + 1), CInt(stodx(k) / steg - 1));
        if (k == 1) {
            u1 = s.um;
            i1 = s.interaktion;
        } else {
            u2 = std::max(u2, s.um);
            i2 = std::max(i2, s.interaktion);
        }
    }
    double x0 = 0, x1 = stodx(1), n = normkr1 + normkr2, r1 = u1, r2 = 0;
    stålut(x0, x1, r1, n, lk1);
    if (antfack == 2) {
        double x2 = totlangd, n2 = normkr1;
        r2 = u2;
        stålut(x1, x2, r2, n2, lk2);
    }
    maxutn = std::max({maxutn, r1, r2, u1, i1, u2, i2});
}

// Moment and shear utilisation over the points a..b of a span under the
// case's envelopes and normkr1. A tube interacts by the root of the sum of
// squares, class 2 and 3 by the code's linear formulas; the shear of other
// sections is checked by the member check.
Form1::Pelarspann Form1::stalpelarspann(int a, int b) {
    Pelarspann s;
    const double n1000 = 1000 * normkr1;
    double um = 0, um2 = 0, u = 0, uv = 0;
    bool fran2 = false;
    for (int i = a; i <= b; ++i) {
        if (mmax(i) > 0) step([&] { um = momentkvot(i, mmax(i), n1000, fran2); });
        if (mmin(i) < 0) step([&] { um2 = momentkvot(i, mmin(i), n1000, fran2); });
        s.um = std::max({s.um, um, um2});
        u = std::max(um, um2);
        if (vrd(i) != 0) uv = std::max(vmax(i) / vrd(i), -vmin(i) / vrd(i));
        if (rorflagga != 0) s.interaktion = std::max(s.interaktion, std::sqrt(u * u + uv * uv));
        else if (tvklneg(i) == 2) s.interaktion = std::max(s.interaktion, (u + 0.63 * uv) / 1.38);
        else if (tvklneg(i) == 3) s.interaktion = std::max(s.interaktion, (u + 0.7 * uv) / 1.35);
    }
    return s;
}
