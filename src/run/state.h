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
};
