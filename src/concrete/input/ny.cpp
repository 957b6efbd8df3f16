// The concrete input's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No concrete section: the concrete panel and the tendon grid are hidden
// with their fields at the starting values, the reinforcement and tendon
// grids empty, the prestressing switch off and the concrete menu items gone.
// The next slab opens its panel, as the first slab of the program run does.
void Form1::nyBetongIndata() {
    step([&] {
        // The panel shows no prestressing: the grade and the exposure class
        // that prestressing chose give way to the defaults of a new panel.
        if (spannval != 0) {
            Combo1.setText("");
            Combo7.setText("");
        }
        spannpanelAv();
        // A new panel's switch and side list, as the window starts with
        // them (an English run's language fill renames the switch).
        Check2.setCaption("Spännarmering");
        Combo35.setVisible(true);
        // The row captions that a column renamed, as the window starts with
        // them in the language of this run.
        Label10.setCaption(engelska != 0 ? "Reinf ue" : "Arm ök");
        Label11.setCaption(engelska != 0 ? "Reinf le" : "Arm uk");
    });
    step([&] {
        btgmaterial = 0;
        btgprof = -1;
        btgval = 0;
        rakntal = 0;
        cellplt = 0;
        grid3rens = 0;
        linantandr = 0;
        spannval = 0;
        plattpanel = 0;
        // The panel's kept values (least bars, spacings, the fourth row's
        // texts) as a fresh window holds them: a column's stirrup spacing
        // is not the next slab's cross-bar spacing.
        minantok = minantuk = minccok = minccuk = 0;
        bygelcc = plattcc = 0;
        bastext1.clear();
        bastext2.clear();
        bastext3.clear();
        bastext4.clear();
        // Neither a concrete beam nor a column.
        btgbjalke = 0;
        btgbjalke2 = 0;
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
        uppspskede = 0;
        satCheck2(0);
    });
    step([&] {
        for (ui::ComboBox* c : {&Combo3, &Combo17, &Combo9}) c->setVisible(true);
        // The rows that a column's panel hid, as a new panel shows them.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&Label32, &Combo32, &Label17, &Label50, &Check1, &Check2})
            c->setVisible(true);
        Frame2.setVisible(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Grid3, &Command5, &Grid4}) c->setVisible(false);
        Combo10.setText("");
        Combo28.setText("300");
        // The bar diameters, the covers and the demoulding strength that a
        // section command or a run chose (a column's 16, 35 and 100%) give
        // way to a fresh window's: the next section's panel fills them in.
        for (ui::ComboBox* c : {&Combo5, &Combo6, &Combo8, &Combo9, &Combo32}) c->setText("");
    });
    // Every cell, header row and label column included.
    step([&] { Grid3.clearRows(0, Grid3.rows() - 1); });
    step([&] { Grid4.clearRows(0, Grid4.rows() - 1); });
}
