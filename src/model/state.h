// The beam model: spans, supports and their records, widths, cantilevers,
// fixed ends, hinges and slope. Coordinates are x in metres from the left end
// of the model.
// Writes the state of: concrete/input, drawing, loads, project, sections, shell
#pragma once

#include <string>
#include <vector>

#include "platform/bounded.h"

// Where a typed position lies: on the beam proper (from `vkonsl` to
// `slutx`), outside it, a hinge, support or normal-force code, a hinge or
// support (or a support-relative expression) naming none that the beam
// has, or text that no position expression reads.
enum class Lage { PaBalken, Utanfor, Kod, Saknas, Ingettal };

// The codes of stored positions: hinge k is kLedkod + k, support k
// kStodkod + k, and from kNormalkod on a normal force (11110 + its
// eccentricity in m).
inline constexpr double kLedkod = 999, kStodkod = 1999, kNormalkod = 11100;

struct ModelState {
    // Spans and supports.
    int antfack = 0;                   // number of spans, at most 44
    rt::BArray<double, -1, 45> stodx;  // x of support element k; element -1 holds 0
    double totlangd = 0;               // length of the model
    double slutx = 0;                  // end of the beam for typed positions
    double vkonsl = 0;                 // left end: x of the cantilever's free tip or hidden span's root
    double hkonsl = 0;                 // right end: x of the cantilever's free tip or hidden span's root
    int vkons = 0, hkons = 0;          // -1 when a hidden end span was added
    int vinsp = 0, hinsp = 0;          // 1 when the end is fixed
    int ramben = 0;                    // -1 when frame legs are given
    int hramben = 0;                   // -1 once a leg has been given at the last support
    int konsvbort = 0;                 // -1 while the left cantilever is taken away by a span change
    double koordlage = 0;              // -1 while the input line takes coordinates
    int ejklipp = 0;                   // -1 while a new support's x is parsed

    // Calculation points: totlangd divided into antdel steps of steg.
    int antdel = 0;
    double steg = 0;

    // Support records, field 0..3 by support element 0..62: frame-leg length,
    // spring flexibility (m/kN), settlement (m), rotational flexibility.
    rt::BArray2<double, 0, 3, 0, 62> stodpost;
    // Half support widths in m: stiff (moments rounded) and springy (loads spread).
    rt::BArray<double, 0, 62> stodbredd, stodbred1;
    // Description lines of springs, frame legs and support displacements.
    rt::BArray<std::string, 0, 30> stodtext;
    int antstodtext = 0;
    // Per span: prestressed slab element, cellular-plastic thickness.
    rt::BArray<int, 0, 62> plattfack;
    rt::BArray<double, 0, 45> cellfack;

    // Hinges, field 0 x and field 1 hinge moment, rows 0..15.
    rt::BArray2<double, 0, 1, 0, 15> ledpost;
    int antled = 0;
    double ledrakn = 0;  // hinges inserted so far (also cantilevers, hidden spans)
    double ledtal = 0;   // hinge count read by the analysis

    // Slope: cosine of the angle (0 and 1 both mean none) and its text line.
    double lutcos = 0;
    std::string luttext;


    std::string luttext2;  // second slope text
};
