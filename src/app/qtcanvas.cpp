/*
 * Implements the window and printer drawing devices. A screen canvas keeps the operations drawn
 * since the last clear and calls onChanged so its owner can repaint from ops(); the window canvas
 * rates its text measures against its reference size. The printer canvas gathers operations into
 * pages until documentEnd, which sends them to a chosen printer or renders them into a PDF file.
 */
#include "app/qtcanvas.h"

#include <cmath>
#include <cstdio>

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/painting.h"
#include "app/units.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/step.h"

namespace app {

// ---- the window ----

double ScreenCanvas::textWidth(const std::string& text) const {
    // The point size becomes pixels at the reference density, and the pixel width becomes user
    // units through the device's units per pixel.
    return textWidthPixels(fontName, fontBold, fontItalic, fontSize * kRefPixelsPerPoint, text) * unitsPerPixelX();
}

double ScreenCanvas::textHeight(const std::string&) const {
    return textHeightPixels(fontName, fontBold, fontItalic, fontSize * kRefPixelsPerPoint) * unitsPerPixelY();
}

double ScreenCanvas::unitsPerPixelX() const { return kTwipsPerPixel; }
double ScreenCanvas::unitsPerPixelY() const { return kTwipsPerPixel; }

void ScreenCanvas::draw(const rt::DrawOp& op) {
    ops_.push_back(op);
    // onChanged may be empty, and then nothing is signalled.
    if (onChanged) onChanged();
}

void ScreenCanvas::clear() {
    ops_.clear();
    if (onChanged) onChanged();
}

std::string ScreenCanvas::face(const std::string& name) const { return fontFace(name); }

WindowCanvas::WindowCanvas() {
    // The default scale, before a drawing sets its own: twips.
    const double twipsPerUnit = kRefPixelsPerUnit * kTwipsPerPixel;
    // At this default, unitsPerPixelX below equals kTwipsPerPixel, as in the base class; a drawing
    // whose scaleWidth is kUserWidth × kRefPixelsPerUnit gets one unit per pixel.
    scale(0, 0, kUserWidth * twipsPerUnit, kUserHeight * twipsPerUnit);
}

double WindowCanvas::unitsPerPixelX() const { return scaleWidth() / (kUserWidth * kRefPixelsPerUnit); }
double WindowCanvas::unitsPerPixelY() const { return scaleHeight() / (kUserHeight * kRefPixelsPerUnit); }

// ---- the printer ----

namespace {

// The page: A4 upright with the margins a printer cannot print on.
QPageLayout pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6, 6, 6, 6),
                       QPageLayout::Millimeter);
}

QSizeF paintSizePoints() { return pageLayout().paintRect(QPageLayout::Point).size(); }

}  // namespace

PrinterCanvas::PrinterCanvas(rt::Files& files, rt::Dialogs& dialogs, rt::Clock& clock, bool askForPrinter)
    : files_(files), dialogs_(dialogs), clock_(clock), askForPrinter_(askForPrinter), pages_(1) {
    // The default scale, before a page sets its own: twips of the printable
    // area.
    const QSizeF size = paintSizePoints();
    // Twenty twips per point, since a point is 1/72 inch and a twip 1/1440.
    scale(0, 0, size.width() * 20, size.height() * 20);
}

double PrinterCanvas::textWidth(const std::string& text) const {
    const double pt = textWidthPixels(fontName, fontBold, fontItalic, fontSize, text);
    // Passing the point size as the pixel size yields a width in points, which is then scaled by
    // the user width per printable point: at the default scale a text 50 points wide measures 1000
    // units.
    return pt * scaleWidth() / paintSizePoints().width();
}

double PrinterCanvas::textHeight(const std::string&) const {
    const double pt = textHeightPixels(fontName, fontBold, fontItalic, fontSize);
    return pt * scaleHeight() / paintSizePoints().height();
}

// pages_ holds at least one page, so back() is the page being drawn; clear empties only that page.
void PrinterCanvas::draw(const rt::DrawOp& op) { pages_.back().push_back(op); }

void PrinterCanvas::clear() { pages_.back().clear(); }

void PrinterCanvas::pageBreak() { pages_.emplace_back(); }

std::string PrinterCanvas::face(const std::string& name) const { return fontFace(name); }

bool PrinterCanvas::decodes(const std::string& bytes) const {
    QImage image;
    return image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

namespace {

// The pages on a printer or a PDF writer.
template <class Device>
void render(Device& device, QPainter& p, const std::vector<std::vector<rt::DrawOp>>& pages) {
    // At 1200 dots per inch a point is 16.67 device pixels and a pen pixel 12.5, taking a pen
    // pixel as 1/96 inch.
    const QRect paint = device.pageLayout().paintRectPixels(device.resolution());
    DeviceFrame frame;
    frame.client = QRectF(0, 0, paint.width(), paint.height());
    frame.pixelsPerPoint = device.resolution() / 72.0;
    frame.pixelsPerPen = device.resolution() / 96.0;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) device.newPage();
        paintOps(p, pages[i], frame);
    }
}

}  // namespace

void PrinterCanvas::documentEnd() {
    std::vector<std::vector<rt::DrawOp>> pages;
    // The pages are taken before any return, so one empty page is left for the next document
    // whatever the outcome.
    pages.swap(pages_);
    pages_.emplace_back();
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    if (pages.empty()) {
        dialogs_.msgBox("Ingenting skrevs ut.\nNothing was printed.", rt::mbOKOnly | rt::mbInformation, "");
        return;
    }

    // A cancelled dialog or no installed printer falls through to the PDF; a printer that will not
    // open abandons the printout without a PDF.
    if (askForPrinter_ && !QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(pageLayout());
        printer.setDocName(QStringLiteral("Veltrum"));
        QPrintDialog dialog(&printer);
        if (dialog.exec() == QDialog::Accepted) {
            QPainter p;
            if (!p.begin(&printer)) {
                dialogs_.msgBox("Skrivaren kunde inte öppnas; utskriften avbröts.\nThe printer could not be opened; "
                                "the printout was abandoned.",
                                rt::mbOKOnly | rt::mbExclamation, "");
                return;
            }
            render(printer, p, pages);
            p.end();
            return;
        }
    }
    writePdf(pages);
}

std::filesystem::path PrinterCanvas::pdfPath() const {
    const std::tm t = clock_.now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    const std::filesystem::path folder = files_.host(files_.curDir());
    std::filesystem::path p = folder / ("Veltrum " + std::string(stamp) + ".pdf");
    // Names taken within the same second get " (2)", " (3)" and so on until the name is free.
    for (int n = 2; std::filesystem::exists(p); ++n)
        p = folder / ("Veltrum " + std::string(stamp) + " (" + std::to_string(n) + ").pdf");
    return p;
}

// The document is made in memory and then written as every file of the
// program is: whole, or not at all (a full disk leaves no cut PDF behind);
// as a save of the user's it reaches the disk before it is reported saved.
void PrinterCanvas::writePdf(const std::vector<std::vector<rt::DrawOp>>& pages) {
    const std::filesystem::path path = pdfPath();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageLayout(pageLayout());
    writer.setTitle(QStringLiteral("Veltrum"));
    QPainter p;
    // The printout counts as written only if the painter begins and rt::step reports success for
    // rendering and writing.
    const bool skrivet = p.begin(&writer) && rt::step([&] {
        render(writer, p, pages);
        p.end();
        files_.removeLeftovers(files_.curDir());
        // pdfPath picks the name in the host form of the current folder, and the write goes
        // through the program's own path for that name.
        rt::OutFile ut(files_, files_.absolute(path.filename().string()));
        ut.syncOnClose();
        ut.write(std::string(pdf.constData(), static_cast<size_t>(pdf.size())));
        ut.close();
    });
    if (!skrivet) {
        dialogs_.msgBox("Utskriften kunde inte sparas som PDF-fil:\nThe printout could not be saved as a PDF file:\n" +
                            path.string(),
                        rt::mbOKOnly | rt::mbExclamation, "");
        return;
    }
    // lastPdf_ changes only after a successful write.
    lastPdf_ = path;
    const std::string shown = files_.absolute(path.filename().string());
    dialogs_.msgBox("Ingen skrivare vald: utskriften sparades som PDF-fil\nNo printer chosen: the printout was saved as a PDF file\n\n" +
                        shown + "\n(" + path.string() + ")",
                    rt::mbOKOnly | rt::mbInformation, "");
}

}  // namespace app
