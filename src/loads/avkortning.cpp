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

// The beam proper, from the left end (a left cantilever's tip) to the
// right end, and the point spacing.
struct Balkstracka {
    double start, slut, steg;
    bool pa(double x) const { return x >= start - kVidAnden && x <= slut + kVidAnden; }
};

// A line load cut where it passes an end keeps its value there, the load
// it had on the beam; one wholly beyond an end, or of no length, goes.
void linjelaster(Form1& f, const Balkstracka& b) {
    f.ntrap = gallra(
        f.ntrap,
        [&](int r) {
            trapets& t = f.trapl(r);
            if (!lagesvarde(t.x1) || !lagesvarde(t.x2)) return true;
            // The ends in order, each with its value.
            if (t.x1 > t.x2) std::swap(t.q1, t.q2);
            iOrdning(t.x1, t.x2);
            const trapets hel = t;
            auto varde = [&](double x) { return hel.q1 + (hel.q2 - hel.q1) * (x - hel.x1) / (hel.x2 - hel.x1); };
            if (hel.x1 < b.start && hel.x2 > b.start) {
                t.q1 = varde(b.start);
                t.x1 = b.start;
            }
            if (hel.x2 > b.slut && hel.x1 < b.slut) {
                t.q2 = varde(b.slut);
                t.x2 = b.slut;
            }
            return t.x1 >= b.start && t.x2 <= b.slut && t.x2 > t.x1;
        },
        [&](int fran, int till) { f.trapl(till) = f.trapl(fran); }, [&](int r) { f.trapl(r) = {}; });
}

// A parabola is one curve over its stretch: the part on the beam is taken
// as the whole curve, as the load assembly takes it. Curvature and
// temperature loads have one value over their stretch.
void strackor(Form1& f, const Balkstracka& b) {
    auto pa = [&](double& x1, double& x2) {
        if (!lagesvarde(x1) || !lagesvarde(x2)) return true;
        iOrdning(x1, x2);
        x1 = std::max(x1, b.start);
        x2 = std::min(x2, b.slut);
        return x2 > x1;
    };
    f.npara = gallra(
        f.npara, [&](int r) { return pa(f.parabl(r).a1, f.parabl(r).a2); },
        [&](int fran, int till) { f.parabl(till) = f.parabl(fran); }, [&](int r) { f.parabl(r) = {}; });
    f.nkrok = gallra(
        f.nkrok, [&](int r) { return pa(f.krokl(r, 1), f.krokl(r, 2)); },
        [&](int fran, int till) { kopieraRad(f.krokl, fran, till); }, [&](int r) { tomRad(f.krokl, r); });
}

// A point load or point moment beyond an end acts on nothing and goes. A
// point moment at a cantilever's tip stands where the point-moment command
// puts one: half a step inside a left tip, a step inside a right one (at
// the tip itself it would reach the unloaded stretch beyond it, and the
// calculation would refuse the beam).
void punkter(Form1& f, const Balkstracka& b) {
    auto pa = [&](double& x) {
        if (!lagesvarde(x)) return true;
        if (!b.pa(x)) return false;
        x = std::clamp(x, b.start, b.slut);
        return true;
    };
    auto momentpa = [&](double& x) {
        if (!pa(x)) return false;
        if (lagesvarde(x)) x = f.momentInnanforSpets(x, b.start, b.slut, b.steg);
        return true;
    };
    f.nplast = gallra(
        f.nplast, [&](int r) { return pa(f.plastl(r, 2)); },
        [&](int fran, int till) { kopieraRad(f.plastl, fran, till); }, [&](int r) { tomRad(f.plastl, r); });
    f.npmom = gallra(
        f.npmom, [&](int r) { return momentpa(f.pmoml(r, 1)); },
        [&](int fran, int till) { kopieraRad(f.pmoml, fran, till); }, [&](int r) { tomRad(f.pmoml, r); });
}

}  // namespace

void Form1::avkortaLaster() {
    const Balkstracka b{vkonsl, hkonsl != 0 ? hkonsl : totlangd, antdel > 0 ? totlangd / antdel : 0};
    if (!(b.slut > b.start)) return;
    linjelaster(*this, b);
    strackor(*this, b);
    punkter(*this, b);
}
