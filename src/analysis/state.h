// Variables of the main window owned by the structural analysis core.
#pragma once

#include <string>

#include "platform/bounded.h"

struct AnalysisState {
    int skjuvdef = 0;  // the user's choice of shear deformations
};
