// Variables of the main window owned by the input picture and mouse interaction.
#pragma once

#include <string>

#include "platform/bounded.h"

struct DrawingState {
    double ritsteg = 0;    // drawing step in calculation points
    double ritkant2 = 600; // width of the drawn beam in drawing units; the beam starts at 24
    // A support dragged with the mouse: -1 while dragged, the element, the
    // pointer's x in drawing units.
    double musflytt = 0;
    int musstod = 0;
    double musx = 0;
    // Module (reference) lines: count, x in m, labels.
    double antmod = 0;
    vb::BArray<float, 0, 64> modx;
    vb::BArray<std::string, 0, 64> modtext;
    // Text mode: the next click on the drawing anchors a free text at
    // (textx, texty), drawing units.
    int fritextlage = 0;
    double textx = 0, texty = 0;
    int dragnr = 0;  // the point-load marker being dragged
};
