/*
 * Computes the end-stiffness factors for one axial-force ratio q. Compression (q > 0) uses the
 * trigonometric forms; tension uses hyperbolic ones built from exponentials. Both reduce to the
 * shared ratios s = 4 phi / psi and sc = 2 g / psi. Each of the four single-value functions calls
 * stabilitetsfaktorer anew.
 */
#include "analysis/stabilitet.h"

#include <cmath>

namespace analys {

Stabilitetsfaktorer stabilitetsfaktorer(double q) {
    Stabilitetsfaktorer r;
    // At q = 0 the formulas would divide by u = 0, so the defaults 4, 2 and 1 stand instead.
    if (q == 0) return r;
    const double u = 1.571 * std::sqrt(std::fabs(q));
    const double u3 = u * u * u;
    double phi = 0, g = 0;
    if (q > 0) {
        r.psi = 3 * (std::tan(u) - u) / u3;
        phi = 3 / (2 * u) * (1 / (2 * u) - 1 / std::tan(2 * u));
        g = 3 / u * (1 / std::sin(2 * u) - 1 / (2 * u));
    } else {
        const double e2 = std::exp(2 * u), em2 = std::exp(-2 * u);
        const double eu = std::exp(u), emu = std::exp(-u);
        const double tanhu = (eu - emu) / (eu + emu);
        const double coth2u = (e2 + em2) / (e2 - em2);
        const double sinh2u = (e2 - em2) / 2;
        r.psi = 3 * (u - tanhu) / u3;
        phi = 3 / (2 * u) * (coth2u - 1 / (2 * u));
        g = 3 / u * (1 / (2 * u) - 1 / sinh2u);
    }
    r.s = 4 * phi / r.psi;
    r.sc = 2 * g / r.psi;
    return r;
}

double kå(double q) { return stabilitetsfaktorer(q).s; }
double cee(double q) { return stabilitetsfaktorer(q).sc; }
double cete(double q) { return kå(q) + cee(q); }
double kåte(double q) { return 12 / stabilitetsfaktorer(q).psi; }

}  // namespace analys
