// Working tables of the travelling-load pass, made once per pass.
#pragma once

#include <vector>

#include "analysis/state.h"
#include "platform/bounded.h"

// The lines (beam proper) and support values of one analysis.
struct Aklage {
    Punktrad moment, tvarkr, nedb;
    rt::BArray<double, 0, 62> msstod, stodreak, tvarv, tvarh;
};

// A travelling group: the rows of its loads in the load tables (upward
// ranges), their typed coordinates, its extents at the typed position, and
// its travel: n positions at -vanster + k * steg from the typed position.
struct Akgrupp {
    int trap0 = 0, trap1 = -1, plast0 = 0, plast1 = -1, pmom0 = 0, pmom1 = -1;
    std::vector<double> trapx1, trapx2, plastx, pmomx;
    double vanster = 0, hoger = 0, steg = 0;
    long n = 1;
    double L = 0, R = 0;
    bool laster() const { return trap1 >= trap0 || plast1 >= plast0 || pmom1 >= pmom0; }
    double forskjutning(long k) const { return -vanster + k * steg; }
};

// The factors of a combination: group 2's and group 1's.
struct Akfaktor {
    double f2 = 0, f1 = 0;
};

struct Akpass {
    Akgrupp g1, g2;
    bool tvagrupper = false;  // group 2 holds loads and is analysed on its own
    bool fjader = false;      // an interior support is springy
    bool ejvipp = false;      // the lateral-torsional check is not made
    // Group 1 main load, group 2 main load, each with the other at its
    // smallest coefficient; the factors of the deflections.
    Akfaktor k1, k2, k3, k4;
    double r1 = 1, r2 = 1;
    // The fixed loads alone, group 2 alone at its current position, and
    // group 1 alone at each of its positions (slot 0 only when the
    // positions are not kept).
    Aklage bas, grupp2;
    std::vector<Aklage> grupp1;
    std::vector<char> klar1;
    bool klar2 = false;
    // Exponents of the biaxial interaction per span: x, y and y reduced for
    // buckling; the largest biaxial sums of the pass.
    rt::BArray<double, 0, 62> expx, expy, expyw;
    double ubiax1 = 0, ubiax2 = 0;
};
