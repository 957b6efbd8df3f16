// The value rows of a single case in the program's window when a steel beam
// shown as stresses has a column under one end: the clamping-moment row and
// the stress row join the others, each on a line of its own and clear of
// the diagrams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>

#include "qtwindow.h"

namespace {

struct PlacedText {
    std::string text;
    double x, hoger, y, botten;
};

TEST(QtEnkelfallsrader, ClampingAndStressRowsStandApart) {
    Window w;
    Form1& f = w.form;
    QWidget* line = w.view.controlWidget(f.Text3);
    w.type(line, 0, QStringLiteral("6"));
    w.type(line, Qt::Key_Return);
    w.gate.run([&] { f.autokor = 0; });
    stalpanelS355(w);
    static_cast<QAbstractButton*>(w.view.controlWidget(f.Option4))->click();
    static_cast<QAbstractButton*>(w.view.controlWidget(f.Command9))->click();
    w.host.dialogs.inputs = {"300"};
    w.gate.run([&] { f.ipe_Click(); });
    w.host.dialogs.inputs = {"10"};
    w.action(f.trap)->trigger();
    w.host.dialogs.inputs = {"0 -6"};
    w.gate.run([&] { f.ben_Click(); });
    w.action(f.run)->trigger();
    w.view.flush();
    shot(w.view, "enkelfallsrader-insp-sig");
    ASSERT_EQ(f.nedbrad, -1);

    std::vector<PlacedText> rader;
    for (const rt::DrawOp& op : w.canvas.ops())
        if (op.kind == rt::DrawOp::Text && !op.text.empty() && op.y1 >= 180 && op.y1 < 489)
            rader.push_back({op.text, op.x1, op.x1 + w.canvas.textWidth(op.text), op.y1,
                             op.y1 + w.canvas.textHeight(op.text)});
    bool insp = false, sig = false;
    for (const PlacedText& t : rader) {
        insp = insp || t.text == "insp";
        sig = sig || t.text == "sig.";
        EXPECT_LE(t.hoger, 640) << t.text;
        EXPECT_LE(t.botten, 489 - f.diaghojd) << t.text << " runs into the diagrams";
    }
    EXPECT_TRUE(insp);
    EXPECT_TRUE(sig);
    for (size_t i = 0; i < rader.size(); ++i)
        for (size_t j = i + 1; j < rader.size(); ++j) {
            const PlacedText &a = rader[i], &b = rader[j];
            const bool over = a.x < b.hoger && b.x < a.hoger && a.y < b.botten && b.y < a.botten;
            EXPECT_FALSE(over) << a.text << " overlaps " << b.text;
        }
}

}  // namespace
