// Variables of the main window owned by concrete design.
// Writes the state of: analysis, concrete/input, loads, model, results, run, sections, steel
#pragma once

#include <string>

#include "platform/bounded.h"

struct Bruk;

struct ConcreteDesignState {
    int brukflagga = 0;  // set by the service-state design at some cracking states
    // Prestressing force at the left anchor (whole kN) and the lowest row of
    // plastpk that holds the tendon's equivalent point loads.
    int linkraftv = 0;
    int pkstart = 0;
    // Imposed angle change per point from shrinkage, curvature times steg
    // (rad); the analysis adds it times lastfaktor.
    vb::BArray<double, 0, 1203> krympkrok;

    int fallmoment = 0;  // -1 while the design takes the moment of the current case
    // Crack state per point: 0 uncracked, -1 cracked at the top face, -2 at
    // the bottom face; the bar texts of the two layers per span.
    vb::BArray<double, 0, 1209> sprickpkt;
    vb::BArray<std::string, 0, 42> armtext1, armtext2;
    // Change of slope of the tendon at each station + 1 (rad), and their sum.
    vb::BArray<double, 0, 244> linvinkel;
    double vinkelsumma = 0;
    // Strands at each station + 1 (per metre of width for a slab).
    vb::BArray<double, 0, 120> linant;

    // Reinforcement of the section design, or read from the reinforcement
    // grid: bottom area per span number and top area per support (m2, per
    // metre of width for a slab),
    // the areas of the minimum bars, the compression bars at each support,
    // and the design strengths of a column (fcd in MPa, fyd in kN/m2) and
    // fck limited by the execution class (MPa).
    vb::BArray<double, 0, 64> armareauk, armareaok, tryckarea;
    double minareaok = 0, minareauk = 0;
    double pelfcc = 0, pelfsd = 0, btgfck = 0;
    // Depths of the bar centroids from the bottom and top faces (m).
    double tackuk = 0, tackok = 0;

    // Service state: the creep number in use, the effective modulus
    // (kN/m2), the calculator flag of the last call, and the largest
    // long-term edge-stress ratio of a column (the result screen's line).
    double kryptal = 0, btgeeff = 0;
    int btgdirekt = 0;
    double langutn = 0;
    // Transformed area of the uncracked section per point (m2).
    vb::BArray<double, 0, 1203> sprstyv;
    // The T kernel's results: section moduli of the bottom and top face
    // (m3) and the moment of inertia (m4).
    double twuk = 0, twok = 0, ttrog = 0;
    // Section values per point from the first pass of the stiffness stage:
    // uncracked EI/steg of the span and the support section, the cracking
    // moments (sagging, hogging as a magnitude; kNm per m), the cracked
    // EI/steg parts (unpaired tension steel, steel couple), and the section
    // moduli of the bottom and top faces (m3 per m).
    vb::BArray<double, 0, 1203> eiofalt, mrfalt, mrstod, eisfalt, eipfalt, eisstod, eipstod, wukpkt, wokpkt;
    vb::BArray<float, 0, 1203> eiostod;
    // Cracking moments of a T beam per span, sagging and hogging (kNm).
    vb::BArray<double, 0, 64> mrfaltseg, mrstodseg;
    // Largest ratio of moment to cracking moment of the crack-ratio call.
    double sprkvot = 0;
    // Largest crack width per span number and per support as the value rows
    // show it (" .31", "-"), and whether any was written this run.
    vb::BArray<std::string, 0, 64> sprviddfack, sprviddstod;
    int sprtextflagga = 0;
    // The long-term edge stress of a beam is too high; its note was shown.
    int kantflagga = 0, kantvisad = 0;
    // The calculator's lines of crack-width values and the values shown.
    int kalkrad = 0;
    std::string kalknu, kalksrm, kalkeps, kalksprvidd;

    // Column check: total reinforcement area of the column (mm2), the
    // largest relative load of span 1 in the run (5 = capacity).
    double pelarea = 0, pelutnmax = 0;
    // The largest bar requirement along the beam: the number of top and
    // bottom bars (one decimal), and the bar-spacing figures of a slab.
    double erfantok = 0, erfantuk = 0, erfcok = 0, erfcuk = 0;
    int uppspanning = 0;  // the tensioning stage is checked

    // The bending utilisation of the concrete design, and -1 when the
    // column's line leaves the bending share out.
    double faltsum = 0;
    int ejbojutn = 0;
};
