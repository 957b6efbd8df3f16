// What a recording canvas holds after a drawing, found by kind and
// position: lines between two points, lines at an x, texts, circles.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace ritprov {

inline bool nara(double a, double b) { return std::fabs(a - b) < 1e-9; }

// The lines drawn from (x1, y1) to (x2, y2), in either direction.
inline std::vector<rt::DrawOp> linjer(const rt::RecordingCanvas& c, double x1, double y1, double x2,
                                      double y2) {
    std::vector<rt::DrawOp> ut;
    for (const auto& op : c.ops) {
        if (op.kind != rt::DrawOp::Line) continue;
        const bool fram = nara(op.x1, x1) && nara(op.y1, y1) && nara(op.x2, x2) && nara(op.y2, y2);
        const bool bak = nara(op.x1, x2) && nara(op.y1, y2) && nara(op.x2, x1) && nara(op.y2, y1);
        if (fram || bak) ut.push_back(op);
    }
    return ut;
}

inline bool linje(const rt::RecordingCanvas& c, double x1, double y1, double x2, double y2) {
    return !linjer(c, x1, y1, x2, y2).empty();
}

// Every line that starts or ends at x.
inline int linjerVid(const rt::RecordingCanvas& c, double x) {
    int n = 0;
    for (const auto& op : c.ops)
        if (op.kind == rt::DrawOp::Line && (nara(op.x1, x) || nara(op.x2, x))) ++n;
    return n;
}

// The texts drawn exactly as given.
inline std::vector<rt::DrawOp> texter(const rt::RecordingCanvas& c, const std::string& text) {
    std::vector<rt::DrawOp> ut;
    for (const auto& op : c.ops)
        if (op.kind == rt::DrawOp::Text && op.text == text) ut.push_back(op);
    return ut;
}

inline std::vector<rt::DrawOp> cirklar(const rt::RecordingCanvas& c) {
    std::vector<rt::DrawOp> ut;
    for (const auto& op : c.ops)
        if (op.kind == rt::DrawOp::Circle) ut.push_back(op);
    return ut;
}

}  // namespace ritprov

namespace ritprov {

// Whether two texts drawn on a recording canvas overprint each other: their
// boxes, fontSize high and as wide as the canvas writes them, cross.
inline bool overtryck(const rt::DrawOp& a, const rt::DrawOp& b) {
    rt::RecordingCanvas matt;
    auto bredd = [&matt](const rt::DrawOp& o) {
        matt.fontSize = o.fontSize;
        return matt.textWidth(o.text);
    };
    return a.x1 < b.x1 + bredd(b) && b.x1 < a.x1 + bredd(a) && a.y1 < b.y1 + b.fontSize && b.y1 < a.y1 + a.fontSize;
}

// The texts that overprint the text t: every other text drawn that is not
// blank.
inline std::vector<rt::DrawOp> overtryckta(const rt::RecordingCanvas& c, const rt::DrawOp& t) {
    std::vector<rt::DrawOp> ut;
    for (const auto& op : c.ops)
        if (op.kind == rt::DrawOp::Text && &op != &t && op.text.find_first_not_of(' ') != std::string::npos &&
            overtryck(op, t))
            ut.push_back(op);
    return ut;
}

}  // namespace ritprov
