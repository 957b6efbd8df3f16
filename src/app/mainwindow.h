// The main window: the menu bar built from the menu items of Form1, every
// other control as a widget on the drawing surface, placed by its user-unit
// rectangle at a uniform scale that follows the window's size, and the
// window's drawing behind them.
#pragma once

#include <map>
#include <set>

#include <QMainWindow>

#include "app/gate.h"
#include "app/helpwindow.h"
#include "app/views.h"

class Form1;
class QMenu;
class QScrollArea;

namespace app {

class WindowCanvas;

// The window's client area: it paints the window canvas's drawing and hands
// mouse presses and releases on it to the form, in the canvas's user scale.
class FormSurface : public QWidget {
public:
    FormSurface(Form1& form, const WindowCanvas* canvas, EventGate& gate, QWidget* parent);
    void setPixelsPerUnit(double s) { pixelsPerUnit_ = s; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPointF userPoint(const QPointF& px) const;
    Form1& form_;
    const WindowCanvas* canvas_;
    EventGate& gate_;
    double pixelsPerUnit_ = 1;
};

class MainWindow : public QMainWindow {
public:
    // `canvas` is the window's drawing device, or null when the form draws
    // elsewhere (the drawing surface then stays blank).
    MainWindow(Form1& form, EventGate& gate, WindowCanvas* canvas);
    ~MainWindow() override;

    QAction* menuAction(const ui::MenuItem& item) const;
    QWidget* controlWidget(const ui::Control& c) const;
    double pixelsPerUnit() const { return pixelsPerUnit_; }
    // A place given in twips at the window's reference size (the input
    // box's), on the screen as the window stands now.
    QPoint twipsOnScreen(double xTwips, double yTwips) const;
    // The help window, once the help command has made it.
    HelpWindow* helpWindow() const { return help_.get(); }

    // Brings the widgets up to date at once: the refreshes put off, the
    // layout and the focus.
    void flush();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The window's frame ends the program as "Avsluta" does: the exit runs,
    // and the window goes with the program.
    void closeEvent(QCloseEvent* e) override;
    // A menu's key that comes as a key press, not as the shortcut (the
    // window not active while a box of it has the keyboard, as under an X
    // server with no window manager; a key a box lets pass), runs what the
    // shortcut runs; it is never typed into the box.
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct MenuEntry {
        QAction* action = nullptr;
        QMenu* menu = nullptr;  // for an item that opens a submenu
        // For an item with a shortcut: the key while the item is hidden and
        // another item of the same command is shown.
        QAction* standIn = nullptr;
        ui::MenuItem* item = nullptr;
    };
    void buildMenus();
    void buildControls();
    ControlView* makeView(ui::Control& c, QWidget* parent);
    void changed(ui::Control& c);
    void refreshMenu(const ui::MenuItem& item);
    void refreshStandIns();
    void refreshControl(ControlView& view);
    void place(ControlView& view);
    void menuTriggered(ui::MenuItem& item);
    void scheduleFlush();
    void relayout();
    void syncFocus();
    double lowestBottom() const;

    Form1& form_;
    EventGate& gate_;
    WindowCanvas* canvas_;
    QScrollArea* scroll_;
    FormSurface* surface_;
    std::map<const ui::Control*, MenuEntry> menus_;
    std::map<const ui::Control*, ControlView*> views_;
    std::set<ControlView*> pending_;
    std::set<QWidget*> revealed_;
    bool flushScheduled_ = false;
    bool layoutDirty_ = true;
    bool syncing_ = false;
    double pixelsPerUnit_ = 0;
    int surfaceHeight_ = 0;
    std::unique_ptr<HelpWindow> help_;
    // Esc: clicks the shown cancel button of a panel.
    QAction* escape_;
};

}  // namespace app
