// The timber lines of the result screen, once per calculation: the
// utilisation of a timber column, the warning for an undersized member, and
// how the beam is braced against lateral-torsional buckling and whether that
// governs.
#include "shell/form1.h"

using namespace rt;

void Form1::trarader() {
    if (resgiltig != 0 || travald == 0 || alumval != 0) return;
    const int u = CInt(100 * maxutn);
    if (nkaktiv != 0 && pkmod != 0) restrad(medd(53) + Str(u) + "%");
    if (u > 100) {
        restrad(medd(52));
        dimandr = -1;
    }
    if (rundtra != 0) return;
    const std::string styr = vippdim != 0 ? medd(355) : medd(356);
    if (Check7.value() == 1)
        restrad(medd(215));
    else if (Check6.value() == 1)
        restrad(medd(209) + styr);
    else
        restrad(vippdim != 0 ? medd(218) + medd(350) : medd(356));
}
