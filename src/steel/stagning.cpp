// The bracing against lateral-torsional buckling (Check5), a property of
// the beam that the steel design owns: other folders set the box only
// through the procedures here. The program ticks Check5 itself where the
// check cannot be made (a cantilever the user made, but not the hidden end
// span behind a spring or a settlement at an end support, which braces
// nothing; a singly symmetric section, hinges, a section without web, a hat
// variant that counts as braced); such a tick is taken back at the next run start, where
// its cause is looked at again, and never reaches a project file. The
// user's own tick stays with the beam: a new beam starts without it, and a
// beam read from a file has exactly the file's.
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

void Form1::egenstagning(bool stagad) {
    Check5.setValue(stagad ? 1 : 0);
    vippauto = 0;
}

void Form1::vippstagningsval(bool synlig) {
    Check5.setVisible(synlig);
    if (!synlig) egenstagning(false);
}
