// Variables of the main window owned by the concrete input: the concrete
// panel, its kept values, the section flags of the concrete section menus,
// the grade lookups and the prestressing settings.
// Writes the state of: analysis, concrete/design, loads, model, results, sections, shell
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
    double rakntal = 0;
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
    int spannval = 0;  // -1 when prestressing is chosen in the panel
    // Tendon coordinate per station (m below the upper edge).
    rt::BArray<double, -1, 244> linkoord;
    // Tendon station j: its x (m, beam coordinates) and, at j + 1, the number
    // of tendons typed for it.
    rt::BArray<double, -1, 244> linpos;
    // Strands (beam) or strand spacing in mm (slab) per station, by the
    // tendon grid's column (station + 1); -1 in linantandr when the user
    // typed them in the grid.
    rt::BArray<double, 0, 245> lintal;
    int linantandr = 0;

    // Tendon forces per tendon point (kN): the left and the right pass, and
    // the trial curve of the draw-in search; per strand after friction,
    // before and after draw-in, for the input picture.
    rt::BArray<double, 0, 240> linkraft, linkraftr, glidkraft;
    rt::BArray<double, 0, 240> kraftfore, kraftefter;
    // The tendon seen from the right end (right pass).
    rt::BArray<double, 0, 200> linposh, linkoordh;
    double uppspkraft = 0;   // tensioning force per strand in use (kN)
    double linsumma = 0;     // tendon length along its profile (m)
    int linantal = 0;        // elongation of one strand at tensioning (mm)
    double vaggforlust = 0;  // share of the force that goes into walls
    double maxlinkraft = 0;  // allowed force per strand after draw-in (kN)
    int uppspskede = 0;      // the panel shows the tensioning stage
    int spannfel = 0;        // -1: the last confirmation refused the tendon input
    int spvarde1 = 0, spvarde2 = 0, spvarde3 = 0, spvarde4 = 0;  // the strand row, as stored
    double chk2sparr = 0;    // the confirmation ticks the prestressing box itself
    double fraga50 = 0;      // the question on more than 50 bars or strands was asked

    // Given reinforcement: -1 after the reinforcement grid was confirmed, so
    // that the next calculation keeps its areas; cleared at the run's end.
    int givenarm = 0;
    int grid3rens = 0;                // the reinforcement grid appends typed characters
    std::string klipp3, klipp4;       // single-cell clipboards of the two grids


    // Section flags: a concrete section of kind 24 or 26; a beam-type section
    // whose reinforcement is counted in bars; a column. The section menus and
    // the section evaluation set them, the load assembly clears them.
    int btgmaterial = 0, btgbjalke = 0, btgbjalke2 = 0;
    // The concrete set-up asks for the width (-1), or takes btgbredd (m).
    int btgprof = 0;
    double btgbredd = 0;
    // -1 once the slab menu has opened the panel; a panel opened for a
    // beam-type section or with prestressing sets it back to 0, so that the
    // next slab shows the panel with a slab's values.
    int plattpanel = 0;
    // -1 while the panel holds the values of a beam-type section (a beam, a
    // column or a T-beam): the next slab gets a slab's start values, also
    // after the reset, which keeps the panel's values.
    int panelbalk = 0;
    // -1 while the kept least numbers of bars are a column's (bars per edge
    // and inner bars): a beam after a column, and a column after a beam,
    // start them anew.
    int pelarantal = 0;
    int check2Upptagen = 0;  // -1 while the prestressing switch sets its own box
    // -1 while the panel shows the grade and exposure class that
    // prestressing chose, also once a steel or timber section has taken the
    // prestressing off the beam: the reset gives them back to the defaults.
    int spanngrad = 0;
    // The grade and execution class the panel showed when the prestressing
    // switch was turned on, which prestressing raised to C28/35 and
    // "Btg I"; taking the prestressing off gives them back. Empty when the
    // prestressing came from a file: a new panel's then.
    std::string gradForeSpann, klassForeSpann;

    // Kept values of the panel: least numbers of top and bottom bars of a
    // beam-type section; largest spacings (mm) of the top and bottom minimum
    // reinforcement of a slab; stirrup spacing of a beam-type section and
    // cross-bar spacing of a slab (mm).
    double minantok = 0, minantuk = 0, minccok = 0, minccuk = 0;
    double bygelcc = 0, plattcc = 0;
    // Texts of the fourth row kept while prestressing is off (slab base
    // reinforcement).
    std::string bastext1, bastext2, bastext3, bastext4;
    double tackber = 0;    // working value of the cover and tie-spacing suggestions (mm)
    double tackok = 0, tackuk = 0;  // covers of the top and bottom reinforcement (m)
    // Minimum reinforcement texts: top per support, bottom per span.
    rt::BArray<std::string, 0, 62> minarmok, minarmuk;

    // Own concrete: design strengths, modulus, and the values at form
    // stripping (MPa).
    double btgfcd = 0, btgftd = 0, btgeck = 0, avfftd = 0, avfeck = 0;
    // The grade the box held before "egen" was chosen: a cancelled own
    // concrete goes back to it.
    std::string forraBtgGrad;

    // The last reinforcement grade lookup: -1 when fyk came from the grade
    // text itself; its crack coefficient and that coefficient's copy.
    int armegen = 0;
    double sprkoef = 0, sprkoef2 = 0;
    double minlinkraft = 0;  // the smallest tendon force in the service state (kN)

    int krympsida = 0;  // face of the larger shrinkage: -1 bottom, 0 none, +1 top
};
