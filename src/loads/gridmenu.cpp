// The menu items that show the load grids and switch the program to the loads
// of the load combinations.
#include "shell/form1.h"

using namespace rt;

namespace {

// The counts of the direct loads' records go to 0; the records stay in their
// tables.
void direktposterTomma(Form1& f) {
    f.ntrap = 0;
    f.nplast = 0;
    f.ntrapp = 0;
    f.antpl2 = 0;
    f.antbenl = 0;
}

// The direct loads hidden while the load grids are shown, their records'
// counts at 0.
void direktlasterdolda(Form1& f) {
    for (ui::MenuItem* m : {&f.plast, &f.trap, &f.plastflytt, &f.normalkr}) m->setVisible(false);
    direktposterTomma(f);
}

// The grids' help, the first three times.
void gridhjalp(Form1& f, int& visningar) {
    if (visningar >= 3) return;
    f.jälp_Click();
    visningar += 1;
    f.sparjalp();
}

// A grid shown with its first data cell current.
void gridvisa(Form1& f, ui::Grid& g) {
    f.lamnaprompt();
    g.setVisible(true);
    step([&] { g.setFocus(); });
    step([&] {
        g.setRow(1);
        g.setCol(1);
    });
}

}  // namespace

// The loads no longer come from the grids. The records of the direct loads
// hold no load of the beam while they do, but the load case the program
// built last (the last case of a run, or the group a click on a row label
// drew), its point moments and normal forces included: they go, so that no
// case of the grids becomes a direct load. The direct loads' menus, hidden
// while the grids held the loads, are offered again.
void Form1::gridlasterAv() {
    if (pkmod != 0) {
        for (ui::MenuItem* m : {&plast, &trap, &plastflytt, &normalkr}) m->setVisible(true);
        direktposterTomma(*this);
        npmom = 0;
        normkr1 = 0;
        normkr2 = 0;
        nkaktiv = 0;
    }
    pkmod = 0;
}

void Form1::gridlast_Click() {
    if (qflagga != 0) {
        stdfrsk_Click();
        return;
    }
    resgiltig = 0;
    step([&] { Grid1.setCell(0, 0, medd(118)); });
    if (litenfonster != 0) {
        Grid2.setVisible(false);
        Grid5.setVisible(false);
    }
    pkmod = -1;
    gridvisa(*this, Grid1);
    gridhjalp(*this, jalplinje);
    direktlasterdolda(*this);
    double noll = 0;
    if (!sprickor.checked()) forbered(noll);
    gridvisa(*this, Grid1);
    if (antfack < 3) gridlastpu.setCaption(medd(252));
}

void Form1::gridlastpu_Click() {
    if (qflagga != 0) {
        movee_Click();
        return;
    }
    resgiltig = 0;
    if (litenfonster != 0) Grid1.setVisible(false);
    Grid5.setVisible(false);
    gridvisa(*this, Grid2);
    step([&] { Grid2.setCell(0, 0, medd(119)); });
    pkmod = -1;
    gridhjalp(*this, jalppunkt);
    direktlasterdolda(*this);
    double noll = 0;
    forbered(noll);
    gridvisa(*this, Grid2);
}

void Form1::gridlastm_Click() {
    Grid2.setVisible(false);
    gridvisa(*this, Grid5);
}

// "&Rörlig last i brottstadie": the free loads may move span by span in the
// ultimate state. The check mark is the option the calculation reads.
void Form1::gridrörlig_Click() {
    undokopia();
    gridrörlig.setChecked(!gridrörlig.checked());
    resgiltig = 0;
}
