// The column checks of a load case of a combination run, while the beam
// carries a normal force: the buckling lengths of spans 1 and 2, then the
// member as a column by its material. The largest utilisation of the run
// is kept in maxutn.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

void Form1::pelarfall() {
    ritkant = 600;
    ritkant2 = 576;
    // Stiffness about the second axis unless the member is braced sideways.
    const bool stagad = (Check5.value() == 1 && stalval != 0) || (Check7.value() == 1 && travald != 0);
    double lk1 = 0, lk2 = 0;
    if (lastfallet.normkr1 + lastfallet.normkr2 > 0 || lastfallet.normkr1 > 0)
        knäckl(lk1, lk2, stagad ? 0 : -1);
    if (travald != 0) trapelarfall(lk1, lk2);
    if (stalval != 0) stalpelarfall(lk1, lk2);
    else if (btgbjalke2 != 0 && btgval != 0) betongpelarfall(lk1, lk2, stagad ? 0 : -1);
}

// The timber column of the case: per span the bending utilisation of the
// timber check plus the normal force over the buckling capacity. Span 2
// carries normkr1 alone.
void Form1::trapelarfall(double lk1, double lk2) {
    double bojn = 1;
    tradim(bojn);
    const int m = hkonsl != 0 ? sistapkt - 1 : CInt(stodx(1) / steg - 1);
    maxutn = std::max(maxutn, trapelarkvot(1, m, lk1, lastfallet.normkr1 + lastfallet.normkr2, 1) + bojn);
    if (antfack != 2) return;
    bojn = 2;
    tradim(bojn);
    maxutn = std::max(maxutn,
                      trapelarkvot(CInt(stodx(1) / steg + 1), antdel - 1, lk2, lastfallet.normkr1, 2) + bojn);
}

// Normal-force utilisation of the timber column over the points a..b with
// buckling length lk (m) and normal force n (kN, compression positive):
// the smallest section of the stretch about its weaker axis, unless the
// member is braced sideways. A round section (width 0) is a solid circle of
// diameter h, radius of gyration h/4, area 3.14 h^2/4.
double Form1::trapelarkvot(int a, int b, double lk, double n, int spann) {
    double h = hojdpkt(a), w = styvpkt(a);
    for (int i = a; i <= b; ++i) {
        h = std::min(h, hojdpkt(i));
        w = std::min(w, styvpkt(i));
    }
    const bool rund = w == 0;
    if (!rund && h > w && Check7.value() != 1) std::swap(h, w);
    const bool tryck = lastfallet.normkr1 + lastfallet.normkr2 > 0;
    if (tryck ? trafcd <= 0 || trae05d <= 0 : traftd <= 0) trapelarstopp();
    double lambda = (rund ? 4 : std::sqrt(12.0)) * lk / h;
    if (spann == 1 && lambda > 200 && stalvarde == 0) {
        lambda = CInt(lambda);
        MsgBox("Lambda=" + Str(lambda) + " !");
        stalvarde = -1;
    }
    const double area = rund ? 3.14 * h * h / 4 : h * w;
    double u = 0;
    if (tryck) {
        const double lr = lambda * std::sqrt(trafcd / trae05d) / 3.14;
        const double k = 0.5 * (1 + traklim * (lr - 0.5) + lr * lr);
        const double kc = lambda > 27 ? 1 / (k + std::sqrt(k * k - lr * lr)) : 1;
        u = n / trafcd / area / kc / 1000;
        if (spann == 2 && lambda < 27) u *= u;
    } else {
        u = -n / traftd / area / 1000;
    }
    if (!std::isfinite(u)) trapelarstopp();
    return u;
}

// A grade without the strengths of a column (floorboards), or a section
// without size, gives no utilisation: the calculation stops.
void Form1::trapelarstopp() {
    MsgBox(sprakval("Pelarkontrollen kan inte göras för detta virke eller denna sektion. Beräkningen avbryts.",
                    "The column check cannot be made for this timber or section. The calculation is stopped."));
    resgiltig = 0;
    endCommand();
}

// The steel member of the case: moment, shear and their interaction along
// each span, then the member check of spans 1 and 2.
void Form1::stalpelarfall(double lk1, double lk2) {
    double u1 = 0, i1 = 0, u2 = 0, i2 = 0;
    // The spans of the beam proper, without the stretches beyond its tips.
    for (int k = 1; k <= antfack; ++k) {
        const double a = k == 1 ? vkonsl : stodx(k - 1), b = k == antfack ? slutx : stodx(k);
        const Pelarspann s = stalpelarspann(CInt(a / steg + 1), CInt(b / steg - 1));
        if (k == 1) {
            u1 = s.um;
            i1 = s.interaktion;
        } else {
            u2 = std::max(u2, s.um);
            i2 = std::max(i2, s.interaktion);
        }
    }
    double r1 = u1, r2 = u2;
    stalpelarkontroll(r1, r2, lk1, lk2);
    maxutn = std::max({maxutn, r1, r2, u1, i1, u2, i2});
}

// Moment and shear utilisation over the points a..b of a span under the
// case's envelopes and normkr1. A tube interacts by the root of the sum of
// squares, class 2 and 3 by the code's linear formulas; the shear of other
// sections is checked by the member check.
Form1::Pelarspann Form1::stalpelarspann(int a, int b) {
    Pelarspann s;
    const double n1000 = 1000 * lastfallet.normkr1;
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
