// The run's own part of the run start: its values of the previous run
// cleared, its scans of the model, and the flags it sets for the passes.
// Each other folder prepares its own state in a procedure of its own (the
// korstart.cpp of that folder), which runstart.cpp calls in order.
#include "shell/form1.h"

using namespace rt;

// The notes of the load grids may come again, and the failed check, the
// check texts and the largest travelling-load utilisation of the last run go.
void Form1::glomKontrollnoter() {
    antvipptext = 0;
    akmaxutn = 0;
    dimandr = 0;
    breddvarnad = 0;
    langdvarnad = 0;
    areavarnad = 0;
}

// The design shears and the shears beside the supports of the last run go,
// the moment grid is hidden, and no hat variant counts as braced until the
// run's check says so.
void Form1::glomTvarkrafter() {
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        vmaxdim(i) = 0;
        vmindim(i) = 0;
    }
    Grid5.setVisible(false);
    for (int i = 0; i <= antfack; ++i) {
        vhmax(i) = 0;
        vvmax(i) = 0;
    }
    hattstagad = 0;
}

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

// The check texts, the concrete and column results and the shear envelopes
// of the last run go; the print command is offered.
void Form1::glomBetongvarden() {
    antvipptext = 0;
    // The concrete results of the run before.
    sprmom.clear();
    resvarde2 = 0;
    // The long-term share of the loads is the grids' of this run: a run of
    // direct loads, or one whose grids give no moment, has none of an
    // earlier beam's.
    langtidkvot = 0;
    cpel = 1;
    vmaxall.clear();
    vminall.clear();
    antekvrad = 0;
    djupbtg = 0;
    preint.setEnabled(true);
}

// The deflection envelopes of the last run go.
void Form1::glomNedbojningar() {
    for (int i = 0; i <= antdel; ++i) {
        nedbmin(i) = 0;
        nedbmax(i) = 0;
    }
}

// No cantilever counts for the concrete design until the deep-beam check
// (hogbalk) finds one.
void Form1::glomBetongkonsoler() {
    vkonsbtg = 0;
    hkonsbtg = 0;
}

// The support moments of the last run go; limit-load theory goes where an
// earlier check ruled it out (ejgrans).
void Form1::glomStodmoment() {
    ejnkmax = 0;
    if (flytl.checked() && ejgrans != 0) flytlAv();
    for (int i = 0; i <= antfack; ++i) msmin(i) = 0;
}

// The column values, the extra moments and the drawn values of the last run
// go.
void Form1::glomExtramoment() {
    for (int r = 0; r <= 14; ++r) extramom(r, 0) = 0;
    resvarde = 0;
    ritvarde = 0;
    ritvarde3 = 0;
}

void Form1::punktklassning() {
    antvipptext = 0;
    antekvrad = -1;
    tramax = 0;
    utanpunkt = nkrok == 0 && nplast == 0 && !euler.checked() && ntrap == 0 && npmom == 0 &&
                        (nkaktiv != 0 || egentyngd == 0)
                    ? -1
                    : 0;
    if (pkmod != 0) utanpunkt = -1;
    konsutan = (vkonsl != 0 && vkons == 0) || (hkonsl != 0 && hkons == 0) ? -1 : 0;
    if (nrader1 > 0) utanpunkt = 0;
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

// The free loads placed unfavourably or over the whole beam (helbrott) as
// the grids' option says; the set-asides and the column values
// of the last run go.
void Form1::rorligaLaster() {
    ejflytl = 0;
    ejskjuv = 0;
    nkmax1 = 0;
    nkmax2 = 0;
    helbrott = gridrörlig.checked() && !flytl.checked() ? 0 : -1;
    kombvarde6 = 0;
    pelvarde = 0;
    varhojd = 0;
}

// The print command is shown.
void Form1::visaUtskrift() {
    preint.setVisible(true);
}

// Under limit-load theory the free loads stand over the whole beam in the
// ultimate state; otherwise as the grids' option says.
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
