// The one door through which the window's events reach the program's
// handlers. The program-end signal ends the application; a runtime fault that
// no handler caught is shown and the program goes on.
#pragma once

#include <functional>

namespace rt {
class Dialogs;
}

namespace app {

class EventGate {
public:
    explicit EventGate(rt::Dialogs& dialogs) : dialogs_(dialogs) {}

    // Runs one event. Nested events (a handler whose change sets off another
    // event of the window) run inside the outer one. After the outermost
    // event `afterEvent` brings the window up to date. Once the program has
    // ended no event runs any more.
    void run(const std::function<void()>& handler);

    bool ended() const { return ended_; }
    bool busy() const { return depth_ > 0; }

    // Called once, as soon as a handler ends the program, also in an event
    // nested in another: it leaves every loop of the application.
    std::function<void()> onProgramEnd;
    std::function<void()> afterEvent;

private:
    rt::Dialogs& dialogs_;
    bool ended_ = false;
    bool endTold_ = false;
    int depth_ = 0;
};

}  // namespace app
