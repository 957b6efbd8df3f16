// The section evaluation of one row of the section table: the frame that
// runs the blocks of the kinds in their order. A step that faults is left
// out and keeps its target's old value; the evaluation goes on.
#include "shell/form1.h"

using namespace rt;

namespace {

bool stalsort(int kod) {
    return kod == 10 || kod == 11 || Form1::plattsektion(kod) || kod > 100;
}

}  // namespace

bool Form1::snittpunkter(const Snitt& s, int& i0, int& i1) const {
    return step([&] {
        const int a = CInt(Div(s.x0, steg));
        const int b = CInt(Div(s.x1, steg));
        i0 = std::max(a, 0);
        i1 = std::min(b, static_cast<int>(decltype(eipkt)::hi));
    });
}

void Form1::restrad(const std::string& t) {
    step([&] {
        restext(antrestext) = t;
        ++antrestext;
    });
}

void Form1::tvarsnitt(int& rad) {
    Snitt s;
    s.rad = rad;
    // Entry.
    step([&] { profkod = CInt(styvtab(rad, 0)); });
    avrfaktor = 100;
    ralsbredd = 0;
    ralshojd = 0;
    // Hat digits; the display of an angle.
    hattsiffrorna(s);
    if (profkod == 10) vinkelvisning();
    gitseg = 0;
    ulprofil = 0;
    rorflagga = 0;
    platflagga = 0;
    avskalad = 0;
    s.x0 = styvtab(rad, 5);
    s.x1 = styvtab(rad, 6);
    if (profkod != 7) stalsegm = -1;
    // Profiled sheet.
    if (profkod == 16) profilplat(s);
    if (traemod == 0) traemod = 1000;
    step([&] { kodpos(styvtab(rad, 5), s.x0); });
    step([&] { kodpos(styvtab(rad, 6), s.x1); });
    // Given stiffness.
    if (profkod == 7) givenstyvhet(s);
    // Names and axis of the steel kinds.
    stalnamn(s);
    // A beam that is not concrete has no prestressing, and the tendon of a
    // prestressed beam before it leaves it no loads, nor its values in the
    // concrete panel.
    if (btgval == 0) {
        btgres = 0;
        if (spannval != 0) {
            utanSpannarmering();
            spannvardenBort();
        }
    }
    // A row of kind 0 takes the kind of the row before.
    if (profkod == 0 && rad > 0) step([&] { profkod = CInt(styvtab(rad - 1, 0)); });
    // Timber and concrete.
    if (profkod == 6 || profkod == 24) rektangel(s);
    if (profkod == 26) tbalksnitt(s);
    // Description lines.
    beskrivning(s);
    // Width carried between rows, self weight of rectangles.
    rektangelvikt(s);
    // Steel. A section that has written all its points goes on with the
    // range line.
    if (stalsort(profkod)) {
        if (!stalblock(s)) return;
        if (s.baraslut) {
            snittslut(s);
            return;
        }
    }
    // The common tail.
    snittsvans(s);
    snittslut(s);
}
