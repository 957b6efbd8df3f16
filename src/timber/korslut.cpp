// The end of a timber beam's load-combination run: the design of the
// envelopes, its utilisation line and the result screen, where the run's
// command ends.
#include "shell/form1.h"

using namespace rt;

// Timber: the design of the envelopes, its utilisation line, and the
// result screen. The command ends here.
void Form1::traslut() {
    byt67rader();
    double mode = 0;
    tradim(mode);
    if (ejutnytt == 0 && nkaktiv == 0 && alumval == 0) {
        restrad(medd(53) + Str(CInt(100 * static_cast<double>(tramax))) + "%");
        if (tramax > 1 && rostfritt == 0 && alumval == 0) {
            restrad(medd(52));
            dimandr = -1;
        }
        if (anliggutn + tramax < 0.001) restrad(medd(396));
    }
    // The envelopes were scaled back at the start of the passes; the
    // support values are scaled back once here, as the run end does.
    lutslut();
    mode = -2;
    tradim(mode);
    zoombak_Click();
}
