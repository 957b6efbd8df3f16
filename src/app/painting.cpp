/*
 * Replays recorded drawing operations onto a QPainter and measures text for the drawing devices.
 * paintOps walks the list in order, maps each operation through a Mapper built from that
 * operation's own user scale, sets the pen and brush, then dispatches by kind. Circles and texts
 * go to helpers. Text is measured and painted in one font fixed at kMeasuringPixels and scaled
 * linearly, so measured and painted widths agree at any size.
 */
#include "app/painting.h"

#include <cmath>
#include <numbers>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace app {

QFont measuringFont(const std::string& fontName, bool bold, bool italic) {
    QFont f(QString::fromStdString(fontName));
    f.setStyleHint(rt::serifName(fontName) ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(static_cast<int>(kMeasuringPixels));
    f.setBold(bold);
    f.setItalic(italic);
    // Without hinting, advances are not snapped to whole pixels, so a width taken at the measuring
    // size scales linearly to any other size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

std::string fontFace(const std::string& fontName) {
    return QFontInfo(measuringFont(fontName, false)).family().toStdString();
}

double textWidthPixels(const std::string& fontName, bool bold, bool italic, double pixels, const std::string& text) {
    const QFontMetricsF m(measuringFont(fontName, bold, italic));
    // Example: an advance of 250 at the measuring size with pixels 12 gives 250 × 12 / 100 = 30.
    return m.horizontalAdvance(QString::fromStdString(text)) * pixels / kMeasuringPixels;
}

double textHeightPixels(const std::string& fontName, bool bold, bool italic, double pixels) {
    const QFontMetricsF m(measuringFont(fontName, bold, italic));
    return m.height() * pixels / kMeasuringPixels;
}

namespace {

QPen penOf(const rt::DrawOp& op, const DeviceFrame& frame) {
    QPen pen(QColor::fromRgb(static_cast<QRgb>(op.color & 0xFFFFFF)));
    // The width is in pen pixels, never under one device pixel; flat caps keep line ends at their
    // given points.
    pen.setWidthF(std::max(1.0, op.width * frame.pixelsPerPen));
    pen.setCapStyle(Qt::FlatCap);
    // The dash styles hold for thin lines only: a line wider than one unit
    // is drawn solid (style 5, no line, holds at every width).
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    // A style outside 0 to 6, or a dashed style on a line wider than one, leaves the pen solid as
    // constructed.
    if (op.style >= 0 && op.style <= 6 && (op.width <= 1 || op.style == 5)) pen.setStyle(kStyles[op.style]);
    return pen;
}

// Maps one operation's user coordinates onto the client rectangle. With a client 600 pixels wide
// and scaleWidth 1200, sx is 0.5, so x = scaleLeft + 400 lands at left + 200. A negative scale
// size flips that axis.
class Mapper {
public:
    Mapper(const rt::DrawOp& op, const QRectF& client)
        : op_(op),
          sx_(client.width() / op.scaleWidth),
          sy_(client.height() / op.scaleHeight),
          client_(client) {}
    // A zero scale size makes a factor infinite or NaN; paintOps skips any operation that fails
    // this.
    bool valid() const { return std::isfinite(sx_) && std::isfinite(sy_) && sx_ != 0 && sy_ != 0; }
    QPointF operator()(double x, double y) const {
        return {client_.left() + (x - op_.scaleLeft) * sx_, client_.top() + (y - op_.scaleTop) * sy_};
    }
    double xScale() const { return std::abs(sx_); }

private:
    const rt::DrawOp& op_;
    double sx_, sy_;
    QRectF client_;
};

void paintCircle(QPainter& p, const rt::DrawOp& op, const Mapper& map) {
    // The radius is in horizontal units; the aspect gives the vertical to
    // horizontal ratio, the radius being the longer of the two.
    const double r = op.radius * map.xScale();
    // Example: radius 100 at xScale 2 gives r = 200. Aspect 2 gives rx 100 and ry 200, and aspect
    // 0.5 gives rx 200 and ry 100. A non-positive aspect counts as 1.
    const double aspect = op.aspect > 0 ? op.aspect : 1;
    const double rx = aspect < 1 ? r : r / aspect;
    const double ry = aspect < 1 ? r * aspect : r;
    const QPointF c = map(op.x1, op.y1);
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    if (op.start == 0 && op.end == 0) {
        p.drawEllipse(box);
        return;
    }
    // Angles counter-clockwise from three o'clock; a negative angle draws
    // the radius to that end as well.
    const double a1 = std::abs(op.start), a2 = std::abs(op.end);
    double span = a2 - a1;
    // The span wraps counter-clockwise: start 3 and end 1 give 1 − 3 + 2π ≈ 4.28 radians. Equal
    // non-zero angles give a full turn.
    if (span <= 0) span += 2 * std::numbers::pi;
    const double deg = 180 / std::numbers::pi;
    QPainterPath path;
    // Sine is subtracted because device y grows downward while the angles turn counter-clockwise.
    const auto onArc = [&](double a) { return QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)); };
    if (op.start < 0) {
        path.moveTo(c);
        path.lineTo(onArc(a1));
    } else {
        path.moveTo(onArc(a1));
    }
    path.arcTo(box, a1 * deg, span * deg);
    if (op.end < 0) path.lineTo(c);
    p.drawPath(path);
}

void paintText(QPainter& p, const rt::DrawOp& op, const Mapper& map, const DeviceFrame& frame) {
    const double pixels = op.fontSize * frame.pixelsPerPoint;
    if (pixels <= 0) return;
    const QFont f = measuringFont(op.fontName, op.bold, op.italic);
    const QFontMetricsF m(f);
    // Example: fontSize 12 and pixelsPerPoint 1.5 give 18 pixels, so k = 0.18. The painter is
    // scaled rather than the font resized, keeping the measured proportions.
    const double k = pixels / kMeasuringPixels;
    p.save();
    p.translate(map(op.x1, op.y1));
    p.scale(k, k);
    p.setFont(f);
    p.setPen(QColor::fromRgb(static_cast<QRgb>(op.color & 0xFFFFFF)));
    // The baseline sits one ascent down, so (x1, y1) is the top-left of the text; save and restore
    // keep the translate and scale from reaching later operations.
    p.drawText(QPointF(0, m.ascent()), QString::fromStdString(op.text));
    p.restore();
}

}  // namespace

void paintOps(QPainter& p, const std::vector<rt::DrawOp>& ops, const DeviceFrame& frame) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const rt::DrawOp& op : ops) {
        // Each operation carries its own scale, so a scale change affects only the operations
        // recorded after it.
        const Mapper map(op, frame.client);
        if (!map.valid()) continue;
        const QColor colour = QColor::fromRgb(static_cast<QRgb>(op.color & 0xFFFFFF));
        p.setPen(penOf(op, frame));
        // Only circles take a brush: a box stays an outline, and FilledBox paints through fillRect
        // in the line colour.
        if (op.fill >= 0 && op.kind == rt::DrawOp::Circle)
            p.setBrush(QColor::fromRgb(static_cast<QRgb>(op.fill & 0xFFFFFF)));
        else
            p.setBrush(Qt::NoBrush);
        switch (op.kind) {
        case rt::DrawOp::Line:
            p.drawLine(map(op.x1, op.y1), map(op.x2, op.y2));
            break;
        case rt::DrawOp::Box:
            p.drawRect(QRectF(map(op.x1, op.y1), map(op.x2, op.y2)).normalized());
            break;
        case rt::DrawOp::FilledBox:
            p.fillRect(QRectF(map(op.x1, op.y1), map(op.x2, op.y2)).normalized(), colour);
            break;
        case rt::DrawOp::Circle:
            paintCircle(p, op, map);
            break;
        case rt::DrawOp::Point: {
            const double w = std::max(1.0, op.width * frame.pixelsPerPen);
            const QPointF c = map(op.x1, op.y1);
            p.fillRect(QRectF(c.x() - w / 2, c.y() - w / 2, w, w), colour);
            break;
        }
        case rt::DrawOp::Text:
            paintText(p, op, map, frame);
            break;
        case rt::DrawOp::Image: {
            QImage image;
            // The picture bytes are decoded at every repaint; a null or undecodable picture draws
            // nothing.
            if (op.picture &&
                image.loadFromData(reinterpret_cast<const uchar*>(op.picture->data()),
                                   static_cast<qsizetype>(op.picture->size())))
                p.drawImage(QRectF(map(op.x1, op.y1), map(op.x2, op.y2)).normalized(), image);
            break;
        }
        }
    }
}

}  // namespace app
