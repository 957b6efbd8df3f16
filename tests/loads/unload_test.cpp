#include <gtest/gtest.h>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/testhost.h"

namespace {

// A loaded beam: direct loads, travelling groups, grids in use, results of
// an assembly.
struct Unloading : ::testing::Test {
    TestHost h;
    Form1& f = *h.form;
    Unloading() {
        balk(f, {4, 6});
        f.antdel = 10;
        h.forget();
        // Two line loads on the beam: a record of no length would go with
        // the next edit, which keeps only loads that act on the beam.
        f.trapl(0) = {1, 1, 0, 4};
        f.trapl(1) = {2, 2, 4, 10};
        f.ntrap = 2;
        f.npara = 1;
        f.lastfallet.ntrapp = 3;
        f.ntrapg1 = -3;
        f.ntrapg2 = -5;
        f.nplast = 2;
        f.plastl(0, 1) = 5;
        f.plastl(1, 1) = 6;
        f.plastl(2, 1) = 7;
        f.plastl(-1, 1) = 8;
        f.nplastg1 = -2;
        f.nplastg2 = -3;
        f.npmom = 1;
        f.pmoml(0, 0) = 4;
        f.pm1grp = -2;
        f.pl2grp = -4;
        f.normkr1 = 10;
        f.normkr2 = 20;
        f.nkaktiv = -1;
        f.nkrok = 1;
        f.akande = -1;
        f.lastfallet.antpl2 = 3;
        f.resgiltig = -1;
        for (int i = 0; i <= 11; ++i) f.krokn(i) = 1;
        for (int k = 0; k <= 3; ++k) f.inspmom(k) = 2;
        typeCellDirect(h, f.Grid1, 1, 1, "p");
        typeCellDirect(h, f.Grid2, 1, 1, "2");
        f.Grid5.setCell(1, 2, "3");
        f.Grid5.setCell(1, 9, "kommentar");
        f.nrader5 = 1;
        f.Grid1.setVisible(true);
        f.Grid2.setVisible(true);
    }
    void expectPointResultsCleared() {
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(f.krokn(i), 0) << i;
        EXPECT_EQ(f.krokn(11), 1);  // beyond the points of the beam
        for (int k = 0; k <= 2; ++k) EXPECT_EQ(f.inspmom(k), 0);
        EXPECT_EQ(f.inspmom(3), 2);
        EXPECT_EQ(f.resgiltig, 0);
    }
};

}  // namespace

TEST_F(Unloading, AllLoadsEmptiesEveryTableAndTheGrids) {
    f.avall.userClick();
    EXPECT_EQ(f.ntrap, 0);
    EXPECT_EQ(f.npara, 0);
    EXPECT_EQ(f.lastfallet.ntrapp, 0);
    EXPECT_EQ(f.ntrapg1, -1);
    EXPECT_EQ(f.ntrapg2, -1);
    EXPECT_EQ(f.nplast, 0);
    EXPECT_EQ(f.nplastg1, -1);
    EXPECT_EQ(f.nplastg2, -1);
    EXPECT_EQ(f.plastl(2, 1), 0);
    EXPECT_EQ(f.npmom, 0);
    EXPECT_EQ(f.pmoml(0, 0), 0);
    EXPECT_EQ(f.pm1grp, -1);
    EXPECT_EQ(f.pl2grp, -1);
    EXPECT_EQ(f.normkr1, 0);
    EXPECT_EQ(f.normkr2, 0);
    EXPECT_EQ(f.nkaktiv, 0);
    EXPECT_EQ(f.nkrok, 0);
    EXPECT_EQ(f.akande, 0);
    EXPECT_EQ(f.lastfallet.antpl2, 0);
    EXPECT_EQ(f.pkmod, 0);
    EXPECT_EQ((std::vector<int>{f.nrader1, f.nrader2, f.nrader5}), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(rowTexts(f.Grid1, 1), std::vector<std::string>(12, ""));
    EXPECT_EQ(rowTexts(f.Grid2, 1), std::vector<std::string>(12, ""));
    EXPECT_EQ(f.Grid5.cell(1, 2), "");
    EXPECT_EQ(f.Grid1.cell(0, 2), "Bunden");
    EXPECT_FALSE(f.Grid1.visible());
    EXPECT_FALSE(f.Grid2.visible());
    for (ui::MenuItem* m : {&f.plast, &f.trap, &f.plastflytt, &f.normalkr, &f.krok}) EXPECT_TRUE(m->visible());
    expectPointResultsCleared();
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(Unloading, AllLoadsKeepsTheGridModeWhenTheSectionAsksForIt) {
    f.lastlage = -1;
    f.avall.userClick();
    EXPECT_EQ(f.pkmod, -1);
    for (ui::MenuItem* m : {&f.plast, &f.trap, &f.plastflytt}) EXPECT_FALSE(m->visible()) << m->name();
    EXPECT_TRUE(f.normalkr.visible());
    EXPECT_TRUE(f.krok.visible());
}

// The rows typed into the grids hide the direct loads: the command removes
// them all the same, from their tables.
TEST_F(Unloading, LineLoadsOnlyKeepThePointLoads) {
    f.avtrap.userClick();
    EXPECT_EQ((std::vector<int>{f.ntrap, f.nplast, f.npmom}), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(f.npara, 0);
    EXPECT_EQ(f.ntrapg1, -1);
    EXPECT_EQ(f.ntrapg2, -1);
    EXPECT_EQ(f.nplastg1, -2);
    EXPECT_EQ(f.plastl(-1, 1), 8);
    EXPECT_EQ(f.nrader1, 1);
    expectPointResultsCleared();
}

TEST_F(Unloading, PointLoadsOnlyKeepTheLineLoads) {
    f.avp.userClick();
    EXPECT_EQ((std::vector<int>{f.ntrap, f.nplast, f.npmom}), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(f.nplastg1, -1);
    EXPECT_EQ(f.nplastg2, -1);
    EXPECT_EQ(f.ntrapg1, -3);
    expectPointResultsCleared();
    // With the loads off the grids the rows in use are cleared in their
    // table, row nplast too, and a full table without passing its end.
    f.gridlasterAv();
    f.nplast = 2;
    for (int r = 0; r <= 2; ++r) f.plastl(r, 1) = 5 + r;
    f.avp.userClick();
    EXPECT_EQ(f.nplast, 0);
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(f.plastl(r, 1), 0) << r;
    f.nplast = 131;
    f.plastl(130, 1) = 9;
    f.avp.userClick();
    EXPECT_EQ(f.plastl(130, 1), 0);
}

TEST_F(Unloading, EveryCommandLeavesAnUndoCopyOfTheLoadsItRemoves) {
    const size_t before = h.undoCopies();
    f.avall.userClick();
    f.avall.userClick();
    ASSERT_EQ(h.undoCopies(), before + 2);
    // The beam is on the load grids: the copy keeps its direct loads, set
    // aside, and the travelling groups' rows.
    const auto loaded = h.undoCopy(1);
    EXPECT_EQ(loaded->form->ntrap, 2);
    EXPECT_EQ(loaded->form->ntrapg1, -3);
    EXPECT_EQ(loaded->form->nrader1, 1);
    EXPECT_EQ(loaded->form->Grid1.cell(1, 0), "Permanent");
    const auto unloaded = h.undoCopy(0);
    EXPECT_EQ(unloaded->form->ntrap, 0);
    EXPECT_EQ(unloaded->form->nrader1, -1);
    EXPECT_EQ(unloaded->form->Grid1.cell(1, 0), "");
    // Undo twice brings the loads back.
    f.ångra_Click();
    f.ångra_Click();
    EXPECT_EQ(f.ntrapg1, -3);
    EXPECT_EQ((std::vector<int>{f.ntrap, f.nplast}), (std::vector<int>{2, 2}));
    EXPECT_EQ(f.nrader1, 1);
    EXPECT_EQ(f.Grid1.cell(1, 0), "Permanent");
    EXPECT_EQ(f.Grid2.cell(1, 0), "Samlingsl.");
    // The line-load and point-load commands leave one copy each.
    f.avtrap.userClick();
    f.avp.userClick();
    EXPECT_EQ(h.undoCopies(), before + 2);
    const auto kopia = h.undoCopy();
    EXPECT_EQ((std::vector<int>{kopia->form->ntrap, kopia->form->nplast}), (std::vector<int>{0, 2}));
}

TEST_F(Unloading, AllLoadsKeepsTheLastAssemblyWhileCracksAreKept) {
    for (bool keep : {false, true}) {
        f.sprickor.setChecked(keep);
        const int assemblies = f.forbnr;
        f.avall.userClick();
        EXPECT_EQ(f.forbnr, assemblies + (keep ? 0 : 1)) << keep;
        EXPECT_EQ(f.resgiltig, 0);
    }
}
