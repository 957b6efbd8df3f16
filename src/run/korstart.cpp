// The run start's resets of the previous run, its scans, the calculation
// points and the preliminary cases (the self-weight case of prestressing and
// one unit case per row of the point-moment grid).
#include "shell/form1.h"

using namespace rt;

void Form1::korstartnoll() {
    minsekt = 200;
    vippvarn = 0;
    nkaktiv = 0;
    dimandr = 0;
    maxpkt = 0;
    stalstart();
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
bool Form1::hattvridning() {
    bool andras = false;
    stodx(0) = vkonsl;
    stodx(antfack) = slutx;
    for (int i = -vkons; i <= antfack - 1 + hkons; ++i)
        step([&] {
            const long j = CLng(stodx(i) / steg + 1);
            const float last = static_cast<float>(vgrans(j));
            const double lever = styvpkt(j);
            for (int k = CInt(stodx(i) / steg + 1); k <= CInt(stodx(i + 1) / steg - 1); ++k)
                if (static_cast<float>(vgrans(k)) != last || styvpkt(k) != lever) andras = true;
        });
    stodx(0) = 0;
    stodx(antfack) = totlangd;
    return andras;
}

void Form1::korstartvarden() {
    antvipptext = 0;
    // The concrete results of the run before.
    sprmom.clear();
    kantflagga = kantvisad = sprtextflagga = 0;
    pelutnmax = resvarde2 = 0;
    cpel = 1;
    vmaxall.clear();
    vminall.clear();
    antekvrad = 0;
    djupbtg = 0;
    if (lutcos == 0) lutcos = 1;
    preint.setEnabled(true);
    trastart();
}

void Form1::korstartstod() {
    ejnkmax = 0;
    if (flytl.checked() && ejgrans != 0) flytl.setChecked(false);
    for (int i = 0; i <= antfack; ++i) msmin(i) = 0;
    for (int i = 0; i <= antdel; ++i) {
        vrd(i) = 0;
        normpkt(i) = 0;
    }
    btgkorstart();
}

void Form1::korstartpunkter() {
    // Provisional points, on the step of the previous run.
    sistapkt = antdel;
    if (hkonsl != 0) sistapkt = CInt(hkonsl / steg);
    forstapkt = vkonsl / steg;
    pelmax = 0;
    rorflagga = 0;
    tvsflagga2 = 0;
    vkrflagga = 0;
    stalvarde = 0;
    for (int r = 0; r <= 14; ++r) extramom(r, 0) = 0;
    resvarde = 0;
    ritvarde = 0;
    ritvarde3 = 0;
}

void Form1::punktklassning() {
    antvipptext = 0;
    textrad = 0;
    vippmax = 0;
    antekvrad = -1;
    tramax = 0;
    utanpunkt = nkrok == 0 && nplast == 0 && !euler.checked() && ntrap == 0 && npmom == 0 &&
                        (nkaktiv != 0 || egentyngd == 0)
                    ? -1
                    : 0;
    if (pkmod != 0) utanpunkt = -1;
    konsutan = (vkonsl != 0 && vkons == 0) || (hkonsl != 0 && hkons == 0) ? -1 : 0;
    // No lateral-torsional buckling check with a cantilever or a singly
    // symmetric section.
    ejvipp = konsutan != 0 || osymflagga != 0 ? -1 : 0;
    if (nrader1 > 0) utanpunkt = 0;
    if (pkmod != 0) npmom = 0;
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

void Form1::korstartvind() {
    if (givenarm != -1) btgrad = 0;
    ejflytl = 0;
    ejskjuv = 0;
    qkmax = 0;
    nkmax1 = 0;
    nkmax2 = 0;
    if (hushojd < slutx) hushojd = slutx;
    vindkonstanter();
}

void Form1::korstartrorlig() {
    helbrott = gridrörlig.checked() && !flytl.checked() ? 0 : -1;
    helbruk = helbrott;
    kombvarde6 = 0;
    pelvarde = 0;
    varhojd = 0;
    if (pkmod != 0) nkaktiv = 0;
}

void Form1::korstartsnitt() {
    // Set by a cantilever without a hidden end span, and kept from then on.
    if (hkonsl != 0 && hkons == 0) hkonsutan = -1;
    if (vkonsl != 0 && vkons == 0) vkonsutan = -1;
    if (gransrakn != -1) lastfaktor = 1;
    if (btgbjalke2 == 0)
        for (int i = 0; i <= antdel; ++i) {
            halvh(i) = hojdpkt(i) / 2;
            mrdneg2(i) = 0;
            mrdpos2(i) = 0;
        }
    preint.setVisible(true);
}

void Form1::korstartskjuv() {
    for (int i = 0; i <= antdel; ++i) gapkt(i) = 0;
    if (flytl.checked()) {
        helbruk = helbrott;
        helbrott = -1;
    } else {
        helbrott = gridrörlig.checked() ? 0 : -1;
    }
}

void Form1::korstartslut() {
    if (travald != 0)
        for (int i = 0; i <= antfack; ++i)
            if (stodbredd(i) != 0) {
                stodbred1(i) = stodbredd(i);
                stodbredd(i) = 0;
            }
    setCaption(txtprojekt + visatnamn);
    if (vinsp == 1) stodpost(0, 0) = 0;
    if (hinsp == 1) stodpost(0, antfack) = 0;
    ritkant = nkaktiv != 0 ? 600 : 624;
    ritkant2 = nkaktiv != 0 ? 576 : 600;
    if (nkaktiv != 0) {
        Check4.setValue(0);
        Check4.setVisible(false);
    }
    stalvarde6 = 0;
    kortext = 0;
    for (int i = 0; i <= antfack; ++i) momstod2(i) = 0;
    lutpotenser();
    resgiltig = 0;
    omfragaklar = 0;
    frekvrad = 0;
    // An empty Enter recalls the run copy of this calculation first.
    sstnr = 0;
    ritflagga = -1;
    btgres = 0;
    nmarkor = 0;
    // The class-3 refusal is shown again in every calculation.
    klass3fel = 0;
}

void Form1::berakningspunkter() {
    forstapkt = vkonsl / steg;
    sistapkt = CInt(slutx / steg);
    for (int i = 0; i <= antfack; ++i) {
        hogerled(i) = 0;
        if (totlangd / antdelstd >= stodbred1(i)) stodbred1(i) = 0;
    }
    antdel = antdelstd;
    steg = totlangd / antdel;
    forbered(0);
}

void Form1::spannegenvikt() {
    if (spannval == 0) return;
    btgflagga = -1;
    forbered(0);
    lasbetongpanel();
    // The confirmation has said why the tendon cannot be computed: a
    // prestressed beam without its prestress has no results.
    if (spannfel != 0) endCommand();
    egenfaktor = 0.85;
    solvny = -1;
    kör();
    for (int k = CInt(forstapkt); k <= sistapkt; ++k) {
        spannmpos(k) = std::max(moment(k), 0.0);
        spannmneg(k) = std::min(moment(k), 0.0);
    }
}

void Form1::enhetsmoment() {
    solvny = -1;
    for (int i = 1; i <= CInt(nrader5); ++i) {
        for (int j = 1; j <= 8; ++j) grid5tab(i, j) = Val(Grid5.cell(i, j));
        grid5tab(i, 7) = gridposition(i, Grid5.cell(i, 7));
    }
    forbered(0);
    enhklar = 0;
    // The unit cases carry the unit moment alone: the self weight and the
    // direct loads are left out, and given back afterwards, also when an
    // analysis fails.
    int* const antal[] = {&egentyngd, &ntrap, &ntrapp, &antbenl, &antpl2, &nplast, &npara, &nkrok, &npmom};
    int sparade[std::size(antal)];
    for (size_t k = 0; k < std::size(antal); ++k) {
        sparade[k] = *antal[k];
        *antal[k] = 0;
    }
    const double m0 = pmoml(0, 0), x0 = pmoml(0, 1);
    auto aterstall = [&] {
        for (size_t k = 0; k < std::size(antal); ++k) *antal[k] = sparade[k];
        pmoml(0, 0) = m0;
        pmoml(0, 1) = x0;
    };
    try {
        for (int i = 1; i <= CInt(nrader5); ++i) enhetsfall(i);
    } catch (...) {
        aterstall();
        throw;
    }
    aterstall();
}

void Form1::enhetsfall(int rad) {
    grid5tab(rad, 7) = gridposition(rad, Grid5.cell(rad, 7));
    if (grid5tab(rad, 8) == 0) return;
    pmoml(0, 1) = grid5tab(rad, 7);
    pmoml(0, 0) = 1;
    npmom = 1;
    kör();
    enhklar = -1;
    for (int k = CInt(forstapkt); k <= sistapkt; ++k) {
        enhmom(k, rad) = moment(k);
        enhtvar(k, rad) = tvarkr(k);
        enhnedb(k, rad) = nedb(k);
    }
}
