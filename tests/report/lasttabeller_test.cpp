// The load tables on the recording printer: the cells as printed, the
// optional columns, the BKR rule, the support positions and the normal-force
// section.
#include "support/utskrift.h"

#include <map>

#include "support/balk.h"
#include "support/betong.h"

namespace {

class Lasttabeller : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5.0, 5.0}, 1200);
        f.Grid1.setRows(8);
        f.Grid2.setRows(8);
        f.Grid5.setRows(8);
        p.scale(-55, -180, 670, 765);
        p.fontName = "Arial";
        p.fontSize = 8;
        f.grekfont = "Symb";
    }
    // A line-load row as typed: the grid's defaults 0, beam end, 1, 1.
    void linjelast(int r, const std::string& grupp, const std::string& bunden, const std::string& fri) {
        f.Grid1.setCell(r, 1, grupp);
        f.Grid1.setCell(r, 2, bunden);
        f.Grid1.setCell(r, 3, fri);
        f.Grid1.setCell(r, 7, "0");
        f.Grid1.setCell(r, 8, "10");
        f.Grid1.setCell(r, 9, "1");
        f.Grid1.setCell(r, 10, "1");
    }
    void skriv() {
        p.ops.clear();
        p.currentX = 0;
        p.currentY = 0;
        f.raknarader();
        f.grid1fylld = f.Grid1.cell(1, 1).empty() ? 0 : -1;
        f.grid2fylld = f.Grid2.cell(1, 1).empty() ? 0 : -1;
        f.lasttabellsida();
    }
    // The printed table as rows of (x, text), from the top.
    std::vector<std::map<double, std::string>> rader() const {
        std::map<double, std::map<double, std::string>> per;
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Text && !o.text.empty()) per[o.y1][o.x1] += o.text;
        std::vector<std::map<double, std::string>> v;
        for (auto& [y, r] : per) v.push_back(r);
        return v;
    }
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
};

// Line loads that keep the defaults print no a0..b1 columns; "v" prints
// "BKR" and a blank free value; a free "v" prints "BKR" too, and the next
// row still prints its own permanent value.
TEST_F(Lasttabeller, LineLoadsDefaultsAndBkr) {
    linjelast(1, "1", "v", "");
    linjelast(2, "3", "2.5", "");
    linjelast(3, "2", "v", "v");
    linjelast(4, "2", "4", "3");
    skriv();
    const auto r = rader();
    ASSERT_EQ(r.size(), 5u);
    // Header: label at 20, Bunden at 48·2 − 11 = 85, Fri at 133, psi at 181
    // (no Greek font: its own text); nothing beyond.
    const std::map<double, std::string> rubrik{{20, "Linjelast"}, {85, "Bunden"}, {133, "  Fri"}, {181, "  psi"}};
    EXPECT_EQ(r[0], rubrik);
    EXPECT_EQ(r[1], (std::map<double, std::string>{{20, "Last nr 1"}, {85, "BKR"}}));
    EXPECT_EQ(r[2], (std::map<double, std::string>{{20, "Last nr 3"}, {85, "2.5"}}));
    EXPECT_EQ(r[3], (std::map<double, std::string>{{85, "BKR"}, {133, "BKR"}}));
    EXPECT_EQ(r[4], (std::map<double, std::string>{{85, "4"}, {133, "3"}}));
    for (const rt::DrawOp& o : p.ops) {
        if (o.kind == rt::DrawOp::Text) {
            EXPECT_TRUE(o.bold);
        }
    }
}

// Positions relative to a support: "2+1.5" → "st2+1.5", "2-" → "st2",
// "-0.5" → "st-0.5"; one changed position adds both position columns for
// the whole table at 262 and 312; with concrete psi1 at 229 and the optional
// columns 48 further right.
TEST_F(Lasttabeller, PositionsAndConcreteColumns) {
    linjelast(1, "1", "2", "");
    linjelast(2, "1", "2", "");
    linjelast(3, "1", "2", "");
    f.Grid1.setCell(1, 7, "2+1.5");
    f.Grid1.setCell(2, 8, "2-");
    f.Grid1.setCell(3, 7, "-0.5");
    skriv();
    auto r = rader();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].at(262), "  a0");
    EXPECT_EQ(r[0].at(312), "  a1");
    EXPECT_EQ(r[1].at(262), "st2+1.5");
    EXPECT_EQ(r[1].at(312), "10");
    EXPECT_EQ(r[2].at(262), "0");
    EXPECT_EQ(r[2].at(312), "st2");
    EXPECT_EQ(r[3].at(262), "st-0.5");
    EXPECT_EQ(r[0].count(362), 0u);  // factors at their default: no b0, b1
    f.btgval = -1;
    f.Grid1.setCell(1, 11, "norr");
    skriv();
    r = rader();
    EXPECT_EQ(r[0].at(229), " psi1");
    EXPECT_EQ(r[1].at(310), "st2+1.5");
    EXPECT_EQ(r[1].at(410), "norr");
}

// A point-load grid whose first row is a normal force prints no point-load
// section: the normal-force header with "exc. st1" (medd250 and 1), the
// eccentricities without their "n", and the first empty row as an empty
// line. On one span the second pair is left out.
TEST_F(Lasttabeller, NormalForceInRowOne) {
    f.Grid2.setCell(1, 1, "1");
    f.Grid2.setCell(1, 2, "100");
    f.Grid2.setCell(1, 7, "n-80");
    f.Grid2.setCell(1, 9, "n");
    f.Grid2.setCell(1, 10, "50");
    f.Grid2.setCell(2, 1, "2");
    f.Grid2.setCell(2, 2, "20");
    f.Grid2.setCell(2, 7, "N40");
    skriv();
    auto r = rader();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].at(20), f.medd(251));
    EXPECT_EQ(r[0].at(83), "Bunden");
    EXPECT_EQ(r[0].at(262), f.medd(250) + "1");
    EXPECT_EQ(r[0].at(312), "area1");
    EXPECT_EQ(r[0].at(362), f.medd(250) + "2");
    EXPECT_EQ(r[1].at(262), "-80");
    EXPECT_EQ(r[1].count(362), 0u);  // the lone "n" prints nothing
    EXPECT_EQ(r[1].at(412), "50");
    EXPECT_EQ(r[2].at(262), "40");
    EXPECT_EQ(skrivenText(p, "P-last"), nullptr);
    // The last row printed is the first empty row, one line under row 2.
    const rt::DrawOp* rad2 = skrivenText(p, "40");
    EXPECT_DOUBLE_EQ(p.currentY, rad2->y1 + 16);

    balk(f, {10.0}, 1200);
    skriv();
    r = rader();
    EXPECT_EQ(r[0].count(362), 0u);
    EXPECT_EQ(r[1].count(412), 0u);
}

// Point loads before the first normal force, in their own section.
TEST_F(Lasttabeller, PointLoadsThenNormalForces) {
    f.Grid2.setCell(1, 1, "1");
    f.Grid2.setCell(1, 2, "20");
    f.Grid2.setCell(1, 7, "2.5");
    f.Grid2.setCell(1, 8, "1");
    f.Grid2.setCell(2, 1, "2");
    f.Grid2.setCell(2, 2, "100");
    f.Grid2.setCell(2, 7, "n-80");
    skriv();
    const auto r = rader();
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[0].at(20), "P-last");
    EXPECT_EQ(r[1].at(20), "Load #1");
    EXPECT_EQ(r[1].at(262), "2.5");
    EXPECT_EQ(r[2].at(20), f.medd(251));
    EXPECT_EQ(r[3].at(262), "-80");
}

// A prestressed slab of 8 m, 200 mm thick, with the strands of the concrete
// panel, and the load grid's rows "p" (2 kN/m2) and "1" (Vistelse) typed,
// calculated and printed through the panel: the report carries the table of
// its grid loads under the input data, both rows with their values.
TEST(LasttabellerSpannarmering, APrestressedSlabPrintsItsGridLoads) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({8});
    h.answer({"200"});
    h.choose(f.btgplatta);
    h.click(f.Check2);
    spannarmering(f, {.antal = "200"});
    h.click(f.Command2);
    h.choose(f.gridlast);
    h.typeCell(f.Grid1, 1, 1, "p");
    h.typeCell(f.Grid1, 1, 2, "2");
    h.typeCell(f.Grid1, 2, 1, "1");
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    ASSERT_EQ(f.spannval, -1);
    h.printer.ops.clear();
    h.choose(f.preint);
    h.click(f.Command4);
    const rt::RecordingCanvas& p = h.printer;
    for (const char* t : {"Ytlast", "Bunden", "Permanent", "2", "Vistelsel.", ".5", "1.5", ".33"})
        EXPECT_TRUE(skrev(p, t)) << t;
    const rt::DrawOp* rad = skrivenText(p, "Vistelsel.");
    ASSERT_NE(rad, nullptr);
    EXPECT_EQ(rad->x1, 20);
    EXPECT_GT(rad->y1, f.indataslut);
}

}  // namespace
