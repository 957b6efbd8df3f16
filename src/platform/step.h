// Skipping a failing step. Many procedures go on with their next statement
// when one faults (a bad index, a division by zero, an overflow), so that one
// bad value does not stop the rest of a drawing, a list or a file; a step run
// through `step` keeps its target's old value when it faults, because the
// step assigns only after its value is computed.
#pragma once

#include <cmath>
#include <tuple>
#include <utility>

#include "platform/numeric.h"

namespace rt {

// Runs one step; returns false when it faulted (the fault is swallowed).
template <class F>
bool step(F&& f) {
    try {
        f();
        return true;
    } catch (const Fault&) {
        return false;
    }
}

// The assignment of a formula computed in plain floating point where a
// checked operation would fault (a division by zero, an overflow): a result
// that is not finite leaves the target as it was.
inline bool setIfFinite(double& target, double v) {
    if (!std::isfinite(v)) return false;
    target = v;
    return true;
}

// Restores what a scope changed, also when a refusal ends the command.
template <class F>
struct Aterstall {
    F f;
    explicit Aterstall(F g) : f(std::move(g)) {}
    ~Aterstall() { f(); }
    Aterstall(const Aterstall&) = delete;
    Aterstall& operator=(const Aterstall&) = delete;
};

// Gives variables back the values they had where the scope began, also
// when a refusal ends the command.
template <class... T>
class Behall {
public:
    explicit Behall(T&... v) : platser_(v...), varden_(v...) {}
    ~Behall() { platser_ = varden_; }
    Behall(const Behall&) = delete;
    Behall& operator=(const Behall&) = delete;

private:
    std::tuple<T&...> platser_;
    std::tuple<T...> varden_;
};

// The orderly end of the program (exit menu, language switch, a fatal
// message). Not a Fault: no step helper swallows it. The app quits on it;
// tests catch it.
struct ProgramEnd {};

[[noreturn]] inline void endProgram() { throw ProgramEnd{}; }

// The end of one command, after its message, because of a state of the
// user's model that the command cannot work with: the command that the user
// started ends, the program keeps running and the user can mend the model.
// Not a Fault either; the command's handler catches it, and the window's
// event gate ends the event on it.
struct CommandEnd {};

[[noreturn]] inline void endCommand() { throw CommandEnd{}; }

}  // namespace rt
