// Variables of the main window owned by the concrete input.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteInputState {
    int btgval = 0;   // concrete is the beam material
    int linvald = 0;  // tendon coordinates have been given
    // Prestressing: draw-in of the strands at the anchorage (mm), friction
    // and wobble coefficients, area of one strand (cm2), relaxation loss, and
    // the tendon steel type.
    double lasglid = 0, linmy = 0, linkfakt = 0, linarea = 0, linrelax = 0;
    std::string lintyp;
};
