// A concrete beam with a support settlement in the combination pass: the
// settlement's moments crack the beam, so the first pattern is analysed with
// the load stepped up from the cracking ratio, each step on the cracked
// stiffness of the step before, in two rounds, the second from an uncracked
// beam again. The first such run while the program runs is refused with a
// note instead, and the model is reset.
#include "shell/form1.h"

using namespace rt;

namespace {

// The moments of the analysis into the envelopes, sagging and hogging.
void kuvert(Form1& f) {
    for (int i = 0; i <= f.antdel; ++i) {
        if (f.moment(i) > 0) f.mmax(i) = f.moment(i);
        if (f.moment(i) < 0) f.mmin(i) = f.moment(i);
    }
}

// The stepping cracks the beam before the run has designed it, and a
// cracked section without bars has no stiffness. A beam without bars (the
// run start clears them unless they are kept) that the moment line of the
// uncracked beam under the full load cracks is designed on that line, per
// metre of width unless it is the T section, and the stepping cracks it
// with those bars; the run's own design of the envelopes follows at its end
// as always. The moment line and the envelopes are given back as they were.
void sattningsarmering(Form1& f, double& kvotlage) {
    if (f.btgbjalke2 != 0) return;
    for (int k = 0; k <= f.antfack; ++k)
        if (f.armareauk(k) != 0 || f.armareaok(k) != 0) return;
    const auto max0 = f.mmax, min0 = f.mmin, m0 = f.moment;
    const Aterstall tillbaka([&] {
        f.mmax = max0;
        f.mmin = min0;
        f.moment = m0;
    });
    for (int i = 0; i <= f.antdel; ++i) {
        f.mmax(i) = f.mmin(i) = 0;
        step([&] {
            f.moment(i) = f.btgsnitt != 0 ? m0(i) : Div(m0(i), f.styvpkt(i));
            (m0(i) > 0 ? f.mmax(i) : f.mmin(i)) = f.moment(i);
        });
    }
    f.sprkvot = 0;
    f.btgbruk(kvotlage);
    if (f.sprkvot < 1) return;
    double mode = 0;
    f.btgdim(mode);
    f.btgkomb = -1;
}

}  // namespace

void Form1::sattningspass() {
    if (medd157visad != -1) {
        medd157visad = -1;
        preint.setVisible(false);
        refuseWithReset(medd(157));
    }
    // The service state is asked for the crack ratio from here until the
    // stepping of each round; a refusal on the way takes the request back.
    const Aterstall tillbaka([this] { sprickkvotval = 0; });
    double fore = -1, styvlage = -1, kvotlage = 0;
    auto analys = [&](double lf) {
        lastfaktor = lf;
        solvny = -1;
        kör(0);
    };
    // One load step: the analysis at lf, and the cracked stiffness of its
    // service moments for the next analysis.
    auto steg1 = [&](double lf) {
        analys(lf);
        sparabruk(0, antdel);
        btgbruk(styvlage);
    };
    // The section values are evaluated anew at the first service call.
    forbered(fore);
    sprickkvotval = -1;
    btgkomb = -1;
    analys(1);
    sattningsarmering(*this, kvotlage);
    // The crack ratio is taken on the hogging moments per metre.
    kuvert(*this);
    stodmom();
    for (int i = 0; i <= antdel; ++i) step([&] { moment(i) = Div(mmin(i), styvpkt(i)); });
    sprkvot = 0;
    btgbruk(kvotlage);
    forbered(fore);
    sprickkvotval = 0;
    btgbruk(styvlage);
    // The first round: the load stepped up from the crack ratio to the full
    // load in four, three or two steps as the ratio is large, each step on
    // the cracked stiffness of the step before.
    const double h = laststeg(sprkvot, {4, 3, 2}, 1.0011, steg1);
    // The second round starts uncracked, from the ratio of the moments of
    // the last analysis.
    sprickkvotval = -1;
    btgkomb = -1;
    lastfaktor = 1;
    kuvert(*this);
    stodmom();
    sprickpkt.clear();
    sprkvot = 0;
    btgbruk(kvotlage);
    forbered(fore);
    sprickkvotval = 0;
    // The step of the first round; a line without moment has no ratio
    // to start from.
    if (sprkvot > 0)
        for (double lf = 1 / sprkvot + h; lf <= 1.001; lf += h) steg1(lf);
    for (int i = 0; i <= antdel; ++i) mmax(i) = mmin(i) = 0;
    // The pattern, and the patterns after it, are the full load: a second
    // round whose last step stopped short of 1 (or passed it) is analysed
    // at 1 on the stiffness it reached.
    if (lastfaktor != 1) analys(1);
}
