// The analysis' part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No natural-frequency run, no influence line (neither the support of a
// reaction line nor the section of a shear line, whose unit jump would
// stay in every deflection line), and none of the last load case's sums,
// support moments or per-point loads. Shear deformations, which a concrete
// run sets aside, show ticked again as the user chose them. Under undo the
// copy alone says whether limit-load theory is on. The long-term moment
// plot is offered as the menu offers it beside the theory's tick, whatever
// the beam before made of it.
void Form1::nyAnalys() {
    step([&] {
        if (skjuvval != 0) skjuv.setChecked(true);
        if (angerlas == -1) {
            flytlAv();
            gransrakn = 0;
        }
        plmlång.setEnabled(!flytl.checked());
        egensvang = 0;
        egesväng.setChecked(false);
        inflmod = 0;
        inflstod = 0;
        infltvar = 0;
        egentot = 0;
        sumreak = 0;
    });
    step([&] {
        for (int i = 0; i <= 1202; ++i) {
            normpkt(i) = 0;
            krokn(i) = 0;
            tvkrok(i) = 0;
        }
    });
    step([&] {
        for (int k = 0; k <= antfack; ++k) inspmom(k) = 0;
    });
}
