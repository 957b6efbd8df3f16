// Variables of the main window owned by the concrete input: the concrete
// panel, its kept values, the section flags of the concrete section menus,
// the grade lookups and the prestressing settings.
// Writes the state of: none
#pragma once

#include <string>

#include "platform/bounded.h"

struct ConcreteInputState {
    int btgval = 0;   // concrete is the beam material
    int linvald = 0;  // tendon coordinates have been given
    // Prestressing: draw-in of the strands at the anchorage (mm), friction
    // coefficient, unintended angular deviation (rad/m), area of one strand
    // (cm2), relaxation loss, and the tendon steel type.
    double lasglid = 0, friktkoef = 0, vinkavv = 0, linarea = 0, linrelax = 0;
    std::string lintyp;
    double btgres = 0;    // concrete results of the last design
    double spannant = 0, spannkrok = 0, rakntal = 0;
    // The concrete grade of the panel: strengths (MPa) and modulus (MPa),
    // and the tensile strength as the table gave it, before any early-age
    // reduction.
    double btgfcc = 0, btgfct = 0, btge = 0;
    float btgfctk = 0;
    // -1 while the run evaluates the member at form stripping or at the
    // tensioning of the strands.
    double btgflagga = 0;
    int btgkorttid = 0;   // short-term stiffness of the section
    double cellplt = 0;   // thickness of the cellular-plastic bodies (m)
    // Prestressing: -1 when chosen in the panel; the tensioning stage is
    // shown (the third state of the switch); the switch is being set by the
    // panel's own OK; strand numbers of the tendon grid edited by hand.
    int spannval = 0;
    int uppspskede = 0;
    int chk2sparr = 0;
    int linantandr = 0;
    // Tendon coordinate per station (m below the upper edge).
    vb::BArray<double, -1, 244> linkoord;
    // Tendon station j: its x (m, beam coordinates) and, at j + 1, the number
    // of tendons typed for it.
    vb::BArray<double, -1, 244> linpos;
    // The third value of each tendon station, kept with the project (index
    // station + 1).
    vb::BArray<double, 0, 245> linvarde;
    vb::BArray<double, 0, 120> lintal;

    // Typed reinforcement per span: bar spacing and diameter (mm) of the two
    // layers; a spacing of 1000 or more is no bars.
    vb::BArray<double, 0, 44> arms1, armd1, arms2, armd2;

    // Section flags: a concrete section of kind 24 or 26; a beam-type section
    // whose reinforcement is counted in bars; a column. The section menus and
    // the section evaluation set them, the load assembly clears them.
    int btgsekt = 0, btgbjalke = 0, btgbjalke2 = 0;
    // The concrete set-up asks for the width (-1), or takes btgbredd (m).
    int btgprof = 0;
    double btgbredd = 0;
    int plattpanel = 0;  // -1 once the slab menu has opened the panel

    // Kept values of the panel: least numbers of top and bottom bars of a
    // beam-type section; largest spacings (mm) of the top and bottom minimum
    // reinforcement of a slab; stirrup spacing of a beam-type section and
    // cross-bar spacing of a slab (mm).
    double minantok = 0, minantuk = 0, minccok = 0, minccuk = 0;
    double bygelcc = 0, plattcc = 0;
    // Texts of the fourth row kept while prestressing is off (slab base
    // reinforcement), and its numbers kept while it is on (force per strand,
    // loss to walls, number or spacing of strands, strand cover).
    std::string bastext1, bastext2, bastext3, bastext4;
    int spvarde1 = 0, spvarde2 = 0, spvarde3 = 0, spvarde4 = 0;
    double krympsida = 0;  // edge of the largest shrinkage: 1 top, -1 bottom, 0 none
    double tackber = 0;    // working value of the cover and tie-spacing suggestions (mm)
    double tackok = 0, tackuk = 0;  // covers of the top and bottom reinforcement (m)
    // Minimum reinforcement texts: top per support, bottom per span.
    vb::BArray<std::string, 0, 62> minarmok, minarmuk;
    int fraga50 = 0;  // -1 once one of the questions on over 50 bars or strands was asked

    // Own concrete: design strengths, modulus, and the values at form
    // stripping (MPa).
    double btgfcd = 0, btgftd = 0, btgeck = 0, avfftd = 0, avfeck = 0;

    // The last reinforcement grade lookup: -1 when fyk came from the grade
    // text itself; its crack coefficient and that coefficient's copy.
    int armegen = 0;
    double sprkoef = 0, sprkoef2 = 0;
};
