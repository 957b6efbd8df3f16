// Variables of the main window owned by concrete design.
// Writes the state of: analysis, concrete/input, drawing, loads, model, project, run, sections, shell
#pragma once

#include <string>

#include "platform/bounded.h"

struct BtgDim;  // the working values of one ultimate design call

struct ConcreteDesignState {
    int brukflagga = 0;  // set by the service-state design at some cracking states
    // Prestressing force at the left anchor (kN) and the lowest row of
    // plastpk that holds the tendon's equivalent point loads.
    double spkraftv = 0;
    int spanrad = 0;
    // Angle change per point of the cracked concrete in service (rad).
    vb::BArray<double, 0, 1203> btgkrok;

    int fallmoment = 0;  // -1 while the design takes the moment of the current case
    // Cracked state per point.
    vb::BArray<double, 0, 1209> sprickpkt;
    // Stirrups per support: zone length (m, one decimal) and spacing (mm)
    // left (1) and right (2) of the support, 1000 for none; and their texts,
    // "c" spacing "-" zone, per side.
    vb::BArray<double, 0, 44> arms1, armd1, arms2, armd2;
    vb::BArray<std::string, 0, 42> armtext1, armtext2;

    // Ultimate design: bar texts of the spans (bottom, by span number) and
    // of the supports (top), the provided and the required areas (m2; a
    // slab's per metre), the compression bars over the supports, the bar
    // diameters used (mm); a span's text with its count rounded up to a
    // tenth and with the whole bars provided.
    vb::BArray<std::string, 0, 62> armuk, armok, armukteo, armukant, armtryck;
    vb::BArray<double, 0, 62> armareauk, armareaok, armbehuk, armbehok, tryckarea, diamuk, diamok;
    // Moment capacity of given reinforcement per point, sagging (kNm).
    vb::BArray<double, 0, 1203> mrdfalt;
    // Factors on the concrete shear capacity for loads near the supports,
    // right (h) and left (v) of each support.
    vb::BArray<float, 0, 42> stodfakth;
    vb::BArray<double, 0, 42> stodfaktv;
    // Their working values: the loads of one span on its own points (kN),
    // and the point spacing of the whole beam meanwhile (m).
    vb::BArray<double, 0, 1203> fackq;
    double stegspar = 0;
    // Some support needs compression bars / stirrups; a span needs more
    // than its stored area; the last designed point needs compression bars.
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
    double pelfcc = 0, pelfsd = 0, btgdirekt = 0, kryptal = 0, btgeeff = 0, tackuk = 0, tackok = 0, btgfck = 0;
    // The calculator's answers as the printed page reads them.
    std::string kalkmtext, kalkarmtext;
    // Change of slope of the tendon at each tendon point (rad), and their sum.
    vb::BArray<double, 0, 244> linvinkel;
    double vinkelsumma = 0;
    int uppspanning = 0;  // the tensioning stage is checked
    // The concrete calculator's crack width and its terms (coefficient, mean
    // crack spacing, mean strain).
    std::string kalkwk, kalkny, kalksrm, kalkeps;
};
