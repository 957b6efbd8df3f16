// The load assembly.
#include "shell/form1.h"

using namespace vb;

// Least form: point spacing, the default stiffness of 1000 kNm2 at every
// point and the first point of the beam proper.
void Form1::forbered(double) {
    if (antdel == 0) antdel = antdelstd;
    if (totlangd <= 0) return;
    steg = totlangd / antdel;
    for (int i = 0; i <= antdel; ++i) eipkt(i) = 1000 / steg;
    if (hkonsl != 0) slutx = hkonsl;
    forstapkt = vkonsl / steg;
}
