// The grid control as a table view over ui::Grid: row 0 and column 0 are
// the fixed header row and label column, shown as the table's headers; there
// is no cell editor, every key goes to the grid's KeyPress (but Ctrl+A,
// which selects the current cell's text for the next key to replace);
// clicks, double clicks, drag selections and arrow keys go to the grid's
// user methods.
#pragma once

#include <QAbstractTableModel>
#include <QLabel>
#include <QTableView>

#include "app/views.h"

namespace app {

class GridTable : public QAbstractTableModel {
public:
    explicit GridTable(ui::Grid& grid) : grid_(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Takes in whatever changed in the grid.
    void refresh();

private:
    bool highlighted(int r, int c) const;
    ui::Grid& grid_;
    int rows_ = -1, cols_ = -1;
};

class GridView : public QTableView, public ControlView {
public:
    GridView(ui::Grid& grid, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;
    void rescale(double pixelsPerUnit) override;
    bool deferred() const override { return true; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The grid's cell at a point of the cells, the header row or the label
    // column; false outside the cells.
    bool cellAt(QObject* area, const QPoint& pos, int& r, int& c) const;
    void moveCurrent(int dr, int dc, bool extend);
    void applyWidths();
    void placeCorner();
    int twipsToPixels(int twips) const;

    ui::Grid& grid_;
    EventGate& gate_;
    GridTable table_;
    QLabel* corner_;
    double pixelsPerUnit_ = 1;
    int anchorRow_ = -1, anchorCol_ = -1, dragRow_ = -1, dragCol_ = -1;
    int shownRow_ = -1, shownCol_ = -1;
};

}  // namespace app
