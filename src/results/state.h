// Variables of the main window owned by the result screen and result queries.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ResultsState {
    int autoiter = 0;  // the automatic section-size search is running
    // Result lines of the design and the section descriptions (0..140).
    vb::BArray<std::string, 0, 140> restext;
    int antrestext = 0;
    int rbrukval = 0;  // support reactions shown for the service load as shear forces
};
