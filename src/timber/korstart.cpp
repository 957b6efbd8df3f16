// The run start of the timber design.
#include "shell/form1.h"

// No bearing or lateral-torsional result yet, and the support loops over the
// real supports. (The utilisation per point went with the steel's run start.)
void Form1::korstartTrä() {
    vippdim = 0;
    vippejkoll = 0;
    anliggutn = 0;
    ejutnytt = 0;
    vkonsbort = vkonsl != 0 && vkons == 0 ? -1 : 0;
    hkonsbort = hkonsl != 0 && hkons == 0 ? -1 : 0;
}
