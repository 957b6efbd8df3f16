// The run's own part of the run start: its values of the previous run
// cleared, its scans of the model, and the flags it sets for the passes.
// Each other folder prepares its own state in a procedure of its own (the
// korstart.cpp of that folder), which runstart.cpp calls in order.
#include "shell/form1.h"

using namespace rt;

// The check results of the last run go: the texts of its lateral-torsional,
// column and member checks, the mark of a failed check, and the largest
// travelling-load and timber utilisations.
void Form1::glomKontrollresultat() {
    antvipptext = 0;
    antekvrad = 0;
    dimandr = 0;
    akmaxutn = 0;
    tramax = 0;
}

// The notes of the load grids (no load width, no load length, no area) may
// come again in this run.
void Form1::glomLastnoter() {
    breddvarnad = 0;
    langdvarnad = 0;
    areavarnad = 0;
}

// The design shears and the shears beside the supports of the last run go.
void Form1::glomTvarkrafter() {
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        vmaxdim(i) = 0;
        vmindim(i) = 0;
    }
    for (int i = 0; i <= antfack; ++i) {
        vhmax(i) = 0;
        vvmax(i) = 0;
    }
}

// The point-moment grid is hidden.
void Form1::doljMomenttabell() { Grid5.setVisible(false); }

// A hat section not braced against twisting must keep its flange load and
// its torsion lever constant between supports (the cantilever tips count as
// supports here). True when one of them changes within a stretch.
bool Form1::hattvridning() const {
    // The stretches run from support to support, the outer ones to the tips.
    auto x = [&](int i) { return i == antfack ? slutx : i == 0 ? vkonsl : stodx(i); };
    bool andras = false;
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i)
        step([&] {
            const long j = CLng(x(i) / steg + 1);
            const float last = static_cast<float>(vgrans(j));
            const double lever = styvpkt(j);
            for (int k = CInt(x(i) / steg + 1); k <= CInt(x(i + 1) / steg - 1); ++k)
                if (static_cast<float>(vgrans(k)) != last || styvpkt(k) != lever) andras = true;
        });
    return andras;
}

// The concrete and column results of the last run go: the service
// moments, the column's utilisation, its long-term share and moment factor,
// the shear envelopes of its cases; and the column is designed in each case
// of this run again (the passes set ejnkmax).
void Form1::glomBetongresultat() {
    sprmom.clear();
    resvarde2 = 0;
    langtidkvot = 0;
    cpel = 1;
    vmaxall.clear();
    vminall.clear();
    ejnkmax = 0;
}

// No concrete span or cantilever counts as a deep beam until the deep-beam
// check (hogbalk) finds one.
void Form1::glomDjupbalk() { djupbtg = 0; }

// The print command is offered again, where the concrete design of the
// last run took it away.
void Form1::aktiveraUtskrift() { preint.setEnabled(true); }

// The deflection envelopes of the last run go.
void Form1::glomNedbojningar() {
    for (int i = 0; i <= antdel; ++i) {
        nedbmin(i) = 0;
        nedbmax(i) = 0;
    }
}

// Limit-load theory goes where the steel grade rules it out (ejgrans, set
// by the grade dialog).
void Form1::granslastSparr() {
    if (flytl.checked() && ejgrans != 0) flytlAv();
}

// The support moments of the last run go.
void Form1::glomStodmoment() {
    for (int i = 0; i <= antfack; ++i) msmin(i) = 0;
}

// The normal force of largest magnitude and the eccentricities given at the
// beam's ends in the last run go.
void Form1::glomNormalkrafter() {
    resvarde = 0;
    ritvarde = 0;
    ritvarde3 = 0;
}

// The run's loads and beam classified: utanpunkt when no point load stands
// in the case (nor a line load, point moment, curvature load or Euler II;
// the point-load grid's positions decide later), konsutan when the beam
// has a cantilever of its own.
void Form1::punktklassning() {
    const Lastfall& c = lastfallet;
    const bool inga = c.nplast == forstaStaende(c.nplastg2) && c.ntrap == forstaStaende(c.ntrapg2) &&
                      c.npmom == forstaStaende(c.pl2grp);
    utanpunkt = c.nkrok == 0 && inga && !euler.checked() && (nkaktiv != 0 || c.egentyngd == 0) ? -1 : 0;
    konsutan = (vkonsl != 0 && vkons == 0) || (hkonsl != 0 && hkons == 0) ? -1 : 0;
    // With the grids, their line-load rows are the line loads.
    if (pkmod != 0) utanpunkt = nrader1 > 0 ? 0 : -1;
}

// What the run shows: no least reactions yet, a timber beam's stresses or
// grid rows, the load-combination result option with load grids, and the
// top-bar option of a concrete beam without kept cracks.
void Form1::korvisning() {
    for (int i = 0; i <= antfack + 1; ++i) rmin(i) = 0;
    if (travald != 0) {
        trapk = pkmod != 0 ? -1 : 0;
        sigmalage = pkmod != 0 ? 0 : -1;
    }
    if (pkmod != 0) {
        sigmalage = 0;
        Option3.setValue(true);
    }
    dev(1).drawStyle = 0;
    armök.setVisible(btgval != 0 && !sprickor.checked());
}

// No option is set aside for this run yet: limit-load theory (ejflytl) and
// shear deformations (ejskjuv).
void Form1::glomPauser() {
    ejflytl = 0;
    ejskjuv = 0;
}

// The column values of the last run go: the largest normal forces of its
// cases and the self weight of the spans that the result screen added to the
// normal forces (each run adds them once: kept, a second run of the same beam
// took span 2's twice).
void Form1::glomPelarvarden() {
    nkmax1 = 0;
    nkmax2 = 0;
    pelvarde = 0;
    pelvarde2 = 0;
}

// The print command is shown.
void Form1::visaUtskrift() {
    preint.setVisible(true);
}

// The free loads of the combination pass stand over the whole beam
// (helbrott) under limit-load theory; otherwise as the grids' option says.
void Form1::granslastHelbrott() {
    if (flytl.checked()) helbrott = -1;
    else helbrott = gridrörlig.checked() ? 0 : -1;
}

// The window while the run works: the caption with the project, no
// load-combination option under a normal force, and the run under way
// (ritflagga) until the result screen is drawn.
void Form1::fonsterUnderKorning() {
    setCaption(txtprojekt + visatnamn);
    if (nkaktiv != 0) {
        check4Varde(0);
        check4Synlig(false);
    }
    ritflagga = -1;
}

// The texts that the checks of the preliminary prestressing self-weight
// case wrote go: the run's own cases write theirs. (The unit cases of the
// point-moment table check nothing.)
void Form1::glomForfallstexter() { antvipptext = 0; }
