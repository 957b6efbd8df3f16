// The section kernel of rectangular hollow sections. An arithmetic failure
// ends it at once; what it wrote before keeps its new value.
#include <cmath>

#include "shell/form1.h"

namespace {

// A computed value, checked: one that is not finite faults as an overflow.
double ok(double v) {
    if (!std::isfinite(v)) rt::fault("Overflow");
    return v;
}

}  // namespace

void Form1::stalkoll2(double& bsek, double& hsek, double& tvagg, double& tfef, double& rhorn, double& ieff,
                      double& tvarea, double& wdim, double& troghet, double& wel, double& formf, double& rotef,
                      double& iyy, double& klass, double& aeff) {
    const double t = tvagg, R = rhorn, r = R - t;
    const double ac = 3.14 * (R * R - r * r);
    const double ec = ok(1.332 * (R * R * R - r * r * r) / ac);
    const double lb = ok((bsek - 2 * t) / t / rotef);
    const double lh = ok((hsek - 2 * t) / t / rotef);
    // The effective thickness of a slender wall.
    auto teff = [&](double l) {
        const double lp = 0.526 * l;
        return ok((0.076 / (lp * lp) + 0.42 / lp + 0.09) * t);
    };
    // Class and the plastic reserve of class 2.
    klass = 0;
    if (lh > 3.2) {
        klass = 3;
        return;
    }
    if (lb > 1.14) klass = 3;
    else if (lb > 1.0 || lh > 2.4) klass = 2;
    const double v = lb > 1.0 && lb < 1.14 ? std::min((1.14 - lb) / 0.14, 1.0) : 1;
    // The gross section.
    const double bf = bsek - 2 * R, hf = hsek / 2 - R;
    const double a = 2 * bf * t + ac + 2 * (hsek - 2 * R) * t;
    tvarea = a;
    const double z = 2 * bf * t * (hsek / 2 - t / 2) + 2 * t * hf * hf + ac * (hf + ec);
    wdim = z;
    const double ic = 3.14 * (std::pow(R, 4) - std::pow(r, 4)) / 8 - (ac / 2) * ec * ec;
    iyy = bf * (std::pow(hsek, 3) - std::pow(hsek - 2 * t, 3)) / 12 + 4 * t * std::pow(hf, 3) / 3 +
          ac * std::pow(hf + ec, 2) + 2 * ic;
    troghet = ok(std::sqrt(iyy / a));
    wel = ok(2 * iyy / hsek);
    formf = ok(z / wel);
    // A slender compression flange: the effective section in bending.
    if (klass == 3) {
        formf = 1;
        tfef = teff(lb);
        const double ab = a - bf * (t - tfef);
        const double s = ac * (hsek - t / 2 - ec) / 2 + 2 * t * (hsek - 2 * R) * (hsek / 2 - t / 2) +
                         t * bf * (hsek - t);
        const double e = ok(s / ab + t / 2);
        const double d = e - hsek / 2;
        const double dt = t - tfef;
        ieff = 2 * ic + (ac / 2) * std::pow(hf + ec + d, 2) + (ac / 2) * std::pow(hf + ec - d, 2) +
               2 * t * std::pow(hf - d, 3) / 3 + 2 * t * std::pow(hf + d, 3) / 3 +
               bf * (std::pow(e - dt / 2, 3) - std::pow(e - tfef - dt / 2, 3)) / 3 +
               bf * (std::pow(hsek / 2 - d, 3) - std::pow(hsek / 2 - t - d, 3)) / 3;
        wel = ok(ieff / (hsek / 2 + d));
    }
    // The plastic reserve: part of it in class 2, at most 1.25; the design
    // modulus.
    if (klass == 2) formf = std::min(formf, 1 + v * (formf - 1));
    formf = std::min(formf, 1.25);
    wdim = wel * formf;
    // The effective section in compression.
    tfef = lb > 1.14 ? teff(lb) : t;
    const double tw = lh > 1.14 ? teff(lh) : t;
    aeff = 2 * bf * tfef + ac + 2 * tw * (hsek - 2 * R);
    troghet = ok(std::sqrt(iyy / aeff));
}
