// Variables of the main window owned by the calculation run and load combinations.
#pragma once

#include <string>

#include "platform/bounded.h"

struct RunState {
    int rorlflagga = 0;  // travelling-load run flag
    int trapk = 0;       // timber run with its loads from the load grids
    int gransrakn = 0;   // the limit-load calculation is running
    int dimandr = 0;    // a check failed in the last calculation
    double nkmax1 = 0, nkmax2 = 0;  // largest normkr1 and normkr2 met (kN)
    int antbenl = 0;                // entries of the leg and cantilever load list
    // Span lists of the pattern loading: spans that take the downward free
    // loads at 0..nkrad-1 (nkrad of the loads), the upward ones at -1 down to
    // nextr+1; span k lies between supports k-1 and k.
    vb::BArray<double, -22, 22> extrlista;
    int nextr = -1;
    // Extra point moments of a case, column 0 M (kNm), column 1 x (m).
    vb::BArray2<double, 0, 14, 0, 1> extramom;
    int antextramom = 0;
    // Free point loads of a case for the pattern loading, column 1 P (kN),
    // column 2 x (m), rows 0..antbenl-1.
    vb::BArray2<double, 0, 130, 0, 2> punktl2;
    // Travelling-load pass: -1 while one travelling group is analysed alone,
    // and which (-1 group 1, 0 group 2).
    int akensam = 0, akgrupp1 = 0;
    // Fixed parts of the normal forces of the case (kN, compression positive).
    double nkstart = 0, nkstart2 = 0;

    // Read by the analysis of every case: shear deformations found unusable
    // by the run (-1), the deflection pass of a load-grid run, the limit-load
    // factor search under way, the normal-force step done for the run, a
    // cantilever without its own check, the verification batch, results as
    // stresses; the second-order angle change per point of the iteration.
    double ejskjuv = 0;
    int nedbpass = 0, granssok = 0, ejnkmax = 0, konsutan = 0, checklage = 0, sigmalage = 0;
    vb::BArray<double, 0, 1203> andraord;

    // Read by the input picture.
    int ritkant = 624;         // right edge of the drawn beam
    int varhojd = 0;           // concrete section of varying height
    double hskala = 0;         // largest section height / 20 (m)
    int antvipptext = 0;       // lines of the lateral-torsional and column checks
    int antstaltext = 0;       // lines of the steel member check
    int djupbtg = 0;           // a concrete span or cantilever is a deep beam
    std::string eulerkvot;     // result of the second-order iteration
    double nkskala1 = 0, nkskala2 = 0;
    double ritvarde = 0;       // drawing value of the normal-force arrows
    int ritflagga = 0;         // -1 from the start of a run until the result screen is drawn
};
