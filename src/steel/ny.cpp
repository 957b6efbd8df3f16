// The steel design's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// The steel panel closes and the calculator mode is left. The panel offers
// both bracings again, as in a new window: a run with a normal force hid the
// bracing at point loads, and typing a line while stainless steel was chosen
// hid the bracing against lateral-torsional buckling.
void Form1::nyStål() {
    step([&] {
        Frame3.setVisible(false);
        Check4.setVisible(true);
        Check5.setVisible(true);
    });
    step([&] {
        if (direkt == -1) direktav();
    });
}
