// The concrete input's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No concrete section: the concrete panel and the tendon grid are hidden
// with their fields at the starting values, the reinforcement and tendon
// grids empty, the prestressing switch off and the concrete menu items gone.
void Form1::nyBetongIndata() {
    step([&] {
        btgmaterial = 0;
        btgprof = -1;
        btgval = 0;
        rakntal = 0;
        cellplt = 0;
        grid3rens = 0;
        linantandr = 0;
        spannval = 0;
    });
    step([&] {
        armer.setVisible(false);
        armer.setChecked(false);
        sprickor.setVisible(false);
        sprickor.setChecked(false);
        armök.setVisible(false);
        for (ui::MenuItem* m : {&btgmater, &armdirekt}) m->setVisible(false);
    });
    step([&] {
        // The prestressing switch goes back to off without running: its
        // handler would step it on, show its notice and open the panel.
        // Off is never the tensioning stage.
        if (uppspskede != 0) Check2.setCaption(medd(275));
        uppspskede = 0;
        satCheck2(0);
    });
    step([&] {
        for (ui::ComboBox* c : {&Combo3, &Combo17, &Combo9}) c->setVisible(true);
        Frame2.setVisible(false);
        Grid4.setVisible(false);
        Combo10.setText("");
        Combo28.setText("300");
    });
    // Every cell, header row and label column included.
    step([&] { Grid3.clearRows(0, Grid3.rows() - 1); });
    step([&] { Grid4.clearRows(0, Grid4.rows() - 1); });
}
