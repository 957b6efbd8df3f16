// The calculation run's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// Nothing of the last run is left (no note of a deep concrete beam in the
// new beam's picture), and the calculation is on its menu and its key
// again; the service moment plot that a run offered is hidden. No
// travelling-load run is made for the new beam: its panel's button cancels
// until one is; no second-order curvature of an Euler II run bends its
// deflection line.
void Form1::nyKörning() {
    for (int i = 0; i <= andraord.hi; ++i) andraord(i) = 0;
    step([&] {
        akkord = 0;
        antled0 = 0;
        djupbtg = 0;
        nedbrad = 0;
        // No case of the beam before: the picture of a beam on the grids
        // shows none until one is built.
        lastfallet = {};
        ritpos = 0;
        eulerkvot = "";
        run.setVisible(true);
        runn.setVisible(true);
        plmbruk.setVisible(false);
    });
}
