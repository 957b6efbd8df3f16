// The point-moment grid as the user types into it: the presets of the
// load-group entries, the load-area reduction, the snow zone shared with the
// other grids, the guarded cells, the mouse, and a typed row in a run.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/testhost.h"

namespace {

struct MomentGrid : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    ui::Grid& g = f.Grid5;
    MomentGrid() {
        h.forget();
        h.typeSpans({6});
        h.forget();
        h.choose(f.gridlastm);
    }
    void type(int r, int c, const std::string& t) { h.typeCell(g, r, c, t); }
    // Columns 0..9 of a row.
    std::vector<std::string> row(int r) const {
        std::vector<std::string> t;
        for (int c = 0; c <= 9; ++c) t.push_back(g.cell(r, c));
        return t;
    }
};

// A second window for the cases of a table.
struct Fresh : MomentGrid {
    void TestBody() override {}
};

}  // namespace

TEST_F(MomentGrid, EntryFillsTheRowAndMovesTheCurrentCell) {
    using Row = std::vector<std::string>;
    struct Case {
        const char* typed;
        Row cells;
        int col;
    } cases[] = {
        {"p", {"Permanent", "p", "", "", "1", "1", "", "", "", ""}, 2},
        {"g", {"Påført egenlast", "g", "", "", "", "", "", "", "", ""}, 0},
        {"1", {"Vistelsel.", "1", ".5", "1.5", ".33", "0", "", "", "", ""}, 5},
        // The assembly and crowd categories keep the group typed.
        {"2", {"Samlingsl.", "2", "1", "1.5", ".5", ".2", "", "", "", ""}, 5},
        {"3", {"Trängsell.", "3", "0", "4", ".5", ".2", "", "", "", ""}, 5},
        {"4", {"Tung last", "1", "0", "5", ".5", ".5", "", "", "", ""}, 5},
        {"5", {"Balkong", "1", "0", "2", ".5", "", "", "", "", ""}, 1},
        {"v", {"Vind", "7", "", "0", ".25", "", "", "", "", ""}, 2},
        {"9", {"", "9", "", "", "", "", "", "", "", ""}, 1},
        {"x", {"", "", "", "", "", "", "", "", "", ""}, 1},
    };
    for (const Case& c : cases) {
        Fresh t;
        t.type(1, 1, c.typed);
        EXPECT_EQ(t.row(1), c.cells) << c.typed;
        EXPECT_EQ(t.g.col(), c.col) << c.typed;
        EXPECT_EQ(t.f.pkmod, -1);
        EXPECT_TRUE(t.h.messageTexts().empty()) << c.typed;
    }
    // The grid is always three rows longer than the last row given.
    type(1, 1, "1");
    EXPECT_EQ(g.colWidth(6), 700);
    EXPECT_EQ(f.nrader5, 1);
    EXPECT_EQ(g.rows(), 4);
    type(3, 1, "p");
    EXPECT_EQ(f.nrader5, 3);
    EXPECT_EQ(g.rows(), 6);
}

TEST_F(MomentGrid, SelfWeightSnowAndWindGroupsAreSteeredToTheirLetters) {
    type(1, 1, "e");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Används för befintlig egentyngd vid uppspänning. Använd p istället!"});
    EXPECT_EQ(row(1), (std::vector<std::string>{"Permanent", "e", "", "", "1", "1", "", "", "", ""}));
    EXPECT_EQ(g.col(), 2);
    h.forget();
    type(2, 1, "6");
    type(3, 1, "7");
    EXPECT_EQ(h.messageTexts(), (std::vector<std::string>{f.medd(128), f.medd(129)}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"", "6", "", "", "", "", "", "", "", ""}));
    // A free value in a snow or wind row is refused: they are bound loads.
    h.forget();
    type(3, 3, "2");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{f.medd(323)});
    EXPECT_EQ(g.cell(3, 3), "0");
}

TEST_F(MomentGrid, AValueNeedsTheGroupFirst) {
    type(1, 2, "5");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Ange text i column 1!"});
    EXPECT_EQ(g.cell(1, 2), "");
    h.forget();
    type(1, 1, "p");
    type(1, 2, "v");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Ange numeriskt värde"});
    EXPECT_EQ(g.cell(1, 2), "0");
    // A key typed on the label column goes to the group cell; a comma is a point.
    type(2, 0, "p");
    EXPECT_EQ(g.cell(2, 1), "p");
    type(2, 2, "1,5");
    EXPECT_EQ(g.cell(2, 2), "1.5");
}

TEST_F(MomentGrid, LoadAreaReducesTheImposedLoadsOfEveryRow) {
    // Vistelsel.: f = max(0.7, 1.15 - A/100); bound 0.5 f, free 1.5 f, in
    // hundredths. Samlingsl. and Trängsell.: f = max(0.7, 1.15 - A/200).
    type(1, 1, "1");
    type(2, 1, "2");
    type(3, 1, "3");
    struct Case {
        const char* area;
        std::vector<std::string> vistelse;
    } cases[] = {
        {"25", {" .45", " 1.35"}},  // f = 1.15 - 0.25 = 0.9
        {"60", {" .35", " 1.05"}},  // 1.15 - 0.6 = 0.55, raised to 0.7
        {"", {" .5", " 1.5"}},      // no area: the values of the category
    };
    for (const Case& c : cases) {
        g.setCell(1, 6, "");
        type(1, 6, c.area);
        if (*c.area == '\0') h.pressKey(g, 8);
        EXPECT_EQ((std::vector<std::string>{g.cell(1, 2), g.cell(1, 3)}), c.vistelse) << c.area;
        EXPECT_EQ(g.row(), 1);
        EXPECT_EQ(g.col(), 6);
    }
    // A = 100: f = 1.15 - 0.5 = 0.65, raised to 0.7: 0.7 and 1.05; crowd
    // free 4 * 0.7 = 2.8, its bound untouched.
    g.setCell(2, 6, "100");
    type(3, 6, "100");
    EXPECT_EQ((std::vector<std::string>{g.cell(2, 2), g.cell(2, 3)}), (std::vector<std::string>{" .7", " 1.05"}));
    EXPECT_EQ((std::vector<std::string>{g.cell(3, 2), g.cell(3, 3)}), (std::vector<std::string>{"0", " 2.8"}));
}

TEST_F(MomentGrid, TheSnowZoneIsAskedOnceForAllLoadGrids) {
    h.answer({"2,5"});
    type(1, 1, "s");
    EXPECT_EQ(h.promptTexts().size(), 1u);
    EXPECT_EQ(row(1), (std::vector<std::string>{f.medd(191), "6", "2.5", "0", ".7", ".18", "", "", "", ""}));
    EXPECT_EQ(g.col(), 5);
    EXPECT_EQ(f.snozon, 2.5);
    type(2, 1, "s");
    EXPECT_EQ(g.cell(2, 2), "2.5");
    h.choose(f.gridlastpu);
    h.typeCell(f.Grid2, 1, 1, "s");
    EXPECT_EQ(f.Grid2.cell(1, 2), "2.5");
    EXPECT_EQ(h.promptTexts().size(), 1u);
}

TEST_F(MomentGrid, TheCellClipboardIsThisGridsOwn) {
    type(1, 1, "p");
    type(1, 2, "12");
    h.pressKey(g, 3);
    type(1, 3, "");
    h.pressKey(g, 22);
    EXPECT_EQ(g.cell(1, 3), "12");
    h.choose(f.gridlastpu);
    h.typeCell(f.Grid2, 1, 1, "p");
    f.Grid2.userClickCell(1, 2);
    h.pressKey(f.Grid2, 22);
    EXPECT_EQ(f.Grid2.cell(1, 2), "");
}

TEST_F(MomentGrid, TheMouseClearsCellsAndRowsAndShiftHidesThisGridOnly) {
    type(1, 1, "4");
    type(2, 1, "4");
    g.setCell(2, 9, "vägg");
    g.userPressCell(1, 3, 2);
    EXPECT_EQ(g.cell(1, 3), "");
    EXPECT_EQ(g.cell(1, 0), "Tung last");
    f.pkmod = 0;
    g.userPressCell(2, 0, 2);
    EXPECT_EQ(row(2), std::vector<std::string>(10, ""));
    EXPECT_EQ(f.pkmod, -1);
    g.userPressCell(0, 3, 2);  // the header row is left alone
    EXPECT_EQ(g.cell(0, 3), "  Fri");
    g.userClickCell(1, 2);  // the left button clears nothing
    EXPECT_EQ(g.cell(1, 2), "0");
    f.Grid2.setVisible(true);
    g.userPressCell(1, 2, 2, 1);
    EXPECT_FALSE(g.visible());
    EXPECT_TRUE(f.Grid2.visible());
}

TEST_F(MomentGrid, ARowLabelClickDrawsItsGroupAlone) {
    type(1, 1, "p");
    type(1, 2, "12");
    type(1, 7, "3");
    type(2, 1, "4");
    g.userClickCell(2, 0);
    EXPECT_EQ(f.engrupp, 0);
    EXPECT_EQ(f.aktgrupp, 1);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 0);
}

TEST_F(MomentGrid, ATypedRowActsInTheRun) {
    // A permanent point moment of 12 kNm at the middle of the 6 m span,
    // times 1.15 in the case of the permanent loads: M = 13.8 kNm. The
    // moment line jumps by M there, from -M/2 = -6.9 to +M/2 = 6.9 (or the
    // other way round), and the shear is M/L = 2.3 kN, the reactions up at one
    // end and down at the other.
    f.lutcos = 1;
    runHintsSeen(f);
    type(1, 1, "p");
    type(1, 2, "12");
    type(1, 7, "3");
    type(1, 8, "1");
    h.runCalculation();
    ASSERT_EQ(f.grid5tab(1, 2), 12);
    double hog = 0, lag = 0;
    for (int i = 0; i <= f.antdel; ++i) {
        hog = std::max(hog, f.mmax(i));
        lag = std::min(lag, f.mmin(i));
    }
    EXPECT_NEAR(hog, 6.9, 0.05);
    EXPECT_NEAR(lag, -6.9, 0.05);
    // The shear is M/L all along the span, with the sign of the moment.
    const int mitt = f.antdel / 2;
    for (int i : {mitt / 2, mitt + mitt / 2})
        EXPECT_NEAR(std::max(std::abs(f.vmax(i)), std::abs(f.vmin(i))), 2.3, 0.01) << i;
}
