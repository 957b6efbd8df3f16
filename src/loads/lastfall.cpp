// The load cases a run solves, built as values from the loads the user
// typed. The direct-load tables hold exactly what the commands stored; a
// case is a copy that the run may change (the travelling groups moved, the
// records of the grids' cases written), never the user's tables.
#include "shell/form1.h"

#include <algorithm>

using namespace rt;

namespace {

// The last row of a load grid with a load group, read from the top until an
// empty group cell; `fylld` -1 when there is one.
int fyllda(const ui::Grid& g, int& fylld) {
    int sista = 0;
    for (int r = 1; r < g.rows() - 1 && !g.cell(r, 1).empty(); ++r) {
        fylld = -1;
        sista = r;
    }
    return sista;
}

}  // namespace

Lastfall Form1::direktfall() const {
    Lastfall l;
    l.trapl = trapl;
    l.ntrap = ntrap;
    l.ntrapg1 = ntrapg1;
    l.ntrapg2 = ntrapg2;
    l.parabl = parabl;
    l.npara = npara;
    l.plastl = plastl;
    l.nplast = nplast;
    l.nplastg1 = nplastg1;
    l.nplastg2 = nplastg2;
    l.pmoml = pmoml;
    l.npmom = npmom;
    l.pm1grp = pm1grp;
    l.pl2grp = pl2grp;
    l.krokl = krokl;
    l.nkrok = nkrok;
    l.normkr1 = normkr1;
    l.normkr2 = normkr2;
    l.egentyngd = egentyngd;
    l.negegen = negegen;
    return l;
}

Lastfall Form1::korningsfall() const { return pkmod != 0 ? gridbas() : direktfall(); }

// The cases of the grids are built on the loads that the grids leave
// acting: the parabolic loads, the curvatures and the self weight; the
// direct line loads, point loads and point moments, their travelling groups
// and the normal forces take no part.
Lastfall Form1::gridbas() const {
    Lastfall l = direktfall();
    l.ntrapg1 = l.ntrapg2 = l.nplastg1 = l.nplastg2 = l.pm1grp = l.pl2grp = -1;
    l.ntrap = 0;
    l.nplast = 0;
    l.npmom = 0;
    l.normkr1 = 0;
    l.normkr2 = 0;
    return l;
}

// A unit case of the point-moment table: the unit moment at x alone, with
// no self weight and no other load, on the beam under the normal forces of
// the run's case.
Lastfall Form1::enhetsmomentfall(double x) const {
    Lastfall l;
    l.normkr1 = lastfallet.normkr1;
    l.normkr2 = lastfallet.normkr2;
    l.pmoml(0, 0) = 1;
    l.pmoml(0, 1) = x;
    l.npmom = 1;
    return l;
}

// The loads the input picture, the legend and the printed input page show:
// the user's direct loads, or while the grids carry the loads or one load
// group is drawn the case built last.
int Form1::forstaStaende(int g2) const { return akande == 0 ? g2 + 1 : 0; }

bool Form1::visarFallet() const { return pkmod != 0 || engrupp != 0; }
Lastfall Form1::visadeLaster() const { return visarFallet() ? lastfallet : direktfall(); }

// The position of a row of the point-moment table, read again from its cell.
double Form1::momentposition(int rad) { return grid5tab(rad, 7) = gridposition(rad, Grid5.cell(rad, 7)); }

void Form1::gridraderKorning(int& fylld1, int& fylld2) {
    nrader1 = std::max(nrader1, fyllda(Grid1, fylld1));
    nrader2 = std::max(nrader2, fyllda(Grid2, fylld2));
}
