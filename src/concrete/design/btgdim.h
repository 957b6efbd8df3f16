// The working values that the stages of one ultimate concrete design share.
#pragma once

#include <string>

struct BtgDim {
    double dimlage = 0;
    // Section kind: bars counted (beam), T-beam, column; a slab is none.
    bool balk = false, tbalk = false, pelare = false;
    bool nskr = false;       // shelter rules (safety class "nskr")
    bool fall = false;       // single-case mode: the moment of the current case
    bool behall = false;     // keep mode: stored results only grow
    bool kalkyl = false;     // the calculator
    double gamman = 1;       // partial factor of the safety class
    double fcd = 0, fctd = 0;        // design strengths of the concrete (MPa)
    double rhomin = 0, rhomax = 0;   // shelter-rule reinforcement ratios
    double fitop = 0, fibot = 0;     // bar diameters, top and bottom (mm)
    double atopmin = 0, abotmin = 0; // minimum top and bottom areas (m2; a slab's per m)
    double hmid = 0;                 // height at the middle point (m)
    double dbot = 0, dtop = 0;       // effective depths at the middle point (m)
    double fyk = 0, mbal = 0;        // bottom steel: strength (MPa), balanced relative moment
    double fyd = 0;                  // design strength of the bottom steel (kN/m2)
    double abar = 0;                 // one bottom bar, m2 x 1000
    double nkalk = 0;                // the calculator's normal force (kN)
};

// Design strength (kN/m2) of reinforcement of characteristic strength fyk
// (MPa): no factor in safety class "0" or for an own grade; the shelter
// rules' factors with their limit strength `grans` (MPa), where the top
// bars and the stirrups (`skyddsgrans`) take 1100 x 410 as 1.1 x 390000;
// otherwise 1.15 times the class's factor.
double armfyd(double fyk, const std::string& klass, bool egen, double gamman, double grans, bool skyddsgrans);
// Rounds up to the next tenth.
double uppTiondel(double x);
