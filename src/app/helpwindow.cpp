/*
 * Sets up the help window for a Form3: a fixed-size surface paints the form's screen canvas,
 * top-level menu items become menu bar menus with their children as actions, and option buttons,
 * check boxes and command buttons get views laid on the surface at their twip positions. User
 * clicks reach the model only through the event gate, and the model's change callbacks (controls,
 * canvas, visibility) come back to refresh the Qt side. The destructor clears each callback the
 * constructor installs, since they capture the window or its surface.
 */
#include "app/helpwindow.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "app/painting.h"
#include "app/qtcanvas.h"
#include "app/units.h"
#include "help/form3.h"

namespace app {

namespace {

// The surface paints the help canvas in its twips, 15 to a pixel.
class HelpSurface : public QWidget {
public:
    HelpSurface(ScreenCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
        setAutoFillBackground(true);
        setFixedSize(static_cast<int>(Form3::kBredd / kTwipsPerPixel), static_cast<int>(Form3::kHojd / kTwipsPerPixel));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DeviceFrame frame;
        // The client rectangle matches the widget's fixed size, and pixelsPerPoint stays at the
        // reference value, so the help drawing never rescales.
        frame.client = QRectF(0, 0, Form3::kBredd / kTwipsPerPixel, Form3::kHojd / kTwipsPerPixel);
        frame.pixelsPerPoint = kRefPixelsPerPoint;
        paintOps(p, canvas_.ops(), frame);
    }

private:
    ScreenCanvas& canvas_;
};

}  // namespace

HelpWindow::HelpWindow(Form3& form, EventGate& gate) : form_(form), gate_(gate) {
    setWindowTitle(QString::fromStdString(form.caption()));
    // The static cast assumes the form's yta is a ScreenCanvas, which the main window's hjalpyta
    // factory creates.
    auto& canvas = static_cast<ScreenCanvas&>(form.yta());
    auto* surface = new HelpSurface(canvas, this);
    setCentralWidget(surface);
    // Each canvas change only schedules a repaint; the captured surface is why the destructor
    // resets this callback.
    canvas.onChanged = [surface] { surface->update(); };

    // A child's parent must be a top-level item that appears earlier in the list, or at() throws
    // std::out_of_range.
    std::map<const ui::Control*, QMenu*> menus;
    for (ui::Control* c : form.controls.all()) {
        switch (c->kind()) {
            case ui::Kind::Menu: {
                auto& item = static_cast<ui::MenuItem&>(*c);
                const QString text = QString::fromStdString(item.caption());
                if (item.parent() == nullptr) {
                    menus[&item] = menuBar()->addMenu(text);
                } else {
                    QAction* a = menus.at(item.parent())->addAction(text);
                    // An unchecked item is made non-checkable, so it shows no check mark box at
                    // all.
                    a->setCheckable(item.checked());
                    a->setChecked(item.checked());
                    // The item is captured by reference, so it must outlive this action.
                    connect(a, &QAction::triggered, this, [this, &item] { gate_.run([&item] { item.userClick(); }); });
                    actions_[&item] = a;
                }
                break;
            }
            case ui::Kind::OptionButton:
                views_[c] = std::make_unique<OptionButtonView>(static_cast<ui::OptionButton&>(*c), gate, surface);
                break;
            case ui::Kind::CheckBox:
                views_[c] = std::make_unique<CheckBoxView>(static_cast<ui::CheckBox&>(*c), gate, surface);
                break;
            case ui::Kind::CommandButton:
                views_[c] = std::make_unique<CommandButtonView>(static_cast<ui::CommandButton&>(*c), gate, surface);
                break;
            default:
                break;
        }
    }
    for (auto& [c, v] : views_) {
        // Twips become pixels by plain division, e.g. a left of 1500 twips gives x 100; fractions
        // are truncated.
        v->widget()->setGeometry(static_cast<int>(c->left() / kTwipsPerPixel), static_cast<int>(c->top() / kTwipsPerPixel),
                                 static_cast<int>(c->width() / kTwipsPerPixel), static_cast<int>(c->height() / kTwipsPerPixel));
        if (!c->toolTip().empty()) v->widget()->setToolTip(QString::fromStdString(c->toolTip()));
        v->refresh();
        v->widget()->show();
    }
    form.controls.onChanged = [this](ui::Control& c) { changed(c); };
    form.onVisibleChanged = [this] { setVisible(form_.visible()); };
    adjustSize();
}

HelpWindow::~HelpWindow() {
    form_.controls.onChanged = nullptr;
    form_.onVisibleChanged = nullptr;
    static_cast<ScreenCanvas&>(form_.yta()).onChanged = nullptr;
}

void HelpWindow::changed(ui::Control& c) {
    // A control with neither a view nor an action, such as a top-level menu, is left as it is.
    if (auto v = views_.find(&c); v != views_.end()) v->second->refresh();
    if (auto a = actions_.find(&c); a != actions_.end()) {
        const auto& item = static_cast<const ui::MenuItem&>(c);
        a->second->setText(QString::fromStdString(item.caption()));
        a->second->setCheckable(item.checked());
        a->second->setChecked(item.checked());
    }
}

// The frame's close: as "&Avsluta hjälp", the main window comes back.
void HelpWindow::closeEvent(QCloseEvent* e) {
    // Qt must not close the window itself: stang runs in the model, and the window hides only
    // through onVisibleChanged.
    e->ignore();
    gate_.run([this] { form_.stang(); });
}

}  // namespace app
