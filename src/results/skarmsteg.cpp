// Steps of the result screen that bring the run's results into the form the
// screen reads: the reactions of a grid with point moments, the plot menu
// items of a steel beam and the plastic hinges of a limit-load run.
#include "shell/form1.h"

using namespace rt;

// With point moments in the grid a reaction is the jump of the shear
// extremes across its support; the run leaves the most downward shear just
// left of an interior support in rbrmax and the most upward just right of it
// in rbrmin (both signed), so rbrmax - rbrmin is the largest upward reaction.
void Form1::punktmomentreaktioner() {
    if (momentrader <= 0) return;
    const int forst = -vkons, sist = antfack + hkons;
    rmax(forst) = -vhmax(forst);
    rmax(sist) = -vvmax(sist);
    rbrmax(sist) = vvmax(sist);
    for (int i = forst + 1; i <= sist - 1; ++i) rmax(i) = rbrmax(i) - rbrmin(i);
}

// Which of the plot items a steel beam can show: no utilisation curve where
// none is computed; a profiled sheet shows its utilisation and no service
// moment.
void Form1::plottmenyer() {
    if (stalsekt()) {
        const bool ingen = ejutn != 0 || (akmomy > 0 && akande != 0) || nkaktiv != 0 || flytl.checked();
        plmlång.setEnabled(!ingen);
        if (ingen) plmlång.setChecked(false);
    }
    if (profkod != 16) return;
    plmlång.setEnabled(true);
    plmlång.setCaption(medd(340));
    plmbruk.setVisible(false);
}

// A limit-load run: the hinges of the most utilised case come back into the
// hinge table, and the moment line and the envelope show the plastic moment
// at each of them.
void Form1::flytleder() {
    for (int h = CInt(ledtal); h <= antled0 - 1; ++h) {
        ledpost(0, h) = ledpostmax(0, h);
        ledpost(1, h) = ledpostmax(1, h);
    }
    antled = antled0;
    for (int h = CInt(ledtal); h <= antled0 - 1; ++h) {
        const long p = CLng(ledpost(0, h) / steg);
        const double m = -ledpost(1, h);
        step([&] { moment(p) = m; });
        step([&] { moment(p + 1) = m; });
        // Where the envelope on the hinge's side falls short of 95 % of its
        // value two points before, it takes the plastic moment.
        const bool over = ledpost(1, h) < 0;
        Punktrad& kurvan = over ? mmax : mmin;
        auto bortom = [&](double ref, double v) { return over ? 0.95 * ref > v : 0.95 * ref < v; };
        for (long q : {p, p + 1, p - 1})
            step([&] {
                if (bortom(kurvan(p - 2), kurvan(q))) kurvan(q) = m;
            });
        step([&] {
            if (bortom(moment(p - 2), moment(p - 1))) moment(p - 1) = m;
        });
    }
}
