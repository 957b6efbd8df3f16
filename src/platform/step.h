// Skipping a failing step. The old program went on with the next statement
// after a runtime error in many procedures; a step run through `step` keeps
// its target's old value when it faults, because the step assigns only after
// its value is computed.
#pragma once

#include <cmath>
#include <utility>

#include "platform/numeric.h"

namespace vb {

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

// The assignment of a formula that would have faulted in the old runtime
// (a division by zero, an overflow): a result that is not finite leaves the
// target as it was.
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

// The orderly end of the program (exit menu, language switch, a fatal
// message). Not a Fault: no step helper swallows it. The app quits on it;
// tests catch it.
struct ProgramEnd {};

[[noreturn]] inline void endProgram() { throw ProgramEnd{}; }

// The end of one command because of a state of the user's model, where the
// old program ended itself after its message: the command that the user
// started ends, the program keeps running. Not a Fault either; the command's
// handler catches it, and the window's event gate ends the event on it.
struct CommandEnd {};

[[noreturn]] inline void endCommand() { throw CommandEnd{}; }

}  // namespace vb
