// The main window's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// The results are stale, no command is repeated by a space, and the current
// load-kind names are the line load's and the point load's again.
void Form1::nyFönster() {
    step([&] {
        resgiltig = 0;
        sistakom = "";
        for (int i = 0; i <= 5; ++i) inltal(i) = 0;
        medd(118) = medd(175);
        medd(119) = medd(173);
    });
}
