// Variables of the main window owned by the structural analysis core.
// Signs: loads and support forces positive downward (a support that pushes
// the beam up is negative), moment-line values positive sagging, point-moment
// loads positive clockwise, deflections positive downward, rotations positive
// where the deflection grows to the right. Point arrays are indexed by
// calculation point, support arrays by support element.
// Writes the state of: concrete/design, drawing, loads, model, results, run, sections, shell, steel
#pragma once

#include <string>
#include <utility>

#include "platform/bounded.h"

// One value per calculation point.
using Punktrad = rt::BArray<double, 0, 1203>;

// What made a limit-load check fail: the beam became a mechanism, a plastic
// hinge could not form at a section of class 2 or 3, or the shear (alone or
// with the moment) went beyond the resistance.
enum class Gransorsak { Ingen, Mekanism, Tvarsnittsklass, Tvarkraft };

struct AnalysisState {
    double jamvfel = 0;  // largest relative equilibrium error met so far
    int kvalniva = 0;    // result quality of the last case: 0 none .. 3 unusable (16-bit)
    // Per calculation point of the last case, as the unloading commands
    // clear it: the second point-moment load of the solution.
    rt::BArray<double, 0, 1203> krokn;
    rt::BArray<double, 0, 62> inspmom;  // moment of each rotational restraint (kNm)
    // Normal force per calculation point (kN, compression positive).
    rt::BArray<double, 0, 1202> normpkt;

    // Loads of the case lumped on the points: forces (kN) and point moments
    // (kNm); the angle change per point from curvature and temperature
    // records and the total imposed angle change; the case's loads kept
    // while unit loads occupy punktq; the final point loads kept for the
    // single-span method.
    rt::BArray<double, 0, 1203> punktq, punktm, tvkrok, ensplast;
    rt::BArray<double, 0, 1202> tempkrok, punktqkopia;
    // Loads of the case that sit directly on a support (kN, no load factor).
    rt::BArray<double, 0, 49> stoddirekt;
    rt::BArray<double, 0, 44> rotspar;  // rotational flexibilities kept during a solution
    double egentot = 0;     // sum of the loads of the case (kN), before lastfaktor
    double sumreak = 0;     // sum of the reactions of the case (kN)
    float maxpkt = 0;       // largest lumped line load per point of the run (kN)
    double lastfaktor = 1;  // factor on all loads of an analysis

    // Results per point: moment (kNm), shear just right of the point (kN),
    // deflection (m), rotation (rad), and the angle change of the final
    // deflection line; half the section height (m).
    rt::BArray<double, 0, 1203> moment, tvarkr, nedb, vinkand, kroklast, halvh;

    // Force method: one more than the number of redundants (16-bit); the
    // flexibility matrix, right side (after the solution: the shear just left
    // of each interior support) and solution (support forces, then the
    // moment redundants); the matrix caches and their selectors (-1 build
    // and keep, -2 reuse); -1 when the matrix must be built anew.
    int antobek = 0;
    rt::BArray2<double, 0, 62, 0, 62> flexmat;
    rt::BArray<double, 0, 62> hogerled, stodkraft;
    rt::BArray2<double, 0, 44, 0, 44> flexspar1;
    rt::BArray2<double, 0, 62, 0, 62> flexspar2, flexspar3;
    int flexval1 = 0, flexval2 = 0;
    int solvny = 0;
    double slutreak = 0;  // right end reaction of the last statics, upward positive
    double maxned = 0;    // largest absolute deflection of the case (m)

    // Reactions by support (load sense, loads on the support included),
    // support moments (kNm; momstod2 also the clamped-end moments) and span
    // lengths rounded to centimetres.
    rt::BArray<double, 0, 62> stodreak, momstod2;
    rt::BArray<double, 0, 49> momstod, facklangd;

    // The case driver: checks at the end of the solution on, single-span
    // mode of the solution, -1 when the case was solved by the single-span
    // method, -1 while the last single-span solution keeps its point loads.
    int kontrollkor = 0;
    int enfack = 0;
    int korlage = 0;
    int kopieraq = 0;

    // Analysis options: shear deformations on, natural-frequency mode.
    int skjuvval = 0;
    int egensvang = 0;
    int visad130 = 0;  // the note on the natural frequency has been shown
    // Stability: EI of span 1 and 2 (kNm2) for the test, its last result,
    // the note on the free part of the normal force has been shown.
    double knei1 = 0;
    float knei2 = 0;
    double knres = 0;
    int nkvarnad = 0;
    // The largest characteristic wind pressure qk (kN/m2) of the wind loads.
    double qkmax = 0;
    // The unit cases of the point-moment table, by (point, grid row), which
    // the superposition scales.
    rt::BArray2<double, 0, 1203, 0, 12> enhmom, enhtvar, enhnedb;
    // -1 while the run solves those unit cases: no design case.
    int enhetslage = 0;
    // Influence lines: -1 while one is shown, the support of a reaction
    // line, the x (m) of the section of a shear line (0 none).
    int inflmod = 0;
    double inflstod = 0;
    double infltvar = 0;

    // The fixed-end flags as they were before the set-up of a case released
    // a clamp for a hinge on it; the end of the solution puts them back.
    int sparvinsp = 0, sparhinsp = 0;

    // Notes shown once: the upward load and the equilibrium note while the
    // program runs, the uncertain result once per calculation.
    int visad307 = 0, visad144 = 0, visad146 = 0;

    // Support and span values of the current case: support moments (kNm),
    // the smallest reaction over the cases (service pass), the largest
    // moment of each span (kNm).
    rt::BArray<double, 0, 62> msstod, minreak;
    rt::BArray<float, 0, 62> faltmax;
    // Superposition of the point-moment rows: the saved moment envelope.
    rt::BArray<double, 0, 1203> mmaxspar;
    // Loads on the supports of the last single-span solution, kept for the
    // reactions of the continuous beam.
    rt::BArray<double, 0, 49> enfackdirekt;

    // The limit-load check: the elastic result of the loads divided by the
    // load factor (valid while granslagrad is set); -1 while the flexibility
    // matrix of one / two plastic hinges is kept, and the hinge positions it
    // was built for (row n-1 for n hinges).
    int granslagrad = 0, gransenled = 0, granstvaled = 0;
    // Why the last failing check failed, and with a hinge that could not
    // form, the cross-section class of its section (2 or 3).
    Gransorsak gransorsak = Gransorsak::Ingen;
    int gransklass = 0;
    rt::BArray<double, 0, 1203> elastmom, elasttvar;
    rt::BArray<float, 0, 1203> elastnedb;
    rt::BArray2<double, 0, 1, 0, 1> gransledx;

    int fallmoment = 0;  // -1 while the concrete design takes the moment of the current case
};

// How a force at an interior support is spread over the points: forsta gets
// the share iforsta, sista the share isista, each point between them mitt.
struct Stodfordelning {
    int forsta = 0, sista = 0;
    double iforsta = 0, isista = 0, mitt = 0;
};

// Thrown by the solution when the case cannot be used (quality level 3);
// the case driver shows its message and resets the model.
struct ObrukbarLosning {};

