// Superposition of the point-moment rows of the combination grid on the
// current load case. The run start has solved every row once as a unit
// point moment; here each row is scaled by its load values and the partial
// coefficient that fits the case and added to the case's curves, its free
// part placed unfavourably point by point when the user asks for it.
#include "shell/form1.h"

using namespace rt;

namespace {

// Work curves over the calculation points, all zero.
using Kurva = BArray<double, 0, 1203>;

// For load groups 6 and 7 the free column acts as the bound part and the
// bound column as the free part: the two cells are exchanged while a pass
// reads them, and exchanged back afterwards.
void byt67(Form1& f, int i) {
    const double g = f.grid5tab(i, 1);
    if (g == 6 || g == 7) f.bytdbl(f.grid5tab(i, 2), f.grid5tab(i, 3));
}

// Partial coefficient of point-moment row i in the current case: the
// permanent rows act only in the case of the permanent loads.
double superposfaktor(const Form1& f, int i) {
    const double g = f.grid5tab(i, 1);
    if (g == 0) return f.aktgrupp == 0 ? f.egenlastfaktor() : 0;
    return g == f.aktgrupp ? f.huvudlastfaktor() : f.gammag;
}

// The service pass: no partial coefficients and no load factor; the free
// parts times psi, placed unfavourably when the free load may move in the
// service state.
void superposbruk(Form1& f) {
    const int forst = CInt(f.forstapkt);
    const int rader = f.momentrader;
    if (!f.nedrör.checked()) {
        for (int i = 1; i <= rader; ++i) {
            byt67(f, i);
            const double c = f.grid5tab(i, 8) * (f.grid5tab(i, 2) + f.grid5tab(i, 3) * f.grid5tab(i, 4));
            for (int j = forst; j <= f.sistapkt; ++j) f.nedb(j) += c * f.enhnedb(j, i);
            byt67(f, i);
        }
        return;
    }
    Kurva no, nu;
    for (int i = 1; i <= rader; ++i) {
        byt67(f, i);
        const double c = f.grid5tab(i, 8) * f.grid5tab(i, 2);
        for (int j = forst; j <= f.sistapkt; ++j) f.nedb(j) += c * f.enhnedb(j, i);
    }
    for (int j = forst; j <= f.sistapkt; ++j) no(j) = nu(j) = f.nedb(j);
    for (int i = 1; i <= rader; ++i) {
        const double c = f.grid5tab(i, 8) * f.grid5tab(i, 3);
        for (int j = forst; j <= f.sistapkt; ++j) {
            const double d = c * f.enhnedb(j, i);
            if (d > 0) no(j) += d * f.grid5tab(i, 4);
            if (d < 0) nu(j) += d * f.grid5tab(i, 4);
        }
        byt67(f, i);
    }
    for (int j = forst; j <= f.sistapkt; ++j) {
        if (no(j) > f.nedbmax(j)) f.nedbmax(j) = no(j);
        if (nu(j) < f.nedbmin(j)) f.nedbmin(j) = nu(j);
    }
}

}  // namespace

void Form1::superpos() {
    if (brukpass == -1) {
        superposbruk(*this);
        return;
    }
    const int forst = CInt(forstapkt);
    const int rader = momentrader;
    if (rader > 0) {
        Kurva mo, mu, vo, vu;
        for (int i = 1; i <= rader; ++i) byt67(*this, i);
        // The bound parts go into the case itself.
        for (int i = 1; i <= rader; ++i) {
            double f = superposfaktor(*this, i);
            if (faktlage == 1) f = 1;
            if (faktlage == 0) f = 0;
            const double c = f * grid5tab(i, 8) * grid5tab(i, 2) * lastfaktor;
            for (int j = forst; j <= sistapkt; ++j) {
                moment(j) += c * enhmom(j, i);
                tvarkr(j) += c * enhtvar(j, i);
            }
        }
        for (int j = forst; j <= sistapkt; ++j) {
            mo(j) = mu(j) = moment(j);
            vo(j) = vu(j) = tvarkr(j);
        }
        // The free parts, where unfavourable when the free load may move.
        const bool rorlig = gridrörlig.checked();
        for (int i = 1; i <= rader; ++i) {
            const double a = grid5tab(i, 1) == aktgrupp ? grid5tab(i, 3) : grid5tab(i, 3) * grid5tab(i, 4);
            const double c = superposfaktor(*this, i) * grid5tab(i, 8) * a;
            for (int j = forst; j <= sistapkt; ++j) {
                const double cm = c * enhmom(j, i), cv = c * enhtvar(j, i);
                if (!rorlig || cm >= 0) mo(j) += cm;
                if (!rorlig || cm < 0) mu(j) += cm;
                if (!rorlig || cv >= 0) vo(j) += cv;
                if (!rorlig || cv < 0) vu(j) += cv;
            }
        }
        for (int i = 1; i <= rader; ++i) byt67(*this, i);

        for (int j = 0; j <= antdel; ++j) {
            if (mo(j) > mmax(j)) mmax(j) = mo(j);
            if (mu(j) < mmin(j)) mmin(j) = mu(j);
            if (vo(j) > vmax(j)) vmax(j) = vo(j);
            if (vu(j) < vmin(j)) vmin(j) = vu(j);
            vmindim(j) = vmin(j);
            vmaxdim(j) = vmax(j);
        }
        stodmom();
        // The governing shears beside the supports from the envelope.
        for (int k = -vkons; k <= antfack + hkons - 1; ++k)
            step([&] {
                vhmax(k) = vmax(Round(stodx(k) / steg + 1));
                tvarh(k) = vhmax(k);
            });
        for (int k = 1 - vkons; k <= antfack + hkons; ++k)
            step([&] {
                vvmax(k) = static_cast<float>(-vmin(Round(stodx(k) / steg - 1)));
                tvarv(k) = vvmax(k);
            });
    } else if (faktlage != 1) {
        for (int j = 0; j <= antdel; ++j) {
            if (moment(j) > mmax(j)) mmax(j) = moment(j);
            if (moment(j) < mmin(j)) mmin(j) = moment(j);
            if (tvarkr(j) > vmaxdim(j)) vmaxdim(j) = tvarkr(j);
            if (tvarkr(j) < vmindim(j)) vmindim(j) = tvarkr(j);
            mmaxspar(j) = mmax(j);
        }
    }
    if (stalval != 0) ståluta();
}
