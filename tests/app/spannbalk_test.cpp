// A prestressed beam in the program's window, from the concrete beam menu
// through the prestressing switch, the strand settings, the panel's button,
// the typed tendon grid and the calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "qtwindow.h"

namespace {

// A combo box's text typed anew into its line.
void rutan(Window& w, ui::Control& ruta, const std::string& text) {
    auto* box = qobject_cast<QComboBox*>(w.view.controlWidget(ruta));
    ASSERT_NE(box, nullptr);
    box->lineEdit()->setFocus();
    box->lineEdit()->end(false);
    for (int i = 0; i < 5; ++i) w.type(box->lineEdit(), Qt::Key_Backspace);
    skriv(w, box->lineEdit(), text);
}

// One span of 10 m, 300 x 500, two strands at 208 kN without friction, the
// parabolic tendon of the concrete input's road test: at 4 m the service
// moment 3.6 x 4 x 6 / 2 - 322.8129 x 0.144 = -3.2851 kNm.
TEST(QtSpannbalk, ThePrestressedBeamIsTypedAndCalculatedInTheWindow) {
    Window w;
    QWidget* line = w.view.controlWidget(w.form.Text3);
    skriv(w, line, "10");
    w.type(line, Qt::Key_Return);
    w.host.dialogs.inputs = {"300", "500"};
    w.action(w.form.btgE)->trigger();
    w.view.flush();
    klicka(w, w.form.Check2);
    // The strand settings from the force box's first item, then the force.
    w.host.dialogs.inputs = {"BSTD1860", "5 0 0 .04"};
    auto* kraft = qobject_cast<QComboBox*>(w.view.controlWidget(w.form.Combo10));
    ASSERT_NE(kraft, nullptr);
    emit kraft->activated(0);
    w.view.flush();
    rutan(w, w.form.Combo10, "208");
    rutan(w, w.form.Combo12, "2");
    klicka(w, w.form.Command2);
    ASSERT_FALSE(w.view.controlWidget(w.form.Frame2)->isVisible());

    w.action(w.form.btgmater)->trigger();
    w.view.flush();
    shot(w.view, "spannbalk-panel");
    klicka(w, w.form.Command8);
    auto* grid = static_cast<QTableView*>(w.view.controlWidget(w.form.Grid4));
    ASSERT_TRUE(grid->isVisible());
    const std::vector<std::string> niva = {".25", ".346", ".394", ".394", ".346", ".25"};
    for (size_t j = 0; j < niva.size(); ++j) {
        // Row 1 of the grid is the table's first row, column j + 1 its j-th.
        const int c = static_cast<int>(j);
        grid->scrollTo(grid->model()->index(0, c));
        const QPoint mitt = grid->visualRect(grid->model()->index(0, c)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, mitt);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, mitt);
        skriv(w, grid, niva[j]);
    }
    w.view.flush();
    EXPECT_EQ(w.form.Grid4.cell(1, 2), ".346");
    shot(w.view, "spannbalk-linjetabell");
    klicka(w, w.form.Command2);
    ASSERT_FALSE(w.view.controlWidget(w.form.Frame2)->isVisible());
    EXPECT_NEAR(w.form.linkraft(3), 161.4064, 1e-4);

    w.host.forget();
    w.action(w.form.run)->trigger();
    w.view.flush();
    shot(w.view, "spannbalk-resultat");
    EXPECT_TRUE(w.host.dialogs.messages.empty());
    EXPECT_EQ(w.form.resgiltig, -1);
    EXPECT_NEAR(w.form.mbruk(rt::CInt(4 / w.form.steg)), -3.2851, 1e-4);
}

}  // namespace
