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
    sprickpkt.clear();
    lagervarnad = 0;
}
