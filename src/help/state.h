// Variables of the main window owned by the help window.
// Writes the state of: none
#pragma once

#include <functional>
#include <cstddef>
#include <memory>

#include "help/form3.h"
#include "platform/bounded.h"

// The help window belongs to the running program, not to the model: a copy
// of the state (the reader's snapshot) neither copies nor replaces it.
class Hjalpfonster {
public:
    Hjalpfonster() = default;
    Hjalpfonster(const Hjalpfonster&) {}
    Hjalpfonster& operator=(const Hjalpfonster&) { return *this; }
    Hjalpfonster& operator=(std::unique_ptr<Form3> f) {
        p_ = std::move(f);
        return *this;
    }
    Form3* get() const { return p_.get(); }
    Form3* operator->() const { return p_.get(); }
    Form3& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }

private:
    std::unique_ptr<Form3> p_;
};

struct HelpState {
    // The help window, made at its first showing on the surface the program
    // gives it (a recording surface when none is given).
    Hjalpfonster form3;
    std::function<std::unique_ptr<rt::Canvas>()> hjalpyta;
    std::function<void(Form3&)> onHelpCreated;
    // The main window hides while help is shown; the view follows.
    bool huvudsynlig = true;
    std::function<void()> onVisibleChanged;
};
