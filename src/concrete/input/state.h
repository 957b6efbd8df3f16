// Variables of the main window owned by the concrete input.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteInputState {
    int spannval = 0;    // -1 when prestressing is chosen in the concrete panel
    int btgsektion = 0;  // non-zero while the section is a concrete section
};
