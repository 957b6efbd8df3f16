// Variables of the main window owned by steel design.
#pragma once

#include <string>

#include "platform/bounded.h"

struct SteelState {
    double direkt = 0;  // -1 while the direct member check is on

    // Lateral-torsional buckling: the warning that it cannot be checked, the
    // largest utilisation of the case, and the line counter of the design
    // texts.
    int vippvarn = 0;
    double vippmax = 0;
    int textrad = 0;
};
