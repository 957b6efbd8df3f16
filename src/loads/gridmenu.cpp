// The menu items that show the load grids and switch the program to the loads
// of the load combinations.
#include "shell/form1.h"

using namespace rt;

namespace {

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
    gridlasterPa(true);
    gridvisa(*this, Grid1);
    gridhjalp(*this, jalplinje);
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
    gridlasterPa(true);
    gridhjalp(*this, jalppunkt);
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
