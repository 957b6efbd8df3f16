// The forces along a prestressing tendon: friction along its profile,
// anchorage draw-in near the tensioning end, the strand limit, the
// elongation for the tensioning record and the short- and long-term losses.
#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/form1.h"

using namespace rt;

namespace {

// The modulus of the strand steel in the units of these formulas: draw-in
// (mm) x 19.6 x strand area (cm2) / length (m) gives kN.
constexpr double kStralmodul = 19.6;
// The base of the friction law.
constexpr double kFriktionsbas = 2.81;

// Share of the elastic shortening that a strand of a beam suffers while the
// strands after it are tensioned one by one; a slab's strands half of it.
double successivUppspanning(bool balk, double antlin) {
    if (!balk) return 0.5;
    if (antlin == 1) return 0;
    if (antlin == 2) return 0.25;
    if (antlin == 3) return 0.33;
    if (antlin == 4) return 0.38;
    return 0.42;
}

}  // namespace

int Form1::sistaLinpunkt() const { return 4 * (antfack + vkons + hkons) + 1; }

bool Form1::balksektion() const { return btgbjalke != 0 || btgsnitt != 0; }

// One pass runs for a tendon tensioned at the left end (into linkraft) or
// at the right end (into linkraftr, seen from the right end and turned into
// left-to-right order at its end). area is the concrete area of the section
// (m2, a slab per metre width); antlin the strands of the section or per
// metre of slab. Both are above 0, as is btge.
void Form1::linkraftpass(bool hoger, double antlin, double area) {
    const int n = sistaLinpunkt();
    auto& kraft = hoger ? linkraftr : linkraft;
    if (hoger)
        for (int i = 0; i <= n; ++i) {
            linposh(i) = slutx - linpos(n - i);
            linkoordh(i) = linkoord(n - i);
        }
    auto px = [&](int i) { return hoger ? linposh(i) : linpos(i); };
    auto pz = [&](int i) { return hoger ? linkoordh(i) : linkoord(i); };
    // The slope change at point i - 1, counted from the tensioning end: from
    // the right end the tendon meets the slope changes in reverse order.
    auto vinkel = [&](int i) { return hoger ? linvinkel(n + 2 - i) : linvinkel(i); };
    // The exponent of the friction between points j - 1 and j, with the
    // slope change at point i - 1: the angle the tendon turns through, of
    // either sense (it turns the other way over a support), and the wobble
    // of the stretch both add to the loss.
    auto friktion = [&](int i, int j) {
        return std::fabs(friktkoef) * (std::fabs(vinkel(i)) + std::fabs(vinkavv * (px(j) - px(j - 1))));
    };
    const double p0 = Val(Combo10.text()) * antlin;

    // Friction from the anchor on.
    kraft(1) = p0;
    for (int i = 2; i <= n; ++i) kraft(i) = kraft(i - 1) * std::pow(kFriktionsbas, -friktion(i, i));
    if (!hoger)
        for (int j = 0; j <= n; ++j) kraftfore(j) = kraft(j) / antlin;

    // Draw-in: spread evenly from the anchor to point i, growing by reverse
    // friction away from the anchor; the zone ends where that curve first
    // rises above the friction curve. The length runs from the anchor at
    // point 0, also where the beam does not begin at x = 0 (a cantilever's
    // tip, an end support behind a hidden end span).
    int zon = n;
    for (int i = 1; i <= n - 1; ++i) {
        const double langd = px(i) - px(0);
        if (langd <= 0) continue;  // no length to spread the draw-in over
        glidkraft(1) = p0 - lasglid * kStralmodul * linarea * antlin / langd;
        for (int j = 2; j <= i + 1; ++j)
            glidkraft(j) = glidkraft(j - 1) * std::pow(kFriktionsbas, friktion(j, j - 1));
        if (glidkraft(i + 1) > kraft(i + 1)) {
            zon = i;
            break;
        }
    }
    for (int j = 1; j <= zon; ++j) kraft(j) = glidkraft(j);

    double maxp = kraft(1);
    for (int i = 2; i <= n; ++i) maxp = std::max(maxp, kraft(i));
    if (!hoger)
        for (int j = 0; j <= n; ++j) kraftefter(j) = kraft(j) / antlin;

    // The strand limit after draw-in, and the elongation.
    if (!Combo10.text().empty()) {
        if (maxp > antlin * maxlinkraft) {
            const double r = antlin * maxlinkraft / maxp;
            uppspkraft = CInt(Val(Combo10.text()) * r);
            for (int i = 1; i <= n; ++i) kraft(i) *= r;
        } else {
            uppspkraft = Val(Combo10.text());
        }
        linsumma = 0;
        double s = 0;
        for (int i = 1; i <= n; ++i) {
            const double ds = std::hypot(px(i) - px(i - 1), pz(i) - pz(i - 1));
            s += kraft(i) * ds;
            linsumma += ds;
        }
        linantal = CInt(s / linarea / kStralmodul / antlin);
    }

    // Losses: shrinkage, elastic shortening of the concrete, creep and
    // relaxation; at an early stage only the elastic shortening.
    double krymp = CInt(Val(Combo30.text()) * kStralmodul * linarea * antlin);
    double krypfaktor = Val(Combo14.text()) + 1;
    double relax = linrelax;
    if (btgflagga != 0 || (!hoger && uppspskede != 0)) {
        krymp = 0;
        relax = 0;
        krypfaktor = 1;
    }
    vaggforlust = Val(Combo11.text()) / 100;
    const double andel = successivUppspanning(balksektion(), antlin);
    for (int i = 1; i <= n; ++i) {
        kraft(i) -= krymp;
        double e = kraft(i) * (1 - vaggforlust) * kStralmodul * linarea / area / btge;
        if (!hoger && uppspskede != 0) e *= andel;
        kraft(i) = kraft(i) * 0.996 / (1 + relax) - e * antlin * krypfaktor;
    }
    for (int i = 1; i <= n; ++i) kraft(i) /= antlin;
    if (hoger)
        for (int i = 1; i <= (n - 1) / 2; ++i) std::swap(kraft(i), kraft(n + 1 - i));
}
