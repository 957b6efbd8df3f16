// Loads near a support raise the concrete shear capacity there ("Last i
// ök"): per support side the shear beside the support with the span's loads,
// over the same shear with the loads within three section heights reduced
// in proportion to their distance from the support. Each span is taken as a
// simply supported beam of its own, divided like the whole beam.
#include <algorithm>

#include "shell/form1.h"

using namespace rt;

namespace {

// Shares a load P at d (m from the span start) on the two neighbouring
// points of the span's row by the lever rule; a share outside the row is
// dropped.
void hävstång(Punktrad& q, int n, double stg, double d, double p) {
    const double t = d / stg;
    const int j = static_cast<int>(Int(t));
    const double f = t - j;
    if (j + 1 >= 0 && j + 1 <= n) q(j + 1) += f * p;
    if (j >= 0 && j <= n) q(j) += p - f * p;
}

// The part of a line load {q1, q2, x1, x2} on the span [xs, xe], lumped on
// the span's points: each point gets the intensity there times its share of
// the loaded length.
void linjelast(Punktrad& q, int n, double stg, double xs, double xe, const trapets& t) {
    const double l = xe - xs;
    auto qx = [&](double x) { return t.q1 + (t.q2 - t.q1) * (x - t.x1) / (t.x2 - t.x1); };
    double a = 0, b = 0, qa = 0, qb = 0;
    const bool borjarFore = t.x1 <= xs, borjarI = xs < t.x1 && t.x1 < xe;
    const bool slutarEfter = t.x2 >= xe, slutarI = xs < t.x2 && t.x2 < xe;
    if (borjarFore && slutarEfter) {
        a = 0, b = l, qa = qx(xs), qb = qx(xe);
    } else if (borjarFore && slutarI) {
        a = 0, b = t.x2 - xs, qa = qx(xs), qb = t.q2;
    } else if (borjarI && slutarEfter) {
        a = t.x1 - xs, b = l, qa = t.q1, qb = qx(xe);
    } else if (borjarI && slutarI) {
        a = t.x1 - xs, b = t.x2 - xs, qa = t.q1, qb = t.q2;
    } else {
        return;
    }
    if (b <= a) return;
    const int i0 = static_cast<int>(Int(a / stg + 1.5)), i1 = static_cast<int>(Int(b / stg - 0.5));
    const double k = stg * stg * (qb - qa) / (b - a), c = qa * stg - k * a / stg;
    auto lagg = [&](int j, double v) {
        if (j >= 0 && j <= n) q(j) += v;
    };
    for (int j = i0; j <= i1; ++j) lagg(j, c + k * j);
    lagg(i0 - 1, (c + k * (i0 - 1)) * (i0 - a / stg - 0.5));
    lagg(i1 + 1, (c + k * (i1 + 1)) * (b / stg - i1 - 0.5));
}

void tväloll1(Form1& f, int& fack) {
    const int n = f.antdel;
    f.fristat2(f.punktq, f.moment, f.tvarkr);
    const double v1 = f.tvarkr(1), v2 = f.tvarkr(n - 1);
    // The loads within three section heights of an end, reduced in
    // proportion to their distance from it.
    auto zon = [&](int stod) {
        const double m = std::min(3 * f.hojdpkt(CInt(f.stodx(stod) / f.stegspar)) / f.steg, static_cast<double>(n));
        return m;
    };
    double m = zon(fack);
    if (m > 0)
        for (int j = 0; j <= CInt(m); ++j) f.punktq(j) = j * f.punktq(j) / m;
    f.fristat2(f.punktq, f.moment, f.tvarkr);
    double v = f.tvarkr(1);
    f.stodfakth(fack) = static_cast<float>(v == 0 ? 1 : v1 / v);
    for (int j = 1; j <= n - 1; ++j) f.punktq(j) = f.fackq(j);
    m = zon(fack + 1);
    if (m > 0)
        for (int j = n; j >= CInt(n - m); --j) f.punktq(j) = (n - j) * f.punktq(j) / m;
    f.fristat2(f.punktq, f.moment, f.tvarkr);
    v = f.tvarkr(n - 1);
    f.stodfaktv(fack + 1) = v == 0 ? 1 : v2 / v;
}

}  // namespace

void Form1::tväkoll() {
    if (Check1.value() == 0) return;
    const double g = lastfallet.negegen != 0 ? gammaneg : gammag;
    egenfaktor = aktgrupp == 0 && lastfallet.negegen == 0 ? egenlastfaktor() : g;
    const double totspar = totlangd;
    stegspar = steg;
    stodx(0) = vkonsl;
    stodx(antfack) = slutx;
    lastfaktor = 1;
    Aterstall aterstall([&] {
        totlangd = totspar;
        steg = stegspar;
        stodx(0) = 0;
        stodx(antfack) = totlangd;
    });
    const int n = antdel;
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i) {
        const double xs = stodx(i), xe = stodx(i + 1), l = xe - xs;
        if (l <= 0) continue;
        totlangd = l;
        steg = l / n;
        for (int j = 0; j <= n; ++j) fackq(j) = 0;
        auto punktlast = [&](double p, double x) {
            if (xs < x && x < xe) hävstång(fackq, n, steg, x - xs, p);
        };
        if (pkmod != 0) {
            for (int r = pkstart; r <= lastfallet.antpl2 - 1; ++r)
                punktlast(lastfallet.plastpk(r, 1), lastfallet.plastpk(r, 2));
            for (int r = 0; r <= lastfallet.antbenl - 1; ++r)
                punktlast(lastfallet.punktl2(r, 1), lastfallet.punktl2(r, 2));
        } else {
            for (int r = 0; r <= lastfallet.nplast - 1; ++r)
                punktlast(lastfallet.plastl(r, 1), lastfallet.plastl(r, 2));
        }
        if (lastfallet.egentyngd != 0)
            for (int m = CInt(xs / stegspar); m <= CInt(xe / stegspar); ++m)
                hävstång(fackq, n, steg, m * stegspar - xs, viktpkt(m) * egenfaktor);
        for (int r = 0; r <= lastfallet.ntrap - 1; ++r)
            linjelast(fackq, n, steg, xs, xe, lastfallet.trapl(r));
        for (int r = 0; r <= lastfallet.ntrapp - 1; ++r)
            linjelast(fackq, n, steg, xs, xe, lastfallet.trapp(r));

        // The span's loads for the statics; a cantilever takes the mirror
        // image of its loaded half, so that its root reads as a support.
        const int h1 = CInt(n / 2.0 - 1), h2 = CInt(n / 2.0);
        for (int j = 1; j <= n - 1; ++j) punktq(j) = fackq(j);
        if (i == 0 && vkonsl > 0) {
            for (int j = 1; j <= h1; ++j) punktq(j) = fackq(n - j);
        } else if (i == antfack - 1 && hkonsl > 0) {
            for (int j = h2; j <= n - 1; ++j) punktq(j) = fackq(n - j);
        }
        int fack = i;
        step([&] { tväloll1(*this, fack); });
        if (stodfakth(i) < 1) stodfakth(i) = 1;
        if (stodfaktv(i + 1) < 1) stodfaktv(i + 1) = 1;
    }
}
