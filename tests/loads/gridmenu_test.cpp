#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

struct GridMenus : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    GridMenus() {
        balk(f, {4, 6});
        h.forget();
        f.ntrap = 2;
        f.nplast = 1;
        f.ntrapp = 3;
        f.antpl2 = 4;
        f.npmom = 1;
        f.npara = 1;
        f.resgiltig = -1;
    }
    int helps() const {
        int n = 0;
        for (const auto& m : h.dialogs.messages) n += m.text.rfind("Klicka i rutorna", 0) == 0 ||
                                                     m.text.rfind("Du kan ange", 0) == 0;
        return n;
    }
};

}  // namespace

TEST_F(GridMenus, TheLineLoadGridTakesOverFromTheDirectLoads) {
    f.gridlast.userClick();
    EXPECT_TRUE(f.Grid1.visible());
    EXPECT_EQ(f.Grid1.row(), 1);
    EXPECT_EQ(f.Grid1.col(), 1);
    EXPECT_EQ(f.Grid1.cell(0, 0), f.medd(118));
    EXPECT_EQ(f.pkmod, -1);
    EXPECT_EQ(f.resgiltig, 0);
    for (ui::MenuItem* m : {&f.plast, &f.trap, &f.plastflytt, &f.normalkr}) EXPECT_FALSE(m->visible()) << m->name();
    // The tables of the direct loads are the grids' working copy: empty.
    EXPECT_EQ((std::vector<int>{f.ntrap, f.nplast, f.npmom, f.ntrapp, f.antpl2}), (std::vector<int>{0, 0, 0, 0, 0}));
    // The direct loads are set aside, point moments too, and kept; the
    // parabolic loads stay.
    EXPECT_EQ(direktlaster(f, [&] { return std::vector<int>{f.ntrap, f.nplast, f.npmom}; }),
              (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(f.npara, 1);
    // Fewer than three spans: the point-load item names the normal force too.
    EXPECT_EQ(f.gridlastpu.caption(), f.medd(252));
}

TEST_F(GridMenus, EachMainGridShowsItsHelpThreeTimes) {
    for (int i = 0; i < 4; ++i) f.gridlast.userClick();
    EXPECT_EQ(helps(), 3);
    EXPECT_EQ(f.jalplinje, 3);
    f.Grid1.setVisible(false);
    for (int i = 0; i < 4; ++i) f.gridlastpu.userClick();
    EXPECT_EQ(helps(), 6);
    EXPECT_EQ(h.dialogs.messages.back().text.rfind("Du kan ange", 0), 0u);
    EXPECT_EQ(h.files.readLines("c:\\dudidor\\veltrum\\jalp.txt"),
              (std::vector<std::string>{" 3", " 3", " 0", " 0", " 0", " 0"}));
}

TEST_F(GridMenus, KeptCracksKeepTheLastAssemblyOfTheLineLoadGridOnly) {
    f.sprickor.setChecked(true);
    int assemblies = f.forbnr;
    f.gridlast.userClick();
    EXPECT_EQ(f.forbnr, assemblies);
    f.gridlastpu.userClick();
    EXPECT_EQ(f.forbnr, assemblies + 1);
}

TEST_F(GridMenus, ThePointLoadAndMomentGrids) {
    f.Grid5.setVisible(true);
    f.normalkr.setVisible(true);
    f.gridlastpu.userClick();
    EXPECT_TRUE(f.Grid2.visible());
    EXPECT_FALSE(f.Grid5.visible());
    EXPECT_EQ(f.Grid2.cell(0, 0), f.medd(119));
    EXPECT_EQ(f.pkmod, -1);
    EXPECT_FALSE(f.normalkr.visible());
    EXPECT_EQ(f.ntrap, 0);
    f.pkmod = 0;
    f.gridlastm.userClick();
    EXPECT_TRUE(f.Grid5.visible());
    EXPECT_FALSE(f.Grid2.visible());
    EXPECT_EQ(f.Grid5.row(), 1);
    EXPECT_EQ(f.Grid5.col(), 1);
    EXPECT_EQ(f.pkmod, 0);
}

TEST_F(GridMenus, WhileTheFileCommandsAskTheGridsStayHidden) {
    f.qflagga = -1;
    f.gridlast.userClick();
    f.gridlastpu.userClick();
    EXPECT_FALSE(f.Grid1.visible());
    EXPECT_FALSE(f.Grid2.visible());
    EXPECT_EQ(f.pkmod, 0);
    EXPECT_EQ(f.ntrap, 2);
}

TEST_F(GridMenus, PatternLoadingOptionTogglesAndMakesTheResultsStale) {
    const bool before = f.gridrörlig.checked();
    for (bool expected : {!before, before}) {
        f.resgiltig = -1;
        f.gridrörlig.userClick();
        EXPECT_EQ(f.gridrörlig.checked(), expected);
        EXPECT_EQ(f.resgiltig, 0);
    }
}

// Esc has no cell edit to cancel: it types no control character into the
// cell, leaves the selection of a just-entered cell as it was and does not
// take the program into load-combination mode.
TEST_F(GridMenus, EscInAGridCellTypesNothingAndChangesNoMode) {
    for (ui::Grid* g : {&f.Grid1, &f.Grid2, &f.Grid5, &f.Grid3, &f.Grid4}) {
        SCOPED_TRACE(g->name());
        g->setRows(4);
        g->setCols(12);
        g->setCell(1, 1, "p");
        g->setCell(1, 3, "2.5");
        g->userClickCell(1, 3);
        f.pkmod = 0;
        f.normalkr.setVisible(true);
        h.typeGrid(*g, "\x1b");
        EXPECT_EQ(g->cell(1, 3), "2.5");
        EXPECT_EQ(f.pkmod, 0);
        EXPECT_TRUE(f.normalkr.visible());
        EXPECT_TRUE(h.dialogs.messages.empty());
        EXPECT_EQ(g->row(), 1);
        EXPECT_EQ(g->col(), 3);
    }
}
