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

    // Travelling loads: the mode, and per group 1 and 2 the distances to the
    // left and right, the step (m), the partial coefficients as main load, as
    // accompanying load and its least value, the dynamic addition in percent.
    int akande = 0;
    double akvan1 = 0, akhog1 = 0, aksteg1 = 0, akpkh1 = 0, akpks1 = 0, akpkmin1 = 0, aktill1 = 0;
    double akvan2 = 0, akhog2 = 0, aksteg2 = 0, akpkh2 = 0, akpks2 = 0, akpkmin2 = 0, aktill2 = 0;
    float akmomy = 0;   // accompanying moment about y, typed percent / 50
    double akmin12 = 0;  // least distance group 1 left to group 2 right (0: none)
    double akmin21 = 0;  // least distance group 2 left to group 1 right (-1: may overlap)

    // Load grids. Filled rows of Grid1, Grid2 and Grid5 (-1 after all loads
    // are removed); the row of the current cell saved by a key.
    int nrader1 = 0, nrader2 = 0, nrader5 = 0;
    int grrad = 0;
    // Copy block shared by the grids: cell texts by (row, column) offset,
    // and the first and last row and column of the block copied.
    vb::BArray2<std::string, 0, 5, 0, 11> kopia;
    int kopr1 = 0, kopr2 = 0, kopk1 = 0, kopk2 = 0;
    // One-cell clipboards of Grid1 and Grid2 (Ctrl+C, Ctrl+V).
    std::string cellklipp1, cellklipp2;
    int engrupp = 0;  // -1 while a row-label click draws one load group

    // Wind: reference speed (m/s, 0 until asked), terrain type 1..4, height
    // of the left end support and of the building (m).
    double vindref = 0, vindterr = 0, stodhojd = 0, hushojd = 0;
    // Wind constants: terrain factor, roughness length and least height (m),
    // and the pressure coefficient kr2 qref (1 + 6 / ln(z / z0)) (N/m2).
    double vindkr = 0, vindz0 = 0, vindzmin = 0;
    float vindtryck = 0;
    double snozon = 0;  // snow zone, asked once per run (0 until then)
    // Texts of the last row of load group 8, element k = column k.
    vb::BArray<std::string, 0, 6> mall8;

    // Self weight included, included upwards (-1 on, never both).
    int egentyngd = 0, negegen = 0;

    // Numeric copies of the load grids by (grid row, column).
    vb::BArray2<double, 0, 40, 0, 20> grid1tab, grid2tab;
    vb::BArray2<double, 0, 12, 0, 12> grid5tab;
    double aktgrupp = 0;  // load group of the case being built
    // Slope powers: lutcos squared, cubed, to the fourth.
    double lutcos2 = 0, lastfakt2 = 0, lutcos4 = 0;
    int olyckslast = 0;     // -1 when the accidental load case is designed
    float radfaktor = 0;    // factor of the grid row being turned into a record
    double egenfaktor = 0;  // partial coefficient of the self weight in the case
    int nmarkor = 0;        // point-load position markers in plastl

    // Partial coefficients: main load, accompanying loads, permanent load,
    // case with self weight as main load, favourable self weight (negative),
    // and the code name.
    double gammah = 0, gammas = 0, gammag = 0, gammaege = 0;
    float gammaneg = 0;
    std::string normnamn;

    double nkrad = 0;  // normal-force row flag, cleared for every row read
    int nkaktiv = 0;   // -1 while the beam carries a normal force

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
    // Column 2 is a spare value.
    vb::BArray2<double, -100, 100, 0, 2> pmoml;
    int npmom = 0;
    double pm1grp = 0, pl2grp = 0;
    // Per-case point loads built from the point-load grid, column 1 P, column 2 x.
    vb::BArray2<double, -200, 1200, 0, 2> plastpk;
    int antpl2 = 0;
    // Curvature and temperature-difference loads: value, start x, end x.
    vb::BArray2<double, 0, 9, 0, 2> kroktab;
    int antkrok = 0;

    // Normal forces (kN, compression positive): along the whole beam from its
    // end, and from support 1.
    double normkr1 = 0, normkr2 = 0;
    // Self weight lumped per calculation point (kN).
    vb::BArray<double, 0, 1203> egenpkt;
};
