#include "platform/canvas.h"

#include "platform/numeric.h"
#include "platform/text.h"

namespace vb {

int QBColor(int index) {
    static constexpr int kPalette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                         0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                         0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (index < 0 || index > 15) fault("Invalid procedure call or argument");
    return kPalette[index];
}

void Canvas::scale(double x1, double y1, double x2, double y2) {
    sl_ = x1;
    st_ = y1;
    sw_ = x2 - x1;
    sh_ = y2 - y1;
}

DrawOp Canvas::makeOp(DrawOp::Kind k, int color) const {
    DrawOp op;
    op.kind = k;
    op.color = color < 0 ? foreColor : color;
    op.width = drawWidth;
    op.style = drawStyle;
    op.fill = fillBackground ? backColor : -1;
    op.fontName = fontName;
    op.fontSize = fontSize;
    op.bold = fontBold;
    op.scaleLeft = sl_;
    op.scaleTop = st_;
    op.scaleWidth = sw_;
    op.scaleHeight = sh_;
    return op;
}

void Canvas::cls() {
    clear();
    currentX = sl_;
    currentY = st_;
}

void Canvas::line(double x1, double y1, double x2, double y2, int color) {
    DrawOp op = makeOp(DrawOp::Line, color);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    draw(op);
    currentX = x2;
    currentY = y2;
}

void Canvas::lineTo(double x2, double y2, int color) { line(currentX, currentY, x2, y2, color); }

void Canvas::box(double x1, double y1, double x2, double y2, int color, bool filled) {
    DrawOp op = makeOp(filled ? DrawOp::FilledBox : DrawOp::Box, color);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    draw(op);
    currentX = x2;
    currentY = y2;
}

void Canvas::circle(double x, double y, double r, int color, double start, double end,
                    double aspect) {
    DrawOp op = makeOp(DrawOp::Circle, color);
    op.x1 = x;
    op.y1 = y;
    op.radius = r;
    op.start = start;
    op.end = end;
    op.aspect = aspect;
    draw(op);
    currentX = x;
    currentY = y;
}

void Canvas::pset(double x, double y, int color) {
    DrawOp op = makeOp(DrawOp::Point, color);
    op.x1 = x;
    op.y1 = y;
    draw(op);
    currentX = x;
    currentY = y;
}

void Canvas::print(const std::string& text, bool newline) {
    DrawOp op = makeOp(DrawOp::Text, -1);
    op.x1 = currentX;
    op.y1 = currentY;
    op.text = text;
    draw(op);
    if (newline) {
        currentX = sl_;
        currentY += textHeight(text.empty() ? "X" : text);
    } else {
        currentX += textWidth(text);
    }
}

double RecordingCanvas::textWidth(const std::string& text) const {
    return 0.5 * fontSize * static_cast<double>(Len(text));
}

double RecordingCanvas::textHeight(const std::string&) const { return fontSize; }

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
}

}  // namespace vb
