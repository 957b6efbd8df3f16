// A load case as the analysis solves it: the load records of one case. The
// run builds every case as a value from the loads the user typed (the direct
// loads, or the rows of the load grids, through the procedures of the loads
// folder), so that no run writes the user's own tables; the case solved last
// is the run's own (`lastfallet`), which the result screen and the printed
// page show.
#pragma once

#include "platform/bounded.h"

// A line-load record: q1 at x1 to q2 at x2 (kN/m, m).
struct trapets {
    double q1 = 0, q2 = 0, x1 = 0, x2 = 0;
};
// The same record in single precision (wind line loads).
struct trapetsS {
    float q1 = 0, q2 = 0, x1 = 0, x2 = 0;
};
// A parabolic load: peak q (kN/m) between a1 and a2 (m).
struct parabel {
    double q = 0, a1 = 0, a2 = 0;
};

// Positions are beam coordinates in m, values downwards and clockwise
// positive; a table keeps its full size, and rows beyond a count are not
// read. The direct loads' tables have the layout of the user's (loads
// state): line loads, point loads and point moments with their travelling
// groups below row 0, parabolic loads, curvatures and the normal forces.
struct Lastfall {
    // Line loads: ordinary records 0..ntrap-1; travelling group 1 from -1
    // down to ntrapg1+1, group 2 from ntrapg1 down to ntrapg2+1.
    rt::BArray<trapets, -10, 62> trapl;
    int ntrap = 0, ntrapg1 = -1, ntrapg2 = -1;
    // Wind line loads (multipliers of the wind pressure).
    rt::BArray<trapetsS, 0, 10> trapls;
    int ntrapls = 0;
    // Free line loads of the pattern loading, built from the line-load grid.
    rt::BArray<trapets, 0, 62> trapp;
    int ntrapp = 0;
    rt::BArray<parabel, 0, 20> parabl;
    int npara = 0;
    // Point loads, column 1 P (kN), column 2 x (m); ordinary rows
    // 0..nplast-1, group 1 from -1 down to nplastg1+1, group 2 from nplastg1
    // down to nplastg2+1. A case of the grids holds instead, in rows
    // 0..nmarkor-1, a marker (a load of +-0.00001) where one of its point
    // loads acts, for the timber design and the drawing.
    rt::BArray2<double, -10, 130, 0, 2> plastl;
    int nplast = 0, nplastg1 = -1, nplastg2 = -1;
    int nmarkor = 0;
    // Point moments, column 0 M (kNm), column 1 x (m), column 2 a spare
    // value; ordinary rows 0..npmom-1, group 1 from -1 down to pm1grp+1,
    // group 2 below it to pl2grp+1.
    rt::BArray2<double, -100, 100, 0, 2> pmoml;
    int npmom = 0, pm1grp = -1, pl2grp = -1;
    // Point loads built from the point-load grid, column 1 P, column 2 x.
    rt::BArray2<double, -200, 1200, 0, 2> plastpk;
    int antpl2 = 0;
    // Free point loads of the pattern loading, column 1 P, column 2 x, rows
    // 0..antbenl-1.
    rt::BArray2<double, 0, 130, 0, 2> punktl2;
    int antbenl = 0;
    // Curvature (1/m) or temperature difference: value, start x, end x.
    rt::BArray2<double, 0, 9, 0, 2> krokl;
    int nkrok = 0;
    // Normal forces (kN, compression positive): along the whole beam, and
    // from support 1.
    double normkr1 = 0, normkr2 = 0;
    // Self weight in the case, downwards or upwards.
    int egentyngd = 0, negegen = 0;
};
