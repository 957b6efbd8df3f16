// Avbryt in the program's window: a cancelled question leaves the result
// screen, the model and the load grid as they were.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include "qtwindow.h"

namespace {

void valj(Window& w, const ui::MenuItem& item) {
    w.action(item)->trigger();
    w.view.flush();
}

// The texts the window's drawing shows.
std::vector<std::string> ritat(const Window& w) {
    std::vector<std::string> t;
    for (const rt::DrawOp& op : w.canvas.ops())
        if (op.kind == rt::DrawOp::Text) t.push_back(op.text);
    return t;
}

// A key typed into cell (r, c) of a grid, and the cell as the window shows
// it (row 0 and column 0 are the headers).
void tangent(Window& w, ui::Grid& g, int r, int c, const QString& text) {
    w.gate.run([&] {
        g.setRow(r);
        g.setCol(c);
    });
    w.type(w.view.controlWidget(g), 0, text);
    w.view.flush();
}
QString cell(Window& w, const ui::Grid& g, int r, int c) {
    return static_cast<QTableView*>(w.view.controlWidget(g))->model()->index(r - 1, c - 1).data().toString();
}

}  // namespace

// A 6 m beam with a permanent row of 1 kN/m (multiplier 1) in the
// line-load grid and a slope of 10 degrees, calculated. Avbryt on the slope keeps the slope, the results and
// the result screen. In the grid a snow row whose zone is cancelled stays
// empty, and the next snow row asks again (zone 2: bound value 2, psi .7,
// psi1 .15).
TEST(QtWindowAvbryt, TheSlopeAndTheSnowZoneCancelled) {
    Window w;
    QWidget* line = w.view.controlWidget(w.form.Text3);
    skriv(w, line, "6");
    w.type(line, Qt::Key_Return);
    ui::Grid& g = w.form.Grid1;
    valj(w, w.form.gridlast);
    tangent(w, g, 1, 1, QStringLiteral("p"));
    tangent(w, g, 1, 2, QStringLiteral("1"));
    tangent(w, g, 1, 9, QStringLiteral("1"));
    w.host.answer({"10"});
    valj(w, w.form.lutbalk);
    valj(w, w.form.run);
    ASSERT_EQ(w.form.resgiltig, -1);
    const double lutcos = w.form.lutcos;
    const std::vector<std::string> resultat = ritat(w);
    shot(w.view, "avbryt-resultat");

    w.host.forget();
    valj(w, w.form.lutbalk);
    EXPECT_EQ(w.host.promptTexts(), std::vector<std::string>{w.form.medd(87)});
    EXPECT_EQ(w.form.lutcos, lutcos);
    EXPECT_EQ(w.form.luttext, " Lutande 10 grader");
    EXPECT_EQ(w.form.resgiltig, -1);
    EXPECT_EQ(ritat(w), resultat);
    shot(w.view, "avbryt-lutning");

    valj(w, w.form.gridlast);
    w.host.forget();
    tangent(w, g, 2, 1, QStringLiteral("s"));
    EXPECT_EQ(w.host.promptTexts(), std::vector<std::string>{w.form.medd(83)});
    EXPECT_EQ(cell(w, g, 2, 1), QString());
    EXPECT_EQ(cell(w, g, 2, 2), QString());
    EXPECT_EQ(w.form.snozon, 0);
    shot(w.view, "avbryt-sno");
    w.host.answer({"2"});
    tangent(w, g, 2, 1, QStringLiteral("s"));
    EXPECT_EQ(w.host.promptTexts().size(), 2u);
    EXPECT_EQ(cell(w, g, 2, 1), QStringLiteral("6"));
    EXPECT_EQ(cell(w, g, 2, 2), QStringLiteral("2"));
    EXPECT_EQ(cell(w, g, 2, 4), QStringLiteral(".7"));
    EXPECT_EQ(cell(w, g, 2, 5), QStringLiteral(".15"));
    shot(w.view, "avbryt-sno-2");
}
