// Variables of the main window owned by concrete design.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteDesignState {
    int brukflagga = 0;  // set by the service-state design at some cracking states
};
