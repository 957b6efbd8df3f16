// A concrete beam with a support settlement in the combination pass: the
// settlement's moments crack the beam, so the first pattern is analysed
// with the load stepped up from the cracking ratio twice over, each step on
// the cracked stiffness of the step before.
#include "shell/form1.h"

using namespace vb;

void Form1::sattningspass() {
    if (medd157visad == 0) {
        MsgBox(medd(157));
        medd157visad = -1;
        preint.setVisible(false);
    }
    double fore = -1, bruk = -1;
    forbered(fore);
    lastfaktor = 1;
    solvny = -1;
    kör(0);
    auto kuvert = [&] {
        for (int i = 0; i <= antdel; ++i) {
            if (moment(i) > 0) mmax(i) = moment(i);
            if (moment(i) < 0) mmin(i) = moment(i);
        }
    };
    kuvert();
    stodmom();
    for (int i = 0; i <= antdel; ++i) step([&] { moment(i) = Div(mmin(i), styvpkt(i)); });
    // The cracking ratio of the settlement's moment line.
    forbered(fore);
    sprkvot = 0;
    sprickkvotval = -1;
    btgkomb = -1;
    btgbruk(bruk);
    sprickkvotval = 0;
    auto steg1 = [&](double lf) {
        lastfaktor = lf;
        solvny = -1;
        kör(0);
        for (int i = 0; i <= antdel; ++i) step([&] { mbruk(i) = Div(moment(i), styvpkt(i)); });
        btgbruk(bruk);
    };
    laststeg(sprkvot, {4, 3, 2}, 1.0011, steg1);
    lastfaktor = 1;
    kuvert();
    stodmom();
    sprickpkt.clear();
    forbered(fore);
    laststeg(sprkvot, {4, 3, 2}, 1.001, steg1);
    for (int i = 0; i <= antdel; ++i) mmax(i) = mmin(i) = 0;
}
