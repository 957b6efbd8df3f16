// Variables of the main window owned by the structural analysis core.
#pragma once

#include <string>

#include "platform/bounded.h"

struct AnalysisState {
    // Normal force per calculation point (kN).
    vb::BArray<double, 0, 1202> normpkt;
};
