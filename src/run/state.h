// Variables of the main window owned by the calculation run and load combinations.
#pragma once

#include <string>

#include "platform/bounded.h"

// The span patterns of the combination pass.
enum class Monster {
    A,  // first pattern: support moments extrapolated from beside the supports
    B,  // the patterns superposed with the point moments of the grid
    D,  // two spans beside a support, then alternately
    E,  // the same with the upward free loads
};

struct RunState {
    int rorlflagga = 0;  // travelling-load run flag
    int trapk = 0;       // timber run with its loads from the load grids
    int gransrakn = 0;   // the limit-load calculation is running
    int dimandr = 0;    // a check failed in the last calculation
    double nkmax1 = 0, nkmax2 = 0;  // largest normkr1 and normkr2 met (kN)
    int antbenl = 0;                // entries of the leg and cantilever load list

    // The combination pass: the span lists of a pattern (first list from
    // element 0 up, nkrad entries; second from -1 down to nextr + 1), springy
    // supports with a point load beside them, the run's largest timber
    // moment and shear per point of a case and its timber utilisation.
    vb::BArray<double, -46, 46> extrlista;
    double nextr = -1;
    vb::BArray<double, 0, 62> fjadpunkt;
    int fjadlast = 0;
    vb::BArray<float, 0, 1203> tramom, tratvar;
    float tramax = 0;
    double vippmax1 = 0, vippmax2 = 0;
    int stodfbtg = 0;  // a concrete section with a support settlement
    // The load cases: the free point loads (column 1 P, column 2 x) with the
    // count antbenl, the fixed parts of the normal forces, the load-duration
    // letter of a timber case, the self weight of spans 1 and 2 taken as
    // normal force, their scales, the largest normal force of the cases, the
    // first eccentricities at the first and second position.
    vb::BArray2<double, 0, 130, 0, 2> punktl2;
    double nkstart = 0, nkstart2 = 0;
    std::string lasttid;
    double pelvarde = 0, kombvarde6 = 0, nkskala1 = 0, nkskala2 = 0, resvarde = 0;
    double ritvarde = 0, ritvarde3 = 0;
    int akgrupp = 0;  // travelling group analysed alone: -1 group 1, 0 group 2
    // The run end: the rotations kept over the deflection pass of the
    // permanent loads, and the largest deflection of each span (m).
    vb::BArray<double, 0, 1202> vinkandspar;
    vb::BArray<double, 0, 45> ymaxfalt;

    // UNTIL MERGED (declared on wt-run / wt-kor).
    vb::BArray<double, 0, 1203> mbruk, vbruk;
    int neglast = 0;
    int ritpos = 0;
    vb::BArray<double, 0, 1203> mmax, mmin, vmax, vmin, nedbmax, nedbmin, vmaxdim, vmindim;
    vb::BArray<double, 0, 62> rbrmax, rbrmin, tvarh, tvarv, rmax, rmin, msmin, inspmax, mfaltmax, vhmax, vvmax;
    int olycksfall = 0;
    int utanpunkt = 0;
    int helbrott = 0, helbruk = 0;
    int armgrid = 0;
    vb::BArray2<double, 0, 20, 0, 20> grid2neg;
    vb::BArray<double, 0, 64> lastgrlista;
    int antlastgr = 1;
    double ea = 0;
    double ejskjuv = 0;
    double pelarval = 0;
    int fallmoment = 0;
    int visad383 = 0;  // the first-order note of concrete has been shown
    // The envelopes of the concrete iterations of a run, kept for a section
    // alternative: largest and smallest shear per point.
    vb::BArray<double, 0, 1203> vmax2, vmin2;
};
