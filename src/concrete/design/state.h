// Variables of the main window owned by concrete design.
// Writes the state of: analysis, concrete/input, drawing, loads, model, run, sections, shell, steel
#pragma once

#include <string>

#include "platform/bounded.h"

struct BtgDim;  // the working values of one ultimate design call
struct Bruk;    // what the service state's set-up hands to its stages

struct ConcreteDesignState {
    // Prestressing force at the left anchor (kN) and the lowest row of
    // plastpk that holds the tendon's equivalent point loads.
    int linkraftv = 0;
    int pkstart = 0;
    // Angle change per point of the cracked concrete in service (rad).
    rt::BArray<double, 0, 1203> krympkrok;

    // The moments of the prestressing self-weight case of the run start
    // (spannegenvikt), added to the envelopes of the passes.
    rt::BArray<double, 0, 1202> spannmpos, spannmneg;

    // True while the ultimate design runs: the panel defaults it writes fire
    // the panel's change events, which must not start it again inside itself.
    bool dimkor = false;
    // Cracked state per point.
    rt::BArray<double, 0, 1209> sprickpkt;
    // Stirrups per support: zone length (m, one decimal) and spacing (mm)
    // left (1) and right (2) of the support, 1000 for none; and their texts,
    // "c" spacing "-" zone, per side.
    rt::BArray<double, 0, 44> arms1, armd1, arms2, armd2;
    rt::BArray<std::string, 0, 42> armtext1, armtext2;

    // Ultimate design: bar texts of the spans (bottom, by span number) and
    // of the supports (top), the provided and the required areas (m2; a
    // slab's per metre), the compression bars over the supports, the bar
    // diameters used (mm); a span's text with its count rounded up to a
    // tenth and with the whole bars provided.
    rt::BArray<std::string, 0, 62> armuk, armok, armukteo, armtryck;
    rt::BArray<double, 0, 62> armareauk, armareaok, armbehuk, armbehok, tryckarea, diamuk, diamok;
    // Moment capacity of given reinforcement per point, sagging (kNm).
    rt::BArray<double, 0, 1203> mrdfalt;
    // Factors on the concrete shear capacity for loads near the supports,
    // right (h) and left (v) of each support.
    rt::BArray<float, 0, 42> stodfakth;
    rt::BArray<double, 0, 42> stodfaktv;
    // Their working values: the loads of one span on its own points (kN),
    // and the point spacing of the whole beam meanwhile (m).
    rt::BArray<double, 0, 1203> fackq;
    double stegspar = 0;
    // Some support needs compression bars / stirrups; a span needs more
    // than its stored area (kept until "&Behåll armering" or "Behåller
    // sprickor" is chosen again, and the result screen then does not call
    // the bars kept); the last designed point needs compression bars.
    int tryckstod = 0, bygelflagga = 0, armokad = 0, tryckbehov = 0;
    // Notices shown: compression bars (this run), the execution class (this
    // program run), bars in more than one layer (until the model reset),
    // stirrups too few to count (this program run).
    int tryckvarnad = 0, klassvarnad = 0, lagervarnad = 0, skjuvvarnad = 0;
    // Bar statistics of the printed page: fewest bars, largest slab spacing
    // (mm) and the area of the minimum bars, bottom and top.
    double erfantuk = 99, erfantok = 99, maxccuk = 0, maxccok = 0, minareauk = 0, minareaok = 0;
    double faltsum = 0;    // largest column utilisation of the run
    // Design strengths for the column check (MPa, kN/m2); the calculator's
    // mark; creep number of the design and the effective modulus (kN/m2);
    // the covers of the bottom and top bars (m); the grade's fcck after the
    // execution class.
    double pelfcc = 0, pelfsd = 0, kryptal = 0, btgeeff = 0, btgfck = 0;
    // The calculator's answers as the printed page reads them.
    std::string kalkmtext;
    // Change of slope of the tendon at each tendon point (rad).
    rt::BArray<double, 0, 244> linvinkel;
    // Strands at each station + 1 (per metre of width for a slab).
    rt::BArray<double, 0, 120> linant;
    double langutn = 0;  // largest long-term edge-stress ratio of a column
    // Transformed area of the uncracked section per point (m2).
    rt::BArray<double, 0, 1203> sprstyv;
    // The T kernel's results: section moduli of the bottom and top face
    // (m3) and the moment of inertia (m4).
    double twuk = 0, twok = 0, ttrog = 0;
    // Section values per point from the first pass of the stiffness stage:
    // uncracked EI/steg of the span and the support section, the cracking
    // moments (sagging, hogging as a magnitude; kNm per m), the cracked
    // EI/steg parts (unpaired tension steel, steel couple), and the section
    // moduli of the bottom and top faces (m3 per m).
    rt::BArray<double, 0, 1203> eiofalt, mrfalt, mrstod, eisfalt, eipfalt, eisstod, eipstod, wukpkt, wokpkt;
    rt::BArray<float, 0, 1203> eiostod;
    // Cracking moments of a T beam per span, sagging and hogging (kNm).
    rt::BArray<double, 0, 64> mrfaltseg, mrstodseg;
    // Largest ratio of moment to cracking moment of the crack-ratio call.
    double sprkvot = 0;
    // Largest crack width per span number and per support as the value rows
    // show it (" .31", "-"), and whether any was written this run.
    rt::BArray<std::string, 0, 64> sprviddfack, sprviddstod;
    int sprtextflagga = 0;
    // The long-term edge stress of a beam is too high; its note was shown.
    int kantflagga = 0, kantvisad = 0;
    // The calculator's count of lines of crack-width values.
    int kalkrad = 0;
    // Column check: total reinforcement area of the column (mm2), the
    // largest relative load of span 1 in the run (5 = capacity).
    double pelarea = 0, pelutnmax = 0;
    int ejbojutn = 0;  // -1 when the column's line leaves the bending share out
    // The concrete calculator's crack width and its terms (coefficient, mean
    // crack spacing, mean strain).
    std::string kalksprvidd, kalkny, kalksrm, kalkeps;
};
