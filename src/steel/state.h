// Variables of the main window owned by steel design.
#pragma once

#include <string>

#include "platform/bounded.h"

struct SteelState {
};
