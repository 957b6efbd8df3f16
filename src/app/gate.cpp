#include "app/gate.h"

#include <exception>
#include <string>

#include "platform/dialogs.h"
#include "platform/numeric.h"
#include "platform/step.h"

namespace app {

void EventGate::run(const std::function<void()>& handler) {
    if (ended_) return;
    std::string failure;
    ++depth_;
    try {
        handler();
    } catch (const rt::ProgramEnd&) {
        // The signal is not thrown through Qt's frames: an event nested in
        // another ends here, and the outer one unwinds as the app leaves its
        // loops.
        ended_ = true;
    } catch (const rt::CommandEnd&) {
        // The command ended after its message; the program goes on.
    } catch (const rt::Fault& f) {
        failure = f.what();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    --depth_;
    if (ended_) {
        // Told at once, also inside a nested event: the frame closed while a
        // box's own loop runs (a prompt waiting for its answer) must not leave
        // that loop, and the program, running without a window.
        if (!endTold_ && onProgramEnd) {
            endTold_ = true;
            onProgramEnd();
        }
        return;
    }
    if (!failure.empty()) {
        // A fault that no handler took care of: the user is told, and the
        // program goes on with the next event rather than ending.
        dialogs_.msgBox("Körfel / Run-time error:\n" + failure, rt::mbOKOnly | rt::mbCritical, "");
    }
    if (depth_ == 0 && afterEvent) afterEvent();
}

}  // namespace app
