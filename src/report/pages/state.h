// Variables of the main window owned by the printed input page and letterhead.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ReportPagesState {
};
