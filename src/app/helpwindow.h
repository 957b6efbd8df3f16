// The help window on the screen: its own top-level window with the menus,
// the row of options and the drawing surface of Form3.
#pragma once

#include <map>
#include <memory>

#include <QMainWindow>

#include "app/gate.h"
#include "app/views.h"
#include "platform/canvas.h"

class Form3;

namespace app {

// The help window's drawing, in twips, measured at 15 twips a pixel.
class HelpCanvas : public vb::Canvas {
public:
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;
    const std::vector<vb::DrawOp>& ops() const { return ops_; }
    std::function<void()> onChanged;

protected:
    void draw(const vb::DrawOp& op) override;
    void clear() override;
    std::string face(const std::string& name) const override;

private:
    std::vector<vb::DrawOp> ops_;
};

class HelpWindow : public QMainWindow {
public:
    HelpWindow(Form3& form, EventGate& gate);
    ~HelpWindow() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void changed(ui::Control& c);
    Form3& form_;
    EventGate& gate_;
    std::map<const ui::Control*, std::unique_ptr<ControlView>> views_;
    std::map<const ui::Control*, QAction*> actions_;
};

}  // namespace app
