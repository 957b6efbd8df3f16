// The run start of the concrete design: the results of the last design go,
// and a prestressed beam gets the moments of its self-weight case.
#include <algorithm>

#include "shell/form1.h"

using namespace rt;

// The results of the last design go, except what keep mode and typed
// reinforcement hold; the near-support factors are 1 until the run raises
// them. Without "Behåller sprickor" the cracks of the last run go too, so
// that every run of an unchanged beam starts uncracked, as the first did;
// while an influence line is shown the imposed angle changes are its unit
// angle change and stay. The section values of the cracked stiffness are
// the run's own in any case: its first pass evaluates them anew.
void Form1::korstartBetongDim() {
    if (!sprickor.checked() && inflmod == 0) glomsprickor();
    glomsnittvarden();
    kantflagga = kantvisad = sprtextflagga = 0;
    pelutnmax = 0;
    for (int i = 0; i <= antfack; ++i) {
        stodfakth(i) = 1;
        stodfaktv(i) = 1;
        armtryck(i) = "";
        if (givenarm != -1) {
            arms1(i) = arms2(i) = 1000;
            armd1(i) = armd2(i) = 0;
        }
        if (!armer.checked()) armareauk(i) = armareaok(i) = armbehuk(i) = armbehok(i) = 0;
    }
    if (givenarm == -1) stirrupTexts();
    faltsum = 0;
    tryckvarnad = 0;
    tryckstod = 0;
    bygelflagga = 0;
}

// The self-weight case of a prestressed beam, once the calculation points
// are set: its moments are kept for the passes.
void Form1::spannegenvikt() {
    if (spannval == 0) return;
    spanningsstadium();
    forbered(0);
    lasbetongpanel();
    // The confirmation has said why the tendon cannot be computed: a
    // prestressed beam without its prestress has no results.
    if (spannfel != 0) endCommand();
    egenviktsfaktor(0.85);
    nykor();
    for (int k = CInt(forstapkt); k <= sistapkt; ++k) {
        spannmpos(k) = std::max(moment(k), 0.0);
        spannmneg(k) = std::min(moment(k), 0.0);
    }
}
