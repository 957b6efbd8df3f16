// Variables of the main window owned by timber design.
// Writes the state of: none
#pragma once

#include <string>

#include "platform/bounded.h"

struct TimberState {
    int travald = 0;  // non-zero while the beam material is timber
    double anligg = 0;   // utilisation of the bearing at the supports
    double traemod = 0;  // modulus of elasticity of the timber grade for the analysis (MPa)
};
