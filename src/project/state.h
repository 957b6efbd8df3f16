// Variables of the main window owned by project files, undo history and the input line.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ProjectState {
    // Document header of the printed pages.
    std::string konstruktor, littera, dokumentnamn, projnamn;
};
