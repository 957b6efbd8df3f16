// The run start of the sections: what the last evaluation and design along
// the beam left goes, once the run's checks have passed; the calculation
// points evaluate the sections again.
#include "shell/form1.h"

using namespace rt;

// Stainless steel and aluminium are steel sections: a timber or concrete
// beam drops the choice.
void Form1::rostfrittkontroll() {
    if (travald != 0 || btgmaterial != 0) rostfritt = 0;
}

void Form1::korstartSektioner() {
    minsekt = 200;
    btgsnitt = 0;
    rorflagga = 0;
    vkrflagga = 0;
    // No lateral-torsional buckling check with a cantilever or a singly
    // symmetric section.
    ejvipp = konsutan != 0 || osymflagga != 0 ? -1 : 0;
    if (givenarm != -1) btgrad = 0;
    step([&] {
        for (int i = 0; i <= antdel; ++i) vrd(i) = 0;
    });
    if (btgbjalke2 == 0)
        step([&] {
            for (int i = 0; i <= antdel; ++i) mrdneg2(i) = mrdpos2(i) = 0;
        });
    step([&] {
        for (int i = 0; i <= antdel; ++i) gapkt(i) = 0;
    });
    stalvarde6 = 0;
    kortext = 0;
    // The class-3 refusal is shown again in every calculation.
    klass3fel = 0;
}
