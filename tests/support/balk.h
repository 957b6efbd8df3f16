// A beam for the load and section tests, set directly in the model: spans
// from x = 0, no cantilevers, antdel calculation divisions, and the hinge
// stiffness divisor that a typed span list sets.
#pragma once

#include <initializer_list>
#include <vector>

#include "shell/form1.h"

template <class Spann>
void balkav(Form1& f, const Spann& spann, int antdel) {
    f.antfack = 0;
    f.stodx(0) = 0;
    double x = 0;
    for (double l : spann) {
        x += l;
        f.stodx(++f.antfack) = x;
    }
    f.totlangd = x;
    f.slutx = x;
    f.vkonsl = 0;
    f.hkonsl = 0;
    f.antdel = antdel;
    f.antdelstd = antdel;
    f.steg = x / antdel;
    f.ledfaktor = 800000;
}

inline void balk(Form1& f, std::initializer_list<double> spann, int antdel = 1200) { balkav(f, spann, antdel); }
inline void balk(Form1& f, const std::vector<double>& spann, int antdel = 1200) { balkav(f, spann, antdel); }

// The load assembly with the full legend.
inline void forbered(Form1& f) {
    double noll = 0;
    f.forbered(noll);
}
