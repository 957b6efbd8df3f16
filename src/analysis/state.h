// Variables of the main window owned by the structural analysis core.
#pragma once

#include <string>

#include "platform/bounded.h"

struct AnalysisState {
};
