// The reinforcement and tendon grids in the program's window.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>

#include "qtwindow.h"

namespace {

// A two-span concrete beam 300 x 500, as the concrete section command
// leaves it, in the window.
void betongbalk(Window& w) {
    QWidget* line = w.view.controlWidget(w.form.Text3);
    for (char c : std::string("5 5")) w.type(line, 0, QString(QChar(c)));
    w.type(line, Qt::Key_Return);
    w.gate.run([&] {
        w.form.Combo1.setText("C30/37");
        w.form.btgprof = -1;
        w.host.dialogs.inputs = {"300", "500"};
        w.form.valdkod = 24;
        std::string nyckel = " h";
        w.form.profval(nyckel);
        double noll = 0;
        w.form.forbered(noll);
        w.form.armök.setVisible(true);
    });
}

// The cell (r, c) as the window shows it: row 0 and column 0 are headers.
QString celltext(QWidget* grid, int r, int c) {
    const QAbstractItemModel* m = static_cast<QTableView*>(grid)->model();
    if (r == 0) return m->headerData(c - 1, Qt::Horizontal).toString();
    if (c == 0) return m->headerData(r - 1, Qt::Vertical).toString();
    return m->index(r - 1, c - 1).data().toString();
}

TEST(QtBetonggrid, TheReinforcementGridOpensFromItsMenuAndTakesKeys) {
    Window w;
    betongbalk(w);
    w.gate.run([&] { w.form.armok(1) = "3f16"; });
    w.action(w.form.armök)->trigger();
    w.view.flush();
    QWidget* grid = w.view.controlWidget(w.form.Grid3);
    ASSERT_TRUE(grid->isVisible());
    EXPECT_TRUE(w.view.controlWidget(w.form.Command5)->isVisible());
    EXPECT_EQ(celltext(grid, 1, 3), QStringLiteral("3f16"));
    EXPECT_EQ(celltext(grid, 1, 0), QStringLiteral("Arm ök"));
    w.gate.run([&] {
        w.form.Grid3.setRow(1);
        w.form.Grid3.setCol(3);
    });
    w.type(grid, Qt::Key_4, QStringLiteral("4"));
    w.view.flush();
    EXPECT_EQ(celltext(grid, 1, 3), QStringLiteral("43f16"));
}

TEST(QtBetonggrid, TheTendonGridShowsEveryStation) {
    Window w;
    betongbalk(w);
    w.gate.run([&] { w.form.Command8_Click(); });
    w.view.flush();
    QWidget* grid = w.view.controlWidget(w.form.Grid4);
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(celltext(grid, 1, 0), QStringLiteral("Linläge"));
    EXPECT_EQ(celltext(grid, 2, 0), QStringLiteral("Antal"));
    EXPECT_EQ(static_cast<QTableView*>(grid)->model()->columnCount(), 10);  // and the header column
}

}  // namespace
