// Variables of the main window owned by concrete design.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteDesignState {
    int brukflagga = 0;  // set by the service-state design at some cracking states
    // Cracked state per point; the bar texts of the two layers per span.
    vb::BArray<double, 0, 1209> sprickpkt;
    vb::BArray<std::string, 0, 42> armtext1, armtext2;
};
