// Variables of the main window owned by the printed calculation report.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ReportState {
};
