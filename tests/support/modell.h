// The beam model in the tests: a beam given through the span menu, the
// support coordinates, and a copy of the model that tells whether a command
// changed it.
#pragma once

#include <string>
#include <vector>

#include "support/testhost.h"

// New span lengths for the beam, answered to "&Nya spännvidder" (the
// support menu shows once there is a beam).
inline void nyaSpannvidder(TestHost& h, const std::string& line) {
    h.answer({line});
    h.choose(h.form->nyaspv);
}

// Support coordinates 0..antfack.
inline std::vector<double> supports(const Form1& f) {
    std::vector<double> xs;
    for (int k = 0; k <= f.antfack; ++k) xs.push_back(f.stodx(k));
    return xs;
}

// The beam model with its loads and sections, compared as a whole.
struct Snapshot {
    explicit Snapshot(const Form1& f) : modell(f), laster(f), sektioner(f) {}
    ModelState modell;
    LoadsState laster;
    SectionsState sektioner;
};

// True when the model, the loads and the sections are exactly as in s.
bool sameModel(const Snapshot& s, const Form1& f);
