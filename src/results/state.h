// Variables of the main window owned by the result screen and result queries.
#pragma once

#include <string>

#include "platform/bounded.h"

struct ResultsState {
    int autoiter = 0;  // the automatic section-size search is running
    int resritflagg = 0;  // -1 while the result screen or the project reader redraws the input picture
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

    // 1 when the cantilever length at that end is not 0 while no hidden end
    // span was added; set after each run, read by the support values.
    int vkonsfri = 0, hkonsfri = 0;
    // Layout of the result diagrams: the height of one band, the moment
    // scale and the window y of its zero line, the zero line of a further
    // diagram and the reference value of the deflection diagram.
    double diaghojd = 0, mskala = 0, mnoll = 0, diagmax = 0, diagref = 0;
    int visaperm = 0;  // -1 when the deflection of the permanent loads is asked for
    int resvisas = 0;   // -1 while the result screen shows results
    int textomrit = 0;  // -1 while a free text redraws the result screen
    // Set by words of the point-moment command: the calculation shows the
    // loading stages one by one; the moment scale is locked to mskalmax ..
    // mskalmin (kNm) with momref, the moment line kept when it was locked,
    // drawn as a reference; the permanent-load option of the result rows.
    int lastskede = 0;
    int momlas = 0;
    double mskalmax = 0, mskalmin = 0;
    vb::BArray<double, 0, 1203> momref;
    int permlage = 0;
    // The shortening of the beam by its deflection (m) and whether the input
    // picture shows it.
    int forkvisa = 0;
    double forkortning = 0;
};
