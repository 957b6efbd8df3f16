// The direct loads on the beam as it stands, after an edit of the beam: the
// one place where the editing commands put the loads' ends in order and cut
// them at the ends of the beam.
#include <algorithm>
#include <functional>
#include <utility>

#include "shell/form1.h"

using namespace rt;

namespace {

// Sums of typed distances may miss an end by a rounding error: a
// micrometre past it is the end.
constexpr double kVidAnden = 1e-6;

// Positions of kLedkod and above are hinge, support and normal-force codes,
// which follow what they name.
bool lagesvarde(double x) { return x < kLedkod; }

// Keeps the rows 0..n-1 that `kvar` keeps (it may change the row it
// keeps), in their order; the rows kept move up over those dropped
// (`flytta` copies row `fran` into row `till`), and the rows freed at the
// end are emptied (`tom`). Returns the new count.
int gallra(int n, const std::function<bool(int)>& kvar, const std::function<void(int, int)>& flytta,
           const std::function<void(int)>& tom) {
    int till = 0;
    for (int fran = 0; fran < n; ++fran) {
        if (!kvar(fran)) continue;
        if (fran != till) flytta(fran, till);
        ++till;
    }
    for (int r = till; r < n; ++r) tom(r);
    return till;
}

// A three-column table's rows: copy and empty.
template <class Tabell>
void kopieraRad(Tabell& t, int fran, int till) {
    for (int k = 0; k <= 2; ++k) t(till, k) = t(fran, k);
}
template <class Tabell>
void tomRad(Tabell& t, int r) {
    for (int k = 0; k <= 2; ++k) t(r, k) = 0;
}

// A stretch from a to b in order.
void iOrdning(double& a, double& b) {
    if (a > b) std::swap(a, b);
}

}  // namespace

void Form1::avkortaLaster() {
    const double balkstart = vkonsl, balkslut = hkonsl != 0 ? hkonsl : totlangd;
    if (!(balkslut > balkstart)) return;
    auto paBalken = [&](double x) { return x >= balkstart - kVidAnden && x <= balkslut + kVidAnden; };

    // A line load cut where it passes an end keeps its value there, the
    // load it had on the beam; one wholly beyond an end, or of no length,
    // goes.
    ntrap = gallra(
        ntrap,
        [&](int r) {
            trapets& t = trapl(r);
            if (!lagesvarde(t.x1) || !lagesvarde(t.x2)) return true;
            // The ends in order, each with its value.
            if (t.x1 > t.x2) std::swap(t.q1, t.q2);
            iOrdning(t.x1, t.x2);
            const double x1 = t.x1, x2 = t.x2, q1 = t.q1, q2 = t.q2;
            auto varde = [&](double x) { return q1 + (q2 - q1) * (x - x1) / (x2 - x1); };
            if (x1 < balkstart && x2 > balkstart) {
                t.q1 = varde(balkstart);
                t.x1 = balkstart;
            }
            if (x2 > balkslut && x1 < balkslut) {
                t.q2 = varde(balkslut);
                t.x2 = balkslut;
            }
            return t.x1 >= balkstart && t.x2 <= balkslut && t.x2 > t.x1;
        },
        [&](int fran, int till) { trapl(till) = trapl(fran); }, [&](int r) { trapl(r) = {}; });

    // A parabola is one curve over its stretch: the part on the beam is
    // taken as the whole curve, as the load assembly takes it.
    npara = gallra(
        npara,
        [&](int r) {
            parabel& p = parabl(r);
            if (!lagesvarde(p.a1) || !lagesvarde(p.a2)) return true;
            iOrdning(p.a1, p.a2);
            p.a1 = std::max(p.a1, balkstart);
            p.a2 = std::min(p.a2, balkslut);
            return p.a2 > p.a1;
        },
        [&](int fran, int till) { parabl(till) = parabl(fran); }, [&](int r) { parabl(r) = {}; });

    // Curvature and temperature loads, one value over their stretch.
    nkrok = gallra(
        nkrok,
        [&](int r) {
            double &a = krokl(r, 1), &b = krokl(r, 2);
            if (!lagesvarde(a) || !lagesvarde(b)) return true;
            iOrdning(a, b);
            a = std::max(a, balkstart);
            b = std::min(b, balkslut);
            return b > a;
        },
        [&](int fran, int till) { kopieraRad(krokl, fran, till); }, [&](int r) { tomRad(krokl, r); });

    // A point load or point moment beyond an end acts on nothing and goes.
    auto punkt = [&](double& x) {
        if (!lagesvarde(x)) return true;
        if (!paBalken(x)) return false;
        x = std::clamp(x, balkstart, balkslut);
        return true;
    };
    nplast = gallra(
        nplast, [&](int r) { return punkt(plastl(r, 2)); },
        [&](int fran, int till) { kopieraRad(plastl, fran, till); }, [&](int r) { tomRad(plastl, r); });
    npmom = gallra(
        npmom, [&](int r) { return punkt(pmoml(r, 1)); }, [&](int fran, int till) { kopieraRad(pmoml, fran, till); },
        [&](int r) { tomRad(pmoml, r); });
}
