// The analysis options of the menu: the natural-frequency estimate,
// limit-load theory with plastic hinges and shear deformations. Each flips
// its check mark and the flag the analysis reads; only the shear option
// recalculates by itself.
#include "shell/form1.h"

using namespace rt;

void Form1::egesväng_Click() {
    if (egesväng.checked()) {
        egesväng.setChecked(false);
        egensvang = 0;
        return;
    }
    egesväng.setChecked(true);
    egensvang = -1;
    if (visad130 == 0) MsgBox(medd(130), mbOKOnly);
    visad130 = -1;
}

// Limit-load theory unticked for good, by the user or by a check: the plot
// item that the tick greys is offered again, as in a fresh window.
void Form1::flytlAv() {
    flytl.setChecked(false);
    plmlång.setEnabled(true);
}

void Form1::granslastAv() {
    flytlAv();
    gransrakn = 0;
    antled = int16(ledtal);
    ledrakn = ledtal;
}

bool Form1::granslastPausas() const {
    return travald != 0 || btgmaterial != 0 || akande != 0 || euler.checked() || nkaktiv != 0;
}

bool Form1::granslastGaller() const { return flytl.checked() && stalval != 0 && !granslastPausas(); }

void Form1::flytl_Click() {
    undokopia();
    if (flytl.checked()) {
        granslastAv();
        return;
    }
    // The steel grade (fyk1 >= 500) forbids plastic hinges.
    if (ejgrans != 0) {
        MsgBox("Not with this steel quality!", mbOKOnly);
        return;
    }
    flytl.setChecked(true);
    gransrakn = -1;
    plmlång.setEnabled(false);
}

void Form1::skjuv_Click() {
    if (ejskjuv != 0) return;
    if (!skjuv.checked()) {
        skjuv.setChecked(true);
        skjuvval = -1;
    } else {
        skjuv.setChecked(false);
        skjuvval = 0;
        infline.setEnabled(true);
    }
    if (autokor != 0) run_Click();
}

void Form1::granslastBock(bool bock) { flytl.setChecked(bock); }

void Form1::skjuvBock(bool bock) { skjuv.setChecked(bock); }

void Form1::skjuvdeformationerValda(bool valda) {
    skjuv.setChecked(valda);
    skjuvval = valda ? -1 : 0;
}

void Form1::egensvangBock(bool bock) { egesväng.setChecked(bock); }
