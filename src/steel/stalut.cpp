// The steel member check of one stretch of the beam to BSK: bending with or
// without a normal force at every point, shear and moment with shear, the
// cross-section interaction formulas (6:251a-c), flexural buckling about
// both axes with the buckling interaction formulas (6:252c, 6:253a-b), and
// the lateral-torsional buckling utilisation. The per-point section values
// come from the section evaluation, which calls the strong axis x and the
// weak axis y: `ixpkt`, `alfapkt` and `formpkt` are strong-axis values,
// `iypkt`, `alfaypkt` and `form2pkt` weak-axis ones.
//
// A quotient whose divisor is zero leaves the value it would set as it was
// (0 at the start of the check); the check goes on.
#include <algorithm>
#include <cmath>
#include <functional>

#include "shell/form1.h"
#include "steel/interaktion.h"

using namespace rt;
using stal::faktorsok;
using stal::knackomega;

namespace stal {

double knackomega(double l, double a, double& phi) {
    if (l == 0) return 1;
    phi = 1 + a * (l - 0.2) + 1.1 * l * l;
    const double w = (phi - std::sqrt(std::max(phi * phi - 4.4 * l * l, 0.0))) / (2.2 * l * l);
    return std::min(w, 1.0);
}

double faktorsok(const std::function<double(double)>& E, double& e1) {
    e1 = E(1);
    if (!std::isfinite(e1)) fault("interaction formula");
    int k = 100;
    if (e1 > 1.005) {
        do ++k;
        while (k < 1000000 && E(k / 100.0) > 1);
    } else if (e1 < 0.011) {
        k = 0;
    } else if (e1 < 0.995) {
        do --k;
        while (k > 1 && E(k / 100.0) < 1);
    }
    return k / 100.0;
}

}  // namespace stal

namespace {

// A quotient a / b / c ... into its target; a zero divisor leaves the
// target as it was.
template <class... D>
void kvot(double& target, double a, D... d) {
    step([&] {
        double q = a;
        ((q = Div(q, d)), ...);
        target = q;
    });
}

double pw(double x, double e) { return std::pow(x, e); }

}  // namespace

double Form1::momentkvot(int i, double M, double n1000, bool& fran2) const {
    fran2 = false;
    if (n1000 <= 0 && M > 0) {
        const bool tryck = Div(n1000, apkt(i)) + Div(1000 * M, w1pkt(i)) > 0;
        fran2 = !tryck;
        return Div(M, tryck ? mrdpkt(i) : mrdpos2(i));
    }
    if (n1000 <= 0) {
        const bool tryck = Div(n1000, apkt(i)) - Div(1000 * M, w2pkt(i)) > 0;
        return Div(-M, tryck ? mrdneg(i) : mrdpos2(i));
    }
    if (M > 0) return Div(M, Div(n1000, aeffpkt(i)) - Div(1000 * M, w1pkt(i)) >= 0 ? mrdneg2(i) : mrdpkt(i));
    return Div(-M, Div(n1000, aeffpkt(i)) + Div(1000 * M, w2pkt(i)) >= 0 ? mrdneg2(i) : mrdneg(i));
}

void Form1::stalpelarkontroll(double& u1, double& u2, double& lk1, double& lk2) {
    double x0 = vkonsl, x1 = stodx(1), n = lastfallet.normkr1 + lastfallet.normkr2;
    stålut(x0, x1, u1, n, lk1);
    if (antfack != 2) return;
    double x2 = slutx, n2 = lastfallet.normkr1;
    stålut(x1, x2, u2, n2, lk2);
}

void Form1::stålut(double& x1, double& x2, double& u, double& N, double& lk) {
    if (sigmaval != 0) return;
    const bool kalkyl = direkt == -1;
    Stalutvarden v;
    v.N = N;
    // Section values at the first point of the stretch.
    const int i0 = CInt(x1 / steg + 1);
    const double xslut = x2;
    v.alfay = alfapkt(i0);
    const double alfaz = alfaypkt(i0);
    v.etay = formpkt(i0);
    v.etaz = form2pkt(i0);
    v.itrog = ixpkt(i0);
    const double iz = iypkt(i0);
    v.tvyta = aeffpkt(i0);
    const double ag = apkt(i0);
    if (Check5.value() != 1 && ejvipp != 0) {
        MsgBox(medd(256));
        vippstagning();
    }
    const bool stagad = Check5.value() == 1;
    const bool sluten = profkod > 100 || hattflagga != 0;
    const bool enkel = rorflagga != 0;  // a tube or bar given by its diameter
    v.sluten = sluten;
    const double k = moment(i0) > 0 ? tvklpos(i0) : tvklneg(i0);
    v.klass3 = k == 3;
    const bool hog = hogfast != 0;
    // Moment with shear by the class: (6:261f) for class 2 or high-strength
    // steel (A) and for class 3 (B), the root of the sum of squares for a
    // tube or bar (C).
    auto momentskjuv = [&](double mu, double vv, double& c, char& variant, bool medC) {
        if (k == 2 || hog) {
            c = (mu + 0.63 * vv) / 1.38;
            variant = 'A';
        } else if (k == 3) {
            c = (mu + 0.7 * vv) / 1.35;
            variant = 'B';
        } else if (medC) {
            c = std::sqrt(mu * mu + vv * vv);
            variant = 'C';
        }
    };
    if (kalkyl) kvot(v.muy, mykalk, mrdpos(1));
    // Moments and shears from the start of the member to the end of the
    // stretch: the check of span 2 of a two-span member combines its own
    // buckling length and normal force with the largest moment of the member,
    // which may stand in span 1.
    const double n1000 = N * 1000;
    for (int i = 0; i <= CInt(xslut / steg - 1) + 1; ++i) {
        const double M = moment(i), V = tvarkr(i);
        double q = 0;
        bool fran2 = false;
        step([&] { q = varsekt != 0 ? Div(M, mrdpos(i)) : momentkvot(i, M, n1000, fran2); });
        if (q > v.mumax) {
            v.mumax = q;
            v.drag = fran2;
        }
        if (vrd(i) != 0 && V != 0) {
            v.vmax = std::max(v.vmax, std::abs(V) / vrd(i));
            momentskjuv(v.mumax, v.vmax, v.cmv, v.mvvariant, enkel);
        }
        if (kalkyl && vykalk != 0 && vrd2pkt(i) != 0) {
            v.vy = vykalk / vrd2pkt(i);
            momentskjuv(v.muy, v.vy, v.cmvy, v.mvyvariant, false);
        }
    }
    double G = 0;
    if (varsekt != 0) {
        v.muy = v.mumax;
        v.mux = 0;
    } else {
        G = v.mux = v.mumax;
    }
    // Axial utilisation of the section.
    const double aaxial = N > 0.01 ? v.tvyta : ag;
    kvot(v.n, std::abs(N) * 1000, fydint, aaxial);
    v.nrd = fydint * aaxial;
    const double ey2 = v.etay * v.etay, ez2 = v.etaz * v.etaz;
    v.ea = std::clamp(ey2 * ez2, 1.0, 2.0);
    v.eb = std::clamp(ez2, 1.0, 1.56);
    v.ec = std::max(ey2, 1.0);
    // Cross-section interaction.
    if (sluten) {
        v.beta = std::min(v.etay * v.etaz, 2.0);
        G = std::max(G, faktorsok([&](double f) {
            return pw(v.n / f, v.beta) + pw(pw(v.muy / f, 1.7) + pw(v.mux / f, 1.7), 0.6);
        }, v.e251c));
        G = std::max(G, v.n);
    } else {
        G = std::max(G, faktorsok([&](double f) {
            return pw(v.muy / f, v.ec) + pw(v.mux / f, v.eb) + pw(v.n / f, v.ea);
        }, v.e251b));
        G = std::max(G, faktorsok([&](double f) { return pw(v.n / f, v.ec) + v.mux / f; }, v.e251a));
    }
    // Lateral-torsional buckling.
    const bool ltb = ulprofil == 0 && !stagad && ejvipp == 0 && !enkel;
    vippfalt1 = 0;
    if (kalkyl && ltb && varsekt == 0) vippning(vippfalt1);
    else vippfalt1 = vippmax;
    G = std::max(G, vippfalt1);
    v.mb = mrxcd;
    // Flexural buckling.
    if (N != 0 || v.muy > 0) {
        v.knackning = true;
        if (kalkyl && lknx > 0) {
            lk = lknx;
            lknx = 0;
        }
        double lx = 0;
        kvot(lx, lk * 1000, rotefy, v.itrog, 3.14);
        v.omegax = knackomega(lx, v.alfay, v.phi);
        if (N < 0) v.omegax = 1;
        kvot(v.nx, std::abs(N) * 1000, fydint, v.tvyta, v.omegax);
        v.nrcdx = fydint * v.tvyta * v.omegax;
        v.lambda = lx;
        v.omega = knackomega(lx, v.alfay, v.phi);
        if ((varsekt != 0 || ltb) && !enkel) {
            if (kalkyl && lkny > 0) {
                lk = lkny;
                lkny = 0;
            }
            kvot(v.lambda, lk * 1000, rotefy, iz, 3.14);
            const double wz = knackomega(v.lambda, alfaz, v.phi);
            if (wz < v.omega) {
                v.omega = wz;
                v.itrog = iz;
            }
        }
        if (N < 0) v.omega = 1;
        const double anc = N > 0 ? v.tvyta : ag;
        kvot(v.nc, std::abs(N) * 1000, fydint, anc, N > 0 ? v.omega : 1);
        v.nrcd = fydint * anc * (N > 0 ? v.omega : 1);
        v.ef = std::max(v.ec * v.omega, 0.8);
        v.eg = std::max(v.omegax * v.ec, 0.8);
        v.eh = std::max(ey2 * ez2 * v.omega, 0.8);
        // Buckling interaction.
        if (sluten) {
            v.ei = std::max(v.beta * (stagad ? v.omegax : v.omega), 0.8);
            v.nstj = stagad ? v.nx : v.nc;
            if (!stagad) v.nrcdx = v.nrcd;
            G = std::max(G, faktorsok([&](double f) {
                return pw(v.nstj / f, v.ei) + pw(v.muy / f, 1.7) + v.mux / f;
            }, v.e252c));
        } else {
            double muxp = v.mux;
            if (kalkyl && v.mux > 0) kvot(muxp, v.mux * msxd, mxmax);
            G = std::max(G, faktorsok([&](double f) { return muxp / f + pw(v.nx / f, v.eg); }, v.e253a));
            if (stagad && varsekt == 0) {
                kvot(v.nc, std::abs(N) * 1000, fydint, v.tvyta, v.omega);
                double e = 0;
                G = std::max(G, v.muy > 0 ? faktorsok([&](double f) {
                    return pw(v.muy / f, v.ef) + pw(v.nc / f, v.eh);
                }, e) : v.nc);
            } else {
                G = std::max(G, faktorsok([&](double f) {
                    return pw(v.nc / f, v.eh) + pw(vippfalt1 / f, v.eb) + pw(v.muy / f, v.ef);
                }, v.e253b));
            }
        }
    }
    stalutrader(v, lk);
    if (kalkyl) stalutekvationer(v);
    u = std::max({G, v.vmax, v.cmv, v.vy, v.cmvy});
}
