// What the result screen and the value rows show: the shortening of the
// chord, moment resistances or stresses of steel, the service reactions and
// the deflection ratios. None of them redraws: the choice shows at the next
// redraw or calculation.
#include "shell/form1.h"

using namespace rt;

// The shortening line of the data text; the check mark shows that it is on,
// for this beam and the next ones.
void Form1::förk_Click() {
    forkvisa = forkvisa == 0 ? -1 : 0;
    förk.setChecked(forkvisa != 0);
}

// "Visar Mrd": steel results as moment resistances. A change between
// resistances and stresses makes the results of the last run stale.
void Form1::Option3_Click() {
    if (sigmaval != 0) resgiltig = 0;
    sigmaval = 0;
    normalkr.setVisible(true);
}

// "Visar sigma": steel results as stresses, without limit-load theory.
void Form1::Option4_Click() {
    if (sigmaval == 0) resgiltig = 0;
    sigmaval = -1;
    stalval = 0;
    mrdval = 0;
    granslastAv();
    normalkr.setVisible(false);
}

// Stresses when the stored option says so (the handler of "Visar sigma"
// runs), else resistances with neither option button chosen.
void Form1::spanningsvisning() {
    sigmaval = sigmastart;
    if (sigmaval == 0) {
        step([&] {
            Option3.setValue(false);
            Option4.setValue(false);
        });
        return;
    }
    step([&] { Option4.setValue(true); });
    mrdval = 0;
    normalkr.setVisible(false);
}

// The caption names what the next click shows.
void Form1::rbruk_Click() {
    if (rbrukval != 0) {
        rbruk.setCaption(medd(267));
        rbrukval = 0;
    } else if (travald != 0) {
        MsgBox(medd(311));
    } else {
        rbruk.setCaption(medd(268));
        rbrukval = -1;
    }
}

// The largest L/y shown after the span deflections, and with a "p" the
// deflections under the permanent load.
void Form1::visayl_Click() {
    int antal = 0;
    std::string fraga = medd(393);
    std::string svar;
    inmat(inltext, antal, fraga, svar);
    // The limit is a number read whole ("300x" was 300); "p" alone shows
    // no ratios; a refused answer changes nothing.
    if (svarVagrat || !talEllerOrd(0, 0, {"p"})) return;
    ylgrans = inltal(0);
    permval = inltext(1) == "p" ? -1 : 0;
    visayl.setChecked(ylgrans > 0);
}
