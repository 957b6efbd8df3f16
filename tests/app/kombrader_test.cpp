// The value rows in the program's window that only some beams or options
// get: the clamping moments, the service reactions and the deflection of
// the permanent load under the envelopes of a steel beam with a column
// under one end, and the normal force over the rows of a single case. Each
// text stands clear of the others and of the diagrams.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>

#include "qtwindow.h"

namespace {

struct BandText {
    std::string text;
    double x, hoger, y, botten;
};

// The texts drawn between the beam line and the bottom of the band.
std::vector<BandText> bandtexter(Window& w, double fran) {
    std::vector<BandText> t;
    for (const rt::DrawOp& op : w.canvas.ops())
        if (op.kind == rt::DrawOp::Text && !op.text.empty() && op.y1 >= fran && op.y1 < 489)
            t.push_back({op.text, op.x1, op.x1 + w.canvas.textWidth(op.text), op.y1,
                         op.y1 + w.canvas.textHeight(op.text)});
    return t;
}

void frittLiggande(const std::vector<BandText>& t, double bandtopp) {
    for (const BandText& a : t) {
        EXPECT_LE(a.hoger, 640) << a.text;
        EXPECT_LE(a.botten, bandtopp) << a.text << " runs into the diagrams";
    }
    // A label's subscript stands 1.5 units low and may reach that far into
    // the row under it.
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = i + 1; j < t.size(); ++j) {
            const BandText &a = t[i], &b = t[j];
            const bool over = a.x < b.hoger && b.x < a.hoger && a.y < b.botten - 1.5 && b.y < a.botten - 1.5;
            EXPECT_FALSE(over) << a.text << " overlaps " << b.text;
        }
}

bool finns(const std::vector<BandText>& t, const std::string& text) {
    return std::any_of(t.begin(), t.end(), [&](const BandText& a) { return a.text == text; });
}

// An IPE 300 of S355 without self weight over the spans typed (one of 6 m
// unless told), as a user does.
void ipe300(Window& w, const std::string& spann = "6") {
    Form1& f = w.form;
    QWidget* line = w.view.controlWidget(f.Text3);
    skriv(w, line, spann);
    w.type(line, Qt::Key_Return);
    w.gate.run([&] {
        f.autokor = 0;
        f.lutcos = 1;
        runHintsSeen(f);
    });
    w.action(f.egent0)->trigger();
    stalpanelS355(w);
    static_cast<QAbstractButton*>(w.view.controlWidget(f.Command9))->click();
    w.host.dialogs.inputs = {"300"};
    w.gate.run([&] { f.ipe_Click(); });
}

TEST(QtKombrader, ClampingServiceReactionAndPermanentDeflectionRowsStandApart) {
    Window w;
    Form1& f = w.form;
    ipe300(w);
    w.host.dialogs.inputs = {"0 -6"};
    w.gate.run([&] { f.ben_Click(); });
    w.action(f.gridlast)->trigger();
    w.gate.run([&] {
        f.Grid1.setRows(std::max(f.Grid1.rows(), 4));
        const std::string celler[] = {"0", "10", "10", "0.5", "1", "", "0", "6", "1", "1"};
        for (int k = 1; k <= 10; ++k) f.Grid1.setCell(1, k, celler[k - 1]);
        f.nrader1 = 1;
    });
    w.host.dialogs.inputs = {"1000 p"};
    w.action(f.visayl)->trigger();
    w.action(f.rbruk)->trigger();
    w.action(f.run)->trigger();
    w.view.flush();
    shot(w.view, "kombrader-insp-rbr-yperm");
    ASSERT_EQ(f.resgiltig, -1);
    const std::vector<BandText> t = bandtexter(w, 180);
    for (const char* etikett : {"insp", "br", "y-perm"}) EXPECT_TRUE(finns(t, etikett)) << etikett;
    frittLiggande(t, 489 - f.diaghojd);
}

TEST(QtKombrader, TheNormalForceStandsClearOfTheBeamAndTheRows) {
    Window w;
    Form1& f = w.form;
    ipe300(w);
    w.host.dialogs.inputs = {"10"};
    w.action(f.trap)->trigger();
    w.host.dialogs.inputs = {"100"};
    w.action(f.normalkr)->trigger();
    w.action(f.run)->trigger();
    w.view.flush();
    shot(w.view, "enkelfallsrader-normalkraft");
    ASSERT_EQ(f.resgiltig, -1);
    const std::vector<BandText> t = bandtexter(w, 100);
    EXPECT_TRUE(finns(t, "R= 100"));
    frittLiggande(t, 489 - f.diaghojd);
}

// Spans of 5, 6 and 5 m under 10 kN/m: the beam is 3.2 times its shortest
// span, so the shears right and left of each support share the row "T",
// each moved 12 units off the support, clear of each other.
TEST(QtKombrader, TheShearsBesideTheSupportsShareARow) {
    Window w;
    Form1& f = w.form;
    ipe300(w, "5 6 5");
    w.host.dialogs.inputs = {"10"};
    w.action(f.trap)->trigger();
    w.action(f.run)->trigger();
    w.view.flush();
    shot(w.view, "enkelfallsrader-tvarkrafter");
    ASSERT_EQ(f.resgiltig, -1);
    ASSERT_EQ(f.spankort11, -1);
    const std::vector<BandText> t = bandtexter(w, 180);
    EXPECT_TRUE(finns(t, "T"));
    EXPECT_FALSE(finns(t, "Th"));
    frittLiggande(t, 489 - f.diaghojd);
}

}  // namespace
