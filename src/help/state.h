// Variables of the main window owned by the help window.
// Writes the state of: none
#pragma once

#include <string>

#include "platform/bounded.h"

struct HelpState {
};
