// Variables of the main window owned by the calculation run and load combinations.
#pragma once

#include <string>

#include "platform/bounded.h"

struct RunState {
    int rorlflagga = 0;  // travelling-load run flag
    int gransrakn = 0;  // limit-load theory in force
    int dimandr = 0;    // a check failed in the last calculation
};
