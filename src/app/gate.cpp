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
        // An event nested in another leaves the ending to the outer one:
        // the signal is not thrown through Qt's frames.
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
        if (depth_ == 0 && onProgramEnd) onProgramEnd();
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
