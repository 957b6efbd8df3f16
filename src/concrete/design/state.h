// Variables of the main window owned by concrete design.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteDesignState {
};
