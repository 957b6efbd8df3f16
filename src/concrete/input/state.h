// Variables of the main window owned by the concrete input.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteInputState {
};
