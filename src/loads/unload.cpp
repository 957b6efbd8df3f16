// The unloading commands: all loads, the direct line loads, the direct
// point loads. Each leaves an undo copy first.
#include "shell/form1.h"

using namespace rt;

void Form1::avlastaoppna() {
    dev(1).autoRedraw = true;
    histspar = -1;
    angerspar = -1;
    spar_Click();
    angerspar = 0;
    histspar = 0;
    dev(1).autoRedraw = false;
}

void Form1::lastresultatnoll() {
    for (int i = 0; i <= antdel; ++i) {
        punktq0(i) = 0;
        krokn(i) = 0;
        pmompkt(i) = 0;
    }
}

void Form1::punktlastnoll() {
    // Row nplast is cleared too, while the table has it.
    for (int r = 0; r <= std::min(nplast, static_cast<int>(plastl.hi1)); ++r) plastl(r, 1) = 0;
}

void Form1::avlastastang() {
    for (int k = 0; k <= antfack; ++k) inspmom(k) = 0;
    lastresultatnoll();
    double noll = 0;
    forbered(noll);
    ritindata(noll, noll);
    resgiltig = 0;
}

void Form1::avtrap_Click() {
    avlastaoppna();
    ntrapg1 = -1;
    ntrapg2 = -1;
    ntrap = 0;
    npara = 0;
    avlastastang();
}

void Form1::avp_Click() {
    avlastaoppna();
    punktlastnoll();
    nplast = 0;
    nplastg1 = -1;
    nplastg2 = -1;
    avlastastang();
}

void Form1::avall_Click() {
    avlastaoppna();
    akande = 0;
    normkr1 = 0;
    normkr2 = 0;
    punktlastnoll();
    npmom = 0;
    ntrap = 0;
    ntrapp = 0;
    nplast = 0;
    pm1grp = -1;
    nplastg1 = -1;
    ntrapg1 = -1;
    npara = 0;
    normalkr.setVisible(true);
    pl2grp = -1;
    nplastg2 = -1;
    ntrapg2 = -1;
    for (ui::MenuItem* m : {&plast, &trap, &plastflytt}) m->setVisible(true);
    // While the section keeps the grids as the source of loads, the direct
    // loads stay out of reach.
    if (lastlage != -1) pkmod = 0;
    if (lastlage == -1 && pkmod != 0)
        for (ui::MenuItem* m : {&plast, &trap, &plastflytt, &normalkr}) m->setVisible(false);
    nkrok = 0;
    Grid1.setVisible(false);
    normalkr.setVisible(true);
    krok.setVisible(true);
    Grid2.setVisible(false);
    antpl2 = 0;
    antbenl = 0;
    for (int k = 0; k <= antfack; ++k) inspmom(k) = 0;

    for (const auto& [grid, rows] : {std::pair<ui::Grid*, int>{&Grid1, nrader1}, {&Grid2, nrader2}})
        for (int r = 1; r <= std::min(rows, grid->rows() - 1); ++r)
            for (int c = 0; c <= 11; ++c) grid->setCell(r, c, "");
    for (int c = 0; c <= 8; ++c) {
        pmoml(c, 0) = 0;
        pmoml(c, 1) = 0;
        for (int r = 1; r <= Grid5.rows() - 1; ++r) Grid5.setCell(r, c, "");
    }
    brukflagga = 0;
    nrader1 = -1;
    nrader2 = -1;
    nrader5 = -1;
    lastresultatnoll();
    normkr1 = 0;
    normkr2 = 0;
    nkaktiv = 0;
    double noll = 0;
    if (!sprickor.checked()) forbered(noll);
    ritindata(noll, noll);
    resgiltig = 0;
}
