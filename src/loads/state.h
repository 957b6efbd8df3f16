// Variables of the main window owned by loads and load groups.
#pragma once

#include <string>

#include "platform/bounded.h"

// A line-load record: q1 at x1 to q2 at x2 (kN/m, m).
struct trapets {
    double q1 = 0, q2 = 0, x1 = 0, x2 = 0;
};
// The same record in single precision (wind line loads).
struct trapetsS {
    float q1 = 0, q2 = 0, x1 = 0, x2 = 0;
};

struct LoadsState {
    int vindlast = 0;  // a wind load has been typed in a load grid
    int egentyngd = 0;  // self weight is included
    // Texts of the last row of load group 8 (columns 0..5), kept with the options.
    vb::BArray<std::string, 0, 6> mall8;
    // The load legend: one text per line, nlasttext lines.
    vb::BArray<std::string, 0, 122> lasttext;
    double nlasttext = 0;
    // Travelling-load groups 1 and 2: dynamic addition in percent, partial
    // coefficient when not the main load, smallest such coefficient.
    int aktill1 = 0, akpks1 = 0, akpkmin1 = 0;
    int aktill2 = 0, akpks2 = 0, akpkmin2 = 0;

    // Direct-load records; positions in m on the calculation length, values
    // downwards and clockwise positive.
    // Line loads: ordinary records 0..ntrap-1; travelling group 1 from -1
    // down to ntrapg1+1, group 2 from ntrapg1 down to ntrapg2+1.
    vb::BArray<trapets, -10, 62> trapl;
    int ntrap = 0;
    double ntrapg1 = 0, ntrapg2 = 0;
    // Wind line loads (multipliers of the height-dependent wind pressure).
    vb::BArray<trapetsS, 0, 10> trapls;
    int ntrapls = 0;
    // The further line-load list.
    vb::BArray<trapets, 0, 62> trapp;
    int ntrapp = 0;
    // Parabolic loads, field 0 q, 1 a1, 2 a2 by record 0..20.
    vb::BArray2<double, 0, 2, 0, 20> parabl;
    int npara = 0;
    // Point loads, column 1 P (kN), column 2 x (m); ordinary rows 0..nplast-1,
    // travelling groups at negative rows.
    vb::BArray2<double, -10, 130, 0, 2> plastl;
    int nplast = 0, nplastg1 = 0, nplastg2 = 0;
    // Point moments, column 0 M (kNm), column 1 x (m); ordinary rows 0..npmom-1.
    vb::BArray2<double, -100, 100, 0, 1> pmoml;
    int npmom = 0;
    double pm1grp = 0, pl2grp = 0;
    // Per-case point loads built from the point-load grid, column 1 P, column 2 x.
    vb::BArray2<double, -200, 1200, 0, 2> plastpk;
    int antpl2 = 0;
    // Curvature and temperature-difference loads: value, start x, end x.
    vb::BArray2<double, 0, 9, 0, 2> kroktab;
    int antkrok = 0;

    // Normal forces (kN, compression positive): along the whole beam from its
    // end, and from support 1; -1 in nkaktiv while either is not zero.
    double normkr1 = 0, normkr2 = 0;
    int nkaktiv = 0;

    // Filled rows of the line-load, point-load and point-moment grids
    // (-1 after the reset).
    int nrader1 = 0, nrader2 = 0, nrader5 = 0;
    // Index of the first calculation point of the beam proper (vkonsl / steg).
    double forstapkt = 0;
    // Self weight lumped per calculation point (kN).
    vb::BArray<double, 0, 1203> egenpkt;
};
