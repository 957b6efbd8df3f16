// Painting the recorded drawing operations on a Qt device, and the font metrics
// both drawing devices measure their texts with.
#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QRectF>

#include "platform/canvas.h"

class QPainter;

namespace app {

// Where a device puts the drawing: `client` is the rectangle that every
// operation's user scale maps onto; a font point is `pixelsPerPoint` device
// pixels and a pen pixel `pixelsPerPen` device pixels.
struct DeviceFrame {
    QRectF client;
    double pixelsPerPoint = 1;
    double pixelsPerPen = 1;
};

void paintOps(QPainter& p, const std::vector<rt::DrawOp>& ops, const DeviceFrame& frame);

// Width and height in pixels of a text in a font `pixels` high, in exact
// proportion to the size, as the painted text is.
double textWidthPixels(const std::string& fontName, bool bold, bool italic, double pixels, const std::string& text);
double textHeightPixels(const std::string& fontName, bool bold, bool italic, double pixels);

// The font of a drawing operation at the measuring size (100 pixels); the
// painter scales it to the size wanted.
QFont measuringFont(const std::string& fontName, bool bold, bool italic = false);
// The family that serves a font name.
std::string fontFace(const std::string& fontName);
inline constexpr double kMeasuringPixels = 100;

}  // namespace app
