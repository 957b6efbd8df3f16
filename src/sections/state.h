// Variables of the main window owned by sections and section properties.
// Writes the state of: analysis, concrete/input, loads, model, project, results, run, shell, timber
#pragma once

#include <array>
#include <string>

#include "platform/bounded.h"

// One row of the section table as the set-up builds it.
using Rad7 = std::array<double, 7>;

// Working values of the steel block for one segment: the plate set, the
// strengths of its plates and what the point pass hands from step to step
// (lengths in mm, section moduli in the kernel's unit for which modulus
// times fyd / 1000 is a moment in kNm, stiffnesses in kNm2, forces in kN).
struct Stal {
    // The working plate set.
    double b1 = 0, t1 = 0, b2 = 0, t2 = 0, tw = 0, twt = 0, H1 = 0, H2 = 0, a = 0, t1s = 0, t2s = 0;
    bool hv = false;  // the height varies along the segment
    // Strengths and slenderness references of the plates.
    int fyk = 0;
    double k1 = 0, kw = 0, k2 = 0, t1e = 0, twe = 0;
    // The point: height, flange-load factor, kernel reference depth.
    double H = 0, rho = 1, z0 = 0;
    // Gross section of the point.
    double Z = 0, W = 0, Wg = 0, EI = 0, G = 0, Zg = 0, Zg0 = 0, Wf = 0, A = 0, afy0 = 0;
    double Wa = 0, Wb = 0;  // elastic moduli of the upper and the lower fibre, cm3
    double g = 0, fa = 0, qf = 0, GAw = 0, Aw = 0, r0 = 0;
    // Classes: beyond the class-1, class-2 and class-3 limits; the copies of
    // the first pass; the second pass's own flags.
    bool cls2 = false, cls3 = false, cls2a = false, cls3a = false;
    bool cls2b = false, cls3b = false, kls2 = false, kls3 = false;
    bool webc3 = false, webw1 = false, webred = false;
    double beta = 0, eta = 1;
    // Web and moment resistance with the upper flange in compression.
    double d = 0, dcp = 0, dce = 0, lw1 = 0, lw2 = 0, betaw = 0, etaw = 1;
    double Zf1 = 0, Zf = 0, Zm = 0, Zw = 0, Zy2 = 0, Mt1 = 0, ratio = 0;
    // Shear and the fully effective section.
    double lambdav = 0, Vrd = 0, Mt = 0, ef = 0, Zb = 0, Mb = 0, Aeff = 0, iy = 0;
    // The second pass and what is spread over the segment.
    bool swapped = false;
    double EIs = 0, Gs = 0, EIys = 0, EIws = 0, alfas = 0, alfay = 0, M2 = 0;
    int c = 0;
};

// Working values of one section evaluation, handed from block to block.
struct Snitt {
    int rad = 0;              // the row of the section table
    double x0 = 0, x1 = 0;    // segment start and end (m)
    std::string namn;         // section name: " h", " EI", "TRP", "VKR", ...
    double h = 0, b = 0;      // main dimensions as the kind gives them
    int katalog = 0;          // catalogue row of a rolled section
    double tw = 0, twtot = 0; // web thickness and total web thickness (mm)
    bool ensidig = false;     // one-sided hat section
    double m1 = 0, m2 = 0, c1 = 0, c2 = 0;  // own resistances and classes of a hat section
    // Given stiffness: EI at the start and the end (kNm2), the exponent of
    // its variation, the shear stiffness at both ends and whether it applies.
    double ei1 = 0, ei2 = 0;
    int n = 0;
    double ga1 = 0, ga2 = 0;
    bool visaga = false;
    bool harEI = false;       // the kind has given its stiffness to the tail
    double g = 0;             // self weight per point spacing (kN)
    double w = 0;             // section modulus
    bool cls4 = false;        // a plate beyond class 3
    double b2 = 0;            // width at the end of a rectangle (m)
    std::string platnamn;     // the profiled sheet's name
    Stal st;                  // the steel block's working values
    bool baraslut = false;    // the steel block has written every point: only the range line follows
};


struct SectionsState {
    // Section table, one row per beam segment (rows 0..20): column 0 the kind
    // code, 1 to 4 the kind's values (packed as the section set-up writes
    // them), 5 the segment's start and 6 its end (beam coordinates in m;
    // 1000..1998 a hinge code, 1999 and above a support code; support
    // numbers for a T-beam).
    rt::BArray2<double, 0, 20, 0, 6> styvtab;
    int antstyv = 0;     // rows of the section table
    int profkod = 0;     // kind code of the segment being evaluated (16-bit)
    double valdkod = 0;  // material of the set-up in progress; 24 and 6 are also kN/m3
    double lastlage = 0;    // flag (-1 set) read by the unloading, the axis choice and the timber check

    // Rolled-section catalogue, rows 1..122: name, h, b, tf, tw, r (mm),
    // torsion constant It (1000 mm4). The lookup by name searches 1..antprof.
    rt::BArray<std::string, 0, 200> profnamn;
    rt::BArray<double, 0, 200> profh, profb, proftf, proftw, profr, profit;
    double antprof = 0;
    // Profiled sheets, column 0..10 by row 1..19, every cell a text.
    rt::BArray2<std::string, 0, 10, 0, 20> plattab;
    double antplat = 0;

    // Steel grade: yield strength per thickness class (MPa, 16-bit), the
    // partial factor, and the flags of the grade.
    int fyk1 = 0, fyk2 = 0, fyk3 = 0, fyk4 = 0, fyk5 = 0, fyk6 = 0, fyk7 = 0, fyk8 = 0, fyk9 = 0;
    double gammafakt = 0;
    double hogfast = 0;      // -1 when fyk1 > 500
    int ejgrans = 0;         // -1 when fyk1 >= 500: no limit-load theory
    int klass3ok = 0;        // steel results as elastic stresses
    std::string stalkvalgod; // the last grade text the steel dialog accepted

    // Aluminium or stainless steel and its modulus (kN/m2, 7e7 aluminium).
    static constexpr double kEmodAluminium = 70000000;
    int rostfritt = 0;
    double emodalu = 0;

    // Section set-up.
    int autodim = 0;        // automatic choice of size asked for
    float nedbgrans = 10;   // smallest span/deflection ratio of that choice (L/10 until one is typed)
    int rundsnitt = 0;      // the timber section is round
    std::string breddminne; // remembered answer of the timber width prompt
    std::string dimminne;   // last answer to the dimension prompt
    double sakklass = 0;    // safety class of the profiled sheet
    int hattsiffror = 0;    // a hat section carries given capacities
    std::string egenprofil; // name of a section given by own values
    std::string kapminne;   // remembered answer of the capacities and flange-load prompts
    rt::BArray<double, 0, 20> hattdata;  // the hat data file's values (lines 1..20 at 0..19)
    int tjockvarn = 0;      // the plate-thickness note has been shown

    // Per calculation point: bending stiffness over the point spacing
    // (EI / steg), a second section value (a width in m for rectangles),
    // the second stiffness of a rectangle, section height (m), the height
    // before smoothing, self weight per point spacing (kN) and its copy,
    // section modulus and its two fibre values, moment and shear
    // resistances, cross-section classes, shear stiffness, a further
    // section value (the sheet's table row, a T-beam's flange width) and the
    // flange thickness of a T-beam.
    rt::BArray<double, 0, 1203> eipkt, styvpkt, styv2pkt, hojdpkt, rithojd;
    rt::BArray<double, 0, 1203> viktpkt;
    // A line per point: for a steel or timber segment the section modulus
    // of the stresses (cm3) left by the section evaluation; for a concrete
    // section the long-term moment line (kNm) of a load-combination run.
    rt::BArray<double, 0, 1203> mlang;
    // `w1pkt`, `w2pkt`: the elastic moduli of the upper and the lower fibre
    // of a steel section in cm3, so that 1000 M / W is a stress in MPa (the
    // steel check's fibre test, the stress table of a travelling load).
    // `wpkt`: the modulus as each kind leaves it: 1000 cm3 for an open
    // steel section of constant height (either axis), cm3 where its height
    // varies or it is checked by stresses, and for hollow sections, tubes,
    // plates, timber and concrete; for a profiled sheet its resistance to
    // hogging moment per metre of width (kNm/m), which the sheet check
    // divides by.
    rt::BArray<double, 0, 1203> wpkt, w1pkt, w2pkt;
    rt::BArray<double, 0, 1203> mrdpkt, mrdneg, mrdpos2, mrdneg2;
    rt::BArray<float, 0, 1203> vrd;
    rt::BArray<double, 0, 1203> tvklpos, tvklneg;
    rt::BArray<float, 0, 1202> gapkt;
    rt::BArray<double, 0, 1203> bpkt, eiwpkt;

    // Steel segment: strengths of the plates' thickness classes relative to
    // fyk1 (upper flange, lower flange, web), the design strengths (MPa) and
    // the slenderness reference of the grade.
    double fykvot1 = 0, fykvot2 = 0, fykvotw = 0, fyd = 0, rotefy = 0;
    int fydint = 0;
    int ejutn = 0;        // no utilisation: a slender hollow section under bending and normal force
    int hattnorm = 0;     // the height column of a hat section is in the current packing
    std::string svarflans;  // the plates of the section prompt (see dimtext1)
    // The section kernel: its switches (full yield strength in every plate;
    // the strong-axis modulus formula) and its results that the evaluation
    // reads: area, strength-weighted area, moduli to the upper and lower
    // fibre, elastic and plastic neutral-axis depth below the upper fibre,
    // shape factor, weak-axis plastic modulus and its ratio, torsional and
    // warping stiffness, shear-stress factors at the flange junctions and
    // the buckling-curve factors about the strong and the weak axis.
    int ejred = 0, plastval = -1;
    double tvyta = 0, snittarea = 0, wover = 0, webbref = 0, plastfakt = 0;
    float wunders = 0;
    double zpz = 0, formfz = 0, git = 0, eiw = 0, skjuvfo = 0, skjuvfu = 0;
    double alfax = 0, alfay = 0, ixrad = 0;
    // The kernel's elastic modulus at the lower fibre as it computes it
    // (wunders, its single-precision copy, is what the evaluation reads).
    double wunder = 0;
    // Per point, the values the steel check reads: the buckling-curve
    // factors and radii of gyration, web and gross and effective area, the
    // upper flange's weak-axis modulus, the flange load's eccentricity and
    // size, the weak-axis and the gross-plastic resistance, the shape ratios,
    // the ratio of negative to elastic modulus, the strength-weighted area,
    // the class code, the flange shear resistance, the torsion value and
    // lever of a hat section, and the torsional stiffness.
    rt::BArray<float, 0, 1203> alfapkt, alfaypkt, vrd2pkt, form2pkt;
    rt::BArray<double, 0, 1203> ixpkt, iypkt, awebpkt, apkt, aeffpkt, wflpkt, vgrans;
    rt::BArray<double, 0, 1203> mrdpos, formpkt, mtpkt, gitpkt;

    // Flags of one load assembly, reset before the section walk and set
    // again by the segments that need them.
    int varsekt = 0, promptsatt = 0, rorflagga = 0, tvsflagga = 0;
    int vkrflagga = 0, hattflagga = 0;
    int osymflagga = 0, btgrad = 0, trarad = 0, stalsegm = 0;
    int btgsnitt = 0, stalval = 0;
    int stalflagg = 0;  // -1: the section takes the steel member checks (and limit-load theory)
    // -1 once a profiled-sheet segment has been evaluated (the load assembly
    // clears it first): the stiff support widths, the sheet check, its lines.
    int trpflagga = 0;

    // Flags and values of the segment being evaluated.
    double ralsbredd = 0, ralshojd = 0;
    double gitseg = 0;
    double eiy = 0;       // weak-axis stiffness of the last steel section (kNm2)
    int ulprofil = 0, platflagga = 0, avskalad = 0;
    int xled = -1;        // -1 bending about the strong axis
    int tolerok = 0;      // hollow-section walls thick enough for tight tolerances
    double sistabredd = 0;
    double vaggt = 0;     // wall thickness of a hollow section (negated), half a plate's thickness
    int utanliv = 0, hattval = 0, hatt17 = 0;
    double flansexc = 0, flanslast = 0;
    int klass3fel = 0;    // the class-3 refusal was shown in this run
    // Profiled sheet: perforated, wide flange down, a sheet of the 200 series
    // (table number below 5, no narrow flange to name).
    int perforerad = 0, bredned = 0, trp200 = 0;
    double gamman = 0, perffakt = 0;
    // Concrete T-beam: the fields of the last T-beam evaluated and its
    // geometry per span.
    double tflansb = 0, thojd = 0, ttp = 0;
    double tarea = 0;
    int omvand = 0;
    int tfuttext = 0;  // the flange-width note has been shown
    rt::BArray<double, 0, 50> tflansbspann, tlivbspann, tflanshspann, thojdspann;

    // Flags of the section that exclude the lateral-torsional buckling check
    // after a case, and the span length above which it may govern a tube or
    // hat section (m).
    int stalvarde6 = 0, kortext = 0, ejvipp = 0;
    double minsekt = 0;
    // Flags of the section evaluation: aluminium, the concrete section
    // alternative whose envelopes the run keeps.
    double alumval = 0, btgalt = 0;
    // A solid bar (no torsion check of a channel or angle then); the
    // profiled sheet's narrow flange faces down.
    int stangprof = 0;
    double trpsmal = 0;
    // Curve of the lateral-torsional reduction factor per point, as the
    // section evaluation gives it for the buckling check: 1 rolled, 2
    // welded, 3 the other sections.
    rt::BArray<int, 0, 1203> vippkurva;

    // Section-input modes of the value-input dialog: -1 while the plate
    // prompt (dimlage1) or the height prompt (dimlage2) is shown; the texts
    // the dialog offers and keeps in them (written by the section input, the
    // section evaluation and the dialog).
    int dimlage1 = 0, dimlage2 = 0;
    std::string dimtext1, dimtext2, dimtext3, dimtext4, dimtext5;
};
