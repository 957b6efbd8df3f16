/*
 * Implements the device-independent side of Canvas. Each drawing call builds a DrawOp from the
 * pen, fill, font and user-scale settings in force (makeOp). It then drops the operation if any
 * numeric field is not finite (put), and otherwise passes it to the device's draw. Lines, boxes,
 * circles and points then move the current point. Text advances currentX by its measured width or
 * ends the line. RecordingCanvas keeps the operations it receives and measures text with fixed
 * metrics.
 */
#include "platform/canvas.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/numeric.h"
#include "platform/text.h"

namespace rt {

namespace {

// An empty list counts as finite.
bool finite(std::initializer_list<double> v) {
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}

// The key letters of the symbol font and the Greek letters they draw.
std::string greek(const std::string& text) {
    std::u32string out;
    for (char32_t c : codepoints(text)) {
        switch (c) {
            case U'y': out += U'\u03C8'; break;  // psi
            case U's': out += U'\u03C3'; break;  // sigma
            case U'f': out += U'\u03C6'; break;  // phi
            case U'z': out += U'\u03B6'; break;  // zeta
            case U'j': out += U'\u03D5'; break;  // the open phi
            case U'g': out += U'\u03B3'; break;  // gamma
            default: out += c; break;
        }
    }
    return utf8(out);
}

}  // namespace

bool serifName(const std::string& name) {
    const std::string n = LCase(name);
    return n.find("times") != std::string::npos || n.find("roman") != std::string::npos ||
           (n.find("serif") != std::string::npos && n.find("sans") == std::string::npos);
}

int paletteColor(int index) {
    static constexpr int kPalette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                         0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                         0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // An index outside 0..15 faults before the table is read.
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
    // A negative colour means the caller gave none, so the foreColor in force is used.
    op.color = color < 0 ? foreColor : color;
    op.width = drawWidth;
    op.style = drawStyle;
    // Only fill style 0 (solid) carries the fill colour; any other style gives -1, so the shape is
    // not filled.
    op.fill = fillStyle == 0 ? fillColor : -1;
    op.fontName = fontName;
    op.fontSize = fontSize;
    op.bold = fontBold;
    op.italic = fontItalic;
    op.scaleLeft = sl_;
    op.scaleTop = st_;
    op.scaleWidth = sw_;
    op.scaleHeight = sh_;
    return op;
}

void Canvas::put(const DrawOp& op) {
    // Radius, angles, aspect and font size are checked for every kind. Their defaults are finite,
    // so they only reject an operation when a caller set one to NaN or infinity.
    if (!finite({op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end, op.aspect, op.fontSize})) return;
    draw(op);
}

void Canvas::cls() {
    clear();
    // The current point goes to the scale's top-left corner, whereas endLine, newPage and endDoc
    // reset x to 0.
    currentX = sl_;
    currentY = st_;
}

void Canvas::putAt(const DrawOp& op, double x, double y) {
    put(op);
    // The current point moves even when put dropped the operation, as long as (x, y) itself is
    // finite.
    if (!finite({x, y})) return;
    currentX = x;
    currentY = y;
}

void Canvas::twoPoints(DrawOp::Kind k, double x1, double y1, double x2, double y2, int color) {
    DrawOp op = makeOp(k, color);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    putAt(op, x2, y2);
}

void Canvas::line(double x1, double y1, double x2, double y2, int color) {
    twoPoints(DrawOp::Line, x1, y1, x2, y2, color);
}

void Canvas::lineTo(double x2, double y2, int color) { line(currentX, currentY, x2, y2, color); }

void Canvas::box(double x1, double y1, double x2, double y2, int color, bool filled) {
    twoPoints(filled ? DrawOp::FilledBox : DrawOp::Box, x1, y1, x2, y2, color);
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
    putAt(op, x, y);
}

void Canvas::pset(double x, double y, int color) {
    DrawOp op = makeOp(DrawOp::Point, color);
    op.x1 = x;
    op.y1 = y;
    putAt(op, x, y);
}

void Canvas::print(const std::string& text, bool newline) {
    DrawOp op = makeOp(DrawOp::Text, -1);
    op.x1 = currentX;
    op.y1 = currentY;
    op.text = text;
    const bool symbol = sameText(fontName, "Symbol");
    // The drawn operation uses Arial and the Greek text, but the canvas's own fontName stays
    // "Symbol", so fontInUse still reports "Symbol".
    if (symbol) {
        op.fontName = "Arial";
        op.text = greek(text);
    }
    put(op);
    if (newline) {
        endLine();
    } else {
        // textWidth reads fontName, so it is switched to Arial only while measuring. The advance
        // then matches the text as drawn, and the setting is restored afterwards.
        const std::string saved = fontName;
        if (symbol) fontName = "Arial";
        currentX += textWidth(op.text);
        fontName = saved;
    }
}

void Canvas::endLine() {
    currentX = 0;
    // The line height is measured on "X" in the current font. On RecordingCanvas with fontSize
    // 8.25, y grows by 8.25.
    currentY += textHeight("X");
}

void Canvas::picture(const Picture& pic, double x, double y, double w, double h) {
    // An empty Picture draws nothing and leaves the current point unchanged.
    if (!pic) return;
    DrawOp op = makeOp(DrawOp::Image, -1);
    op.x1 = x;
    op.y1 = y;
    op.x2 = x + w;
    op.y2 = y + h;
    op.picture = pic;
    put(op);
}

bool Canvas::loadPicture(const std::filesystem::path& file, Picture& holder) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with position 0 tests only whether the bytes start with the given signature.
    const bool bmp = bytes.rfind("BM", 0) == 0;
    const bool png = bytes.rfind("\x89PNG\r\n\x1A\n", 0) == 0;
    const bool jpg = bytes.rfind("\xFF\xD8\xFF", 0) == 0;
    // Both the signature and the device's decodes check must pass, or the holder keeps its old
    // picture.
    if (!(bmp || png || jpg) || !decodes(bytes)) return false;
    holder = std::make_shared<const std::string>(std::move(bytes));
    return true;
}

std::string Canvas::fontInUse() const { return sameText(fontName, "Symbol") ? "Symbol" : face(fontName); }

void Canvas::newPage() {
    pageBreak();
    currentX = 0;
    currentY = 0;
}

void Canvas::endDoc() {
    documentEnd();
    currentX = 0;
    currentY = 0;
}

double RecordingCanvas::textWidth(const std::string& text) const {
    // The width is half the font size per character counted by Len. For example, fontSize 10 and
    // "abc" give 15.
    return 0.5 * fontSize * static_cast<double>(Len(text));
}

double RecordingCanvas::textHeight(const std::string&) const { return fontSize; }

std::string RecordingCanvas::face(const std::string& name) const {
    for (const char* f : {"Arial", "Helvetica", "Times New Roman", "Courier New", "MS Sans Serif"})
        if (sameText(name, f)) return f;
    // A name matching none of the installed faces falls back by style: serif names get Times New
    // Roman, others get Arial.
    return serifName(name) ? "Times New Roman" : "Arial";
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
}

}  // namespace rt
