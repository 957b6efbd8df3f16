// Variables of the main window owned by the help window.
// Writes the state of: none
#pragma once

#include <functional>
#include <memory>

#include "help/form3.h"
#include "platform/bounded.h"

struct HelpState {
    // The help window, made at its first showing on the surface the program
    // gives it (a recording surface when none is given).
    std::unique_ptr<Form3> form3;
    std::function<std::unique_ptr<vb::Canvas>()> hjalpyta;
    std::function<void(Form3&)> onHelpCreated;
    // The main window hides while help is shown; the view follows.
    bool huvudsynlig = true;
    std::function<void()> onVisibleChanged;
};
