// The two numeric rules of the steel member check that every formula
// shares: the reduction factor of flexural buckling and the search for the
// utilisation of an interaction formula.
#pragma once

#include <functional>

namespace stal {

// The reduction factor of flexural buckling for the slenderness l and the
// imperfection factor a, at most 1 (1 for l = 0); phi gets the buckling
// term 1 + a (l - 0.2) + 1.1 l^2.
double knackomega(double l, double a, double& phi);

// The utilisation of an interaction formula E(f), in which every
// utilisation is divided by f, in steps of 0.01: the first of 1.01, 1.02,
// ... with E(f) <= 1 when E(1) is above 1.005, the first of 0.99, 0.98, ...
// with E(f) >= 1 when E(1) is below 0.995, 1 in between, and 0 when E(1) is
// below 0.011. e1 gets E(1).
double faktorsok(const std::function<double(double)>& E, double& e1);

}  // namespace stal
