// The loads' part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No direct loads, no travelling-load groups (no stretch, step or gap; group
// 2 never given), no normal force, parabolic or curvature loads; the load
// grids empty and hidden with their headers and rows counted as never filled
// (-1), the load menus in their starting look.
// The partial coefficients the user typed stay; the defaults that a run set
// go, so that the next run sets them again for the new beam, but not under
// undo, which brings the same beam back and draws it with them.
void Form1::nyLaster() {
    step([&] {
        if (egnapartial != 0 || angerlas == -1) return;
        gammah = gammas = gammag = gammaege = 0;
        gammaneg = 0;
        normnamn = "";
    });
    // A new beam is not designed for the accidental load until its run says so.
    step([&] { olyckslast = 0; });
    step([&] {
        vindref = 0;
        akflagga = 0;
        // Where the travelling loads travel is the beam's: the stretches and
        // steps of both groups and the gaps between them go, so that the
        // panel of the next beam opens empty. Their coefficients stay.
        akvanster1 = 0;
        akhoger1 = 0;
        aksteg1 = 0;
        akvanster2 = 0;
        akhoger2 = 0;
        aksteg2 = 0;
        akfri12 = 0;
        akfri21 = 0;
        // Group 2 never given, as in a new window: the next travelling
        // beam's project says so ("åk2ej").
        akgivet2 = 0;
        nkaktiv = 0;
        npara = 0;
        normkr1 = 0;
        normkr2 = 0;
        cellplast = 0;
        nkrok = 0;
        nkrad = 0;
    });
    step([&] {
        euler.setChecked(false);
        gridlast.setCaption(medd(175));
        gridlastpu.setCaption(medd(173));
        Frame1.setVisible(false);
        // No load group chosen, as in a new window: the panel chooses
        // group 1 when it opens.
        Option1.setValue(false);
        Option2.setValue(false);
    });
    step([&] {
        for (int r = 0; r <= 6; ++r) pmoml(r, 0) = pmoml(r, 1) = 0;
    });
    step([&] { Grid1.setCell(0, 0, medd(175)); });
    step([&] { Grid2.setCell(0, 0, medd(173)); });
    // Travelling-load groups.
    step([&] {
        nplastg1 = -1;
        nplastg2 = -1;
        ntrapg1 = -1;
        ntrapg2 = -1;
        pl2grp = -1;
        trapl(-1).q2 = 0;
        pm1grp = -1;
    });
    // Direct loads.
    step([&] {
        for (int r = 0; r <= nplast; ++r)
            for (int c = 0; c <= 2; ++c) plastl(r, c) = 0;
        nplast = 0;
        nlasttext = 0;
    });
    step([&] { npmom = 0; });
    // The direct loads act, none travelling.
    lastlageNy();
    step([&] {
        for (int r = 0; r <= ntrap; ++r) trapl(r) = trapets{};
        ntrap = 0;
    });
    // Load grids: every row emptied, also those beyond the counts (a new
    // span list counts the rows of the beam before as never filled, -1, and
    // leaves them in the grid), and the four rows of a fresh window again.
    for (ui::Grid* g : {&Grid1, &Grid2, &Grid5})
        step([&] {
            g->clearRows(1, g->rows() - 1);
            g->setRows(4);
        });
    step([&] {
        nrader2 = -1;
        nrader1 = -1;
        nrader5 = -1;
    });
    // The direct loads are offered again, also after a project whose loads
    // came from the grids, which took them out of reach.
    step([&] {
        for (ui::MenuItem* m : {&plast, &trap, &plastflytt, &normalkr, &avall}) {
            m->setVisible(true);
            m->setEnabled(true);
        }
    });
    step([&] {
        for (ui::Grid* g : {&Grid1, &Grid2, &Grid5}) g->setVisible(false);
    });
}
