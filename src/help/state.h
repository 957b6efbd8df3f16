// Variables of the main window owned by the help window.
#pragma once

#include <string>

#include "platform/bounded.h"

struct HelpState {
};
