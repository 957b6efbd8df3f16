// Variables of the main window owned by loads and load groups.
// Writes the state of: analysis, concrete/input, model, results, run, sections, shell, timber
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "loads/lastfall.h"
#include "platform/bounded.h"
#include "platform/step.h"

// The block of a direct-load table a new load goes to: the ordinary loads,
// or travelling group 1 or 2 while the travelling-load panel is open.
enum class Lastblock { vanlig, grupp1, grupp2 };

struct LoadsState {
    int vindlast = 0;  // a wind load has been typed in a load grid
    int egentyngd = 0;  // self weight is included
    // Texts of the last row of load group 8 (columns 0..5), kept with the options.
    rt::BArray<std::string, 0, 6> mall8;

    // Load grids: the row of the current cell saved by a key in a grid.
    int grrad = 0;
    // Copy block shared by the grids: cell texts by (row, column) offset,
    // and the first and last row and column of the block copied.
    rt::BArray2<std::string, 0, 5, 0, 11> kopia;
    int kopr1 = 0, kopr2 = 0, kopk1 = 0, kopk2 = 0;
    // One-cell clipboards of Grid1, Grid2 and Grid5 (Ctrl+C, Ctrl+V).
    std::string cellklipp1, cellklipp2, cellklipp5;
    int engrupp = 0;  // -1 while a row-label click draws one load group

    // Wind: reference speed (m/s, 0 until asked), terrain type 1..4, height
    // of the left end support and of the building (m).
    double vindref = 0, vindterr = 0, stodhojd = 0, hushojd = 0;
    // Wind constants: terrain factor, roughness length and least height (m),
    // and the pressure coefficient kr2 qref (1 + 6 / ln(z / z0)) (N/m2).
    double vindkr = 0, vindz0 = 0, vindzmin = 0;
    float vindtryck = 0;
    double snozon = 0;  // snow zone, asked once per run (0 until then)

    int negegen = 0;  // self weight included upwards (never with egentyngd)

    // Numeric copies of the point-load and point-moment grids by (grid row,
    // column).
    rt::BArray2<double, 0, 40, 0, 20> grid2tab;
    rt::BArray2<double, 0, 12, 0, 12> grid5tab;
    double aktgrupp = 0;  // load group of the case being built
    // Slope powers: lutcos squared, cubed, to the fourth.
    double lutcos2 = 0, lastfakt2 = 0, lutcos4 = 0;
    int olyckslast = 0;     // -1 when the accidental load case is designed
    double egenfaktor = 0;  // partial coefficient of the self weight in the case

    // Partial coefficients: main load, accompanying loads, permanent load,
    // case with self weight as main load, favourable self weight (negative),
    // and the code name.
    double gammah = 0, gammas = 0, gammag = 0, gammaege = 0;
    float gammaneg = 0;
    std::string normnamn;

    double nkrad = 0;  // normal-force row flag, cleared for every row read
    int nkaktiv = 0;   // -1 while the beam carries a normal force

    // The direct loads the user typed: exactly what the commands stored,
    // in every mode (a run builds its cases as values, lastfall.h, and never
    // writes these). Positions are beam coordinates in m, values downwards
    // and clockwise positive. Every table keeps its full size; cells beyond
    // a count keep old values and are not read.
    // Line loads: ordinary records 0..ntrap-1; travelling group 1 from -1
    // down to ntrapg1+1, group 2 from ntrapg1 down to ntrapg2+1.
    rt::BArray<trapets, -10, 62> trapl;
    int ntrap = 0;
    int ntrapg1 = -1, ntrapg2 = -1;
    // Parabolic loads, records 0..npara-1.
    rt::BArray<parabel, 0, 20> parabl;
    int npara = 0;
    // Point loads, column 1 P (kN), column 2 x (m); ordinary rows 0..nplast-1,
    // group 1 from -1 down to nplastg1+1, group 2 from nplastg1 down to nplastg2+1.
    rt::BArray2<double, -10, 130, 0, 2> plastl;
    int nplast = 0, nplastg1 = -1, nplastg2 = -1;
    // Point moments, column 0 M (kNm), column 1 x (m); ordinary rows
    // 0..npmom-1, group 1 from -1 down to pm1grp+1, group 2 below it to pl2grp+1;
    // column 2 is a spare value.
    rt::BArray2<double, -100, 100, 0, 2> pmoml;
    int npmom = 0;
    int pm1grp = -1, pl2grp = -1;
    // Curvature (1/m) or, on a concrete beam, temperature-difference loads:
    // field 0 the value, 1 the start x, 2 the end x; records 0..nkrok-1.
    rt::BArray2<double, 0, 9, 0, 2> krokl;
    int nkrok = 0;

    // Normal forces (kN, compression positive): along the whole beam from its
    // end, and from support 1; -1 in nkaktiv while either is not zero.
    double normkr1 = 0, normkr2 = 0;

    // Which loads act (lastlage.cpp, its one writer): the rows of the load
    // grids (pkmod -1), or the direct loads, whose travelling groups travel
    // while akande is -1. Never both.
    int pkmod = 0;
    // Travelling loads: the mode, and the settings of groups 1 and 2 (the
    // distances travelled left and right and the stepping in m, the partial
    // coefficients as main load, as side load and its smallest value, the
    // dynamic addition in %).
    int akande = 0;
    double akvanster1 = 0, akhoger1 = 0, aksteg1 = 0, akgamma1 = 0;
    double akdyn1 = 0, aksida1 = 0, akmin1 = 0;
    double akvanster2 = 0, akhoger2 = 0, aksteg2 = 0, akgamma2 = 0;
    double akdyn2 = 0, aksida2 = 0, akmin2 = 0;
    // -1 once group 2's coefficients and dynamic addition are its own: from
    // the first time the panel shows group 2, or from a project file that
    // says so. Until then (0) the panel shows group 2 with group 1's values.
    // Every value a user can type counts as given, 100 % and 0 included.
    // 1 while a project file is read whose travelling loads carry neither
    // mark: the end of the reading takes group 2's values as such a file
    // means them (akgrupp2omarkt).
    int akgivet2 = 0;
    double akfri12 = 0;  // free distance group 1 left to group 2 right (m)
    double akfri21 = 0;  // free distance group 2 left to group 1 right, -1 overlap
    double akmomy = 0;   // accompanying moment about y, the panel's % / 50
    int akflagga = 0;    // -1 once group 2 holds loads
    // The travelling-load panel: -1 while opening it selects group 1 itself
    // (nothing is stored then), the group it shows (1 or 2; 0 before it is
    // first opened), and -1 once the travelling-load pass has run.
    int akfyller = 0;
    int akvisad = 0;

    // Filled rows of the line-load, point-load and point-moment grids (-1
    // after the reset), and the line-load grid's numeric copy (rows 0..40).
    int nrader1 = 0, nrader2 = 0, nrader5 = 0;
    // The rows of the point-moment table the run takes (set at its start):
    // the moment grid's while the grids carry the loads, else none.
    int momentrader = 0;
    rt::BArray2<double, 0, 40, 0, 20> grid1tab;

    // The load legend of the input picture and the input page.
    rt::BArray<std::string, 0, 122> lasttext;
    int nlasttext = 0;

    // Load assembly: first point of the beam proper (not rounded) and the
    // last one, the slab-element points and flag.
    double forstapkt = 0;
    int sistapkt = 0;
    rt::BArray<int, 0, 1203> sppkt;
    int cellplast = 0;
    // Additional load per point that the assembly clears (points 0..antdelstd).
    rt::BArray<double, 0, 1203> tillskottpkt;
    // Notes shown once per program run.
    int egenvarnad = 0;  // self-weight rows with self weight deselected
    int tolvarnad = 0;   // tolerance class of the steel dialog
    // Load assemblies: nesting depth, number made so far, and the steel
    // dialog confirmed from the section walk of the outermost one.
    int forbdjup = 0;
    int forbnr = 0;
    int stalbekraftad = 0;
    // Set by words of the point-moment command for the result screen: the
    // calculation shows the loading stages one by one; the moment scale is
    // locked to mskalmax .. mskalmin (kNm) with momref, the moment line kept
    // when it was locked, drawn as a reference (the permanent-load word sets
    // permval).
    int lastskede = 0;
    int momlas = 0;
    double mskalmax = 0, mskalmin = 0;
    rt::BArray<double, 0, 1203> momref;

    int egnapartial = 0;  // -1: the user entered own partial coefficients
    double exempelkor = 0;  // -1 while the example projects are printed one after another
};
