// The bracing against lateral-torsional buckling (Check5). The program ticks
// Check5 itself where the check cannot be made (a cantilever, a singly
// symmetric section, hinges, a section without web, a hat variant that
// counts as braced); such a tick is taken back at the next run start, where
// its cause is looked at again, while a tick of the user's own stays.
#include "shell/form1.h"

void Form1::vippstagning() {
    if (Check5.value() == 1) return;
    vippsattning = true;
    Check5.setValue(1);
    vippsattning = false;
    vippauto = -1;
}

void Form1::vippstagningstart() {
    if (vippauto == 0) return;
    vippsattning = true;
    Check5.setValue(0);
    vippsattning = false;
    vippauto = 0;
}
