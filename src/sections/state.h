// Variables of the main window owned by sections and section properties.
#pragma once

#include <string>

#include "platform/bounded.h"

struct SectionsState {
    // Section table, one row per beam segment (rows 0..20): column 0 the kind
    // code, 1 to 4 the kind's dimensions or values, 5 the segment's start x
    // and 6 its end x (values of 1000 and above are coded positions).
    vb::BArray2<double, 0, 20, 0, 6> styvtab;
    int antstyv = 0;     // rows of the section table
    int profkod = 0;     // kind code of the segment being evaluated (7 = stiffness given)
    double lprofil = 0;  // section-evaluation flag read by the result screen
    int platsnitt = 0;   // -1 after a profiled-sheet segment has been evaluated
    int stalval = 0;       // steel design flag
    double profflagga = 0;  // switch read by the section input

    // Per calculation point: bending stiffness divided by the point spacing
    // (EI / steg), second bending stiffness (kNm2), section height (m), shear
    // stiffness stored as 3 GA / totlangd.
    vb::BArray<double, 0, 1203> eipkt, styv2pkt, hojdpkt;
    vb::BArray<float, 0, 1202> gapkt;
};
