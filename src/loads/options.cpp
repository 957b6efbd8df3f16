// The load options of the loads menu: self weight, self weight upwards and
// second-order analysis.
#include "shell/form1.h"

// The loads menu header: opening the menu shows its items and does nothing
// else.
void Form1::arlaster_Click() {}

// Each option changes what the calculation gives: the beam as it stood is
// the undo copy.
void Form1::egent0_Click() {
    undokopia();
    egentyngd = egentyngd != 0 ? 0 : -1;
    resgiltig = 0;
    egent0.setChecked(egentyngd != 0);
    egeneg.setChecked(false);
    negegen = 0;
}

void Form1::egeneg_Click() {
    undokopia();
    negegen = negegen != 0 ? 0 : -1;
    egeneg.setChecked(negegen != 0);
    egent0.setChecked(false);
    egentyngd = 0;
    resgiltig = 0;
}

void Form1::euler_Click() {
    undokopia();
    if (!euler.checked()) {
        euler.setChecked(true);
        if (ejmedd == 0) MsgBox(medd(285));
    } else {
        euler.setChecked(false);
    }
    // The second-order option changes every result.
    resgiltig = 0;
}

void Form1::eulerBock(bool bock) { euler.setChecked(bock); }

void Form1::egentyngdBock(bool bock) { egent0.setChecked(bock); }

void Form1::negativEgentyngdBock(bool bock) { egeneg.setChecked(bock); }

void Form1::gridrorligBock(bool bock) { gridrörlig.setChecked(bock); }
