// Variables of the main window owned by the printed input page and letterhead.
// Writes the state of: analysis, drawing, model
#pragma once

#include <string>
#include <vector>

#include "platform/bounded.h"
#include "platform/canvas.h"

// A piece of the text letterhead: what it leaves empty keeps the value in
// force. Its position is absolute (x and y), x alone, or a shift.
struct Brevtext {
    enum Lage { Absolut, BaraX, Skift };
    std::string text, font;
    double storlek = 0;          // 0: unchanged
    int fet = -1, kursiv = -1;   // -1: unchanged, else 0 or 1
    bool vit = false;
    Lage lage = Skift;
    double x = 0, y = 0;
    bool radbyte = false;
};

// An element of the text letterhead: a text piece, a black rule (x1, x2, y,
// optional width) or a black band (x1, y1)-(x2, y2).
struct Brevelement {
    enum Typ { Text, Linje, Band };
    Typ typ = Text;
    Brevtext text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int bredd = 0;  // rule width; 0 the width in force
};

// The letterhead setting: a picture, or text pieces with rules and bands,
// and the placement of the product line.
struct Brevmall {
    int loggaval = 0;
    std::string loggafil;
    double loggax = 0, loggay = 0, loggabredd = 0, loggahojd = 0;
    std::vector<Brevelement> element;
    bool transparent = false;
    double produktx = 7, produkty = -134.5, produktstorlek = 18;
};

struct ReportPagesState {
    double brevlayout = 0;  // non-zero: the variant title block of the page header
    Brevmall brevmall;
    double indataslut = 0;  // the y where the input page ended

    double skrivplott = 0;  // non-zero while the line-load plot goes to the printer
};
