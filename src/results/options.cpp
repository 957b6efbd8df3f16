// Display options of the steel results.
#include "shell/form1.h"

using namespace vb;

// "Visar sigma": steel results as stresses, without limit-load theory.
void Form1::Option4_Click() {
    visasigma = -1;
    mrdval = 0;
    flytl.setChecked(false);
    gransrakn = 0;
    antled = int16(ledtal);
    ledrakn = ledtal;
    normalkr.setVisible(false);
}
