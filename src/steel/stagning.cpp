// The bracing against lateral-torsional buckling (Check5) and the steel
// results of a run. The program ticks Check5 itself where the check cannot
// be made (a cantilever, a singly symmetric section, hinges, a section
// without web, a hat variant that counts as braced); such a tick is taken
// back at the next run start, where its cause is looked at again, while a
// tick of the user's own stays.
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

void Form1::stalstart() {
    for (int i = 0; i <= decltype(utnpkt)::hi; ++i) {
        utnpkt(i) = 0;
        vipputn(i) = 0;
    }
    antstalrad = 0;
    antvipptext = 0;
    textrad = 0;
    vippgrad = 0;
    vippfalt1 = 0;
    vippfaltn = 0;
    vippmax = 0;
    vippred = 0;
    maxutn = 0;
    akmaxutn = 0;
    vippres = 0;
    vippstyr = 0;
    vippstagningstart();
}
