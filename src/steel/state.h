// Variables of the main window owned by steel design.
#pragma once

#include <string>

#include "platform/bounded.h"

struct SteelState {
    double direkt = 0;  // -1 while the direct member check is on

    // Lateral-torsional buckling: the warning that it cannot be checked, the
    // largest utilisation of the case, and the line counter of the design
    // texts.
    int vippvarn = 0;
    double vippmax = 0;
    int textrad = 0;

    // Utilisation per point over the cases of the run, stored negated: the
    // section check and lateral-torsional buckling.
    vb::BArray<double, 0, 1203> utnpkt;

    // Texts of the lateral-torsional and buckling checks and of the direct
    // member check, shown in the data text of the input picture.
    vb::BArray<std::string, 0, 150> vipptext;
    vb::BArray<std::string, 0, 150> knacktext;
    int antknack = 0;
    vb::BArray<std::string, 0, 150> staltext;

    // The member checks' governing utilisation of the run.
    double maxutn = 0;
};
