// The loads set aside while the run solves cases of its own: the unit cases
// of the point-moment table (enhetsmoment), the second-order iteration
// (andraordning), the deflection of the permanent loads alone (permnedb) and
// the unit loads of the single-span method (enfackslosning). Each takes the
// one guard of lasterAsido before it changes a load, so that a run that
// stops on the way, by a refusal or a fault, leaves the loads as they were.
#include "shell/form1.h"

using namespace rt;

Upplagda Form1::upplagda() const {
    return {.egentyngd = egentyngd,
            .negegen = negegen,
            .antbenl = antbenl,
            .antpl2 = antpl2,
            .npmom = npmom,
            .ntrapp = ntrapp,
            .pm1grp = pm1grp,
            .nplastg1 = nplastg1,
            .ntrapg1 = ntrapg1,
            .npara = npara,
            .nplastg2 = nplastg2,
            .pl2grp = pl2grp,
            .ntrap = ntrap,
            .ntrapg2 = ntrapg2,
            .ntrapls = ntrapls,
            .antextramom = antextramom};
}

void Form1::aterupplagda(const Upplagda& u) {
    egentyngd = u.egentyngd;
    negegen = u.negegen;
    antbenl = u.antbenl;
    antpl2 = u.antpl2;
    npmom = u.npmom;
    ntrapp = u.ntrapp;
    pm1grp = u.pm1grp;
    nplastg1 = u.nplastg1;
    ntrapg1 = u.ntrapg1;
    npara = u.npara;
    nplastg2 = u.nplastg2;
    pl2grp = u.pl2grp;
    ntrap = u.ntrap;
    ntrapg2 = u.ntrapg2;
    ntrapls = u.ntrapls;
    antextramom = u.antextramom;
}

// Every count, the bounds of the load groups and the first records of the
// point loads and the point moments (which a unit case writes) are kept;
// the records beyond a count are not read, and the cases write none below
// their counts but the first.
Lastvakt Form1::lasterAsido() {
    const Upplagda u = upplagda();
    const int np = nplast, nk = nkrok;
    const double p0 = plastl(0, 1), xp0 = plastl(0, 2), m0 = pmoml(0, 0), xm0 = pmoml(0, 1);
    return Lastvakt([=, this] {
        aterupplagda(u);
        nplast = np;
        nkrok = nk;
        plastl(0, 1) = p0;
        plastl(0, 2) = xp0;
        pmoml(0, 0) = m0;
        pmoml(0, 1) = xm0;
    });
}

void Form1::lasterUppehall() {
    // No loads of any kind: the counts 0, the bounds of the load groups -1
    // (empty groups).
    aterupplagda({.egentyngd = 0,
                  .negegen = 0,
                  .antbenl = 0,
                  .antpl2 = 0,
                  .npmom = 0,
                  .ntrapp = 0,
                  .pm1grp = -1,
                  .nplastg1 = -1,
                  .ntrapg1 = -1,
                  .npara = 0,
                  .nplastg2 = -1,
                  .pl2grp = -1,
                  .ntrap = 0,
                  .ntrapg2 = -1,
                  .ntrapls = 0,
                  .antextramom = 0});
}

// A unit case of the point-moment table: the unit moment at x alone, without
// the self weight and the direct loads.
void Form1::enhetsmomentlast(double x) {
    egentyngd = ntrap = ntrapp = antbenl = antpl2 = nplast = npara = nkrok = 0;
    pmoml(0, 1) = x;
    pmoml(0, 0) = 1;
    npmom = 1;
}

// The position of a row of the point-moment table, read again from its cell.
double Form1::momentposition(int rad) { return grid5tab(rad, 7) = gridposition(rad, Grid5.cell(rad, 7)); }
