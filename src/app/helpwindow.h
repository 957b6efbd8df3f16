// The help window on the screen: its own top-level window with the menus,
// the row of options and the drawing surface of Form3.
#pragma once

#include <map>
#include <memory>

#include <QMainWindow>

#include "app/gate.h"
#include "app/views.h"

class Form3;

namespace app {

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
