// Stability functions of the slope-deflection method: the end-stiffness
// factors of a straight prismatic member with an axial force. The argument
// q is the axial force divided by the Euler load 9.87 EI / L^2, compression
// positive, tension negative. At q = 0 they are 4, 2, 6 and 12.
#pragma once

namespace analys {

struct Stabilitetsfaktorer {
    double s = 4;     // kå: moment at an end per unit rotation of it (EI/L)
    double sc = 2;    // cee: carry-over moment (EI/L)
    double psi = 1;   // common denominator; kåte = 12 / psi (EI/L^3)
};

// All factors of one q, formed once. The half-wave parameter is
// u = 1.571 sqrt|q|. Values may be infinite or NaN near the poles of tan
// and when the exponential of a large tension overflows: callers check.
Stabilitetsfaktorer stabilitetsfaktorer(double q);

double kå(double q);
double cee(double q);
double cete(double q);  // kå + cee, the factor of EI/L^2 of a sway
double kåte(double q);

}  // namespace analys
