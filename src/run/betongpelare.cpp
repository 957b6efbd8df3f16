// A concrete column in a load case of a combination run: the normal force
// along it, the long-term share of the grid loads, the column check of each
// span with its moment factor, the second-order moments from the bow and
// the end eccentricities, and the design; first under the design normal
// force, then under its long-term part.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

constexpr double kNormalForceCode = 11100;  // position codes from here on are normal forces
constexpr double kSupportCode = 1000;  // position codes from here on name hinges and supports

}  // namespace

// The eccentricity of the initial bow at an end: the additional
// eccentricity, or 0 when the normal force there was given with its own.
double Form1::pelarexc(double given) const { return given != 0 ? 0 : ea; }

// Tension cannot be taken by the column: the calculation ends.
void Form1::pelardragkoll() {
    if (lastfallet.normkr1 < 0 || lastfallet.normkr1 + lastfallet.normkr2 < 0) {
        MsgBox(medd(303));
        endCommand();
    }
}

// The normal force per point from the top, the self weight added (or taken
// off) point by point; with two spans the upper span's own force starts
// below the middle support.
void Form1::pelarnormalkraft() {
    const int fp = CInt(forstapkt);
    auto vikt = [&](int i) {
        step([&] { normpkt(i) = normpkt(i - 1) + lastfallet.egentyngd * viktpkt(i) * egenfaktor; });
    };
    if (antfack == 2) {
        const int i1 = CInt(stodx(1) / steg);
        normpkt(fp) = lastfallet.normkr1 + lastfallet.normkr2;
        for (int i = fp + 1; i <= i1; ++i) vikt(i);
        normpkt(i1 + 1) = lastfallet.normkr1;
        for (int i = i1 + 2; i <= sistapkt; ++i) vikt(i);
    } else {
        normpkt(fp) = lastfallet.normkr1;
        for (int i = fp + 1; i <= sistapkt; ++i) vikt(i);
    }
}

// The share of the grid loads that acts long-term: fixed plus psi1 times
// free over fixed plus psi times free (design side with the slope factor).
void Form1::pelarlangtid() {
    double d = 0, l = 0;
    for (int r = 1; r <= antgrid1rader; ++r) {
        const double b = grid1tab(r, 2), fr = grid1tab(r, 3), c = grid1tab(r, 1) == 7 ? 1 : lutcos2;
        const double langd = grid1tab(r, 8) - grid1tab(r, 7), b01 = (grid1tab(r, 9) + grid1tab(r, 10)) / 2;
        d += (b + fr * grid1tab(r, 4)) * b01 * c * langd;
        l += (b + fr * grid1tab(r, 5)) * b01 * langd;
    }
    for (int r = 1; r <= nrader2; ++r) {
        const double grupp = grid2tab(r, 1), c = grupp == -1 ? 0 : grupp == 7 ? 1 : lutcos2;
        const double dd = grid2tab(r, 2) + grid2tab(r, 3) * grid2tab(r, 4), ll = grid2tab(r, 2) + grid2tab(r, 3) * grid2tab(r, 5);
        for (int col : {7, 9}) {
            if (grid2tab(r, col) < kNormalForceCode) d += dd * grid2tab(r, col + 1) * c;
            if (grid2tab(r, col) < kSupportCode) l += ll * grid2tab(r, col + 1);
        }
    }
    langtidkvot = d == 0 ? 1 : l / d;
}

// The column check of both spans: the smaller moment factor, and with kvot
// the largest utilisation of the run in resvarde2.
double Form1::pelarkontroll(double lk1, double lk2, bool kvot) {
    double c = 1, nr = 0;
    pelkoll(lk1, c, 1, nr);
    double u = 0;
    step([&] { u = Div(lastfallet.normkr1 + lastfallet.normkr2, nr); });
    if (antfack == 2) {
        double c2 = 1, nr2 = 0;
        pelkoll(lk2, c2, 2, nr2);
        c = std::min(c, c2);
        step([&] { u = std::max(u, Div(lastfallet.normkr1, nr2)); });
    }
    if (kvot) resvarde2 = std::max(resvarde2, u);
    cpel = c;
    return c;
}

// The second-order moments on the envelopes: the bow of length/300 and the
// end eccentricities e1 and e2, divided by the moment factor c. In span 1
// of a two-span column the eccentricity term takes the force ne and the bow
// the force nb.
void Form1::pelarandraordning(double e1, double e2, double c, double ne, double nb) {
    const double n1 = lastfallet.normkr1, s = sistapkt, f = forstapkt, x1 = stodx(1);
    auto sinus = [&](int i) { return std::sin(3.14 * i / antdel); };
    auto okad = [&](int i, double t) {
        step([&] {
            mmax(i) = Div(mmax(i) + t, c);
            mmin(i) = Div(mmin(i) - t, c);
        });
    };
    if (antfack == 1 && hkonsl != 0) {
        for (int i = 0; i <= s; ++i) step([&] { okad(i, n1 * (e1 + hkonsl * 0.015 * Div(s - i, s))); });
    } else if (antfack == 1) {
        double mp = 0, mn = 0;
        for (int i = 0; i <= antdel; ++i) {
            okad(i, n1 * (e1 + sinus(i) * totlangd / 300));
            mp = std::max(mp, mmax(i));
            mn = std::min(mn, mmin(i));
        }
        if (mp / 3 > -mn)
            for (int i = 0; i <= antdel; ++i) mmin(i) = 0;
    } else if (antfack == 2) {
        const double m = x1 / steg;
        for (int i = CInt(f); i <= CInt(m - 1); ++i)
            step([&] { okad(i, ne * e1 * Div(i, m - f) + nb * sinus(i) * x1 / 300); });
        for (int i = CInt(m); i <= s; ++i) step([&] { okad(i, n1 * (e2 * Div(i - m, s - m) + sinus(i) * x1 / 300)); });
    }
}

// The envelopes of the column over the cases of the run.
void Form1::pelarkuvert() {
    for (int i = 0; i <= sistapkt; ++i) {
        mrdpos2(i) = std::max(mrdpos2(i), mmax(i));
        mrdneg2(i) = std::min(mrdneg2(i), mmin(i));
        if (static_cast<float>(vmax(i)) > vmaxall(i)) vmaxall(i) = static_cast<float>(vmax(i));
        if (static_cast<float>(vmin(i)) < vminall(i)) vminall(i) = static_cast<float>(vmin(i));
    }
}

void Form1::betongpelarfall(double lk1, double lk2, double yled) {
    double mode = -2;
    pelardragkoll();
    pelarnormalkraft();
    if (lastfallet.normkr1 + lastfallet.normkr2 > 0 || lastfallet.normkr1 > 0) knäckl(lk1, lk2, yled);
    btgdim(mode);
    pelarlangtid();
    for (int i = 0; i <= sistapkt; ++i) {
        mmaxkopia(i) = mmax(i);
        mminkopia(i) = mmin(i);
    }
    double c = pelarkontroll(lk1, lk2, true);
    const double e1 = pelarexc(ritvarde), e2 = pelarexc(ritvarde3);
    pelarandraordning(e1, e2, c, lastfallet.normkr2, lastfallet.normkr1 + lastfallet.normkr2);
    pelarkuvert();
    mode = 0;
    btgdim(mode);

    // The long-term normal force.
    double r = 0;
    step([&] { r = Div(nkstart, lastfallet.normkr1); });
    lastfallet.normkr1 = nkstart;
    lastfallet.normkr2 = nkstart2;
    for (int k = lastfallet.pmoml.lo1; k <= lastfallet.pmoml.hi1; ++k)
        lastfallet.pmoml(k, 0) = lastfallet.pmoml(k, 2);
    pelardragkoll();
    pelarnormalkraft();
    for (int i = 0; i <= sistapkt; ++i) {
        mmax(i) = mmaxkopia(i) * r;
        mmin(i) = mminkopia(i) * r;
    }
    c = pelarkontroll(lk1, lk2, true);
    pelarandraordning(e1, e2, c, lastfallet.normkr1 / 2 + lastfallet.normkr2,
                      lastfallet.normkr1 / 2 + lastfallet.normkr2);
    pelarkuvert();
    btgdim(mode);
    lastfallet.npmom = 0;
    for (int i = 0; i <= antdel; ++i) mmax(i) = mmin(i) = vmax(i) = vmin(i) = 0;
}
