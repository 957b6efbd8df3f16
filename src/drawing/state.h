// Variables of the main window owned by the input picture and mouse interaction.
// Writes the state of: loads, model, project, results, run, sections, shell
#pragma once

#include <string>

#include "platform/bounded.h"

struct DrawingState {
    double ritsteg = 0;    // drawing step in calculation points
    int ritkant = 624;      // right edge of the drawn beam
    double ritkant2 = 600; // width of the drawn beam in drawing units; the beam starts at 24
    int varhojd = 0;       // the beam is drawn in side view: its section varies or needs one
    // A support dragged with the mouse: -1 while dragged, the element, the
    // pointer's x in drawing units.
    double musflytt = 0;
    int musstod = 0;
    double musx = 0;
    // Module (reference) lines: count, x in m, labels.
    double antmod = 0;
    rt::BArray<float, 0, 64> modx;
    rt::BArray<std::string, 0, 64> modtext;
    // Text mode: the next click on the drawing anchors a free text at
    // (textx, texty), drawing units.
    int fritextlage = 0;
    double textx = 0, texty = 0;
    // The number of free texts of the drawing (project's fritext).
    int fritextant = 0;
    // The mouse: the point-load row whose marker a right press picked (-1
    // none) and the press rounded to whole units; the zoom window of the
    // zoomed view (left, top, right, bottom; zoomlage -1 while it is shown,
    // zoomstart -1 while a first corner or a first pan press waits), the
    // window before the last zoom and the first press of a pan.
    int dragrad = -1;
    double dragx = 0, dragy = 0;
    double zoomx1 = 0, zoomy1 = 0, zoomx2 = 0, zoomy2 = 0;
    int zoomlage = 0, zoomstart = 0;
    double forrax1 = 0, forray1 = 0, forrax2 = 0, forray2 = 0;
    double panx = 0, pany = 0;
    int plottstyv = 0;  // -1 while the stiffness is plotted on the result screen

    // Layout of the last redraw of the input picture: the lift of the load
    // picture over a side view (-20 or 0), each support symbol's lift, the
    // line breaks of the data text, where the data text ended, the lowest y
    // of the support labels, the top of the last support symbol, and the
    // drawing value of the normal-force arrow at the right end.
    double ylyft = 0;
    rt::BArray<double, -1, 45> stodlyft;
    int profilflagga = 0;  // -1 when the beam is drawn as a side view
    double yrit = 143;     // the working y of the load symbols
    // -1 while the value read-out at a clicked point of a diagram is shown.
    int markorvarde = 0;
    double textslutx = 0;
    double textbotten = 0;
    double ritay = 0;
    float ritvarde2 = 0;
    // The largest summed line load of the line-load plot (kN/m, signed) and
    // its calculation point; 0 while none is plotted.
    double linmax = 0;
    int linmaxpkt = 0;
    // The line loads of the plot summed per calculation point (kN), and the
    // factor the self weight entered the sum with.
    rt::BArray<double, 0, 1202> lastpkt;
    double egenfakt = 0;
    // The point loads (column 1 P, column 2 x) and point moments (column 0
    // x, column 1 M) of the one load group shown, merged by position.
    rt::BArray2<double, 0, 15, 0, 2> plottpl, plottmom;
    double nplottpl = 0;
    float nplottmom = 0;

    // Span labels under the beam: lengths by span 1..antfack, the label
    // texts and the left edges in cells of 8 drawing units.
    rt::BArray<double, 0, 50> spanlangd;
    rt::BArray<std::string, 0, 50> spantext;
    rt::BArray<double, 0, 50> spanpos;

    // The side view: the section varies in height or width along the beam,
    // and in width.
    int snittvar = 0, breddvar = 0;

    double plottvar = 0;  // 1 while the shear diagram is shown
};
