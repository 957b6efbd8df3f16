// Variables of the main window owned by loads and load groups.
#pragma once

#include <string>

#include "platform/bounded.h"

struct LoadsState {
    int vindlast = 0;  // a wind load has been typed in a load grid
    // Travelling-load groups 1 and 2: dynamic addition in percent, partial
    // coefficient when not the main load, smallest such coefficient.
    int aktill1 = 0, akpks1 = 0, akpkmin1 = 0;
    int aktill2 = 0, akpks2 = 0, akpkmin2 = 0;
};
