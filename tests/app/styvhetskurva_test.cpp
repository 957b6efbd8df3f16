// "Plotta styvheter" in the program's window: after a calculation the item
// ticks and the result screen draws the stiffness in blue, the stiffest
// point at the top of the diagram band.
#include <gtest/gtest.h>

#include <QAction>

#include "qtwindow.h"

namespace {

TEST(QtStyvhetskurva, TickedItemDrawsTheStiffnessAtTheTopOfTheBand) {
    Window w;
    QWidget* line = w.view.controlWidget(w.form.Text3);
    w.type(line, 0, QStringLiteral("6"));
    w.type(line, Qt::Key_Return);
    w.gate.run([&] { w.form.autokor = 0; });
    w.host.dialogs.inputs = {"20"};
    w.action(w.form.trap)->trigger();
    w.action(w.form.run)->trigger();
    w.view.flush();
    ASSERT_EQ(w.form.resgiltig, -1);
    QAction* styv = w.action(w.form.styvplott);
    ASSERT_NE(styv, nullptr);
    styv->trigger();
    w.view.flush();
    shot(w.view, "styvheter");
    EXPECT_TRUE(styv->isChecked());
    // A beam without a section has the same EI everywhere: the blue curve
    // runs along the top of the band, y 489 - diaghojd.
    const double topp = 489 - w.form.diaghojd;
    int langs = 0;
    for (const rt::DrawOp& op : w.canvas.ops())
        if (op.kind == rt::DrawOp::Line && op.color == rt::paletteColor(1) && op.x1 < op.x2 &&
            std::abs(op.y1 - topp) < 1e-6 && std::abs(op.y2 - topp) < 1e-6)
            ++langs;
    EXPECT_GT(langs, 100);
}

}  // namespace
