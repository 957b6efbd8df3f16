// The service state of a concrete beam, T beam, slab or column: the common
// set-up, then either the cracked stiffness for the next analysis (mode -1,
// and the result screen's redraw) or the crack widths and the long-term edge
// stress (modes 0 and 1).
#include "concrete/design/bruk.h"
#include "shell/form1.h"

using namespace rt;

void Form1::btgbruk(double& flagga) {
    // The stages take the end supports at the beam's ends while they run;
    // every way out gives the analysis its own coordinates back.
    Aterstall tillbaka([this] {
        stodx(0) = 0;
        stodx(antfack) = totlangd;
    });
    Bruk u;
    if (hkonsl != 0 && hkons == 0) armareaok(antfack) = armareaok(antfack - 1);
    if (vkonsl != 0 && vkons == 0) armareaok(0) = armareaok(1);
    if (btgbjalke2 != 0) {
        const double fi = Val(Combo5.text()) / 1000;
        u.amin = 3.141 * fi * fi / 4 * Val(Combo25.text());
    }
    std::string grad = Combo1.text();
    int ett = 1;
    btgklass(grad, btgfcc, btgfct, ett);
    tackok = Val(Combo8.text()) / 1000 + Val(Combo5.text()) / 2000;
    tackuk = Val(Combo9.text()) / 1000 + Val(Combo6.text()) / 2000;
    u.zetabruk = Val(Combo17.text());
    langutn = 0;
    btgfct = btgfctk;
    if (u.zetabruk == 0) refuseWithReset(medd(112));
    if (armareaok(0) == 0) armareaok(0) = armareaok(1);
    if (armareaok(antfack) == 0) armareaok(antfack) = armareaok(antfack - 1);
    u.zetalang = Val(Combo15.text());
    stodx(0) = vkonsl;
    stodx(antfack) = slutx;
    stodx(-1) = stodx(0);
    stodx(antfack + 1) = stodx(antfack);
    if (btgflagga == 0) kryptal = Val(Combo14.text()) * (direkt != 0 ? 1 : langtidkvot);
    if (btgbjalke != 0 || btgsnitt != 0) {
        const double dt = Val(Combo5.text()), db = Val(Combo6.text());
        u.a2t = 3.14 * dt * dt / 2000000;
        u.a2b = 3.14 * db * db / 2000000;
    }
    step([&] { btgeeff = Finite(Div(btge * 1000, 1 + kryptal)); });
    step([&] { u.alfa = Div(u.es, btgeeff); });

    // A call that asks for the crack ratio gets it whatever its mode.
    if (flagga == -1 || sprickkvotval != 0 || (ritpos != 0 && btgomkor == 0)) {
        if (btgsnitt != 0)
            brukStyvhetT(u);
        else
            brukStyvhet(u);
    } else {
        brukSprickvidd(u);
    }
}
