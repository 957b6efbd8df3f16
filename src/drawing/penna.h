// Small drawing habits of the input picture, on any canvas.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/numeric.h"

namespace ritning {

// Writes a text centred on x (moved a further `vanster` to the left).
inline void centrerad(rt::Canvas& c, const std::string& text, double x, bool radbyte, double vanster = 0) {
    c.currentX = x - c.textWidth(text) / 2 - vanster;
    c.print(text, radbyte);
}

// A dimension: an arrowhead pointing right with its tip at (x, y), the
// dimension line running left under the text, and the text above it with its
// top at `topp` and its right edge `luft` left of x; the text ends its line
// when `radbyte`.
inline void matt(rt::Canvas& c, double x, double y, const std::string& text, double topp, double luft,
                 int farg = -1, bool radbyte = false) {
    const double w = c.textWidth(text);
    c.line(x, y, x - 4, y - 4, farg);
    c.line(x, y, x - 4, y + 4, farg);
    c.line(x, y, x - w - 3, y, farg);
    c.currentX = x - w - luft;
    c.currentY = topp;
    c.print(text, radbyte);
}

// The zigzag of a spring support, from (x, y) downwards.
inline void fjader(rt::Canvas& c, double x, double y) {
    c.currentX = x;
    c.currentY = y;
    c.lineTo(x + 5, y + 3);
    c.lineTo(x - 1, y + 7);
    c.lineTo(x + 5, y + 11);
    c.lineTo(x + 1, y + 14);
}

}  // namespace ritning
