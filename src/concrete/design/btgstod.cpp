// The top bars over every support: the hogging moments from mid-span to
// mid-span, with the bottom bars counted as compression bars, turned into a
// bar count or a spacing and its text, and the compression bars a support
// needs beyond them.
#include <algorithm>
#include <cmath>

#include "concrete/design/btgdim.h"
#include "shell/form1.h"

using namespace rt;

namespace {

std::string trimStr(double x) { return Trim(Str(x)); }

// The most any point of one support region needs.
struct Stodbehov {
    double asmax = 0, nmax = 0, ntryckmax = 0;
};

}  // namespace

// Each support from -vkons to antfack + hkons is designed from the points between the mid-spans
// beside it. At each point the hogging moment is reduced by what the bottom bars carry as
// compression bars, and the normal force adds to it. The largest area per support becomes a bar
// count for beams or a spacing for slabs. In the calculator the first support it writes ends the
// run with false; otherwise the result is true.
bool Form1::designSupports(BtgDim& v) {
    std::string grad = Combo2.text();
    double fyk = 0, mbal = 0;
    armkval(grad, v.fitop, fyk, mbal);
    const double fydok = armfyd(fyk, Combo4.text(), armegen != 0, v.gamman, 410, true);
    const double fiok = v.fitop / 1000;
    // a1 is 1000 times one top bar's area in m2 (3141 ≈ 1000π): fitop 16 gives 0.201, and a1 /
    // 1000 is the area in m2.
    const double a1 = 3141 * fiok * fiok / 4;
    const double cb = tackuk;
    const double ab = v.abotmin;
    const bool tsnitt = v.tbalk && !v.balk;
    for (int i = -vkons; i <= antfack + hkons; ++i) {
        Stodbehov s;
        diamok(i) = Val(Combo5.text());
        // Example: supports at 0, 6 and 10 m with steg 0.1 give j0 = CInt(6 / 0.2) = 30 and j1 =
        // CInt(16 / 0.2) = 80.
        const int j0 = CInt((stodx(i - 1) + stodx(i)) / (2 * steg)), j1 = CInt((stodx(i) + stodx(i + 1)) / (2 * steg));
        for (int j = j0; j <= j1; ++j) {
            const double h = hojdpkt(j), b = styvpkt(j), n = normpkt(j);
            // A point without width is skipped, which also keeps the divisions by b below from
            // seeing zero.
            if (b <= 0) continue;
            const double d = h - tackok - fiok / 2;
            double m = 0;
            if (v.kalkyl) {
                // The calculator's typed hogging moment.
                m = -btgmkalk;
                if (!tsnitt) m /= b;
            } else if (v.fall) {
                m = moment(j) < 0 ? -moment(j) : 0;
                if (!tsnitt) m /= b;
            } else if (pkmod != 0 && std::abs(stodx(i) / steg - j) < 1.01) {
                m = -momstod2(i);
                if (!((v.tbalk || omvand != 0) && momstod2(i) != 0)) m /= b;
            } else {
                m = -mmin(j);
            }
            // The bottom bars as compression bars.
            double mc = 0, atryck0 = 0;
            if (v.balk) {
                mc = ab * fydok * (v.dbot - cb) / b;
                atryck0 = ab / b;
            } else if (v.tbalk) {
                const double wt = omvand != 0 ? bpkt(j) : b;
                m /= wt;
                mc = ab * fydok * (d - cb - 0.008) / wt;
                atryck0 = ab / b;
            } else {
                mc = ab * fydok * (v.dbot - cb) / b;
                atryck0 = ab;
            }
            const double mbehall = m;
            double mfull = m, atryck = 0;
            // The bottom bars are counted only when the moment exceeds their share: mc is taken
            // off m and their area is added. mfull keeps the whole moment for the comparison at
            // the end.
            if (m > mc) {
                m -= mc;
                atryck = atryck0;
            }
            if (n > 0) {
                const double dm = n * (h / 2 - tackok - fiok / 2) / b;
                m += dm;
                mfull += dm;
            }
            // relfull and rel differ only in the bottom-bar relief.
            double rel = m / (d * d * v.fcd * 1000);
            const double relfull = mfull / (d * d * v.fcd * 1000);
            // Unless nskr is set, a moment of at most 0.5 needs no top bars. The calculator has
            // only this one point.
            if (!v.nskr && mbehall <= 0.5) {
                if (v.kalkyl) break;
                continue;
            }
            double ntryck = 0;
            // Above the balanced relative moment mbal, m gets mc back. The excess over
            // mbal·fcd·1000·d² is carried by compression bars over the lever arm d − cbtryck.
            // Their count per support width is atryck·b / (0.785e-6·fitop²), and the rest is
            // designed at mbal.
            if (rel > mbal) {
                // Compression bars beyond the bottom bars.
                m += mc;
                const double cbtryck = Val(Combo9.text()) / 1000;
                atryck = (m - mbal * v.fcd * 1000 * d * d) / ((d - cbtryck) * fydok);
                if (cbtryck > d / 2) designStop(medd(111));
                ntryck = atryck * b / (v.fitop * v.fitop * 7.85e-07);
                rel = mbal;
                m = mbal * d * d * v.fcd * 1000;
            }
            // Example: rel = 0.2 gives w = 1 − √0.6 = 0.225 and a lever arm of d(1 − 0.113) =
            // 0.887d.
            const double w = 1 - std::sqrt(1 - 2 * rel);
            const double bn = omvand != 0 && v.tbalk ? bpkt(j) : b;
            double as = (m / (d * (1 - w / 2)) - n / bn) / fydok + atryck;
            // The full-moment area is usable only while 1 − 2·relfull ≥ 0 keeps the root real; the
            // smaller of the two areas wins.
            if (2 * relfull <= 1) {
                const double wfull = 1 - std::sqrt(1 - 2 * relfull);
                as = std::min(as, (mfull / (d * (1 - wfull / 2)) - n / bn) / fydok);
            }
            if (v.nskr) {
                if (as / d < v.rhomin) as = v.rhomin * d;
                if (as / d > v.rhomax) designStop(medd(109));
            }
            // A non-positive area becomes 1e-6. That keeps the spacing finite, but it lies below
            // the 1e-5 limit that writes "-".
            if (as <= 0) as = 1e-6;
            s.ntryckmax = std::max(s.ntryckmax, ntryck);
            s.nmax = std::max(s.nmax, 1000 * bn * as / a1);
            s.asmax = std::max(s.asmax, as);
            if (v.kalkyl) break;
        }

        // The bars of the support.
        double sp = s.asmax > 0 ? Int(a1 / s.asmax) : 0;
        const double n = uppTiondel(s.nmax), ntryck = uppTiondel(s.ntryckmax);
        // The compression bar count is rounded up to whole bars (+0.99), then turned into m2.
        tryckarea(i) = Int(ntryck + 0.99) * a1 / 1000;
        // Beams and T-beams get counted bars ("n f φ"); slabs get a spacing ("φ c s").
        const bool raknad = v.balk || v.tbalk;
        double ap = 0, ar = 0, a2 = 0;
        if (raknad) {
            if (tryckarea(i) == 0) tryckarea(i) = 2 * 3.14 * fiok * fiok / 4;
            double nw = n;
            uppavrund(nw);
            // erfantok keeps the smallest nonzero rounded count over all supports.
            if (nw != 0 && nw < erfantok) erfantok = nw;
            nw = std::max(nw, Val(Combo25.text()));
            ap = nw * a1 / 1000;
            ar = n * a1 / 1000;
            a2 = 2 * a1 / 1000;
            minareaok = Val(Combo25.text()) * a1 / 1000;
        } else {
            const double smax = Val(Combo25.text());
            if (s.asmax > 0) {
                maxccok = std::max(maxccok, sp);
                // The area uses the smaller of the typed largest spacing smax and the computed
                // spacing.
                ap = a1 / (smax != 0 && smax < sp ? smax : sp);
            } else {
                ap = smax != 0 ? a1 / smax : 0;
            }
        }
        // The written spacing is at most 1000 mm and 2000·hmid.
        sp = CInt(std::min({sp, 1000.0, 2000 * v.hmid}));
        const std::string diam = trimStr(diamok(i));
        bool skrev = false;
        if (!raknad) {
            // The text is replaced only by a larger area, unless neither fall nor behall is set.
            if (armareaok(i) < ap || (!v.fall && !v.behall)) {
                armok(i) = s.asmax > 1e-5 ? Str(diamok(i)) + "c" + trimStr(sp) : "-";
                armareaok(i) = ap;
                skrev = true;
            }
            if (ntryck != 0) {
                // 1000 / ntryck is the compression bar spacing in mm.
                double st = 1000 / ntryck;
                uppavrund(st);
                armtryck(i) = Str(diamok(i)) + "c" + trimStr(st);
                tryckstod = -1;
            }
        } else if (armbehok(i) < ar || (!v.fall && !v.behall)) {
            if (s.asmax != 0) {
                armok(i) = Str(n) + "f" + diam;
                armbehok(i) = ar;
                armareaok(i) = ap;
            } else if (!v.fall) {
                armok(i) = "-";
                armareaok(i) = a2;
            }
            skrev = true;
            if (ntryck != 0) {
                armtryck(i) = Str(ntryck) + "f" + diam;
                tryckstod = -1;
            }
        }
        // The calculator shows the support's text in Text5, left blank when tryckbehov is set.
        if (v.kalkyl && (skrev || !raknad)) {
            Text5.setText(armok(i));
            if (tryckbehov != 0) Text5.setText("");
            return false;
        }
    }
    return true;
}
