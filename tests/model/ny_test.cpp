#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "modeltest.h"

namespace {

// A two-span beam with something in every group the reset clears.
void richModel(TestHost& h) {
    Form1& f = *h.form;
    spans(h, "5 5");
    f.stodpost(1, 1) = 0.002;
    f.stodpost(3, 2) = 1e-4;
    f.stodbredd(1) = 0.1;
    f.stodbred1(2) = 0.05;
    f.vinsp = 1;
    f.hkonsl = 8;
    f.slutx = 8;
    f.ledpost(0, 0) = 3;
    f.antled = 1;
    f.ledrakn = 2;
    f.ledtal = 1;
    f.trapl(0) = {2, 3, 1, 4};
    f.ntrap = 1;
    f.plastl(0, 1) = 10;
    f.plastl(0, 2) = 2.5;
    f.nplast = 1;
    f.pmoml(0, 0) = 5;
    f.pmoml(0, 1) = 6;
    f.npmom = 1;
    f.parabl(0).q = 4;
    f.parabl(0).a2 = 5;
    f.npara = 1;
    f.normkr1 = 100;
    f.nkaktiv = -1;
    f.styvtab(0, 0) = 7;
    f.styvtab(0, 1) = 21000;
    f.styvtab(0, 6) = 10;
    f.antstyv = 1;
    f.lutcos = std::cos(25 * 0.0174533);  // as the slope command and the project file give it
    f.luttext = " Lutande 25 grader";
    f.stodtext(0) = " Stöd 1 f= 2mm/kN";
    f.antstodtext = 1;
    f.plattfack(1) = -1;
    f.cellplast = -1;
    f.pkmod = -1;
    f.nrader1 = 1;
    f.Grid1.setCell(1, 1, "p");
    f.Grid1.setCell(1, 3, "4");
    f.nrader2 = 1;
    f.Grid2.setCell(1, 7, "2.5");
    f.ramben = -1;
    f.hramben = -1;
    f.vindref = 24;
    f.akande = -1;
    f.akflagga = -1;
    f.akvanster2 = 3;
    f.spannval = -1;
    f.cellplt = 0.05;
    f.inspmom(1) = 12;
    f.normpkt(300) = 50;
    f.styvpkt(300) = 2.5;
    f.nkrad = -1;
    f.antdata = 2;
    f.datarader(1) = "M= 3";
    f.sumreak = 40;
    f.egensvang = -1;
}

}  // namespace

TEST(Reset, KeepsTheSpansAndClearsTheRest) {
    TestHost h;
    richModel(h);
    Form1& f = *h.form;
    f.ny_Click();
    EXPECT_EQ(supports(f), (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(f.totlangd, 10);
    for (int k = 0; k <= 2; ++k) {
        for (int field = 0; field <= 3; ++field) EXPECT_EQ(f.stodpost(field, k), 0);
        EXPECT_EQ(f.stodbredd(k), 0);
        EXPECT_EQ(f.stodbred1(k), 0);
    }
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_EQ(f.hkonsl, 0);
    EXPECT_EQ(f.antled, 0);
    EXPECT_EQ(f.ledrakn, 0);
    EXPECT_EQ(f.ledtal, 0);
    EXPECT_EQ(f.ledpost(0, 0), 3);  // rows kept, the count empties the list
    EXPECT_EQ(f.ntrap, 0);
    EXPECT_EQ(f.trapl(0).q1, 0);
    EXPECT_EQ(f.nplast, 0);
    EXPECT_EQ(f.plastl(0, 1), 0);
    EXPECT_EQ(f.npmom, 0);
    EXPECT_EQ(f.npara, 0);
    EXPECT_EQ(f.normkr1, 0);
    EXPECT_EQ(f.antstyv, 0);
    EXPECT_EQ(f.styvtab(0, 1), 21000);  // the table is kept, its count cleared
    EXPECT_EQ(f.lutcos, 0);
    EXPECT_EQ(f.luttext, "");
    EXPECT_EQ(f.antstodtext, 0);
    EXPECT_EQ(f.stodtext(0), "");
    EXPECT_EQ(f.plattfack(1), 0);
    EXPECT_EQ(f.pkmod, 0);
    EXPECT_EQ(f.ramben, 0);
    EXPECT_EQ(f.hramben, 0);
    EXPECT_EQ(f.vindref, 0);
    EXPECT_EQ(f.akande, 0);
    EXPECT_EQ(f.akflagga, 0);
    EXPECT_EQ(f.akvanster2, 0);
    EXPECT_EQ(f.spannval, 0);
    EXPECT_EQ(f.cellplt, 0);
    EXPECT_EQ(f.inspmom(1), 0);
    EXPECT_EQ(f.normpkt(300), 0);
    EXPECT_EQ(f.styvpkt(300), 0);
    EXPECT_EQ(f.nkrad, 0);
    EXPECT_EQ(f.antdata, 0);
    EXPECT_EQ(f.datarader(1), "");
    EXPECT_EQ(f.sumreak, 0);
    EXPECT_EQ(f.egensvang, 0);
    EXPECT_EQ(f.nrader1, -1);
    EXPECT_EQ(f.nrader2, -1);
    EXPECT_EQ(f.nrader5, -1);
    EXPECT_EQ(f.Grid1.cell(1, 1), "");
    EXPECT_EQ(f.Grid2.cell(1, 7), "");
    EXPECT_EQ(f.Grid1.cell(0, 0), "Linjelast");
    EXPECT_EQ(f.ntrapg1, -1);
    EXPECT_EQ(f.nplastg1, -1);
    EXPECT_EQ(f.resgiltig, 0);
    EXPECT_EQ(f.sistakom, "");
    EXPECT_EQ(f.inspv.caption(), "Inspänd vänster");
    EXPECT_EQ(f.insph.caption(), "Inspänd höger");
    EXPECT_EQ(f.tot.caption(), "Koordinater");
    EXPECT_EQ(f.Label1.caption(), "Spännvidder åtskiljda med mellanslag:");
    EXPECT_FALSE(f.Grid1.visible());
    EXPECT_TRUE(f.Text3.visible());
    EXPECT_EQ(f.Text3.top(), 100);
    EXPECT_EQ(f.Text3.left(), 35);
    EXPECT_EQ(f.caption(), f.txtprojekt);
}

TEST(Reset, UndoAfterTheResetRestoresAllOfIt) {
    TestHost h;
    richModel(h);
    Form1& f = *h.form;
    // The count of softened points is no part of the project file: every
    // calculation counts them again from the hinges.
    f.ledrakn = 0;
    const Snapshot before(f);
    f.ny_Click();
    f.ångra_Click();
    EXPECT_TRUE(sameModel(before, f));
    EXPECT_EQ(f.pkmod, -1);
    EXPECT_EQ(f.vindref, 24);
    EXPECT_EQ(f.akande, -1);
    EXPECT_EQ(f.hramben, -1);
    EXPECT_EQ(f.Grid1.cell(1, 1), "p");
    EXPECT_EQ(f.Grid1.cell(1, 3), "4");
    EXPECT_EQ(f.Grid2.cell(1, 7), "2.5");
    EXPECT_EQ(f.angerlas, 0);
}

TEST(Reset, WritesNoUndoCopyWhileTheUndoReplays) {
    TestHost h;
    spans(h, "5 5");
    Form1& f = *h.form;
    const size_t copies = h.undoCopies();
    f.angerlas = -1;
    f.ny_Click();
    EXPECT_EQ(h.undoCopies(), copies);
    f.angerlas = 0;
    f.ny_Click();
    EXPECT_EQ(h.undoCopies(), copies + 1);
}

// After a concrete or a timber beam the reset's material is steel: its
// section families are offered at once (Ctrl+E is HEA), the concrete and
// timber items and the timber panel go, and F5 calculates again. A size
// typed then is a section, not a span.
TEST(Reset, TheMaterialMenusAfterTheResetAreSteels) {
    const std::vector<std::function<void(TestHost&)>> material = {
        [](TestHost& h) {
            h.answer({"300", "500"});
            h.choose(h.form->btgE);
            h.click(h.form->Command2);
        },
        [](TestHost& h) { h.choose(h.form->träkval); },
    };
    for (size_t m = 0; m < material.size(); ++m) {
        SCOPED_TRACE(m == 0 ? "concrete" : "timber");
        TestHost h;
        Form1& f = *h.form;
        h.typeSpans({6});
        material[m](h);
        h.choose(f.ny);
        for (const ui::MenuItem* i : {&f.egepro, &f.usp, &f.unp, &f.Lstål, &f.ipe, &f.hea, &f.kkrproil, &f.heb,
                                      &f.hem, &f.tubes, &f.hatt, &f.runn})
            EXPECT_TRUE(i->visible()) << i->name();
        for (const ui::MenuItem* i : {&f.traä, &f.btgmater, &f.armdirekt}) EXPECT_FALSE(i->visible()) << i->name();
        EXPECT_FALSE(f.Frame4.visible());
        h.answer({"240"});
        h.choose(f.hea);
        EXPECT_EQ(supports(f), (std::vector<double>{0, 6}));
        ASSERT_EQ(f.antstyv, 1);
        EXPECT_EQ(f.profnamn(static_cast<int>(f.styvtab(0, 1))), "hea240");
    }
}
