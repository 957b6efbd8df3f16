// The program's drawing model: a user scale, persistent drawing, lines, boxes,
// circles, points and text at a current position. Device 1 is the window,
// device 0 the printer; both are Canvases.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Colour of the 16-colour palette, as 0xRRGGBB.
int paletteColor(int index);

// Whether a font name asks for a face with serifs ("Times New Roman", "New
// times roman").
bool serifName(const std::string& name);

// A picture as read from its file (BMP, PNG or JPG bytes); empty when none
// has been loaded.
using Picture = std::shared_ptr<const std::string>;

struct DrawOp {
    enum Kind { Line, Box, FilledBox, Circle, Point, Text, Image };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // user units
    double radius = 0, start = 0, end = 0, aspect = 1;  // circles and arcs
    int color = 0;                                      // 0xRRGGBB
    int width = 1;                                      // draw width in pixels
    int style = 0;                                      // 0 solid, 1 dash, 2 dot, ...
    int fill = -1;  // closed shapes: the fill colour as 0xRRGGBB, -1 not filled
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    Picture picture;  // Image: the picture stretched into (x1, y1)-(x2, y2)
    // The user scale in force when the operation was drawn.
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 1, scaleHeight = 1;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right.
    void scale(double x1, double y1, double x2, double y2);
    double scaleLeft() const { return sl_; }
    double scaleTop() const { return st_; }
    double scaleWidth() const { return sw_; }
    double scaleHeight() const { return sh_; }

    // Clears the drawing; the current point goes to the top-left corner.
    void cls();
    void line(double x1, double y1, double x2, double y2, int color = -1);
    // Line from the current point.
    void lineTo(double x2, double y2, int color = -1);
    void box(double x1, double y1, double x2, double y2, int color = -1, bool filled = false);
    // Circle or arc (angles in radians, 0 0 for a full circle).
    void circle(double x, double y, double r, int color = -1, double start = 0, double end = 0,
                double aspect = 1);
    void pset(double x, double y, int color = -1);
    // Text at the current position. With newline the line ends (endLine),
    // else the current point moves to the end of the text. Text in the
    // symbol font "Symbol" is drawn in the report font with its key letters
    // as Greek letters.
    void print(const std::string& text, bool newline = true);
    // Ends the text line: x back to 0, y one line lower.
    void endLine();
    // A picture stretched into the rectangle (x, y)-(x + w, y + h).
    void picture(const Picture& pic, double x, double y, double w, double h);
    // Reads a picture file (BMP, PNG or JPG) into `holder`; false, with the
    // holder unchanged, when the file is missing or is no such picture.
    bool loadPicture(const std::filesystem::path& file, Picture& holder) const;

    // The font face in use for fontName: "Symbol" for the symbol font the
    // printer provides, otherwise the installed face that serves the name.
    std::string fontInUse() const;

    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight(const std::string& text) const = 0;

    // Printer only: the next page of the document, which starts at (0, 0);
    // the end of the document, which sends every page as one job.
    void newPage();
    void endDoc();

    double currentX = 0, currentY = 0;
    std::string fontName = "MS Sans Serif";
    double fontSize = 8.25;
    bool fontBold = false;
    bool fontItalic = false;
    int drawWidth = 1;
    int drawStyle = 0;
    int foreColor = 0;
    int backColor = 0xFFFFFF;
    // Circles: fill style 0 solid, 1 none; the fill colour as 0xRRGGBB.
    int fillStyle = 1;
    int fillColor = 0;
    bool autoRedraw = true;

protected:
    virtual void draw(const DrawOp& op) = 0;
    virtual void clear() = 0;
    virtual void pageBreak() {}
    virtual void documentEnd() {}
    // The installed face that serves a font name; the names are matched
    // without regard to case.
    virtual std::string face(const std::string& name) const = 0;
    // Whether the bytes of a picture file can be shown.
    virtual bool decodes(const std::string& bytes) const { return true; }

private:
    DrawOp makeOp(DrawOp::Kind k, int color) const;
    // Hands an operation to the device unless a coordinate is not finite.
    void put(const DrawOp& op);
    // Hands it over and moves the current point to (x, y) when that is finite.
    void putAt(const DrawOp& op, double x, double y);
    // A line or a box from (x1, y1) to (x2, y2), which becomes the current point.
    void twoPoints(DrawOp::Kind k, double x1, double y1, double x2, double y2, int color);
    double sl_ = 0, st_ = 0, sw_ = 1, sh_ = 1;
};

// A canvas that records what is drawn, with fixed font metrics: a text is
// fontSize user units high and half of that wide per character.
class RecordingCanvas : public Canvas {
public:
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;

    std::vector<DrawOp> ops;  // since the last clear
    int clears = 0, pages = 0, documents = 0;
    // The texts drawn since the last clear, in order.
    std::vector<std::string> texts() const;

protected:
    void draw(const DrawOp& op) override { ops.push_back(op); }
    void pageBreak() override { ++pages; }
    void documentEnd() override { ++documents; }
    // Arial, Helvetica, Times New Roman, Courier New and MS Sans Serif are
    // installed; a serif name gets Times New Roman, any other Arial.
    std::string face(const std::string& name) const override;
    void clear() override {
        ops.clear();
        ++clears;
    }
};

}  // namespace rt
