// The run start of the concrete input.
#include "shell/form1.h"

// A beam without prestressing has no tendon line to choose and no count of
// it; the concrete results of the last design go. The run starts from the
// finished member: a calculation stopped at form stripping or at the
// tensioning leaves no young concrete to this one.
void Form1::korstartBetongIndata() {
    if (spannval == 0) {
        linvald = 0;
        rakntal = 0;
    }
    btgres = 0;
    btgflagga = 0;
}

// The member at form stripping or at the tensioning of the strands: its
// sections are evaluated without creep until the run's passes set it back.
void Form1::spanningsstadium() { btgflagga = -1; }
