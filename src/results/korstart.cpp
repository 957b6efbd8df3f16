// The run start of the result screen.
#include "shell/form1.h"

using namespace rt;

// The result texts and the value queries of the previous run go; a timber
// beam's service-state choice starts over.
void Form1::korstartResultat() {
    step([&] {
        for (int i = 0; i <= CInt(antrestext + 1); ++i) restext(i) = "";
    });
    if (travald != 0) {
        rbruk.setCaption(medd(267));
        rbrukval = 0;
    }
    omfragaklar = 0;
    frekvrad = 0;
}
