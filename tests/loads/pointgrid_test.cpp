/*
 * Tests typing, copying, pasting and clearing in the point-load grid Grid2, on a form holding a
 * two-span beam of 5 m and 5 m. Each test checks cell texts, the current cell, the row count and
 * nrader2, the count of used rows. A block copied in Grid2 pastes into Grid1, but the single-cell
 * clipboard does not.
 */
#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

struct PointGrid : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    ui::Grid& g = f.Grid2;
    // Calls forget last, so message counts start from what each test does.
    PointGrid() {
        balk(f, {5, 5});
        g.setVisible(true);
        h.forget();
    }
    void type(int r, int c, const std::string& t) { h.typeCell(g, r, c, t); }
};

}  // namespace

TEST_F(PointGrid, EntryFillsTheRowAndMovesTheCurrentCell) {
    struct Case {
        const char* typed;
        int col;
    } cases[] = {{"p", 2}, {"1", 5}, {"2", 1}, {"3", 1}, {"4", 5}, {"5", 1}, {"8", 5}, {"v", 2}, {"9", 1}};
    for (const Case& c : cases) {
        // A fresh host for each code, so every code starts from an empty row 1.
        TestHost host;
        ui::Grid& grid = host.form->Grid2;
        typeCellDirect(host, grid, 1, 1, c.typed);
        EXPECT_EQ(grid.row(), 1) << c.typed;
        EXPECT_EQ(grid.col(), c.col) << c.typed;
        EXPECT_EQ(host.form->nrader2, 1);
        EXPECT_EQ(grid.rows(), 4);
    }
    // Row 3 fills from group 2's defaults and sets nrader2 to 3. The grid keeps three rows past
    // it: 3 + 3 = 6, as row 1 gave 1 + 3 = 4.
    type(3, 1, "2");
    EXPECT_EQ(rowTexts(g, 3), (std::vector<std::string>{"Samlingsl.", "1", "1", "1.5", ".5", ".2", "", "", "", "", "", ""}));
    EXPECT_EQ(g.colWidth(6), 700);
    EXPECT_EQ(f.nrader2, 3);
    EXPECT_EQ(g.rows(), 6);
}

TEST_F(PointGrid, NewRowTakesThePositionsOfTheRowAbove) {
    type(1, 1, "p");
    g.setCell(1, 7, "2.5");
    g.setCell(1, 8, "1");
    g.setCell(1, 9, "N25");
    g.setCell(1, 10, "2");
    // Row 2 copies columns 7 to 10 from row 1, with a leading blank before each area factor.
    type(2, 1, "2");
    EXPECT_EQ(rowTexts(g, 2), (std::vector<std::string>{"Samlingsl.", "1", "1", "1.5", ".5", ".2", "", "2.5", " 1",
                                                        "N25", " 2", ""}));
    EXPECT_EQ(g.col(), 10);
    // A permanent row takes nothing from above.
    type(3, 1, "p");
    EXPECT_EQ(g.cell(3, 7), "");
}

TEST_F(PointGrid, SnowRowScalesTheAreaFactorsOfTheRowAbove) {
    type(2, 1, "p");
    g.setCell(2, 7, "1");
    g.setCell(2, 8, "10");
    g.setCell(2, 9, "3");
    g.setCell(2, 10, "0");
    h.dialogs.inputs.push_back("3");
    // The queued answer 3 is taken by the snow row. The area factor 10 above becomes 8 (10 times
    // 0.8), the factor 0 becomes empty, and positions 1 and 3 are kept.
    type(3, 1, "s");
    EXPECT_EQ(rowTexts(g, 3), (std::vector<std::string>{"Snö", "6", "3", "0", ".8", ".2", "", "1", " 8", "3", "",
                                                        "Inkl my=0,8"}));
    EXPECT_EQ(g.col(), 11);
}

TEST_F(PointGrid, ValuesNeedTheLoadGroupAndWindIsNoNumber) {
    type(1, 4, "5");
    EXPECT_EQ(h.dialogs.messages.back().text, "Ange text i column 1!");
    EXPECT_EQ(g.cell(1, 4), "");
    // A backspace while column 1 is empty warns again.
    h.typeGrid(g, "\b");
    EXPECT_EQ(h.dialogs.messages.size(), 2u);
    type(1, 1, "v");
    EXPECT_EQ(g.col(), 2);
    // A second "v" in column 2 is refused as no number, the cell gets 0, and vindlast is -1.
    h.typeGrid(g, "v");
    EXPECT_EQ(h.dialogs.messages.back().text, "Ange numeriskt värde");
    EXPECT_EQ(g.cell(1, 2), "0");
    EXPECT_EQ(f.vindlast, -1);
    // In this row, column 3 is refused with a request for a bound load.
    type(1, 3, "4");
    EXPECT_EQ(h.dialogs.messages.back().text, "Ange som bunden last");
    EXPECT_EQ(g.cell(1, 3), "0");
}

TEST_F(PointGrid, CellClipboardsArePerGrid) {
    type(1, 1, "p");
    type(1, 2, "7");
    // Key codes 3 and 22 are Ctrl+C and Ctrl+V.
    g.userKey(3);
    f.Grid1.userClickCell(1, 11);
    f.Grid1.userKey(22);
    EXPECT_EQ(f.Grid1.cell(1, 11), "");
    type(1, 11, "");
    g.userKey(22);
    EXPECT_EQ(g.cell(1, 11), "7");
}

TEST_F(PointGrid, BlocksAreCopiedByTheSelectionAndPastedByADoubleClick) {
    g.setCell(3, 3, "x");
    g.userDblClickCell(3, 3);  // nothing copied yet: the cell empties
    EXPECT_EQ(g.cell(3, 3), "");
    EXPECT_EQ(g.rows(), 5);
    type(1, 1, "2");
    g.userSelect(1, 2, 1, 4);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 4);
    // Pastes the three cells from column 6 on, without adding rows or changing nrader2.
    g.userDblClickCell(3, 6);
    EXPECT_EQ(g.cell(3, 6), "1");
    EXPECT_EQ(g.cell(3, 7), "1.5");
    EXPECT_EQ(g.cell(3, 8), ".5");
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 8);
    EXPECT_EQ(f.nrader2, 1);
    // The copy block is shared: a block copied here pastes into Grid1.
    f.Grid1.userDblClickCell(2, 2);
    EXPECT_EQ(f.Grid1.cell(2, 4), ".5");
}

TEST_F(PointGrid, BlocksTheCopyCannotHoldAreRefused) {
    type(1, 1, "2");
    g.userSelect(1, 2, 1, 4);
    h.forget();
    g.setRows(12);
    // Seven rows exceed the copy block, so the earlier one-row block stays.
    g.userSelect(1, 0, 7, 1);  // seven rows
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.kopr2 - f.kopr1, 0);
    EXPECT_EQ(f.kopia(0, 0), "1");
    g.userDblClickCell(2, 10);  // three columns from column 10 pass column 11
    EXPECT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_EQ(g.cell(2, 10), "");
    g.userDblClickCell(2, 9);
    EXPECT_EQ(g.cell(2, 11), ".5");
}

TEST_F(PointGrid, RightButtonOnALabelEmptiesTheRow) {
    for (int r = 1; r <= 4; ++r) type(r, 1, "4");
    // Right button (2) on row 4's label empties all 12 cells, but nrader2 stays 4.
    g.userPressCell(4, 0, 2);
    EXPECT_EQ(rowTexts(g, 4), std::vector<std::string>(12, ""));
    EXPECT_EQ(f.nrader2, 4);
    g.userPressCell(0, 0, 2);
    EXPECT_EQ(g.cell(0, 0), "P-last");
    g.userPressCell(1, 0, 1, 2);  // Ctrl hides the grid, the left button clears nothing
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(g.cell(1, 0), "Tung last");
}

TEST_F(PointGrid, RowsBeyondTheTableAreRefused) {
    // Row 41 is beyond the table, so typing there is ignored; row 40 is the last that is taken.
    g.setRows(44);
    type(41, 1, "2");
    EXPECT_EQ(rowTexts(g, 41), std::vector<std::string>(12, ""));
    EXPECT_EQ(f.nrader2, 0);
    type(40, 1, "2");
    EXPECT_EQ(f.nrader2, 40);
}
