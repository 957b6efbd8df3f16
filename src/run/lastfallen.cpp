// The load cases of a load-combination run: one case per load group present
// in the grids (for timber, per load-duration variant), highest group first
// and the permanent loads alone last. Each case turns the grid tables into
// load records with the partial coefficients and combination factors of its
// main group, and the combination pass analyses it.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// Normal-force codes of the point-load grid's position cells: a normal force
// at the first position above 11100, at the second above 21100; the code
// less 11110 (21110) is the eccentricity in m.
constexpr double nkod1 = 11100, nkod2 = 21100;
constexpr double nnoll1 = 11110, nnoll2 = 21110;
constexpr double markor = 0.00001;  // the load of a marker row

}  // namespace

void Form1::lastfallen() {
    lastfallryms();
    for (int k = antlastgr - 1; k >= 0; --k) {
        aktgrupp = lastgrlista(k);
        // Timber: the variant without the free loads ("a"), then the one with
        // them ("b"); the permanent loads only without, groups 6 and 7 only
        // with them.
        int j0 = 1, j1 = 1;
        if (travald != 0 && aktgrupp == 0)
            j0 = j1 = 0;
        else if (travald != 0 && aktgrupp != 6 && aktgrupp != 7)
            j0 = 0;
        for (int j = j0; j <= j1; ++j) {
            lasttid = travald != 0 && j == 0 ? "a" : "b";
            byggfall(j);
            analysfall();
            if (sprickor.checked()) return;
            fallnormalkraft();
            fallslut();
        }
    }
}

// The tables of one case must hold what the grids can give: every row of
// group 7 gives a wind record in every case when the wind varies with height.
void Form1::lastfallryms() {
    if (vindref <= 0) return;
    int vind = 0;
    for (int r = 1; r <= antgrid1rader; ++r)
        if (grid1tab(r, 1) == 7) ++vind;
    if (vind <= decltype(lastfallet.trapls)::hi + 1) return;
    MsgBox(engelska != 0 ? "Too many wind load rows: at most 11." : "För många vindlastrader: högst 11.");
    endCommand();
}

// The load records of the case of `aktgrupp`, variant j (0 without the free
// values, 1 with them).
void Form1::byggfall(int j) {
    lastfallet.ntrap = 0;
    lastfallet.ntrapp = 0;
    lastfallet.antpl2 = 0;
    lastfallet.antbenl = 0;
    lastfallet.ntrapls = 0;
    lastfallet.npmom = 0;
    lastfallet.normkr1 = lastfallet.normkr2 = nkstart = nkstart2 = 0;
    if (aktgrupp == 0 && lastfallet.negegen == 0) egenfaktor = egenlastfaktor();
    else egenfaktor = lastfallet.negegen != 0 ? gammaneg : gammag;
    helbrott = aktgrupp == 0 || flytl.checked() ? -1 : (gridrörlig.checked() ? 0 : -1);
    for (int r = 1; r <= antgrid1rader; ++r) {
        olycksrad(grid1tab, r);
        if (grid1tab(r, 1) == aktgrupp)
            linjerad(r, j);
        else if (aktgrupp != 0)
            linjeradovrig(r, j);
    }
    for (int r = 1; r <= nrader2; ++r) {
        olycksrad(grid2tab, r);
        if (grid2tab(r, 1) == aktgrupp)
            punktrad(r, j);
        else if (aktgrupp != 0)
            punktradovrig(r, j);
    }
}

// Partial coefficient of a row of another group than the main one.
double Form1::ovrigfaktor(double grupp) const {
    double g = grupp == 0 ? gammag : gammas;
    if (grupp == -1) g = 0;
    if (grupp == 6 && g == 0) g = 1.6;
    return aktgrupp == 7 ? g : g * lutcos2;
}

void Form1::nyvind(double q1, double q2, double x1, double x2) {
    lastfallet.trapls(lastfallet.ntrapls) = trapetsS{static_cast<float>(q1), static_cast<float>(q2),
                                                     static_cast<float>(x1), static_cast<float>(x2)};
    ++lastfallet.ntrapls;
    ejskjuv = -1;
}

void Form1::nyfri(double q1, double q2, double x1, double x2) {
    lastfallet.trapp(lastfallet.ntrapp) = trapets{q1, q2, x1, x2};
    ++lastfallet.ntrapp;
    if (q1 < 0 || q2 < 0) neglast = -1;
}

// A line-load row of the main group.
void Form1::linjerad(int r, int j) {
    const double b = grid1tab(r, 2), fri = grid1tab(r, 3);
    const double a0 = grid1tab(r, 7), a1 = grid1tab(r, 8), b0 = grid1tab(r, 9), b1 = grid1tab(r, 10);
    const double f = huvudfaktor();
    if (aktgrupp == 7 && vindref > 0) {
        nyvind(f * b0, f * b1, a0, a1);
    } else if (b != 0 || helbrott != 0) {
        const double q = b - j * helbrott * fri;
        lastfallet.trapl(lastfallet.ntrap) = trapets{q * b0 * f, q * b1 * f, a0, a1};
        ++lastfallet.ntrap;
    }
    if (fri != 0 && helbrott == 0) nyfri(j * fri * b0 * f, j * fri * b1 * f, a0, a1);
}

// A line-load row of another group: its own coefficient times psi.
void Form1::linjeradovrig(int r, int j) {
    const double grupp = grid1tab(r, 1);
    if (travald != 0 && grupp == 7 && aktgrupp != 6) return;
    const double g = ovrigfaktor(grupp);
    const double psi = grid1tab(r, 4);
    const double a0 = grid1tab(r, 7), a1 = grid1tab(r, 8), b0 = grid1tab(r, 9), b1 = grid1tab(r, 10);
    const bool vind = grupp == 7 && vindref > 0;
    const bool byt = !vind && (grupp == 6 || grupp == 7);
    double b = grid1tab(r, 2), fri = grid1tab(r, 3);
    if (byt) std::swap(b, fri);
    if (vind) {
        nyvind(b0 * psi * g, b1 * psi * g, a0, a1);
    } else if (b != 0 || helbrott != 0) {
        const double q = b - j * helbrott * fri * psi;
        lastfallet.trapl(lastfallet.ntrap) = trapets{q * b0 * g, q * b1 * g, a0, a1};
        ++lastfallet.ntrap;
    }
    if (j * fri != 0 && helbrott == 0) nyfri(fri * b0 * psi * g, fri * b1 * psi * g, a0, a1);
}

void Form1::nypunkt(double p, double x, bool rakna) {
    lastfallet.plastpk(lastfallet.antpl2, 1) = p;
    lastfallet.plastpk(lastfallet.antpl2, 2) = x;
    if (rakna) ++lastfallet.antpl2;
}

void Form1::nyfripunkt(double p, double x, bool rakna) {
    lastfallet.punktl2(lastfallet.antbenl, 1) = p;
    lastfallet.punktl2(lastfallet.antbenl, 2) = x;
    if (rakna) ++lastfallet.antbenl;
    if (p < 0) neglast = -1;
}

// A marker row of plastl where a point load p of the grid acts, with the
// sign of the load; the timber design and the drawing read them. A marker
// already in the table is not written again.
void Form1::nymarkor(double last, double x) {
    const double p = last > 0 ? markor : -markor;
    for (int i = 0; i < lastfallet.nmarkor; ++i)
        if (lastfallet.plastl(i, 1) == p && lastfallet.plastl(i, 2) == x) return;
    if (lastfallet.nmarkor > decltype(lastfallet.plastl)::hi1) {
        MsgBox(engelska != 0 ? "Too many point-load positions." : "För många punktlastlägen.");
        endCommand();
    }
    lastfallet.plastl(lastfallet.nmarkor, 1) = p;
    lastfallet.plastl(lastfallet.nmarkor, 2) = x;
    ++lastfallet.nmarkor;
}

// The eccentricity moment of a normal force: {-N e at x, -Nf e}.
void Form1::nymoment(double n, double nf, double e, double x) {
    lastfallet.pmoml(lastfallet.npmom, 0) = -n * e;
    lastfallet.pmoml(lastfallet.npmom, 1) = x;
    lastfallet.pmoml(lastfallet.npmom, 2) = -nf * e;
    ++lastfallet.npmom;
}

// Where the moment of a normal force at the first position acts: support 1,
// or the last point of the beam with a right cantilever.
double Form1::nkmomentx() const { return hkonsl != 0 ? slutx - steg : stodx(1); }

// A normal force at the first position goes along the whole beam on one
// span, from support 1 otherwise.
void Form1::nyforsta(double n, double nf) {
    if (antfack == 1) {
        lastfallet.normkr1 += n;
        nkstart += nf;
    } else {
        lastfallet.normkr2 += n;
        nkstart2 += nf;
    }
}

// A concrete column's eccentricity grows by the additional eccentricity.
double Form1::pelarexcentr(double e) const {
    if (btgbjalke2 == 0) return e;
    return e < 0 ? e - ea : e + ea;
}

// A point-load row of the main group.
void Form1::punktrad(int r, int j) {
    const double b = grid2tab(r, 2), fri = grid2tab(r, 3);
    const double p1 = grid2tab(r, 7), a1 = grid2tab(r, 8), p2 = grid2tab(r, 9), a2 = grid2tab(r, 10);
    const double f = huvudfaktor();
    if (p2 > nkod2 || p1 > nkod1) {
        if (p2 > nkod2) {
            const double n = (b + j * fri) * a2 * f, nf = b * a2 * f;
            lastfallet.normkr1 += n;
            nkstart += nf;
            double e = p2 - nnoll2;
            if (e != 0 && hinsp == 0) {
                if (ritvarde3 == 0) ritvarde3 = e;
                e = pelarexcentr(e);
                nymoment(n, nf, e, stodx(2));
            }
        }
        if (p1 > nkod1) {
            const double n = (b + j * fri) * a1 * f, nf = b * a1 * f;
            nyforsta(n, nf);
            double e = p1 - nnoll1;
            if (e != 0) {
                if (ritvarde == 0) ritvarde = e;
                e = pelarexcentr(e);
                nymoment(n, nf, e, nkmomentx());
            }
        }
        return;
    }
    const bool neg1 = grid2neg(r, 7) != 0, neg2 = grid2neg(r, 9) != 0;
    const double q = b - j * helbrott * fri;
    const double pf1 = neg1 ? 0 : q * a1 * f;
    nypunkt(pf1, p1, true);
    if (pf1 != 0 && !neg1) nymarkor(pf1, p1);
    const double pf2 = q * a2 * f;
    nypunkt(pf2, p2, pf2 != 0);
    if (!neg2 && pf2 != 0) nymarkor(pf2, p2);
    if (j * fri != 0 && helbrott == 0) {
        const double pb1 = neg1 ? 0 : fri * a1 * f;
        nyfripunkt(pb1, p1, true);
        if (pb1 != 0 && p1 < slutx) nymarkor(pb1, p1);
        const double pb2 = fri * a2 * f;
        nyfripunkt(pb2, p2, pb2 != 0);
        if (pb2 != 0) nymarkor(pb2, p2);
    }
}

// A point-load row of another group. Its normal forces take psi but no
// partial coefficient.
void Form1::punktradovrig(int r, int j) {
    const double grupp = grid2tab(r, 1);
    double b = grid2tab(r, 2), fri = grid2tab(r, 3);
    const bool byt = grupp == 6 || grupp == 7;
    if (byt) std::swap(b, fri);
    const double g = ovrigfaktor(grupp);
    const double psi = grid2tab(r, 4);
    const double p1 = grid2tab(r, 7), a1 = grid2tab(r, 8), p2 = grid2tab(r, 9), a2 = grid2tab(r, 10);
    if (p2 > nkod2 || p1 > nkod1) {
        if (p2 > nkod2) {
            lastfallet.normkr1 += byt ? b * psi * j * a2 : (b + j * fri * psi) * a2;
            nkstart += b * a2 * psi;
            const double e = p2 - nnoll2;
            if (e != 0 && hinsp == 0) nymoment((b + j * fri * psi) * a2, b * a2, e, stodx(2));
        }
        if (p1 > nkod1) {
            const double n = (b + j * fri * psi) * a1, nf = b * a1 * psi;
            nyforsta(n, nf);
            nymoment(n, nf, p1 - nnoll1, nkmomentx());
        }
        return;
    }
    const bool neg1 = grid2neg(r, 7) != 0;
    if (b != 0 || helbrott != 0) {
        const double q = b - j * helbrott * fri * psi;
        nypunkt(neg1 ? 0 : q * a1 * g, p1, true);
        nypunkt(q * a2 * g, p2, true);
    }
    if (j * fri != 0 && helbrott == 0) {
        nyfripunkt(fri * psi * a1 * g, p1, true);
        const double pb2 = fri * psi * a2 * g;
        nyfripunkt(pb2, p2, pb2 != 0);
    }
}

// The analysis of the built case.
void Form1::analysfall() {
    if (lastfallet.normkr1 != 0 || (lastfallet.normkr2 != 0 && antfack < 3)) nkaktiv = -1;
    if (travald != 0) {
        double m = -1;
        tradim(m);
    }
    forbered(-1);
    for (int i = 0; i <= antdel; ++i) viktpkt(i) *= lutcos;
    kombkor(1);
}

// The self weight of the spans adds to the normal forces of a column.
void Form1::fallnormalkraft() {
    pelvarde = 0;
    kombvarde6 = 0;
    if (lastfallet.normkr1 + lastfallet.normkr2 > 0 || lastfallet.normkr1 > 0) nkaktiv = -1;
    if (nkaktiv != 0 && lastfallet.egentyngd != 0) {
        step([&] {
            const int s1 = CInt(stodx(1) / steg);
            for (int i = 1; i <= s1; ++i) pelvarde += viktpkt(i);
            if (antfack == 2)
                for (int i = CInt(stodx(1) / steg + 1); i <= CInt(stodx(2) / steg); ++i) kombvarde6 += viktpkt(i);
        });
    }
    auto lagg = [&](double& n, double v) { n = n >= 0 ? n + v * egenfaktor : n - v * egenfaktor; };
    lagg(lastfallet.normkr1, pelvarde);
    lagg(lastfallet.normkr2, kombvarde6);
    lagg(nkstart, pelvarde);
    lagg(nkstart2, kombvarde6);
    nkskala1 = 1.16 * pelvarde;
    nkskala2 = 1.16 * kombvarde6;
    if (std::abs(static_cast<float>(resvarde)) <
        std::abs(static_cast<float>(lastfallet.normkr1 + lastfallet.normkr2)))
        resvarde = lastfallet.normkr1 + lastfallet.normkr2;
    if (nkaktiv != 0) pelarfall();
}

// The end of a case. The support extremes of a sloping beam are scaled once,
// at the end of the run.
void Form1::fallslut() {
    if (spannval != 0)
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
            mmax(i) += normpkt(i) * (hojdpkt(i) / 2 - halvh(i));
            mmin(i) += normpkt(i) * (hojdpkt(i) / 2 - halvh(i));
        }
    if (travald != 0 && lastlage == 0 && alumval == 0) {
        double v = 3;
        tradim(v);
        if (static_cast<float>(v) > tramax) tramax = static_cast<float>(v);
    }
}
