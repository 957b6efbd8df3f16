// Variables of the main window owned by steel design.
#pragma once

#include <string>

#include "platform/bounded.h"

struct SteelState {
    double direkt = 0;  // -1 while the direct member check is on
};
