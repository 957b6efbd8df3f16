// The menu items that show the load grids and switch the program to the loads
// of the load combinations.
#include "shell/form1.h"

using namespace rt;

void Form1::gridvisa(ui::Grid& g) {
    lamnaprompt();
    g.setVisible(true);
    step([&] { g.setFocus(); });
    step([&] {
        g.setRow(1);
        g.setCol(1);
    });
}

void Form1::gridhjalp(int& visningar) {
    if (visningar >= 3) return;
    jälp_Click();
    visningar += 1;
    sparjalp();
}

void Form1::direktlasterdolda() {
    for (ui::MenuItem* m : {&plast, &trap, &plastflytt, &normalkr}) m->setVisible(false);
    // The records of the direct loads stay in their tables.
    ntrap = 0;
    nplast = 0;
    ntrapp = 0;
    antpl2 = 0;
    antbenl = 0;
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
    gridvisa(Grid1);
    gridhjalp(jalplinje);
    direktlasterdolda();
    double noll = 0;
    if (!sprickor.checked()) forbered(noll);
    gridvisa(Grid1);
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
    gridvisa(Grid2);
    step([&] { Grid2.setCell(0, 0, medd(119)); });
    pkmod = -1;
    gridhjalp(jalppunkt);
    direktlasterdolda();
    double noll = 0;
    forbered(noll);
    gridvisa(Grid2);
}

void Form1::gridlastm_Click() {
    Grid2.setVisible(false);
    gridvisa(Grid5);
}

// "&Rörlig last i brottstadie": the free loads may move span by span in the
// ultimate state. The check mark is the option the calculation reads.
void Form1::gridrörlig_Click() {
    undokopia();
    gridrörlig.setChecked(!gridrörlig.checked());
    resgiltig = 0;
}
