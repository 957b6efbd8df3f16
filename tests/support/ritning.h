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

// The inked box of a text drawn on a recording canvas, as (x0, y0, x1, y1):
// fontSize high, as wide as the canvas writes the text without its leading
// and trailing blanks.
struct Textruta {
    double x0, y0, x1, y1;
};
inline Textruta textruta(const rt::DrawOp& t) {
    rt::RecordingCanvas matt;
    matt.fontSize = t.fontSize;
    const size_t a = t.text.find_first_not_of(' '), b = t.text.find_last_not_of(' ');
    if (a == std::string::npos) return {t.x1, t.y1, t.x1, t.y1};
    const double x0 = t.x1 + matt.textWidth(t.text.substr(0, a));
    return {x0, t.y1, x0 + matt.textWidth(t.text.substr(a, b - a + 1)), t.y1 + t.fontSize};
}

// Whether two texts overprint each other: their inked boxes cross.
inline bool overtryck(const rt::DrawOp& a, const rt::DrawOp& b) {
    const Textruta p = textruta(a), q = textruta(b);
    return p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
}

// The lines drawn through the inked box of a text, found at twenty points
// along each line.
inline std::vector<rt::DrawOp> linjerGenom(const rt::RecordingCanvas& c, const rt::DrawOp& t) {
    const Textruta r = textruta(t);
    std::vector<rt::DrawOp> ut;
    for (const auto& op : c.ops) {
        if (op.kind != rt::DrawOp::Line) continue;
        for (int k = 0; k <= 20; ++k) {
            const double x = op.x1 + (op.x2 - op.x1) * k / 20, y = op.y1 + (op.y2 - op.y1) * k / 20;
            if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) {
                ut.push_back(op);
                break;
            }
        }
    }
    return ut;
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

// The texts of the value row whose label is `etikett` with the subscript
// `index` drawn 1.5 units lower, by position (an empty text keeps its
// place); empty when the canvas has no such row.
inline std::vector<std::string> varderad(const rt::RecordingCanvas& c, const std::string& etikett,
                                         const std::string& index = "") {
    const std::vector<rt::DrawOp>& ops = c.ops;
    for (size_t i = 0; i < ops.size(); ++i) {
        const rt::DrawOp& o = ops[i];
        if (o.kind != rt::DrawOp::Text || o.text != etikett) continue;
        size_t j = i + 1;
        if (!index.empty()) {
            if (j >= ops.size() || ops[j].text != index || ops[j].y1 != o.y1 + 1.5) continue;
            ++j;
        }
        std::vector<std::string> v;
        for (; j < ops.size() && ops[j].kind == rt::DrawOp::Text && ops[j].y1 == o.y1; ++j) v.push_back(ops[j].text);
        return v;
    }
    return {};
}

}  // namespace ritprov
