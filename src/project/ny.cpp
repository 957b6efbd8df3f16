// The project's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// A new beam is no project file's until it is saved or opened: a save asks
// for a name, the caption and the title block name no file. An open file
// panel is cancelled, its fields are hidden and the input line emptied.
// The timber panel that an opened project applied was that beam's: kept, it
// hid the span deflections of every later beam.
void Form1::nyProjekt() {
    step([&] {
        if (filpanelOppen()) command13_Click();
    });
    step([&] {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Label8, &Label4, &Text2, &Text4})
            c->setVisible(false);
        namnge({});
        Label6.setCaption("Projekt ");
        Label7.setCaption(medd(207));
        Text5.setText("");
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Label6, &Label7, &Text5, &Text6})
            c->setVisible(false);
    });
    step([&] {
        senfil = "";
        qflagga = 0;
        traklar = 0;
        Text3.setText("");
    });
}
