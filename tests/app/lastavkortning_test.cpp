// A loaded beam edited in the program's window keeps its loads on it: the
// span change that shortens it cuts the loads at the new end, the one that
// moves a load's end past its start keeps the load, its ends in order, and
// F5 then calculates the beam as it stands (the hand values are those of
// tests/loads/avkortning_test.cpp).
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "qtwindow.h"

TEST(QtLastavkortning, AShorterSpanCutsTheLoadsAndF5KeepsTheModel) {
    ActiveWindow w;
    w.form.jalpkor = 3;  // a user who has calculated before: no run hints
    w.enter("4.5 7.5");
    w.host.dialogs.inputs = {"240"};
    w.key(Qt::Key_E, Qt::ControlModifier);
    w.host.dialogs.inputs = {"20 3.25 10.5"};
    w.key(Qt::Key_T, Qt::ControlModifier);
    w.host.dialogs.inputs = {"17 9.5 10.75"};
    w.key(Qt::Key_T, Qt::ControlModifier);
    w.host.dialogs.inputs = {"2 4.25"};
    w.menu(w.form.fackändr);
    w.host.dialogs.messages.clear();
    w.key(Qt::Key_F5);
    shot(w.view, "lastavkortning-kortare");
    EXPECT_TRUE(w.host.dialogs.messages.empty());
    ASSERT_EQ(w.form.ntrap, 1);
    EXPECT_EQ(w.form.trapl(0).x2, 8.75);
    EXPECT_EQ(w.form.resgiltig, -1);
    EXPECT_NEAR(w.form.momstod(1), -28.75, 0.02);
    EXPECT_NEAR(w.form.stodreak(0), 1.56, 0.02);
    EXPECT_NEAR(w.form.stodreak(1), -79.82, 0.02);
    EXPECT_NEAR(w.form.stodreak(2), -37.02, 0.02);
}

TEST(QtLastavkortning, ASpanChangeKeepsALoadsEndsInOrder) {
    ActiveWindow w;
    w.form.jalpkor = 3;  // a user who has calculated before: no run hints
    w.enter("7 3.5");
    w.host.dialogs.inputs = {"2 4 5.25 7"};
    w.key(Qt::Key_T, Qt::ControlModifier);
    for (const char* m : {"7 6.5", "13 8.5"}) {
        w.host.dialogs.inputs = {m};
        w.menu(w.form.pmom);
    }
    w.host.dialogs.inputs = {"1 4"};
    w.menu(w.form.fackändr);
    w.host.dialogs.messages.clear();
    w.key(Qt::Key_F5);
    shot(w.view, "lastavkortning-ordning");
    ASSERT_EQ(w.form.ntrap, 1);
    EXPECT_EQ(w.form.trapl(0).x1, 4);
    EXPECT_EQ(w.form.trapl(0).q1, 4);
    EXPECT_EQ(w.form.resgiltig, -1);
    EXPECT_NEAR(w.form.stodreak(0), -0.155, 0.005);
    EXPECT_NEAR(w.form.stodreak(1), 2.892, 0.005);
    EXPECT_NEAR(w.form.stodreak(2), -6.487, 0.005);
}
