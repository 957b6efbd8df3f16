// The concrete input's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No concrete section: the concrete panel and the tendon grid are hidden,
// the reinforcement and tendon grids empty, the prestressing switch off and
// the concrete menu items gone. The panel keeps the user's values (its
// grades, bar diameters, covers, demoulding strength and the kept numbers
// and spacings) for the next concrete section; a text whose meaning depends
// on the section kind is the next section's own (see below).
void Form1::nyBetongIndata() {
    step([&] {
        // The panel shows no prestressing: the grade and the exposure class
        // that prestressing chose give way to the defaults of a new panel,
        // the fourth row shows the texts it has without prestressing, the
        // tendon force too, also in a panel that holds a slab's values.
        if (spannval != 0 || spanngrad != 0) {
            Combo1.setText("");
            Combo7.setText("");
            Combo10.setText(bastext1);
            Combo11.setText(bastext2);
            Combo12.setText(bastext3);
            Combo13.setText(bastext4);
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
        spanngrad = 0;
        gradForeSpann.clear();
        klassForeSpann.clear();
        // Neither a concrete beam nor a column.
        btgbjalke = 0;
        btgbjalke2 = 0;
        // The finished member, also after a calculation stopped at form
        // stripping or at the tensioning.
        btgflagga = 0;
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
        // A panel that holds a slab's values stays as it is: the next slab
        // does not open it and is designed with its cross-bar spacing,
        // spacings of the minimum bars and base reinforcement. Any other
        // panel opens again for the next concrete section, which fills in
        // the texts of its kind; until then the least numbers of bars and
        // the stirrup spacing show a fresh window's texts (a steel beam's
        // project file carries these boxes too).
        if (plattpanel != -1) {
            Combo10.setText("");
            Combo28.setText("300");
            Combo16.setText("");
            Combo25.setText("");
        }
    });
    // Every cell, header row and label column included.
    step([&] { Grid3.clearRows(0, Grid3.rows() - 1); });
    step([&] { Grid4.clearRows(0, Grid4.rows() - 1); });
}
