// A profiled steel sheet from the sheet table, calculated as a strip one
// metre wide.
#include "shell/form1.h"

using namespace rt;

void Form1::profilplat(Snitt& s) {
    rbruk.setCaption(medd(268));
    rbrukval = -1;
    trpflagga = -1;
    s.namn = "TRP";
    int rad = 0;
    if (!step([&] { rad = CInt(styvtab(s.rad, 1)); s.platnamn = plattab(0, rad); })) return;

    perforerad = styvtab(s.rad, 2) != 0 ? -1 : 0;
    bredned = styvtab(s.rad, 3) != 0 ? -1 : 0;
    sakklass = styvtab(s.rad, 4);
    gamman = sakklass == 2 ? 1.1 : (sakklass == 3 ? 1.2 : 1);
    const double red = perforerad != 0 ? 0.96 : 1;
    perffakt = perforerad != 0 ? 0.72 : 1;
    const double vikt = Val(plattab(1, rad));
    const double ei = Val(plattab(2, rad)) * red * 0.21;
    const double w1 = Val(plattab(3, rad)) * red;
    const double w2 = Val(plattab(4, rad)) * red;
    const double typ = Val(plattab(5, rad));
    trp200 = typ < 5 ? -1 : 0;

    step([&] { kodpos(styvtab(s.rad, 5), s.x0); });
    step([&] { kodpos(styvtab(s.rad, 6), s.x1); });
    int i0 = 0, i1 = -1;
    if (snittpunkter(s, i0, i1)) {
        for (int i = i0; i <= i1; ++i) {
            viktpkt(i) = vikt * steg;
            eipkt(i) = ei / steg;
            styvpkt(i) = bredned != 0 ? w1 : w2;
            wpkt(i) = bredned != 0 ? w2 : w1;
            bpkt(i) = typ;
        }
    }
    // Supports inside the sheet without a width of their own bear on half
    // the sheet's bearing width.
    for (int k = 0; k <= antfack + hkons; ++k) {
        step([&] {
            if (s.x0 <= stodx(k) && stodx(k) <= s.x1 && stodbredd(k) == 0)
                stodbredd(k) = Val(plattab(8, rad)) / 2000;
        });
    }
}
