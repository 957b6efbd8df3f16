// Variables of the main window owned by steel design.
// Writes the state of: analysis, concrete/design, loads, run, sections, shell
#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/bounded.h"

// The calculator's read-out of a utilisation u: whole per cent, a half to
// the even neighbour (0.375 gives "38%", 0.125 "12%").
std::string kalkprocent(double u);

// What one member check found, for its text lines: the moment, shear and
// axial utilisations, the exponents and resistances of the interaction
// formulas, the buckling values and E(1) of every formula evaluated
// (forces in N, lengths in mm).
struct Stalutvarden {
    double N = 0;                         // normal force, compression positive (kN)
    double mux = 0, muy = 0, mumax = 0;   // moment utilisations
    double vmax = 0, cmv = 0, vy = 0, cmvy = 0;
    char mvvariant = 0, mvyvariant = 0;   // 'A', 'B' or 'C' of the moment-shear rule used
    bool drag = false;                    // the governing moment was met wholly in tension
    bool klass3 = false;                  // class 3 at the first point
    bool knackning = false;               // the flexural buckling step ran
    bool sluten = false;                  // closed kinds: tubes, bars and hat sections
    double n = 0, nx = 0, nc = 0, nstj = 0;
    double nrd = 0, nrcd = 0, nrcdx = 0;
    double ea = 0, eb = 0, ec = 0, ef = 0, eg = 0, eh = 0, ei = 0, beta = 0;
    double lambda = 0, phi = 0, omega = 0, omegax = 0;
    double etay = 0, etaz = 0;
    double alfay = 0, itrog = 0, tvyta = 0;
    double e251a = 0, e251b = 0, e251c = 0, e252c = 0, e253a = 0, e253b = 0;
    double mb = 0;                        // lateral-torsional buckling resistance shown (kNm)
};

// What one lateral-torsional check carries from segment to segment: Kcr
// and the slenderness, which a segment that cannot form them keeps from
// the one before, and the items kept aside so far.
struct Vippforlopp {
    double kcr = 0, lambda = 0;
    int buffrade = 0;
};

struct SteelState {
    double direkt = 0;  // -1 while the direct member check is on

    // Lateral-torsional buckling: the warning that it cannot be checked, the
    // largest utilisation of the latest check (the case driver raises it to
    // what the check returns), the largest of the run, the largest of the
    // segments in the first span and of the others, whether the latest check
    // raised the run's largest, whether the reduction factor fell below
    // 0.99, the resistance of the last segment checked (kNm), and the line
    // counter of the design texts.
    int vippvarn = 0;
    // -1 once a run has shown the note that lateral-torsional buckling is not
    // checked with cantilevers or singly symmetric sections.
    int vippvarnad = 0;
    double vippmax = 0;
    double vippgrad = 0;
    double vippfalt1 = 0, vippfaltn = 0;
    int vippny = 0;
    double mrxcd = 0;
    int textrad = 0;

    // Utilisation per point over the cases of the run, stored negated: the
    // section check and lateral-torsional buckling.
    rt::BArray<double, 0, 1203> utnpkt;
    rt::BArray<float, 0, 1203> vipputn;

    // Texts of the lateral-torsional and buckling checks and of the direct
    // member check, shown in the data text of the input picture; the
    // lateral-torsional items of a later check wait in vippbuf until that
    // check proves the largest of the run.
    rt::BArray<std::string, 0, 150> vipptext, vippbuf;
    rt::BArray<std::string, 0, 150> stalrad;
    int antstalrad = 0;
    rt::BArray<std::string, 0, 150> ekvrad;

    // The forces typed into the steel calculator, read only while it is on:
    // weak-axis moment and shear, buckling lengths about both axes (0 = not
    // typed), equivalent and largest moment, and the moment that sets the
    // lateral-torsional moment factor.
    double mykalk = 0, vykalk = 0, lknx = 0, lkny = 0, msxd = 0, mxmax = 0;
    float mxvipp = 0;

    // The calculator: the section varies along the beam (its height, its
    // stiffness), a result waits for the calculator page of the report and
    // the page's results so far; the beam's own normal force, kept while the
    // calculator writes the typed one over it.
    int varsnitt = 0, varstyv = 0;
    int kalknytt = 0;
    std::string kalkrubrik, kalkutn;  // the waiting result's headline and utilisation
    double normkrbalk = 0;
    // The calculator's boxes and their labels as the calculator left them,
    // while the file panel has lent them for the document header; empty
    // when they are the calculator's.
    std::vector<std::any> kalkylrutor;
    // The concrete calculator's typed values: the design moment (kNm), the
    // long-term moment, the normal force (kN, compression positive) and its
    // long-term part as typed; the area of a typed reinforcement (m2, a
    // slab's per metre) and the flag that the design evaluates it; the
    // working flag cleared at every key of the force box.
    double btgmkalk = 0;
    std::string btgmlang, btgnkalk, btgnlang;
    double typarea = 0;
    int typarm = 0;

    // The member checks' governing utilisation of the run, and the result
    // screen's: lateral-torsional buckling governs, the largest
    // lateral-torsional utilisation of the envelope screen, the warning
    // that it cannot be checked has been shown.
    double maxutn = 0;
    int vippstyr = 0;
    double vippres = 0;
    // Check5 was ticked by the program, not by the user: taken back at the
    // next run start, when its cause may be gone.
    int vippauto = 0;
    bool vippsattning = false;

    // The reinforcement answer of the calculator as the printed page reads it.
    std::string kalkarmtext;
};
