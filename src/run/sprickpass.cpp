// The cracking of a concrete beam step by step after the load cases of a
// load-combination run: the form-removal pass under a light load while the
// concrete is young, then the service loads raised from the load at which
// the first section cracks to the full load. After every step the service
// state gives the cracked stiffness and shrinkage curvature that the next
// analysis uses.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

// The load factors of a stepped pass: from 1/a in steps of (1 - 1/a)
// divided by the divisor of the first band that a lies above (1.6, 1.3,
// 1.001), or in one step below them, while the factor stays at most grans.
// a below 1 is raised to 1, and the step is then 0.001. Returns the step.
double Form1::laststeg(double& a, const std::array<double, 3>& delare, double grans,
                       const std::function<void(double)>& steg1) {
    if (a < 1) a = 1;
    const double rest = 1 - 1 / a;
    double h = a > 1.6 ? rest / delare[0] : a > 1.3 ? rest / delare[1] : a > 1.001 ? rest / delare[2] : rest;
    if (h == 0) h = 0.001;
    const double start = 1 / a;
    for (double lf = start + h; lf <= grans; lf += h) steg1(lf);
    return h;
}

// The moment line of the step kept for the service state: per metre of
// width unless the section is the T section. The cracking passes and the
// settlement stepping keep it alike: the T section's service check takes
// the whole moment (its cracking moment is that of the whole flanged
// section), and its moment divided by the web width bw would be taken 1/bw
// times too large. The line is kept in mbruk, the line the service check's stiffness
// stage reads; vbruk holds the shear line that the run's end keeps around
// the shear check, and a moment line kept there would reach no check.
void Form1::sparabruk(int fran, int till) {
    for (int i = fran; i <= till; ++i)
        step([&] { mbruk(i) = btgsnitt != 0 ? moment(i) : Div(moment(i), styvpkt(i)); });
}

// The initial bow of a concrete column on the moment line, with the end
// eccentricities e1 and e2 and the column factor c of the column check.
void Form1::sprickbage(double e1, double e2, double c) {
    if (btgbjalke2 == 0) return;
    auto okad = [&](int i, double nw) {
        step([&] { moment(i) = Div(moment(i) > 0 ? moment(i) + nw : moment(i) - nw, c); });
    };
    if (antfack == 1) {
        for (int i = 0; i <= antdel; ++i)
            okad(i, lastfallet.normkr1 * (e1 + std::sin(3.14 * i / antdel) * totlangd / 300));
    } else if (antfack == 2) {
        const double m = stodx(1) / steg;
        auto bage = [&](int i) { return std::sin(3.14 * i / antdel) * stodx(1) / 300; };
        for (int i = CInt(forstapkt); i <= CInt(m - 1); ++i)
            step([&] {
                okad(i,
                     (lastfallet.normkr1 + lastfallet.normkr2) * (e1 * Div(m - i, m - forstapkt) + bage(i)));
            });
        for (int i = CInt(m); i <= sistapkt; ++i)
            step([&] { okad(i, lastfallet.normkr1 * (e2 * Div(i - m, sistapkt - m) + bage(i))); });
    }
}

// One analysis of a pass at the load factor lf.
void Form1::passanalys(double lf) {
    lastfaktor = lf;
    solvny = -1;
    kör(0);
    superpos();
}

// Each step drawn on the result screen, waiting for OK ("sprick").
void Form1::sprickvisa() {
    if (lastskede == 0) return;
    {
        // The step is drawn as a single case; the grids carry the loads
        // again after the drawing, also when it ends the command.
        const Behall lage(pkmod);
        pkmod = 0;
        zoombak_Click();
    }
    MsgBox("");
    normalkr.setVisible(false);
}

void Form1::sprickpass(double e1, double e2, double c) {
    if (btgval == 0) return;
    if (Val(Combo32.text()) < 100 || (Combo1.text() == "egen" && avfftd != 0)) avformningspass();
    const int fp = CInt(forstapkt);

    lastfallet.ntrap = 0;
    lastfallet.antpl2 = 0;
    for (int r = 1; r <= antgrid1rader; ++r) passlinje(r, grid1tab(r, 2) + grid1tab(r, 3), 1);
    for (int r = 1; r <= nrader2; ++r)
        for (int col : {7, 9}) {
            const double x = grid2tab(r, col);
            if (grid2neg(r, col) >= 0 && x < 10000) nypunkt((grid2tab(r, 2) + grid2tab(r, 3)) * grid2tab(r, col + 1), x, true);
        }
    lastfallet.ntrapp = 0;
    for (int k = 0; k <= antfack; ++k) faltres(k) = 0;
    solvny = -1;
    kör(0);
    faktlage = 1;
    superpos();
    sprickbage(e1, e2, c);
    if (spannval != 0) excentricitet();
    if (btgsnitt == 0)
        for (int i = fp; i <= sistapkt; ++i) step([&] { moment(i) = Div(moment(i), styvpkt(i)); });
    double fore = -1;
    forbered(fore);
    sprkvot = 0;
    sprickkvotval = -1;
    btgflagga = 0;
    // The run's last confirmation of the concrete panel.
    korbekraftelse();
    btgkomb = pkmod != 0 ? -1 : 0;
    if (nkaktiv != 0) nkmax();
    double bruk = -1;
    btgbruk(bruk);
    sprickkvotval = 0;
    forbered(fore);

    laststeg(sprkvot, {8, 5, 5}, 1, [&](double lf) {
        passanalys(lf);
        sprickvisa();
        sprickbage(e1, e2, c);
        excentricitet();
        if (btgsnitt == 0) sparabruk(fp, sistapkt);
        else sparabruk(0, antdel);
        if (pkmod != 0) btgbruk(bruk);
    });
    passanalys(1);
    sprickvisa();
    for (int i = 0; i <= antdel; ++i) mbruk(i) = moment(i);
    forstapkt = vkonsl / steg;
    sistapkt = CInt(slutx / steg);
    excentricitet();
    sparabruk(fp, sistapkt);
    if (pkmod != 0) btgbruk(bruk);
    for (int i = fp; i <= sistapkt; ++i) mrdneg(i) = vinkand(i);
    solvny = -1;
    kör(0);
    faltmom();
}

// The young beam under a light uniform load after the forms are removed.
void Form1::avformningspass() {
    const int fp = CInt(forstapkt);
    btgflagga = -1;
    lastfallet.trapl(0) = trapets{0.3, 0.3, vkonsl, slutx};
    lastfallet.ntrap = 1;
    lastfallet.antpl2 = 0;
    lastfallet.ntrapp = 0;
    for (int k = 0; k <= antfack; ++k) faltres(k) = 0;
    faktlage = 0;
    passanalys(lastfaktor);
    excentricitet();
    if (btgsnitt == 0)
        for (int i = fp; i <= sistapkt; ++i) step([&] { moment(i) = Div(moment(i), styvpkt(i)); });
    double fore = -1, bruk = -1;
    forbered(fore);
    sprkvot = 0;
    sprickkvotval = -1;
    if (spannval != 0) lasbetongpanel();
    if (pkmod != 0 && btgbjalke2 == 0) {
        btgkomb = -1;
        btgbruk(bruk);
        sprickkvotval = 0;
        forbered(fore);
    }
    auto lagra = [&] {
        excentricitet();
        sparabruk(fp, sistapkt);
    };
    laststeg(sprkvot, {4, 4, 4}, 1, [&](double lf) {
        passanalys(lf);
        lagra();
        if (pkmod != 0) btgbruk(bruk);
    });
    passanalys(1);
    lagra();
    if (pkmod != 0 && btgbjalke2 == 0) btgbruk(bruk);
}
