// Helpers of the beam-model tests: a beam typed as spans, the support
// coordinates, and a copy of the model that tells whether a command changed it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "support/testhost.h"

// Types the span lengths through the span input.
inline void spans(TestHost& h, const std::string& line) {
    h.dialogs.inputs.push_back(line);
    h.form->nyaspv_Click();
}

// Queues the answers of the next input boxes and runs the command.
template <class Command>
void answer(TestHost& h, std::initializer_list<std::string> answers, Command command) {
    for (const std::string& a : answers) h.dialogs.inputs.push_back(a);
    command(*h.form);
}

// Support coordinates 0..antfack.
inline std::vector<double> supports(const Form1& f) {
    std::vector<double> xs;
    for (int k = 0; k <= f.antfack; ++k) xs.push_back(f.stodx(k));
    return xs;
}

// The beam model with its loads and sections, compared as a whole.
struct Snapshot {
    explicit Snapshot(const Form1& f)
        : modell(f), laster(f), sektioner(f) {}
    ModelState modell;
    LoadsState laster;
    SectionsState sektioner;
};

// True when the model, the loads and the sections are exactly as in s.
bool sameModel(const Snapshot& s, const Form1& f);
