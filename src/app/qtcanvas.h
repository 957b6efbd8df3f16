// The two drawing devices of the Qt program: the window (device 1), whose
// drawing persists until it is cleared, and the printer (device 0), which
// collects pages and prints them at the end of the document.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/canvas.h"

namespace rt {
class Clock;
class Dialogs;
class Files;
}  // namespace rt

namespace app {

// A drawing on the screen: everything drawn since the last clear, replayed
// at every repaint. Its user units are twips, 15 to a pixel, unless a
// derived device measures otherwise.
class ScreenCanvas : public rt::Canvas {
public:
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;
    const std::vector<rt::DrawOp>& ops() const { return ops_; }
    std::function<void()> onChanged;

protected:
    // User units per pixel across and down.
    virtual double unitsPerPixelX() const;
    virtual double unitsPerPixelY() const;
    void draw(const rt::DrawOp& op) override;
    void clear() override;
    std::string face(const std::string& name) const override;

private:
    std::vector<rt::DrawOp> ops_;
};

// The main window's drawing, measured at the window's reference size:
// fonts grow with the window, so a text covers the same user units at
// every window size.
class WindowCanvas : public ScreenCanvas {
public:
    WindowCanvas();

protected:
    double unitsPerPixelX() const override;
    double unitsPerPixelY() const override;
};

class PrinterCanvas : public rt::Canvas {
public:
    // With `askForPrinter` the user picks one of the installed printers; with
    // none installed or none picked the document becomes a PDF file in the
    // current folder, and the user is told where it went.
    PrinterCanvas(rt::Files& files, rt::Dialogs& dialogs, rt::Clock& clock, bool askForPrinter);

    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;

    // The PDF file the last document went to, or empty.
    const std::filesystem::path& lastPdf() const { return lastPdf_; }

protected:
    void draw(const rt::DrawOp& op) override;
    void clear() override;
    void pageBreak() override;
    void documentEnd() override;
    std::string face(const std::string& name) const override;
    bool decodes(const std::string& bytes) const override;

private:
    std::filesystem::path pdfPath() const;
    void writePdf(const std::vector<std::vector<rt::DrawOp>>& pages);
    rt::Files& files_;
    rt::Dialogs& dialogs_;
    rt::Clock& clock_;
    bool askForPrinter_;
    std::vector<std::vector<rt::DrawOp>> pages_;
    std::filesystem::path lastPdf_;
};

}  // namespace app
