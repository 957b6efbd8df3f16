/*
 * Presents a ui::Grid in a QTableView and feeds the user's mouse and key actions back to the grid.
 * GridTable maps the grid into a Qt model: grid row 0 and column 0 are the headers, and model cell
 * (r, c) is grid cell (r + 1, c + 1). The grid owns the current cell and the selection. The view
 * draws them from the model's highlight colours and the delegate's frame, not with Qt's own
 * selection. Every user action goes through the EventGate into one of the grid's user* methods.
 * After the grid changes, refresh() must be called to update the model, re-apply the twip widths
 * and scroll to a moved current cell.
 */
#include "app/gridview.h"

#include <algorithm>
#include <cmath>

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/keys.h"
#include "app/units.h"

namespace app {

// ---- the cells ----

int GridTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.rows() - 1; }

// Grid column 0 holds the row labels, so the model has one column fewer than the grid.
int GridTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.cols() - 1; }

bool GridTable::highlighted(int r, int c) const {
    // The selection block, when it spans more than one cell; its current
    // cell carries the focus frame instead.
    const bool block = grid_.selStartRow() != grid_.selEndRow() || grid_.selStartCol() != grid_.selEndCol();
    // For a block of rows 2..3 and columns 1..2 with the current cell at (2, 1), three cells are
    // highlighted.
    return block && r >= grid_.selStartRow() && r <= grid_.selEndRow() && c >= grid_.selStartCol() &&
           c <= grid_.selEndCol() && !(r == grid_.row() && c == grid_.col());
}

QVariant GridTable::data(const QModelIndex& index, int role) const {
    const int r = index.row() + 1, c = index.column() + 1;
    // Indexes beyond the grid's present size give no data.
    if (r >= grid_.rows() || c >= grid_.cols()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(grid_.cell(r, c));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (highlighted(r, c)) return QColor(0x33, 0x66, 0xCC);
        return {};
    case Qt::ForegroundRole:
        if (highlighted(r, c)) return QColor(Qt::white);
        return {};
    default:
        return {};
    }
}

QVariant GridTable::headerData(int section, Qt::Orientation orientation, int role) const {
    // Horizontal sections read grid row 0 and vertical sections read grid column 0. Cell (0, 0) is
    // shown by the corner label instead.
    const int r = orientation == Qt::Horizontal ? 0 : section + 1;
    const int c = orientation == Qt::Horizontal ? section + 1 : 0;
    if (r >= grid_.rows() || c >= grid_.cols()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(grid_.cell(r, c));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void GridTable::refresh() {
    // A change of size needs a model reset. Otherwise every data cell and header is reported
    // changed.
    if (grid_.rows() != rows_ || grid_.cols() != cols_) {
        beginResetModel();
        rows_ = grid_.rows();
        cols_ = grid_.cols();
        endResetModel();
        return;
    }
    // With only a header row or column there are no data cells to report.
    if (rows_ > 1 && cols_ > 1) emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
    emit headerDataChanged(Qt::Horizontal, 0, cols_ - 2);
    emit headerDataChanged(Qt::Vertical, 0, rows_ - 2);
}

namespace {

// Draws the grid's current cell with a frame of its own; the table view's
// own selection and focus marks are not used.
class CurrentCellDelegate : public QStyledItemDelegate {
public:
    CurrentCellDelegate(ui::Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        // Clearing these states keeps Qt from drawing its own focus and selection marks over the
        // grid's.
        o.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        QStyledItemDelegate::paint(p, o, index);
        if (index.row() + 1 == grid_.row() && index.column() + 1 == grid_.col()) {
            p->save();
            QPen pen(QColor(0x20, 0x20, 0x20));
            pen.setWidth(2);
            p->setPen(pen);
            // The 2-pixel pen is inset by one pixel so that the frame stays inside the cell.
            p->drawRect(option.rect.adjusted(1, 1, -1, -1));
            p->restore();
        }
    }

private:
    ui::Grid& grid_;
};

}  // namespace

// ---- the view ----

GridView::GridView(ui::Grid& grid, EventGate& gate, QWidget* parent)
    : QTableView(parent), ControlView(grid), grid_(grid), gate_(gate), table_(grid), corner_(new QLabel(this)) {
    // Selection and typing are left to the grid through the gate, so Qt's own selection and
    // editing are switched off.
    setModel(&table_);
    setItemDelegate(new CurrentCellDelegate(grid, this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    corner_->setAutoFillBackground(true);
    corner_->setBackgroundRole(QPalette::Button);
    corner_->setIndent(3);
    corner_->setFrameStyle(QFrame::NoFrame);
    // Mouse events on the cells, both header bars and the corner all go to eventFilter, which maps
    // them to grid cells.
    for (QObject* area : {static_cast<QObject*>(viewport()), static_cast<QObject*>(horizontalHeader()->viewport()),
                          static_cast<QObject*>(verticalHeader()->viewport()), static_cast<QObject*>(corner_)})
        area->installEventFilter(this);
    table_.refresh();
}

int GridView::twipsToPixels(int twips) const {
    // The twips are first turned into pixels at the reference density, then scaled to the present
    // pixels per unit.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel / kRefPixelsPerUnit * pixelsPerUnit_));
}

void GridView::rescale(double pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    applyWidths();
}

void GridView::applyWidths() {
    // Rows 240 twips high, the grids' standard row height.
    const int rowHeight = twipsToPixels(240);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(rowHeight);
    // A column one twip wide is hidden.
    const int labelWidth = grid_.colWidth(0);
    // A label column of one twip or less hides the row labels, and with them the corner.
    verticalHeader()->setVisible(labelWidth > 1);
    verticalHeader()->setFixedWidth(twipsToPixels(labelWidth));
    for (int c = 1; c < grid_.cols(); ++c) {
        const int w = grid_.colWidth(c);
        setColumnHidden(c - 1, w <= 1);
        // At least one pixel, so a narrow visible column cannot vanish at a small scale.
        if (w > 1) setColumnWidth(c - 1, std::max(1, twipsToPixels(w)));
    }
    // The cells and the column headers start where the row labels end now,
    // not where they ended before the new width.
    updateGeometries();
    // The corner is placed last because it takes its size from the header sizes just set.
    placeCorner();
}

void GridView::placeCorner() {
    corner_->setVisible(verticalHeader()->isVisible());
    // The label fills the gap where the two header bars meet, inside the view's frame.
    corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    corner_->setText(QString::fromStdString(grid_.cell(0, 0)));
    corner_->raise();
}

void GridView::resizeEvent(QResizeEvent* e) {
    // A resize can change the header geometry, so the corner is placed again.
    QTableView::resizeEvent(e);
    placeCorner();
}

void GridView::refresh() {
    table_.refresh();
    applyWidths();
    // The view scrolls only when the current cell has moved, so a refresh that leaves it alone
    // does not pull the user's scrolling back.
    if (grid_.row() != shownRow_ || grid_.col() != shownCol_) {
        shownRow_ = grid_.row();
        shownCol_ = grid_.col();
        // Row 0 and column 0 are not in the model, so a current cell there gives nothing to scroll
        // to.
        if (shownRow_ >= 1 && shownCol_ >= 1) scrollTo(table_.index(shownRow_ - 1, shownCol_ - 1));
    }
    viewport()->update();
}

// A header position gives row 0 or column 0. The result is false past the last section or off the
// cells.
bool GridView::cellAt(QObject* area, const QPoint& pos, int& r, int& c) const {
    if (area == corner_) {
        r = 0;
        c = 0;
        return true;
    }
    if (area == horizontalHeader()->viewport()) {
        const int s = horizontalHeader()->logicalIndexAt(pos);
        r = 0;
        c = s + 1;
        return s >= 0;
    }
    if (area == verticalHeader()->viewport()) {
        const int s = verticalHeader()->logicalIndexAt(pos);
        r = s + 1;
        c = 0;
        return s >= 0;
    }
    const QModelIndex i = indexAt(pos);
    r = i.row() + 1;
    c = i.column() + 1;
    return i.isValid();
}

bool GridView::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseMove &&
        t != QEvent::MouseButtonRelease)
        return QTableView::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    int r = 0, c = 0;
    // The position is in the coordinates of the watched area, which cellAt matches on.
    const bool onCell = cellAt(watched, m->position().toPoint(), r, c);
    if (t == QEvent::MouseButtonPress) {
        // Taking the focus here lets the following keys reach keyPressEvent.
        setFocus(Qt::MouseFocusReason);
        if (onCell) {
            const int button = mouseButton(m->button()), shift = shiftState(m->modifiers());
            // The right and middle buttons press the cell under the pointer:
            // it becomes current before MouseDown, with no Click after it.
            if (m->button() == Qt::LeftButton)
                gate_.run([this, r, c, button, shift] { grid_.userClickCell(r, c, button, shift); });
            else
                gate_.run([this, r, c, button, shift] { grid_.userPressCell(r, c, button, shift); });
            // The anchor starts a drag. The drag cell is the last cell sent, so moving within one
            // cell sends nothing.
            anchorRow_ = dragRow_ = r;
            anchorCol_ = dragCol_ = c;
        }
    } else if (t == QEvent::MouseButtonDblClick) {
        if (onCell) gate_.run([this, r, c] { grid_.userDblClickCell(r, c); });
    } else if (t == QEvent::MouseMove) {
        // Dragging over the cells selects a block from the pressed cell.
        if ((m->buttons() & Qt::LeftButton) && onCell && anchorRow_ >= 1 && anchorCol_ >= 1 && r >= 1 && c >= 1 &&
            (r != dragRow_ || c != dragCol_)) {
            dragRow_ = r;
            dragCol_ = c;
            gate_.run([this, r, c] { grid_.userSelect(anchorRow_, anchorCol_, r, c); });
        }
    } else {
        // A release ends the drag, so later moves select nothing until the next press.
        anchorRow_ = anchorCol_ = -1;
    }
    // Every mouse event on these areas is consumed, so QTableView's own mouse handling never runs
    // on them.
    return true;
}

bool GridView::event(QEvent* e) {
    // The menu shortcuts go first, except the editing keys of the current
    // cell (Ctrl+A, Ctrl+X, ...).
    if (e->type() == QEvent::ShortcutOverride) {
        // Accepting the override for editing keys sends them on as key presses instead of menu
        // shortcuts.
        if (editingKey(*static_cast<QKeyEvent*>(e)) != 0) e->accept();
        else e->ignore();
        return true;
    }
    return QTableView::event(e);
}

void GridView::moveCurrent(int dr, int dc, bool extend) {
    // Arrow keys move the current cell within the data cells, past hidden
    // columns; with Shift they stretch the selection from the current cell.
    const int lastRow = grid_.rows() - 1, lastCol = grid_.cols() - 1;
    if (lastRow < 1 || lastCol < 1) return;
    // When stretching, the moving end is the selection corner opposite the current cell: with rows
    // 2..5 selected and the current row 2, r starts at 5.
    int r = extend ? (grid_.selStartRow() == grid_.row() ? grid_.selEndRow() : grid_.selStartRow()) : grid_.row();
    int c = extend ? (grid_.selStartCol() == grid_.col() ? grid_.selEndCol() : grid_.selStartCol()) : grid_.col();
    r = std::clamp(r + dr, 1, lastRow);
    if (dc != 0) {
        const int step = dc > 0 ? 1 : -1;
        int next = std::clamp(c + dc, 1, lastCol);
        while (grid_.colWidth(next) <= 1 && next + step >= 1 && next + step <= lastCol) next += step;
        // If the walk ends on a hidden column, the column does not change: with column 4 last and
        // hidden, Right from column 3 stays at 3.
        if (grid_.colWidth(next) > 1) c = next;
    }
    // The current cell stays where a stretched selection began.
    const int fromRow = extend ? grid_.row() : r, fromCol = extend ? grid_.col() : c;
    gate_.run([this, fromRow, fromCol, r, c] { grid_.userSelect(fromRow, fromCol, r, c); });
}

void GridView::keyPressEvent(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    // A page is the number of rows the viewport shows, less one, and at least 1.
    const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    switch (e->key()) {
    case Qt::Key_Up:
        return moveCurrent(-1, 0, shift);
    case Qt::Key_Down:
        return moveCurrent(1, 0, shift);
    case Qt::Key_Left:
        return moveCurrent(0, -1, shift);
    case Qt::Key_Right:
        return moveCurrent(0, 1, shift);
    case Qt::Key_PageUp:
        return moveCurrent(-page, 0, shift);
    case Qt::Key_PageDown:
        return moveCurrent(page, 0, shift);
    case Qt::Key_Home:
        // Moving by the full column count is clamped to the first or last visible column.
        return moveCurrent(0, -grid_.cols(), shift);
    case Qt::Key_End:
        return moveCurrent(0, grid_.cols(), shift);
    default:
        break;
    }
    const int editing = editingKey(*e);
    if (editing == 1) {
        gate_.run([this] { grid_.userSelectText(); });
        return;
    }
    // A negative code is a key the grid does not take, and it goes to QTableView.
    const int code = editing != 0 ? editing : keyAscii(*e);
    if (code < 0) {
        QTableView::keyPressEvent(e);
        return;
    }
    gate_.run([this, code] { grid_.userKey(code); });
}

}  // namespace app
