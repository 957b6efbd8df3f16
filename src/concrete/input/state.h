// Variables of the main window owned by the concrete input.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteInputState {
    int btgval = 0;   // concrete is the beam material
    int linvald = 0;  // tendon coordinates have been given
};
