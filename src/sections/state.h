// Variables of the main window owned by sections and section properties.
#pragma once

#include <string>

#include "platform/bounded.h"

struct SectionsState {
    int antstyv = 0;    // rows of the section table
    int profkod = 0;    // kind code of the segment being evaluated (7 = stiffness given)
    double lprofil = 0;  // section-evaluation flag read by the result screen
};
