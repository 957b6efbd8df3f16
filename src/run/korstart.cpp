// The run's own part of the run start: its values of the previous run
// cleared, its scans of the model, and the flags it sets for the passes.
// Each other folder prepares its own state in a procedure of its own (the
// korstart.cpp of that folder), which runstart.cpp calls in order.
#include "shell/form1.h"

using namespace rt;

void Form1::korstartnoll() {
    dimandr = 0;
    breddvarnad = 0;
    langdvarnad = 0;
    areavarnad = 0;
}

void Form1::korstartbalk() {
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

void Form1::korstartvarden() {
    antvipptext = 0;
    // The concrete results of the run before.
    sprmom.clear();
    resvarde2 = 0;
    cpel = 1;
    vmaxall.clear();
    vminall.clear();
    antekvrad = 0;
    djupbtg = 0;
    preint.setEnabled(true);
}

void Form1::korstartstod() {
    ejnkmax = 0;
    if (flytl.checked() && ejgrans != 0) granslastBock(false);
    for (int i = 0; i <= antfack; ++i) msmin(i) = 0;
}

void Form1::korstartpunkter() {
    pelmax = 0;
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

void Form1::korstartvisning() {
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

void Form1::korstartrorlig() {
    ejflytl = 0;
    ejskjuv = 0;
    nkmax1 = 0;
    nkmax2 = 0;
    helbrott = gridrörlig.checked() && !flytl.checked() ? 0 : -1;
    helbruk = helbrott;
    kombvarde6 = 0;
    pelvarde = 0;
    varhojd = 0;
}

void Form1::korstartsnitt() {
    // Set by a cantilever without a hidden end span, and kept from then on.
    if (hkonsl != 0 && hkons == 0) hkonsutan = -1;
    if (vkonsl != 0 && vkons == 0) vkonsutan = -1;
    preint.setVisible(true);
}

void Form1::korstartskjuv() {
    if (flytl.checked()) {
        helbruk = helbrott;
        helbrott = -1;
    } else {
        helbrott = gridrörlig.checked() ? 0 : -1;
    }
}

void Form1::korstartslut() {
    setCaption(txtprojekt + visatnamn);
    if (nkaktiv != 0) {
        check4Varde(0);
        check4Synlig(false);
    }
    ritflagga = -1;
}
