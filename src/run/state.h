// Variables of the main window owned by the calculation run and load combinations.
// Writes the state of: analysis, concrete/design, concrete/input, drawing, loads, model, project, results, sections, shell, steel
#pragma once

#include <array>
#include <string>
#include <vector>

#include "loads/lastfall.h"
#include "platform/bounded.h"

struct Akpass;
struct Akgrupp;
struct Aklage;

// The span patterns of the combination pass.
enum class Monster {
    A,  // first pattern: support moments extrapolated from beside the supports
    B,  // the patterns superposed with the point moments of the grid
    D,  // two spans beside a support, then alternately
    E,  // the same with the upward free loads
};

struct RunState {
    // The case the analysis solves, built by the run from the loads the user
    // typed; after the run the case solved last, which the result screen and
    // the printed page show.
    Lastfall lastfallet;
    int trapk = 0;       // timber run with its loads from the load grids
    int gransrakn = 0;   // the limit-load calculation is running
    int dimandr = 0;    // a check failed in the last calculation
    // The combination pass and the run's closing design are running: the
    // stirrup design keeps the bar diameter it read last on a support's left.
    int kombflagga = 0;
    double nkmax1 = 0, nkmax2 = 0;  // largest normkr1 and normkr2 met (kN)
    // Span lists of the pattern loading: spans that take the downward free
    // loads at 0..nkrad-1 (nkrad of the loads), the upward ones at -1 down to
    // nextr+1; span k lies between supports k-1 and k. Every span of the
    // largest model fits in one list.
    rt::BArray<double, -46, 46> extrlista;
    int nextr = -1;
    // Travelling-load pass: -1 while one travelling group is analysed alone,
    // and which (-1 group 1, 0 group 2).
    int akensam = 0, akgrupp = 0;
    // Its results beside the envelopes: the largest utilisation of its
    // steel checks, and the largest moment of the first span (kNm).
    double akmaxutn = 0, mfalt1 = 0;
    long akanalyser = 0;  // analyses of its last run
    // Fixed parts of the normal forces of the case (kN, compression positive).
    double nkstart = 0, nkstart2 = 0;

    // Read by the analysis of every case: shear deformations found unusable
    // by the run (-1), the deflection pass of a load-grid run, the
    // normal-force step done for the run, a cantilever without its own
    // check, the verification batch, results as stresses; the second-order
    // angle change per point of the iteration.
    double ejskjuv = 0;
    int nedbpass = 0, ejnkmax = 0, konsutan = 0, sigmalage = 0;
    rt::BArray<double, 0, 1203> andraord;

    // The calculation command.
    int nollstalld = 0;        // -1 once a refusal of the command has reset the model
    // The project lines of the beam as the calculation command found it
    // (empty outside the command): a refusal's undo copy.
    std::vector<std::string> korstartrader;
    double ea = 0;             // additional eccentricity of eccentric normal forces on a column (m)
    int antvipptext = 0;       // lines of the lateral-torsional and column checks
    int antekvrad = 0;         // lines of the steel member check
    rt::BArray<double, 0, 1203> mbruk, vbruk;  // moment and shear lines kept for the concrete service state
    rt::BArray<double, 0, 1203> sprmom;        // the moment line of the run's end for the crack widths (kNm)
    rt::BArray<double, 0, 1203> langtidmoment;  // moment line of the long-term loads (kNm), concrete section
    double langtidkvot = 0;                    // largest long-term |M| over the largest design |M|
    int nedbrad = 0;           // some support other than a clamped end has a rotational flexibility
    int grid1fylld = 0, grid2fylld = 0;  // Grid1 / Grid2 hold a row with a load group
    int neglast = 0;           // a load case of the run holds an upward line load
    int ejflytl = 0;           // the run start switched limit-load theory off for this run
    int ritpos = 0;            // drawing position of the result screen
    // Envelopes of a run per calculation point, and the support extremes.
    rt::BArray<double, 0, 1203> mmax, mmin, vmax, vmin, nedbmax, nedbmin, vmaxdim, vmindim;
    rt::BArray<double, 0, 62> rbrmax, rbrmin, tvarh, tvarv, rmax, rmin, msmin, inspmax, mfaltmax, vhmax, vvmax;
    // The bottom area per section as the last design gave it (m2, a slab m2/m):
    // a typed bottom reinforcement may not fall below it.
    rt::BArray<double, 0, 62> areauk0;

    // Validation of the run start: notes shown once per program start ...
    int lutvarnad = 0, vindvarnad = 0, hattvarnad = 0, styvvarnad = 0, rorvarnad = 0, hogvarnad = 0;
    // ... and once per run.
    int breddvarnad = 0, langdvarnad = 0, areavarnad = 0;
    int utanpunkt = 0;         // the case has no point loads
    int helbrott = 0;          // -1: the free load is not placed unfavourably
    int djupbtg = 0;           // a concrete span or cantilever is a deep beam
    double hskala = 0;         // largest section height / 20 (m)

    // Pre-run checks and the second-order iteration.
    double eispann1 = 0, eispann2 = 0, styv2spann1 = 0, styv2spann2 = 0;  // reference stiffnesses
    std::string eulerkvot;     // result of the second-order iteration
    int stodsattval = 0;       // a concrete section meets an interior settlement
    // Span-ratio flags of the result rows. spankort11 (-1 unless the beam is
    // more than 11.5 times its shortest span) also puts the shears left and
    // right of each support on one window row; a shear row that needs a
    // power of ten clears it and draws the rows again, each shear on a row
    // of its own.
    int spankort8 = -1, spankort9 = -1, spankort11 = -1, spankort13 = -1;
    int ledkvot = 0, fackkvot = 0;  // span ratio above 10; above 90

    // Load tables of a load-combination run.
    rt::BArray2<double, 0, 20, 0, 20> grid2neg;  // position codes of Grid2 by (row, column)
    rt::BArray<double, 0, 64> lastgrlista;       // 0, then the load groups present
    int antlastgr = 1;                           // entries of lastgrlista
    int antgrid1rader = 0;                       // rows of grid1tab with the triangle halves

    // The combination pass: springy supports with a point load beside them,
    // the largest timber moment and shear per point of a case and the run's
    // timber utilisation, the lateral-torsional maxima of a call.
    rt::BArray<double, 0, 62> fjadpunkt;
    int fjadlast = 0;
    rt::BArray<float, 0, 1203> tramom, tratvar;
    float tramax = 0;
    // The load cases: the load-duration letter of a timber case, the self
    // weight of spans 1 and 2 taken as normal force, their scales, the
    // largest normal force of the cases, the first eccentricities at the
    // first and second position.
    std::string lasttid;
    double pelvarde = 0, kombvarde6 = 0, nkskala1 = 0, nkskala2 = 0, resvarde = 0;
    double ritvarde = 0, ritvarde3 = 0;
    // The run end: the largest deflection of each span (m) under the
    // permanent loads.
    rt::BArray<double, 0, 45> ymaxfalt;

    int visad383 = 0;  // the first-order note of concrete has been shown
    // The envelopes of the concrete iterations of a run, kept for a section
    // alternative: largest and smallest shear per point.
    rt::BArray<double, 0, 1203> vmax2, vmin2;
    int ritflagga = 0;         // -1 from the start of a run until the result screen is drawn
    // -1 while a calculation runs (run_Click): the result screens it draws
    // show results that become valid at its end.
    int korpagar = 0;

    // The limit-load factor search: the factor of the last search (start of
    // the next), the utilisation of the case and the largest of the run with
    // the plastic hinges of that case (rows ledtal..antled0-1); 0 until the
    // first check of a search, then -1; the first pass of a solution under
    // limit-load theory; the check's marks of a search.
    double gransfaktor = 0, gransutn = 0, gransutnmax = 0;
    // Why the beam fails beyond the limit load in the case of gransutnmax
    // (the last failing check of its search), and the section class of a
    // hinge that could not form.
    Gransorsak gransorsakmax = Gransorsak::Ingen;
    int gransklassmax = 0;
    rt::BArray2<double, 0, 1, 0, 15> ledpostmax;
    int antled0 = 0;
    // -1 while the limit-load factor search is past its first check: the
    // analyses of its further trial factors skip the checks of the solution.
    int gransforst = 0;

    // The concrete service state: -1 asks it for the largest ratio of
    // moment to cracking moment (sprkvot), -1 asks for its first pass over
    // the sections (loads from the load grids; it clears the request).
    int sprickkvotval = 0, btgkomb = 0;

    // Concrete column: the moment factor of the last column check, the
    // largest buckling utilisation of the run, the case's envelopes before
    // the second-order terms, and the largest and smallest shear per point
    // over the cases.
    double cpel = 1, resvarde2 = 0;
    rt::BArray<double, 0, 1203> mmaxkopia, mminkopia;
    rt::BArray<float, 0, 1203> vmaxall, vminall;
    int medd157visad = 0;  // the settlement note on concrete has been shown
    // -1 while the cracking pass confirms the concrete panel: the confirmation
    // then keeps the minimum reinforcement texts.
    int koranrop = 0;
    int autokor = 0;  // "Aut&o": calculate after every edit

    int akkord = 0;  // -1 once a travelling-load run has been made

    // Superposition of the point-moment rows: -1 while the service pass
    // runs; the factor mode of the bound parts (1 all at 1, 0 left out, 2 by
    // load group).
    int brukpass = 0;
    float faktlage = 0;

    // -1 during the final check of a limit-load factor search, which the
    // analysis solves afresh instead of from the kept elastic result.
    int gransslut = 0;
};
