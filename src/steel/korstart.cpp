// The run start of the steel design: the results of the previous run go.
#include "shell/form1.h"

// The utilisations, the lateral-torsional buckling results and the design
// texts of the previous run go, and so does a tick of Check5 that the
// program made itself; the run start's checks read Check5 next.
void Form1::korstartStål() {
    vippvarn = 0;
    for (int i = 0; i <= decltype(utnpkt)::hi; ++i) {
        utnpkt(i) = 0;
        vipputn(i) = 0;
    }
    antstalrad = 0;
    textrad = 0;
    vippgrad = 0;
    vippfalt1 = 0;
    vippfaltn = 0;
    vippmax = 0;
    maxutn = 0;
    vippres = 0;
    vippstyr = 0;
    vippstagningstart();
}
