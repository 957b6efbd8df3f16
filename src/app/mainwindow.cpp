#include "app/mainwindow.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "app/gridview.h"
#include "app/keys.h"
#include "app/painting.h"
#include "app/qtcanvas.h"
#include "app/units.h"
#include "shell/form1.h"

namespace app {

namespace {

// Esc while a drop-down list is open belongs to the list, which closes, as
// everywhere on the desktop: the window's Esc (a panel's cancel) must not
// take it as its shortcut as well, which closed the panel with the list.
// The list shows that it takes the key by accepting the key's shortcut
// override.
class ListanTarEsc : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() != nullptr &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            e->accept();
        return false;
    }
};

}  // namespace

// ---- the drawing surface ----

FormSurface::FormSurface(Form1& form, const WindowCanvas* canvas, EventGate& gate, QWidget* parent)
    : QWidget(parent), form_(form), canvas_(canvas), gate_(gate) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFocusPolicy(Qt::NoFocus);
}

void FormSurface::paintEvent(QPaintEvent*) {
    if (canvas_ == nullptr) return;
    QPainter p(this);
    DeviceFrame frame;
    frame.client = QRectF(0, (kUserTop - kSurfaceTop) * pixelsPerUnit_, kUserWidth * pixelsPerUnit_,
                          kUserHeight * pixelsPerUnit_);
    frame.pixelsPerPoint = kRefPixelsPerPoint * pixelsPerUnit_ / kRefPixelsPerUnit;
    // Pens grow in whole pixels only, so that thin lines stay sharp.
    frame.pixelsPerPen = std::max(1.0, std::floor(pixelsPerUnit_ / kRefPixelsPerUnit));
    paintOps(p, canvas_->ops(), frame);
}

QPointF FormSurface::userPoint(const QPointF& px) const {
    // The press in the scale the window's drawing is in at this moment.
    const rt::Canvas& c = form_.dev(1);
    const double y = px.y() - (kUserTop - kSurfaceTop) * pixelsPerUnit_;
    return {c.scaleLeft() + px.x() / (kUserWidth * pixelsPerUnit_) * c.scaleWidth(),
            c.scaleTop() + y / (kUserHeight * pixelsPerUnit_) * c.scaleHeight()};
}

void FormSurface::mousePressEvent(QMouseEvent* e) {
    const QPointF u = userPoint(e->position());
    const int button = mouseButton(e->button()), shift = shiftState(e->modifiers());
    gate_.run([this, button, shift, u] { form_.Form_MouseDown(button, shift, u.x(), u.y()); });
}

void FormSurface::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF u = userPoint(e->position());
    const int button = mouseButton(e->button()), shift = shiftState(e->modifiers());
    gate_.run([this, button, shift, u] { form_.Form_MouseUp(button, shift, u.x(), u.y()); });
}

// ---- the window ----

MainWindow::MainWindow(Form1& form, EventGate& gate, WindowCanvas* canvas)
    : form_(form), gate_(gate), canvas_(canvas), scroll_(new QScrollArea(this)), surface_(nullptr),
      escape_(new QAction(this)) {
    surface_ = new FormSurface(form, canvas, gate, scroll_);
    scroll_->setWidget(surface_);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->installEventFilter(this);
    // The margins beside the user area look like the drawing surface.
    QPalette sheet = scroll_->viewport()->palette();
    sheet.setColor(QPalette::Window, Qt::white);
    scroll_->viewport()->setPalette(sheet);
    setCentralWidget(scroll_);

    setWindowTitle(QString::fromStdString(form.caption()));
    escape_->setShortcut(QKeySequence(Qt::Key_Escape));
    qApp->installEventFilter(new ListanTarEsc(this));
    escape_->setEnabled(false);
    addAction(escape_);
    connect(escape_, &QAction::triggered, this, [this] { gate_.run([this] { form_.controls.userEscape(); }); });
    buildMenus();
    buildControls();
    form.onCaptionChanged = [this] { setWindowTitle(QString::fromStdString(form_.caption())); };
    form.controls.onChanged = [this](ui::Control& c) { changed(c); };
    gate.afterEvent = [this] { flush(); };
    if (canvas != nullptr) canvas->onChanged = [this] { surface_->update(); };
    // The help window is a top-level window of its own; the main window
    // hides while it shows.
    form.hjalpyta = [] { return std::make_unique<ScreenCanvas>(); };
    form.onHelpCreated = [this](Form3& f3) { help_ = std::make_unique<HelpWindow>(f3, gate_); };
    form.onVisibleChanged = [this] { setVisible(form_.huvudsynlig); };
    gate.onProgramEnd = [this] {
        if (help_) help_->hide();
        close();
        QCoreApplication::quit();
    };

    // Never so small that the controls' text gets smaller than it can be
    // read; room is kept for the scroll bar of a grid placed lower down.
    const double least = kMinControlFontPixels / kControlFontUnits;
    scroll_->setMinimumSize(static_cast<int>(std::ceil(kUserWidth * least)) + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                            static_cast<int>(std::ceil(kSurfaceHeight * least)));
    // Start at a size that fits the screen, the user area in 4:3.
    const QRect screen = this->screen()->availableGeometry();
    const double s = std::clamp(std::min(screen.width() * 0.9 / kUserWidth, screen.height() * 0.85 / kSurfaceHeight), least, 2.0);
    resize(static_cast<int>(kUserWidth * s), static_cast<int>(kSurfaceHeight * s) + menuBar()->sizeHint().height());
    relayout();
}

MainWindow::~MainWindow() {
    help_.reset();
    form_.hjalpyta = nullptr;
    form_.onHelpCreated = nullptr;
    form_.onVisibleChanged = nullptr;
    form_.controls.onChanged = nullptr;
    form_.onCaptionChanged = nullptr;
    gate_.afterEvent = nullptr;
    gate_.onProgramEnd = nullptr;
    if (canvas_ != nullptr) canvas_->onChanged = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!gate_.ended()) gate_.run([this] { form_.slut.userClick(); });
    if (gate_.ended()) e->accept();
    else e->ignore();
}

QAction* MainWindow::menuAction(const ui::MenuItem& item) const {
    auto it = menus_.find(&item);
    return it == menus_.end() ? nullptr : it->second.action;
}

QWidget* MainWindow::controlWidget(const ui::Control& c) const {
    auto it = views_.find(&c);
    return it == views_.end() ? nullptr : it->second->widget();
}

QPoint MainWindow::twipsOnScreen(double xTwips, double yTwips) const {
    const double perTwip = pixelsPerUnit_ / (kTwipsPerPixel * kRefPixelsPerUnit);
    return surface_->mapToGlobal(QPoint(static_cast<int>(std::lround(xTwips * perTwip)),
                                        static_cast<int>(std::lround(yTwips * perTwip))));
}

// ---- menus ----

void MainWindow::buildMenus() {
    std::set<const ui::Control*> opensSubmenu;
    for (const ui::Control* c : form_.controls.all())
        if (c->kind() == ui::Kind::Menu && c->container() != nullptr) opensSubmenu.insert(c->container());
    for (ui::Control* c : form_.controls.all()) {
        if (c->kind() != ui::Kind::Menu) continue;
        auto& item = static_cast<ui::MenuItem&>(*c);
        QMenu* parentMenu = item.parent() != nullptr ? menus_.at(item.parent()).menu : nullptr;
        const QString caption = QString::fromStdString(item.caption());
        MenuEntry e;
        e.item = &item;
        if (opensSubmenu.count(&item) != 0) {
            e.menu = new QMenu(caption, this);
            e.action = e.menu->menuAction();
            if (parentMenu != nullptr) parentMenu->addMenu(e.menu);
            else menuBar()->addMenu(e.menu);
            // Opening a menu is its click: a menu header's Click handler
            // runs as the menu opens, as an item's runs when it is chosen.
            connect(e.menu, &QMenu::aboutToShow, this, [this, &item] { gate_.run([&item] { item.userClick(); }); });
        } else {
            e.action = new QAction(caption, this);
            if (parentMenu != nullptr) parentMenu->addAction(e.action);
            else menuBar()->addAction(e.action);
            connect(e.action, &QAction::triggered, this, [this, &item] { menuTriggered(item); });
        }
        if (!item.shortcut().empty()) {
            const QKeySequence key(QString::fromStdString(item.shortcut()));
            e.action->setShortcut(key);
            // Held by the window as well, so that the key works while the
            // item's menu is hidden, as long as the item itself is shown;
            // while the item is hidden, its stand-in holds the key.
            addAction(e.action);
            e.standIn = new QAction(this);
            e.standIn->setShortcut(key);
            addAction(e.standIn);
            connect(e.standIn, &QAction::triggered, this, [this, &item] {
                if (ui::MenuItem* target = item.shortcutTarget()) menuTriggered(*target);
            });
        }
        menus_[&item] = e;
        refreshMenu(item);
    }
}

void MainWindow::refreshStandIns() {
    // A hidden item's key reaches the shown item of the same command, or
    // the hidden item itself where its command can run while hidden; its
    // own action carries the key while it is shown (never both at once).
    // Whether a hidden command can run turns on the model (the beam's
    // material), which changes with no change of a menu: the stand-in
    // keeps the key while the item is hidden, and asks the model when the
    // key comes.
    for (auto& [c, e] : menus_) {
        if (e.standIn == nullptr) continue;
        const ui::MenuItem* target = e.item->shortcutTarget();
        const bool egen = e.item->visible() && e.item->enabled();
        e.standIn->setEnabled(!egen && ((target != nullptr && target != e.item) || e.item->mayRunHidden()));
    }
}

void MainWindow::refreshMenu(const ui::MenuItem& item) {
    QAction* a = menus_.at(&item).action;
    a->setText(QString::fromStdString(item.caption()));
    a->setVisible(item.visible());
    a->setEnabled(item.enabled());
    a->setCheckable(item.checked());
    a->setChecked(item.checked());
    refreshStandIns();
}

void MainWindow::menuTriggered(ui::MenuItem& item) {
    // The check mark is the model's: undo Qt's own toggle of the action first.
    refreshMenu(item);
    gate_.run([&item] { item.userClick(); });
}

// ---- controls ----

ControlView* MainWindow::makeView(ui::Control& c, QWidget* parent) {
    switch (c.kind()) {
    case ui::Kind::TextBox:
        return new TextBoxView(static_cast<ui::TextBox&>(c), gate_, parent);
    case ui::Kind::ComboBox:
        return new ComboBoxView(static_cast<ui::ComboBox&>(c), gate_, parent);
    case ui::Kind::CheckBox:
        return new CheckBoxView(static_cast<ui::CheckBox&>(c), gate_, parent);
    case ui::Kind::OptionButton:
        return new OptionButtonView(static_cast<ui::OptionButton&>(c), gate_, parent);
    case ui::Kind::CommandButton:
        return new CommandButtonView(static_cast<ui::CommandButton&>(c), gate_, parent);
    case ui::Kind::Label:
        return new LabelView(c, gate_, parent);
    case ui::Kind::Frame:
        return new FrameView(static_cast<ui::Frame&>(c), parent);
    case ui::Kind::Grid:
        return new GridView(static_cast<ui::Grid&>(c), gate_, parent);
    case ui::Kind::DriveList:
        return new DriveListView(static_cast<ui::DriveList&>(c), gate_, parent);
    case ui::Kind::DirList:
        return new DirListView(static_cast<ui::DirList&>(c), form_.files(), gate_, parent);
    case ui::Kind::FileList:
        return new FileListView(static_cast<ui::FileList&>(c), gate_, parent);
    case ui::Kind::PictureBox:
        return new PictureBoxView(static_cast<ui::PictureBox&>(c), parent);
    case ui::Kind::Menu:
        break;
    }
    return nullptr;
}

void MainWindow::buildControls() {
    for (ui::Control* c : form_.controls.all()) {
        if (c->kind() == ui::Kind::Menu) continue;
        QWidget* parent = c->container() != nullptr ? views_.at(c->container())->widget() : surface_;
        ControlView* view = makeView(*c, parent);
        views_[c] = view;
        QWidget* w = view->widget();
        w->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->lineEdit() != nullptr)
            combo->lineEdit()->installEventFilter(this);
        view->refresh();
        refreshControl(*view);
    }
}

void MainWindow::changed(ui::Control& c) {
    if (c.kind() == ui::Kind::Menu) {
        refreshMenu(static_cast<ui::MenuItem&>(c));
        return;
    }
    ControlView& view = *views_.at(&c);
    refreshControl(view);
    if (view.deferred()) {
        pending_.insert(&view);
        scheduleFlush();
    } else {
        syncing_ = true;
        view.refresh();
        syncing_ = false;
    }
    if (c.container() == nullptr) {
        layoutDirty_ = true;
        scheduleFlush();
    }
}

void MainWindow::refreshControl(ControlView& view) {
    const ui::Control& c = view.control();
    QWidget* w = view.widget();
    syncing_ = true;
    place(view);
    w->setEnabled(c.enabled());
    w->setToolTip(QString::fromStdString(c.toolTip()));
    // A panel that opens comes in front of the grids and is scrolled into
    // view once the layout is done. The grids go under it rather than the
    // panel over everything, and so does a shown control it partly covers
    // (the tip under the span list): the window's own controls that lie
    // wholly on a panel's ground (the file panel's lists and boxes) stay in
    // front, and hidden ones keep their place for the panel they belong to.
    if (c.kind() == ui::Kind::Frame && c.container() == nullptr && c.visible() && w->isHidden()) {
        // By the controls' own places: their widgets may not be placed yet.
        const auto plats = [](const ui::Control& k) { return QRectF(k.left(), k.top(), k.width(), k.height()); };
        const QRectF ground = plats(c);
        for (auto& [other, otherView] : views_) {
            if (other->container() != nullptr || other->kind() == ui::Kind::Frame) continue;
            const QRectF r = plats(*other);
            if (other->kind() == ui::Kind::Grid || (other->visible() && r.intersects(ground) && !ground.contains(r)))
                otherView->widget()->stackUnder(w);
        }
        revealed_.insert(w);
        scheduleFlush();
    }
    w->setVisible(c.visible());
    syncing_ = false;
}

void MainWindow::place(ControlView& view) {
    const ui::Control& c = view.control();
    const double s = pixelsPerUnit_;
    double x = c.left(), y = c.top();
    if (c.container() == nullptr) {
        // A control placed left of the user area, or above the band over
        // it, sits at the surface's edge.
        x = std::max(0.0, x - kUserLeft);
        y = std::max(0.0, y - kSurfaceTop);
    }
    const QRect r(static_cast<int>(std::lround(x * s)), static_cast<int>(std::lround(y * s)),
                  static_cast<int>(std::lround(c.width() * s)), static_cast<int>(std::lround(c.height() * s)));
    if (view.widget()->geometry() != r) view.widget()->setGeometry(r);
}

// ---- layout and scale ----

double MainWindow::lowestBottom() const {
    double bottom = kUserTop + kUserHeight;
    for (const auto& [c, view] : views_)
        if (c->container() == nullptr && c->visible()) bottom = std::max(bottom, c->top() + c->height());
    return bottom;
}

void MainWindow::relayout() {
    layoutDirty_ = false;
    // One scale for both directions, the user area as large as the window
    // allows; controls below the user area (a load grid placed lower down)
    // are reached by scrolling, with room kept for the scroll bar.
    const double w = scroll_->width(), h = scroll_->height();
    const double bottom = lowestBottom();
    double s = std::min(w / kUserWidth, h / kSurfaceHeight);
    if ((bottom - kSurfaceTop) * s > h + 0.5)
        s = std::min((w - style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / kUserWidth, h / kSurfaceHeight);
    s = std::max(s, kMinControlFontPixels / kControlFontUnits);
    const int height = static_cast<int>(std::lround((bottom - kSurfaceTop) * s));
    if (s == pixelsPerUnit_ && height == surfaceHeight_) return;
    const bool rescaled = s != pixelsPerUnit_;
    pixelsPerUnit_ = s;
    surfaceHeight_ = height;
    surface_->setPixelsPerUnit(s);
    surface_->setFixedSize(static_cast<int>(std::lround(kUserWidth * s)), height);
    if (!rescaled) return;
    // The controls' text follows the scale; the menus keep the desktop's font.
    QFont f = QApplication::font();
    f.setPixelSize(static_cast<int>(std::lround(kControlFontUnits * s)));
    surface_->setFont(f);
    syncing_ = true;
    for (auto& [c, view] : views_) {
        place(*view);
        view->rescale(s);
    }
    syncing_ = false;
    surface_->update();
}

void MainWindow::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        if (flushScheduled_) flush();
    });
}

void MainWindow::flush() {
    flushScheduled_ = false;
    std::set<ControlView*> views;
    views.swap(pending_);
    syncing_ = true;
    for (ControlView* v : views) v->refresh();
    syncing_ = false;
    if (layoutDirty_) relayout();
    for (QWidget* w : revealed_)
        if (w->isVisible()) scroll_->ensureWidgetVisible(w, 0, 0);
    revealed_.clear();
    escape_->setEnabled(form_.controls.shownCancel() != nullptr);
    syncFocus();
}

// ---- focus ----

void MainWindow::syncFocus() {
    ui::Control* f = form_.controls.focused();
    if (f == nullptr || f->kind() == ui::Kind::Menu) return;
    QWidget* w = views_.at(f)->widget();
    if (!w->isVisible() || !w->isEnabled() || w->hasFocus()) return;
    syncing_ = true;
    w->setFocus(Qt::OtherFocusReason);
    syncing_ = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == scroll_) {
        if (e->type() == QEvent::Resize) {
            layoutDirty_ = true;
            relayout();
        }
        return false;
    }
    if (e->type() != QEvent::FocusIn || syncing_) return false;
    // The user moved the focus (a click, Tab): the model's focus follows and
    // fires LostFocus and GotFocus. Focus coming back to the window after a
    // box or a menu is not a move; the model's focus is put back instead.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason) {
        QTimer::singleShot(0, this, [this] { syncFocus(); });
        return false;
    }
    // The control whose widget got the focus: its own, or the line edit of a
    // combo box (never the panel a box sits in).
    for (auto& [c, view] : views_) {
        QWidget* w = view->widget();
        const bool part = c->kind() == ui::Kind::ComboBox && watched->parent() == w;
        if (w != watched && w->focusProxy() != watched && !part) continue;
        ui::Control* control = const_cast<ui::Control*>(c);
        if (form_.controls.focused() != control) gate_.run([this, control] { form_.controls.setFocus(control); });
        break;
    }
    return false;
}

}  // namespace app
