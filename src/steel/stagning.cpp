// The bracing against lateral-torsional buckling (Check5), a property of
// the beam that the steel design owns: other folders set the box only
// through the procedures here. The program ticks Check5 itself where the
// check cannot be made (a cantilever the user made, but not the hidden end
// span behind a spring or a settlement at an end support, which braces
// nothing; a singly symmetric section, hinges, a section without web);
// such a tick is taken back at the next run start, where its cause is
// looked at again, and never reaches a project file. The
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

// The run's own tick where it could not check lateral-torsional buckling,
// given before its result screen shows how the member is braced: a member
// with a cantilever the user made or of a singly symmetric section (the
// note once), and, in the single case, an unbraced hollow or hat section
// whose span is longer than the check can take (vippvarn, found by the
// analysis; the note at every run). A hat section under a normal force has
// no result screen: the screen refuses it and starts a new beam.
void Form1::vippstagningslut() {
    if (!stalsekt() || sigmaval != 0) return;
    if (nkaktiv != 0 && (profkod == 14 || profkod == 15)) return;
    if (ejvipp != 0 && Check5.value() != 1) {
        if (vippvarnad == 0) MsgBox(medd(256));
        vippvarnad = -1;
        vippstagning();
    }
    const bool enkeltFall = pkmod == 0 && akande == 0 && dimensioneringsfall();
    if (enkeltFall && varsekt == 0 && utanpunkt == 0 && vippvarn != 0) {
        MsgBox(medd(408));
        vippstagning();
    }
}

void Form1::egenstagning(bool stagad) {
    Check5.setValue(stagad ? 1 : 0);
    vippauto = 0;
}

void Form1::vippstagningsval(bool synlig) {
    Check5.setVisible(synlig);
    if (!synlig) egenstagning(false);
}
