// Variables of the main window owned by the printed input page and letterhead.
// Writes the state of: none
#pragma once

#include <string>

#include "platform/bounded.h"

struct ReportPagesState {
    double brevlayout = 0;  // non-zero: the variant title block of the page header
};
