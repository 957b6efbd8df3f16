// The concrete design's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No reinforcement texts at the supports, no cracks kept from the beam
// before, and the notice that the bars need more than one layer shows again.
void Form1::nyBetongDim() {
    step([&] {
        for (int k = 0; k <= antfack; ++k) {
            armuk(k) = "";
            armok(k) = "";
        }
    });
    // No imposed angle change: neither a shrinkage rotation nor the unit
    // angle change of a moment influence line.
    glomsprickor();
    glomsnittvarden();
    lagervarnad = 0;
    // No tendon: its equivalent point loads (the rows of plastpk from
    // pkstart up) and the end moment of its anchor force are no loads of
    // the next beam.
    pkstart = 0;
    linkraftv = 0;
}

// No point cracked, and no shrinkage curvature of cracked or uncracked
// points for the analysis.
void Form1::glomsprickor() {
    sprickpkt.clear();
    krympkrok.clear();
}
