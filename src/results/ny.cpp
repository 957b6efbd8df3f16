// The result screen's part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No results and no value queries: the "&Data" menu offers the four
// queries again (an influence line hides them) and not the influence
// line's moment query. The steel results are shown as the stored option
// says, not as a run of the grids or an angle section last chose.
void Form1::nyResultat() {
    step([&] {
        tomfragelista();
        for (int k = 1; k <= 5; ++k) datflagg(k) = 0;
        datflaggskj = 0;
        datklick = 0;
        resfinns = 0;
    });
    step([&] {
        datmomin.setVisible(false);
        for (ui::MenuItem* m : {&datamoment, &datatvärk, &datanedb, &datevinkelä}) m->setVisible(true);
    });
    spanningsvisning();
}
