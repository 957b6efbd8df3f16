// Variables of the main window owned by timber design.
// Writes the state of: analysis, concrete/design, concrete/input, loads, results, run, sections, shell, steel
#pragma once

#include <array>
#include <string>

#include "platform/bounded.h"

// The strengths of one load-duration class that a check works with (MPa):
// bending, bending of glulam laid flat, shear, tension and compression
// perpendicular to the grain.
struct Traklass {
    double fmd = 0, fmflat = 0, fvd = 0, ft90d = 0, fc90d = 0;
};

// The apex detection of a walk: an apex point is being passed, the point
// after it waits for the second check, and the slopes of the point before.
struct Apex {
    bool aktiv = false, foljd = false;
    double bak = 0, fram = 0;
};

// Buckling factor of the lateral-torsional check by the slenderness, and
// the factor of the bearing length for a support of width w (m) on each side.
double trakcrit(double lambda);
double vinkel(double w);

struct TimberState {
    int travald = 0;   // non-zero while the beam material is timber

    // Design values of the grade (MPa): bending before the load-duration
    // factor (the active class's during a check), and per load-duration
    // class 1..3 bending, shear, tension and compression perpendicular to
    // the grain.
    double trafmd = 0, trafm1 = 0, trafm2 = 0, trafm3 = 0;
    double trafvd1 = 0, trafvd2 = 0, trafvd3 = 0;
    double traft90d1 = 0, traft90d2 = 0, traft90d3 = 0;
    double trafc90d1 = 0, trafc90d2 = 0, trafc90d3 = 0;
    // Per class 1..3: flat bending of glulam, compression and tension
    // parallel to the grain, and the design 5 % modulus.
    rt::BArray<double, 1, 3> traflat, trafc, traft, trae05;
    // The active class's compression and tension parallel to the grain and
    // its 5 % modulus, read by the normal-force check of the run.
    double trafcd = 0, traftd = 0;
    int trae05d = 0;
    double traklim = 0;  // material constant of the run's buckling check

    // Modulus of the analysis (MPa): Emean of the grade, the case modulus
    // before a case, the share moduli in the deflection runs.
    double traemod = 0;
    double traedef1 = 0, traedef2 = 0, traedef3 = 0, traedef4 = 0;

    int rundtra = 0;  // round section (no width at the first point of the beam proper)

    // Notices shown once per program run.
    int lamellvarn = 0, lutvarn45 = 0, lutvarn15 = 0, lutvarn5 = 0, sortvarn = 0, anliggvarn = 0;

    // Results of the checks within one calculation: lateral-torsional
    // buckling governed somewhere, minus the largest utilisation stored in a
    // bearing zone, the utilisation line suppressed, and the largest
    // utilisation of the last check call.
    int vippdim = 0;
    int vippejkoll = 0;  // a span's varying section left the lateral-torsional check out
    double anliggutn = 0;
    int ejutnytt = 0;
    // -1 when a cantilever is given by its length alone: the support loops
    // of the checks leave out its tip and the stretch before it.
    int vkonsbort = 0, hkonsbort = 0;
};
