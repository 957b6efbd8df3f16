// Variables of the main window owned by the concrete input.
// Writes the state of: none
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteInputState {
    int btgval = 0;   // concrete is the beam material
    int linvald = 0;  // tendon coordinates have been given
    // Prestressing: draw-in of the strands at the anchorage (mm), friction
    // and wobble coefficients, area of one strand (cm2), relaxation loss, and
    // the tendon steel type.
    double lasglid = 0, linmy = 0, linkfakt = 0, linarea = 0, linrelax = 0;
    std::string lintyp;
    double btgres = 0;    // concrete results of the last design
    int spannarm = 0;     // prestressing reinforcement chosen
    double spannant = 0, spannkrok = 0, rakntal = 0;
    // The concrete grade of the panel: strengths (MPa), modulus (MPa) and the
    // tensile strength as the table gave it; -1 at the early-age stage.
    double btgfcc = 0, btgfct = 0, btge = 0;
    float btgfctk = 0;
    double btgflagga = 0;
    int btgkorttid = 0;   // short-term stiffness of the section
    double cellplt = 0;   // thickness of the cellular-plastic bodies (m)
    int spannval = 0;    // -1 when prestressing is chosen in the concrete panel
    int btgsektion = 0;  // non-zero while the section is a concrete section
    // Tendon coordinate per station (m below the upper edge).
    vb::BArray<double, -1, 244> linkoord;
    // Tendon station j: its x (m, beam coordinates) and, at j + 1, the number
    // of tendons typed for it.
    vb::BArray<double, -1, 244> linpos;
    // The third value of each tendon station, kept with the project (index
    // station + 1).
    vb::BArray<double, 0, 245> linvarde;
    vb::BArray<double, 0, 120> lintal;

    double pelarval = 0;  // -1 when the concrete section is a column (menu "&Pelare")
    // Typed reinforcement per span: bar spacing and diameter (mm) of the two
    // layers; a spacing of 1000 or more is no bars.
    vb::BArray<double, 0, 44> arms1, armd1, arms2, armd2;

    // Face of the larger shrinkage (-1 bottom, 0 none, +1 top); the crack
    // coefficient of the reinforcement grade and its copy for the stiffness.
    int krympsida = 0;
    double armsprkoeff = 0.8, sprkoeff = 0.8;
    double uppspanning = 0;  // the stressing stage of prestressing
    // Force per strand at each tendon station (index station + 1, kN), the
    // share lost to the walls, and -1 when the grid's strand values hold.
    vb::BArray<double, 0, 240> linkraft;
    double vaggforlust = 0;
    int linccegen = 0;
};
