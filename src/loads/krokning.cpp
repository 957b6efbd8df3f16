// Curvature or temperature loads over stretches of the beam, normal forces
// at its ends, and the travelling load in the service state.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The new record replaces every older one whose stretch lies within its own;
// partly overlapping ones stay.
bool lagrkrok(Form1& f, double v, double x1, double x2) {
    int kvar = 0;
    for (int r = 0; r < f.nkrok; ++r)
        if (!(x1 <= f.krokl(r, 1) && x2 >= f.krokl(r, 2))) ++kvar;
    if (kvar > decltype(f.krokl)::hi1) {
        f.tabellfull(static_cast<int>(decltype(f.krokl)::hi1) + 1);
        return false;
    }
    int n = 0;
    for (int r = 0; r < f.nkrok; ++r) {
        if (x1 <= f.krokl(r, 1) && x2 >= f.krokl(r, 2)) continue;
        for (int c = 0; c <= 2; ++c) f.krokl(n, c) = f.krokl(r, c);
        ++n;
    }
    f.krokl(n, 0) = v;
    f.krokl(n, 1) = x1;
    f.krokl(n, 2) = x2;
    f.nkrok = n + 1;
    return true;
}

}  // namespace

void Form1::krok_Click() {
    redigera({.ord = "krok", .avslut = Avslut::RitningKorning}, [&] {
        const int antal = fraga(btgval != 0 ? 97 : 96);
        if (antal == 20 || !lastvarden(0, 0)) return false;
        const double v = inltal(0);
        double x1 = 0, x2 = 0;
        if (!paBalken(1, x1) || !paBalken(2, x2)) return false;
        if (x1 == vkonsl && x2 == vkonsl) x2 = slutx;
        // A stretch typed from its right end is turned round: kept as typed,
        // the load assembly would find no point from x1 up to x2 and the
        // load would be lost without a word.
        if (x1 > x2) bytdbl(x1, x2);
        if (v == 0) return false;
        // A curvature whose radius is shorter than one and a half beam
        // lengths; a temperature difference has no such limit.
        if (btgval == 0 && 1.5 * totlangd > std::fabs(1 / v)) {
            MsgBox(medd(141));
            return false;
        }
        return lagrkrok(*this, v, x1, x2);
    });
}

void Form1::normalkr_Click() {
    if (direktlastVagras()) return;
    redigera({.ord = "normalkr", .avslut = Avslut::RitningKorning}, [&] {
        // One force at the beam end on a single span, or on two spans whose
        // middle support is a spring; else one at support 1 and one at the end.
        const bool enkraft = antfack == 1 || (antfack == 2 && stodpost(1, 1) != 0);
        const int antal = fraga(enkraft ? 238 : 239);
        // The force, and on two spans the one at the end after it.
        if (antal == 20 || !lastvarden(0, 0) || !talEllerOrd(1, enkraft ? 0 : 1)) return false;
        euler.setChecked(false);
        if (enkraft) {
            normkr1 += inltal(0);
        } else {
            normkr2 += inltal(0);
            normkr1 += inltal(1);
        }
        nkaktiv = normkr1 != 0 || normkr2 != 0 ? -1 : 0;
        egensvangBock(false);
        egensvang = 0;
        return true;
    });
}

void Form1::nedrör_Click() {
    nedrör.setChecked(!nedrör.checked());
    resgiltig = 0;
}
