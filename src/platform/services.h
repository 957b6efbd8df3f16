// The runtime services a window works with. The Qt program passes its own;
// tests pass scripted dialogs, recording canvases and a temporary drive.
#pragma once

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace rt {

struct Services {
    Dialogs& dialogs;
    Canvas& window;   // device 1
    Canvas& printer;  // device 0
    Files& files;
    Clock& clock;
    Random& random;
};

}  // namespace rt
