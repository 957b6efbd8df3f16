// The concrete value rows under the result diagrams in the program's
// window: a beam through the concrete menu, its panel confirmed, loaded and
// calculated; then the given bars through "&Ändra armering".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QScrollBar>
#include <QTableView>
#include <QHeaderView>

#include "qtwindow.h"

namespace {

// The texts of the window's drawing with their left and right edges and
// their top, in user units.
struct Text {
    std::string text;
    double x, hoger, y;
};
std::vector<Text> texter(Window& w) {
    std::vector<Text> ut;
    for (const rt::DrawOp& op : w.canvas.ops())
        if (op.kind == rt::DrawOp::Text) ut.push_back({op.text, op.x1, op.x1 + w.canvas.textWidth(op.text), op.y1});
    return ut;
}

// A bar text as the screen shows it: the bar sign f as the Greek phi.
std::string medFi(std::string t) {
    const size_t f = t.find('f');
    if (f != std::string::npos) t.replace(f, 1, "\u03C6");
    return t;
}

// One span of 4 m, 300 x 500 through the concrete beam menu, the panel's
// defaults confirmed with its button.
void oneSpanConcreteBeam(Window& w) {
    QWidget* line = w.view.controlWidget(w.form.Text3);
    w.type(line, 0, QStringLiteral("4"));
    w.type(line, Qt::Key_Return);
    w.gate.run([&] { w.form.autokor = 0; });
    w.host.dialogs.inputs = {"300", "500"};
    w.action(w.form.btgE)->trigger();
    w.view.flush();
    static_cast<QAbstractButton*>(w.view.controlWidget(w.form.Command2))->click();
    w.view.flush();
}

// The beam of oneSpanConcreteBeam; 75 kN/m with the self weight, F5. Every text of the
// value rows stands inside the drawing (x up to 640), the bar texts and the
// stirrups among them, and the stirrups of the first support stand clear
// of the row's long label.
TEST(QtBetongrader, BarsAndStirrupsStandInsideTheWindow) {
    Window w;
    oneSpanConcreteBeam(w);
    w.host.dialogs.inputs = {"75"};
    w.action(w.form.trap)->trigger();
    w.action(w.form.run)->trigger();
    w.view.flush();
    shot(w.view, "betongrader-f5");
    ASSERT_EQ(w.form.resgiltig, -1);
    ASSERT_NE(w.form.armuk(1).find('f'), std::string::npos) << w.form.armuk(1);
    const std::string uk = medFi(w.form.armuk(1));
    // The stirrups of support 0 stand after the row's label, not on it.
    const auto alla = texter(w);
    const std::string etikett = w.form.medd(272) + " \u03C6" + w.form.Combo27.text();
    const auto lab = std::find_if(alla.begin(), alla.end(), [&](const Text& t) { return t.text == etikett; });
    ASSERT_NE(lab, alla.end());
    bool arm = false, bygel = false;
    for (const Text& t : alla) {
        EXPECT_LE(t.hoger, 640) << t.text;
        if (t.text == uk) arm = true;
        if (t.y == lab->y && t.text == w.form.armtext2(0)) {
            bygel = true;
            EXPECT_GT(t.x, lab->hoger) << t.text;
        }
    }
    EXPECT_TRUE(arm) << uk;
    EXPECT_TRUE(bygel) << w.form.armtext2(0);

    // The given bars: the grid opens under the drawing, OK calculates again.
    w.form.armök.setVisible(true);
    w.action(w.form.armök)->trigger();
    w.view.flush();
    shot(w.view, "betongrader-armok");
    ASSERT_TRUE(w.view.controlWidget(w.form.Grid3)->isVisible());
    // The column headers start where the row labels end: none is hidden
    // under the corner cell.
    auto* tabell = static_cast<QTableView*>(w.view.controlWidget(w.form.Grid3));
    EXPECT_EQ(tabell->horizontalHeader()->geometry().x(), tabell->frameWidth() + tabell->verticalHeader()->width());
    static_cast<QAbstractButton*>(w.view.controlWidget(w.form.Command5))->click();
    w.view.flush();
    shot(w.view, "betongrader-givna");
    EXPECT_FALSE(w.view.controlWidget(w.form.Grid3)->isVisible());
    EXPECT_EQ(w.form.resgiltig, -1);
}

// The same beam loaded from the line-load grid: the envelope screen's rows,
// bars, crack widths and stirrups among them, stand inside the drawing.
TEST(QtBetongrader, RowsOfALoadGridRunStandInsideTheWindow) {
    Window w;
    oneSpanConcreteBeam(w);
    w.gate.run([&] {
        w.form.Grid1.setRows(std::max(w.form.Grid1.rows(), 4));
        const std::string celler[] = {"0", "40", "0", "1", "1", "", "0", "4", "1", "1"};
        for (int k = 1; k <= 10; ++k) w.form.Grid1.setCell(1, k, celler[k - 1]);
        w.form.nrader1 = 1;
        w.form.pkmod = -1;
    });
    w.action(w.form.run)->trigger();
    w.view.flush();
    shot(w.view, "betongrader-lastgrupper");
    ASSERT_EQ(w.form.resgiltig, -1);
    const std::string uk = medFi(w.form.armuk(1));
    bool arm = false;
    for (const Text& t : texter(w)) {
        EXPECT_LE(t.hoger, 640) << t.text;
        if (t.text == uk) arm = true;
    }
    EXPECT_TRUE(arm) << uk;
}

}  // namespace
