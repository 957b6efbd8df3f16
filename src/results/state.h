// Variables of the main window owned by the result screen and result queries.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ResultsState {
    int autoiter = 0;  // the automatic section-size search is running
    int visasigma = 0;  // steel results shown as stresses instead of resistances
    int mrdval = 0;     // the steel check works with resistances
    int rbrukval = 0;   // reactions shown for the service state
    // Deflections shown where y/L exceeds 1/ylgrans (0: off); ylperm -1 also
    // shows the deflection of the permanent load alone.
    double ylgrans = 0;
    int ylperm = 0;
    std::string visadiagram;  // the diagram shown ("mom" the moments)
    // Result lines of the design and the section descriptions (0..140).
    vb::BArray<std::string, 0, 140> restext;
    int antrestext = 0;
    // Result-screen state that every analysis case resets: the value at the
    // cursor, the query row, the diagram state and the query lines.
    double musvarde = 0;
    double fragrad = 0;
    int diagval = 0;
    vb::BArray<std::string, 0, 62> datarader;
    int antdata = 0;

    // The shortening of the beam by its deflection (m) and whether the input
    // picture shows it.
    int forkvisa = 0;
    double forkortning = 0;
};
