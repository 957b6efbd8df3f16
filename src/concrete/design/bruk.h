// What the set-up of the concrete service state hands to its stages.
#pragma once

struct Bruk {
    double zetabruk = 0;  // "Zetabruk": the cracking moment of the stiffness stage is divided by it
    double zetalang = 0;  // "Zetalång": the same for the crack width
    double es = 2.0e8;    // steel modulus of the cracked section (kN/m2)
    double alfa = 0;      // es / btgeeff
    double amin = 0;      // a column's face area of the minimum top bars (m2)
    double a2t = 0, a2b = 0;  // areas of two top and two bottom bars of a beam or T beam (m2)
};
