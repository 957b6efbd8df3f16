// The run start of the analysis: its values of the previous run go, the
// shear-deformation option is checked against the model, and the unit
// cases of the point-moment table are solved once the calculation points
// are set.
#include "shell/form1.h"

using namespace rt;

namespace {

void enhetsfall(Form1& f, int rad) {
    const double x = f.momentposition(rad);
    if (f.grid5tab(rad, 8) == 0) return;
    f.egetfall(f.enhetsmomentfall(x), [&] { f.kör(); });
    for (int k = CInt(f.forstapkt); k <= f.sistapkt; ++k) {
        f.enhmom(k, rad) = f.moment(k);
        f.enhtvar(k, rad) = f.tvarkr(k);
        f.enhnedb(k, rad) = f.nedb(k);
    }
}

}  // namespace

// After the options of limit-load theory are settled (statiskbestamd) and
// before alternativkontroll zeroes gransrakn: a run without limit-load
// theory has the load factor 1, a limit-load run keeps its own.
void Form1::korstartAnalys() {
    maxpkt = 0;
    qkmax = 0;
    if (gransrakn != -1) lastfaktor = 1;
    step([&] {
        for (int i = 0; i <= antdel; ++i) normpkt(i) = 0;
    });
    if (btgbjalke2 == 0)
        step([&] {
            for (int i = 0; i <= antdel; ++i) halvh(i) = hojdpkt(i) / 2;
        });
    step([&] {
        for (int i = 0; i <= antfack; ++i) momstod2(i) = 0;
    });
    step([&] {
        for (int i = 0; i <= antfack; ++i) hogerled(i) = 0;
    });
}

void Form1::skjuvAv() {
    skjuvval = 0;
    skjuv.setChecked(false);
}

// Set aside for this run: a later run that can take shear deformations
// ticks the option again (skjuvkontroll).
void Form1::skjuvPaus() {
    skjuv.setChecked(false);
    skjuvval = -1;
}

// A concrete section, or a model that rules them out (ejskjuv), sets the
// shear deformations aside; otherwise a set-aside option comes back. With
// `glom` (limit-load theory taken off a beam that is not steel) a set-aside
// option is forgotten instead.
void Form1::skjuvkontroll(bool glom) {
    if (glom) skjuvval = 0;
    if (btgmaterial != 0 || ejskjuv != 0) {
        if (skjuv.checked()) skjuvPaus();
    } else if (skjuvval != 0) {
        skjuv.setChecked(true);
    }
}

// The unit cases of the point-moment table: one analysis per row with the
// unit moment at its position, whose lines the superposition scales
// (superpos.cpp). The unit cases carry the unit moment alone, cases of the
// run's own. They are no design cases: the run's own cases check the beam,
// and the texts of its checks are theirs.
void Form1::enhetsmoment() {
    solvny = -1;
    lasgrid5();
    forbered(0);
    enhetslage = -1;
    const Aterstall utanKontroll([this] { enhetslage = 0; });
    for (int i = 1; i <= momentrader; ++i) enhetsfall(*this, i);
}
