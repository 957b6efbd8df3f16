// Variables of the main window owned by the result screen and result queries.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ResultsState {
    int autoiter = 0;  // the automatic section-size search is running
};
