// The loads set aside while the run solves cases of its own: the unit cases
// of the point-moment table (enhetsmoment), the deflection of the permanent
// loads alone (permnedb) and the unit loads of the single-span method
// (enfackslosning); and while a click on a row label of the load grids
// draws one load group. Each takes the one guard of lasterAsido before it
// changes a load, so that the loads are as they were when it ends, also by a
// refusal or a fault.
#include "shell/form1.h"

#include <memory>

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
            .ntrapls = ntrapls};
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
}

// Every count, the bounds of the load groups, the normal forces and every
// record of the loads' tables are kept: a case solved aside writes records
// beyond its counts too (the deflection of the permanent loads empties the
// intensities of the line-load records 1 to nrader1), and a record beyond
// one count may lie under another's (a case's record under the count the
// guard gives back).
Lastvakt Form1::lasterAsido() {
    struct Poster {
        decltype(LoadsState::trapl) trapl;
        decltype(LoadsState::trapls) trapls;
        decltype(LoadsState::trapp) trapp;
        decltype(LoadsState::parabl) parabl;
        decltype(LoadsState::plastl) plastl;
        decltype(LoadsState::pmoml) pmoml;
        decltype(LoadsState::plastpk) plastpk;
        decltype(LoadsState::krokl) krokl;
        decltype(RunState::punktl2) punktl2;
        int nplast, nkrok, nmarkor;
        double normkr1, normkr2;
    };
    const Upplagda u = upplagda();
    auto p = std::make_shared<const Poster>(Poster{trapl, trapls, trapp, parabl, plastl, pmoml, plastpk, krokl, punktl2,
                                                   nplast, nkrok, nmarkor, normkr1, normkr2});
    return Lastvakt([u, p, this] {
        aterupplagda(u);
        trapl = p->trapl;
        trapls = p->trapls;
        trapp = p->trapp;
        parabl = p->parabl;
        plastl = p->plastl;
        pmoml = p->pmoml;
        plastpk = p->plastpk;
        krokl = p->krokl;
        punktl2 = p->punktl2;
        nplast = p->nplast;
        nkrok = p->nkrok;
        nmarkor = p->nmarkor;
        normkr1 = p->normkr1;
        normkr2 = p->normkr2;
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
                  .ntrapls = 0});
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
