// Variables of the main window owned by the input picture and mouse interaction.
#pragma once

#include <string>

#include "platform/bounded.h"

struct DrawingState {
};
