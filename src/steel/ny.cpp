// The steel design's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// The steel panel closes and the calculator mode is left; no check line of
// the old beam is left for the new one's screen. The panel offers
// both bracings again, as in a new window: a run with a normal force hid the
// bracing at point loads, and typing a line while stainless steel was chosen
// hid the bracing against lateral-torsional buckling. The bracing is the
// beam's: the new beam starts unbraced, whoever ticked the boxes (the grade
// and the other choices of the panel stay the user's). The boxes are
// cleared once the calculator mode is left, whose captions follow Check5.
// The forces and lengths typed into the calculator were the old beam's: a
// new beam has a fresh window's, also in the values that ticking Check5
// echoes into the boxes.
void Form1::nyStål() {
    step([&] {
        Frame3.setVisible(false);
        Check4.setVisible(true);
        vippstagningsval(true);
    });
    step([&] {
        if (direkt == -1) direktav();
    });
    kontrollraderBort();
    mxmax = msxd = mykalk = vykalk = lknx = lkny = 0;
    mxvipp = 0;
    step([&] {
        Check4.setValue(0);
        egenstagning(false);
    });
}
