// The steel lines of the result screen: the utilisation in per cent, the
// warning for an undersized member and how the member is braced against
// lateral-torsional buckling and whether that governs; for the single case
// after the moment lines, for the envelopes before the input picture. They
// also merge the section and the lateral-torsional utilisation per point
// into `utnpkt` for the utilisation diagram.
#include <algorithm>
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The self weight of the spans adds to the normal force of the column:
// span 1 to pelvarde, with two spans span 2 to pelvarde2.
void pelaregenvikt(Form1& f) {
    const int s1 = CInt(f.stodx(1) / f.steg);
    for (int i = 1; i <= s1; ++i) f.pelvarde += f.viktpkt(i);
    if (f.antfack != 2) return;
    for (int i = s1; i <= CInt(f.stodx(2) / f.steg); ++i) f.pelvarde2 += f.viktpkt(i);
}

// The member check of a column in a single case: the buckling lengths, then
// the check of span 1 under the whole normal force and, with two spans, of
// span 2 under normkr1, whose lines are added but whose utilisation is not
// used. The normal forces get their values back.
double stalpelare(Form1& f) {
    f.lastfallet.normkr1 += f.pelvarde;
    f.lastfallet.normkr2 += f.pelvarde2;
    double lk1 = 0, lk2 = 0;
    if (f.lastfallet.normkr1 > 0 || f.lastfallet.normkr1 + f.lastfallet.normkr2 > 0)
        f.knäckl(lk1, lk2, f.Check5.value() == 1 ? 0 : -1);
    double u1 = 0, u2 = 0;
    f.stalpelarkontroll(u1, u2, lk1, lk2);
    f.lastfallet.normkr1 -= f.pelvarde;
    f.lastfallet.normkr2 -= f.pelvarde2;
    return u1;
}

// The largest section and lateral-torsional utilisation over the beam; the
// point takes the larger of the two.
void utnsammanslagning(Form1& f, double& u, double& w) {
    for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i) {
        u = std::max(u, -f.utnpkt(i));
        w = std::max(w, -static_cast<double>(f.vipputn(i)));
        if (f.vipputn(i) < f.utnpkt(i)) f.utnpkt(i) = f.vipputn(i);
    }
}

// A square hollow section or a tube: lateral-torsional buckling is not
// checked.
int vkrsekt(const Form1& f) { return f.vkrflagga != 0 && f.hattflagga == 0 ? -1 : 0; }

}  // namespace

// A steel section that takes the member checks: angles, rolled, welded and
// hat sections, tubes and bars.
bool Form1::stalsekt() const {
    if (stalval == 0) return false;
    return profkod == 10 || profkod == 11 || plattsektion(profkod) || profkod > 100;
}

// Before the scales: the envelope of a grid with point moments, the hat
// section under normal force, and the steel check of limit-load theory.
// False when the screen is refused.
bool Form1::stalskarmstart() {
    if (stalsekt() && momentrader > 0) {
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
            moment(i) = -mmin(i) < mmax(i) ? mmax(i) : mmin(i);
            tvarkr(i) = -vmin(i) < vmax(i) ? vmax(i) : vmin(i);
        }
        ståluta();
        double r = 0;
        if (Check5.value() != 1 && ulprofil == 0 && ejvipp == 0 && vkrsekt(*this) == 0 && varsekt == 0 &&
            akande == 0 && sigmaval == 0 && !flytl.checked()) {
            textrad += 2;
            vippning(r);
        }
        vippres = std::max(vippres, r);
    }
    if (nkaktiv != 0 && (profkod == 14 || profkod == 15)) return vagrakorning("Inga normalkrafter med hattprofiler");
    if (flytl.checked() && stalsekt()) {
        for (int i = 0; i <= antdel; ++i) {
            utnpkt(i) = 0;
            vipputn(i) = 0;
        }
        vippgrad = 0;
        ståluta();
        double r = 0;
        vippning(r);
    }
    return true;
}

// After the scales: the merged utilisation of the envelopes, the warning
// that lateral-torsional buckling cannot be checked, and the lines of the
// single case once per calculation.
void Form1::stalrader() {
    betongpelarrad();
    if (stalsekt() && pkmod != 0) {
        double u = 0, w = 0;
        utnsammanslagning(*this, u, w);
        vippstyr = w > u ? -1 : 0;
    }
    if (resgiltig == 0 && nkaktiv != 0 && lastfallet.egentyngd != 0) pelaregenvikt(*this);
    if (resgiltig != 0 || !stalsekt() || sigmaval != 0 || pkmod != 0 || akande != 0 || !dimensioneringsfall()) return;
    const bool stagad = Check5.value() == 1;
    double u = 0;
    if (nkaktiv != 0) {
        u = stalpelare(*this);
    } else {
        ståluta();
        double w = 0;
        utnsammanslagning(*this, u, w);
        if (w > u) vippstyr = -1;
        u = std::max(u, maxutn);
        if (ulprofil == 0 && !stagad && ejvipp == 0 && utanpunkt == 0 && u < vippgrad) {
            u = vippgrad;
            vippstyr = -1;
        }
    }
    if (flytl.checked()) u = gransutnmax;
    const long pct = CLng(100 * u);
    if (rostfritt == 0 && ejutn == 0) {
        restrad(medd(53) + Str(pct) + "%");
        if (euler.checked()) --antrestext;
    }
    if (pct > 100 && alumval == 0 && rostfritt == 0) {
        restrad(medd(52));
        dimandr = -1;
        if (euler.checked()) --antrestext;
    }
    stagningsrad();
}

// How the member of the single case is braced.
void Form1::stagningsrad() {
    const bool stagad = Check5.value() == 1;
    if (varsekt != 0) {
        if (alumval == 0 && stagad) restrad(medd(215));
        return;
    }
    if (utanpunkt != 0) return;
    // The run counted the member as braced (vippstagningslut).
    if (vippvarn != 0) {
        restrad(medd(215));
        return;
    }
    if (ulprofil != 0 || vkrsekt(*this) != 0 || euler.checked()) return;
    if (stagad) restrad(medd(215));
    else if (ejvipp != 0) restrad(medd(215));
    else if (Check4.value() == 1) restrad(medd(209) + medd(vippstyr != 0 ? 355 : 356));
    else restrad(vippstyr != 0 ? medd(218) + medd(350) : medd(356));
}

// The lines of the envelope screen, and the utilisation curve it draws.
void Form1::stalkombrader() {
    if (!stalsekt() || alumval != 0) return;
    const bool stagad = Check5.value() == 1;
    if (nkaktiv == 0 && !(akande != 0 && !stagad)) {
        // Branch A: the section and lateral-torsional utilisation along the
        // beam.
        double u = 0, w = 0;
        utnsammanslagning(*this, u, w);
        u = std::max(u, w);
        if (flytl.checked())
            for (int i = CInt(forstapkt); i <= sistapkt; ++i) utnpkt(i) = 0;
        u *= 100;
        if (u < 100 * vippgrad) {
            u = 100 * vippgrad;
            vippstyr = -1;
        }
        u = std::max(u, 100 * akmaxutn);
        long pct = CLng(u);
        if (resgiltig != 0) return;
        if (rostfritt == 0 && profkod != 10) {
            if (flytl.checked()) pct = CLng(100 * gransutnmax);
            if (ejutn == 0) restrad(medd(53) + Str(pct) + "%");
            if (pct > 100) {
                restrad(medd(52));
                dimandr = -1;
            }
        }
        if (varsekt != 0) {
            restrad(medd(352));
            return;
        }
        if (ulprofil != 0) return;
        const bool utanlinje = vkrsekt(*this) != 0;
        if (stagad || ejvipp != 0) restrad(utanlinje ? "" : medd(215));
        else if (Check4.value() == 1) restrad(medd(209) + medd(vippstyr != 0 ? 355 : 356));
        else if (vippstyr != 0) restrad(medd(218) + medd(350));
        else restrad(utanlinje ? "" : medd(356));
        return;
    }
    // Branch B: the member checks' utilisation of the run.
    maxutn = std::max(maxutn, akmaxutn);
    const long pct = CLng(100 * maxutn);
    if (resgiltig != 0) return;
    restrad(medd(stagad ? 215 : 218));
    if (vippstyr != 0) restrad(medd(350));
    restrad(medd(53) + Str(pct) + "%");
    if (pct > 100) {
        restrad(medd(52));
        dimandr = -1;
    }
}
