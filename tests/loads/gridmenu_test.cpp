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
        f.lastfallet.ntrapp = 3;
        f.lastfallet.antpl2 = 4;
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
    // No case of the grids is built yet.
    const Lastfall& c = f.lastfallet;
    EXPECT_EQ((std::vector<int>{c.ntrap, c.nplast, c.npmom, c.ntrapp, c.antpl2}),
              (std::vector<int>{0, 0, 0, 0, 0}));
    // The direct loads, point moments too, stay in their tables, hidden and
    // kept; the parabolic loads too.
    EXPECT_EQ((std::vector<int>{f.ntrap, f.nplast, f.npmom}), (std::vector<int>{2, 1, 1}));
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
    EXPECT_EQ(f.lastfallet.ntrap, 0);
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

// While the load grids carry the loads a direct load would be neither shown
// nor calculated. Each command of the direct loads, by its key or its item,
// stores none and says why and how the loads leave the grids: nothing goes
// unseen to the hidden direct loads. The commands the grids
// leave no use for are not offered, however the grids took the loads: by
// "&Linjelaster" of the grids, or by a row typed into the moment grid.
TEST(GridMenusTyped, ADirectLoadTypedWhileTheGridsCarryTheLoadsIsRefusedWithItsReason) {
    struct Kommando {
        const char* namn;
        std::function<void(TestHost&)> ge;
    };
    const Kommando kommandon[] = {
        {"Ctrl+T 5", [](TestHost& h) { h.answer({"5"}); h.pressShortcut("Ctrl+T"); }},
        {"Ctrl+P 20 3", [](TestHost& h) { h.answer({"20 3"}); h.pressShortcut("Ctrl+P"); }},
        {"Ctrl+M 5 2", [](TestHost& h) { h.answer({"5 2"}); h.pressShortcut("Ctrl+M"); }},
        {"Punktmoment 5 2", [](TestHost& h) { h.answer({"5 2"}); h.choose(h.form->pmom); }},
    };
    for (const bool linjegrid : {true, false}) {
        for (const Kommando& k : kommandon) {
            SCOPED_TRACE(std::string(linjegrid ? "line-load grid, " : "moment grid, ") + k.namn);
            TestHost h;
            Form1& f = *h.form;
            runHintsSeen(f);
            h.typeSpans({6});
            // The user's own line load, 10 kN/m over the span.
            h.answer({"10"});
            h.choose(f.trap);
            if (linjegrid) h.choose(f.gridlast);
            else permanentrad(h, f.gridlastm, f.Grid5, "15", {{7, "3"}, {8, "1"}});
            ASSERT_EQ(f.pkmod, -1);
            for (ui::MenuItem* m : {&f.plast, &f.trap, &f.plastflytt, &f.normalkr})
                EXPECT_FALSE(m->visible()) << m->name();
            EXPECT_TRUE(f.pmom.visible());
            const int nt = f.ntrap, np = f.nplast, nm = f.npmom;
            h.forget();

            k.ge(h);
            ASSERT_EQ(h.messageTexts().size(), 1u);
            EXPECT_EQ(h.messageTexts()[0].rfind("Lasterna tas nu från lastgriddarna", 0), 0u);
            EXPECT_NE(h.messageTexts()[0].find("ingen last lagrades"), std::string::npos);
            // The user's line load alone, kept as typed.
            EXPECT_EQ((std::vector<int>{f.ntrap, f.nplast, f.npmom}), (std::vector<int>{nt, np, nm}));
            EXPECT_EQ(f.pkmod, -1);
            const auto d = std::vector<double>{double(f.ntrap), double(f.nplast), double(f.npmom),
                                               f.trapl(0).q1, f.trapl(0).x2};
            EXPECT_EQ(d, (std::vector<double>{1, 0, 0, 10, 6}));
        }
    }
}
