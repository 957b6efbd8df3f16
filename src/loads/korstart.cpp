// The run start of the loads: the normal force of the run, the accidental
// class, the provisional and the final calculation points, the wind
// constants. The run start's checks read the normal-force flag (nkaktiv)
// and refuse on it between these steps, so the loads' part comes in several
// procedures, each called where runstart.cpp needs it.
#include "shell/form1.h"

#include <algorithm>

using namespace rt;

// Before the checks: the normal force of the run comes from the typed
// normal forces, the accidental class from the material's panel; a
// temperature load does not go with a T-beam.
void Form1::korstartLaster() {
    // The point-moment table acts while the grids carry the loads; its rows
    // stay in the grid in every mode.
    momentrader = pkmod != 0 ? std::max(nrader5, 0) : 0;
    nkaktiv = lastfallet.normkr1 != 0 || lastfallet.normkr2 != 0 ? -1 : 0;
    // Accidental design is decided at every run: a run of another class, or
    // of a beam after one of class "O", is designed as usual.
    olyckslast = olycksfallsklass() ? -1 : 0;
    if (lastfallet.nkrok > 0 && btgsnitt != 0) {
        MsgBox("Temteraturlast fungerar inte med T-balk");
        lastfallet.nkrok = 0;
    }
}

// A timber beam calculates without the point-moment table; its rows stay
// in the grid.
void Form1::utanMomenttabell() {
    if (momentrader <= 0) return;
    momentrader = 0;
    MsgBox("Trä funkar ej med punktmoment");
}

// A run that shows stresses (sigmalage) has no normal force.
void Form1::utanNormalkraft() {
    lastfallet.normkr1 = 0;
    lastfallet.normkr2 = 0;
    nkaktiv = 0;
}

// Provisional points on the step of the previous run, until the
// calculation points are set (berakningspunkter); with load grids the
// direct point moments are left out of the run.
void Form1::preliminarapunkter() {
    sistapkt = antdel;
    if (hkonsl != 0) sistapkt = CInt(hkonsl / steg);
    forstapkt = vkonsl / steg;
    if (pkmod != 0) lastfallet.npmom = 0;
}

// With load grids the run has no normal force; an "n" position in the
// point-load grid gives it one. True when another position gives the grid a
// point load.
bool Form1::normalkraftpositioner() {
    // The grid rows act only while the grids carry the loads.
    if (pkmod == 0) return false;
    nkaktiv = 0;
    bool punkt = false;
    for (int i = 1; i <= CInt(nrader2); ++i)
        for (int c : {7, 9}) {
            const std::string& t = Grid2.cell(i, c);
            if (!t.empty() && (t[0] == 'n' || t[0] == 'N'))
                nkaktiv = -1;
            else if (!t.empty())
                punkt = true;
        }
    return punkt;
}

// After the limit-load options, before the refusal of hinges with a normal
// force: a beam of more than two spans has none. The wind constants from
// the building's height (at least the beam's length), the slope's powers,
// and no point-load markers of the last run.
void Form1::korstartLasterSlut() {
    if (antfack > 2) nkaktiv = 0;
    if (hushojd < slutx) hushojd = slutx;
    vindkonstanter();
    lutpotenser();
    lastfallet.nmarkor = 0;
}

// The calculation points of the run: the first and the last on the step of
// the previous run, the standard division of the beam, then the per-point
// arrays and the sections along it.
void Form1::berakningspunkter() {
    forstapkt = vkonsl / steg;
    sistapkt = CInt(slutx / steg);
    korstartindelning();
    forbered(0);
}
