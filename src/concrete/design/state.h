// Variables of the main window owned by concrete design.
// Writes the state of: none
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteDesignState {
    int brukflagga = 0;  // set by the service-state design at some cracking states
    // Prestressing force at the left anchor (kN) and the lowest row of
    // plastpk that holds the tendon's equivalent point loads.
    double spkraftv = 0;
    int spanrad = 0;
    // Angle change per point of the cracked concrete in service (rad).
    vb::BArray<double, 0, 1203> btgkrok;

    int fallmoment = 0;  // -1 while the design takes the moment of the current case
    // Cracked state per point; the bar texts of the two layers per span.
    vb::BArray<double, 0, 1209> sprickpkt;
    vb::BArray<std::string, 0, 42> armtext1, armtext2;
    // Change of slope of the tendon at each tendon point (rad), and their sum.
    vb::BArray<double, 0, 244> linvinkel;
    double vinkelsumma = 0;
    // Bottom and top reinforcement area per section (m2, a slab m2 per metre):
    // designed, or read from the reinforcement grid.
    vb::BArray<double, 0, 62> armareauk, armareaok;
    // The largest bar requirement along the beam: the number of top and
    // bottom bars (one decimal), and the bar-spacing figures of a slab.
    double erfantok = 0, erfantuk = 0, erfcok = 0, erfcuk = 0;
    int uppspanning = 0;  // the tensioning stage is checked
    // The concrete calculator's result: the reinforcement text, the crack
    // width and its terms (coefficient, mean crack spacing, mean strain).
    std::string kalkarm, kalkwk, kalkny, kalksrm, kalkeps;
};
