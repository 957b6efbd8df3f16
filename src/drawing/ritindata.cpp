// The input picture.
#include "shell/form1.h"

using namespace vb;

// Least form: places the ends of the beam that every redraw places, and
// the drawn beam's width that the mouse actions read; draws nothing yet.
void Form1::ritindata(double, double) {
    slutx = hkonsl == 0 ? totlangd : hkonsl;
    stodx(0) = 0;
    stodx(antfack) = totlangd;
    ritkant2 = nkaktiv != 0 ? 576 : 600;
}
