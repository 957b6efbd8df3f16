// The right button on a load grid in the window: it clears the cell under
// the pointer, whichever cell was current, and asks nothing.
#include <gtest/gtest.h>

#include <QTableView>

#include "qtwindow.h"

TEST(QtLoadGrid, TheRightButtonClearsTheCellClicked) {
    ActiveWindow w;
    runHintsSeen(w.form);
    w.enter(QStringLiteral("5 5"));
    w.key(Qt::Key_F2);
    ASSERT_TRUE(w.form.Grid1.visible());
    auto* grid = static_cast<QTableView*>(w.view.controlWidget(w.form.Grid1));
    w.gate.run([&] {
        w.form.Grid1.setCell(1, 1, "1");
        w.form.Grid1.setCell(1, 2, "3");
        w.form.Grid1.setCell(2, 1, "2");
        w.form.Grid1.setCell(2, 2, "4");
    });
    w.view.flush();
    auto cell = [&](int r, int c) { return grid->visualRect(grid->model()->index(r - 1, c - 1)).center(); };
    // The current cell is row 1's load value; the right button on row 2's.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell(1, 2));
    w.view.flush();
    w.host.forget();
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, cell(2, 2));
    w.view.flush();
    EXPECT_EQ(w.form.Grid1.cell(2, 2), "");
    EXPECT_EQ(w.form.Grid1.cell(1, 2), "3");
    EXPECT_EQ(w.form.Grid1.cell(2, 1), "2");
    EXPECT_TRUE(w.host.messageTexts().empty());
    // The right button on a row's label clears that whole row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell(1, 2));
    w.view.flush();
    const QPoint label = grid->verticalHeader()->sectionViewportPosition(1) >= 0
                             ? QPoint(2, grid->verticalHeader()->sectionViewportPosition(1) + 2)
                             : QPoint();
    QTest::mouseClick(grid->verticalHeader()->viewport(), Qt::RightButton, Qt::NoModifier, label);
    w.view.flush();
    EXPECT_EQ(w.form.Grid1.cell(2, 1), "");
    EXPECT_EQ(w.form.Grid1.cell(1, 1), "1");
    EXPECT_EQ(w.form.Grid1.cell(1, 2), "3");
    EXPECT_TRUE(w.host.messageTexts().empty());
}
