// The display options of the "&Text" menu: what the input picture and the
// result screen draw, and the prompt layout for large system fonts. Each
// flips its check mark and redraws what reads it.
#include "shell/form1.h"

using namespace rt;

void Form1::rittr_Click() {
    rittr.setChecked(!rittr.checked());
    step([&] { ritindata(0, 0); });
}

void Form1::tvär_Click() {
    plottvar = plottvar == 1 ? 0 : 1;
    tvär.setChecked(plottvar == 1);
    if (resfinns != 0) step([&] { zoombak_Click(); });
}

void Form1::styvplott_Click() {
    plottstyv = styvplott.checked() ? 0 : -1;
    styvplott.setChecked(plottstyv != 0);
    zoombak_Click();
}

void Form1::plmlång_Click() { visningsval(plmlång); }
void Form1::plmbruk_Click() { visningsval(plmbruk); }

// A plot of the result screen: shown at the next redraw, at once when there
// are results.
void Form1::visningsval(ui::MenuItem& item) {
    item.setChecked(!item.checked());
    if (resfinns != 0) zoombak_Click();
}

void Form1::stort_Click() {
    stort.setChecked(!stort.checked());
    sprak();
}

void Form1::rittrBock(bool bock) { rittr.setChecked(bock); }
