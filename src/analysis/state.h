// Variables of the main window owned by the structural analysis core.
#pragma once

#include <string>

#include "platform/bounded.h"

struct AnalysisState {
    double jamvfel = 0;  // equilibrium error of the last case
    int kvalniva = 0;    // result quality of the last case: 0 none .. 3 unusable
    // Per calculation point of the last case: the lumped point loads, the
    // curvature load and the point moments.
    vb::BArray<double, 0, 1203> punktq0, krokn, pmompkt;
    vb::BArray<double, 0, 62> inspmom;  // fixed-end moment at each support (kNm)
    int skjuvdef = 0;  // the user's choice of shear deformations
    // Normal force per calculation point (kN).
    vb::BArray<double, 0, 1202> normpkt;

    // Results of the last case per calculation point: moment (kNm), shear
    // (kN), deflection (m, downward positive).
    vb::BArray<double, 0, 1203> moment, tvarkr, nedb;
    vb::BArray<double, 0, 1203> punktm;      // point-moment load per point (kNm)
    vb::BArray<double, 0, 1202> tempkrok;    // imposed angle change per point
    vb::BArray<double, 0, 1202> andraord;    // second-order angle change per point
    int solvny = 0;                          // -1: the flexibility matrix is built anew
};
