#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/modell.h"

namespace {

// A two-span beam with something in every group the reset clears.
void richModel(TestHost& h) {
    Form1& f = *h.form;
    h.typeLine("5 5");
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
    f.armuk(1) = "3f16";
    f.armok(2) = "10c150";
    f.sprickpkt(600) = -2;
    f.lagervarnad = -1;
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
    EXPECT_EQ(f.armuk(1), "");
    EXPECT_EQ(f.armok(2), "");
    EXPECT_EQ(f.sprickpkt(600), 0);
    EXPECT_EQ(f.lagervarnad, 0);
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
    h.typeLine("5 5");
    Form1& f = *h.form;
    const size_t copies = h.undoCopies();
    f.angerlas = -1;
    f.ny_Click();
    EXPECT_EQ(h.undoCopies(), copies);
    f.angerlas = 0;
    f.ny_Click();
    EXPECT_EQ(h.undoCopies(), copies + 1);
}

// The reset empties every row of the load grids, also the rows a new span
// list left behind uncounted: a later grid load is the only load.
TEST(Reset, EmptiesEveryRowOfTheLoadGrids) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({6});
    h.choose(f.gridlast);
    h.typeCell(f.Grid1, 1, 1, "p");
    h.typeCell(f.Grid1, 2, 1, "1");
    h.choose(f.gridlastpu);
    h.typeCell(f.Grid2, 1, 1, "p");
    h.choose(f.gridlastm);
    h.typeCell(f.Grid5, 1, 1, "p");
    h.typeSpans({6});
    ASSERT_EQ(f.nrader1, -1);
    ASSERT_EQ(f.Grid1.cell(2, 1), "1");
    h.choose(f.ny);
    for (const ui::Grid* g : {&f.Grid1, &f.Grid2, &f.Grid5})
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) EXPECT_EQ(g->cell(r, c), "") << g->name() << " " << r << " " << c;
    // p = 10 kN/m alone over 6 m, the permanent load alone with its factor
    // 1.15: M = 1.15 * 10 * 6^2 / 8 = 51.75 kNm, R = 1.15 * 10 * 6 / 2 =
    // 34.5 kN.
    h.choose(f.gridlast);
    gridlinje(f, 1, "p", "10", "", "1", 6);
    h.runCalculation();
    EXPECT_NEAR(f.mmax(f.antdel / 2), 51.75, 0.1);
    EXPECT_NEAR(f.rmax(0), -34.5, 0.1);
}

// The hidden end spans that a spring at an end support and an influence
// line add are no spans of the user's: after "&Ny" the beam has the spans he
// typed, and a load on it is on them alone.
TEST(Reset, TakesAwayTheHiddenEndSpans) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({5, 5});
    h.answer({"0 2"});
    h.choose(f.sprin);
    h.answer({"1"});
    h.choose(f.influpp);
    ASSERT_EQ(f.vkons, -1);
    ASSERT_EQ(f.hkons, -1);
    h.choose(f.ny);
    EXPECT_EQ(supports(f), (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(f.totlangd, 10);
    // Two spans of 5 m under 10 kN/m: the middle support takes 10 qL / 8 =
    // 62.5 kN, the ends 3 qL / 8 = 18.75 kN.
    h.answer({"10"});
    h.choose(f.trap);
    h.runCalculation();
    const std::vector<std::string> rader = h.windowRows();
    EXPECT_NE(std::find(rader.begin(), rader.end(), "R 18.8 62.5 18.8"), rader.end());
}

// An influence line hides the value queries; after "&Ny", as after its own
// "0" answer followed by "&Ny", the "&Data" menu offers all four again and
// not the influence line's moment query.
TEST(Reset, ShowsTheFourValueQueriesAfterAnInfluenceLine) {
    for (const char* kommando : {"infmom", "inftvär", "influpp"}) {
        for (const char* svar : {"3", "0"}) {
            SCOPED_TRACE(std::string(kommando) + " " + svar);
            TestHost h;
            Form1& f = *h.form;
            h.typeSpans({6, 6});
            h.answer({kommando == std::string("influpp") && svar == std::string("0") ? "-1" : svar});
            h.choose(kommando);
            h.choose(f.ny);
            for (const ui::MenuItem* m : {&f.datamoment, &f.datatvärk, &f.datanedb, &f.datevinkelä})
                EXPECT_TRUE(m->visible()) << m->name();
            EXPECT_FALSE(f.datmomin.visible());
        }
    }
}

namespace {

// The concrete panel and the tendon grid as the user sees them: each
// control's caption and whether it shows, and unless only its look is asked
// for, a list box's text and list and a check box's value.
std::vector<std::string> betongpanelen(const Form1& f, bool varden = true) {
    std::vector<std::string> bild;
    for (const ui::Control* c : f.controls.all()) {
        if (c->container() != &f.Frame2 && c != &f.Frame2 && c != &f.Grid4) continue;
        std::string rad = c->name() + (c->visible() ? " shown " : " hidden ") + c->caption();
        if (!varden) {
            bild.push_back(rad);
            continue;
        }
        if (c->kind() == ui::Kind::ComboBox) {
            const auto& b = *static_cast<const ui::ComboBox*>(c);
            rad += " [" + b.text() + "]";
            for (int i = 0; i < b.listCount(); ++i) rad += " " + b.list(i);
        }
        if (c->kind() == ui::Kind::CheckBox) rad += " " + std::to_string(static_cast<const ui::CheckBox*>(c)->value());
        bild.push_back(rad);
    }
    return bild;
}

// A slab of 200 mm on one span of 8 m: its command opens the panel.
void platta(TestHost& h) {
    h.answer({"200"});
    h.choose(h.form->btgplatta);
}

}  // namespace

// After a prestressed slab, "&Ny" and a plain slab open the panel as a
// fresh window does: no fourth row, no tendon button, the cross-wire
// spacing and its list, the grade and the class of a new panel, the switch
// by its name.
TEST(Reset, TheNextSlabsPanelShowsNoPrestressing) {
    TestHost ren;
    ren.typeSpans({8});
    platta(ren);
    TestHost h;
    Form1& f = *h.form;
    h.typeSpans({8});
    platta(h);
    h.click(f.Check2);
    h.click(f.Command2);
    ASSERT_NE(f.spannval, 0);
    h.choose(f.ny);
    platta(h);
    EXPECT_EQ(betongpanelen(f), betongpanelen(*ren.form));
}

// The tendon of a prestressed slab loads the slab alone: after "&Ny" a
// beam of EI 10000 kNm2 on the same 8 m under 10 kN/m has no end moment and
// the beam-table values Mf = qL^2/8 = 10 x 64 / 8 = 80 kNm, R = qL/2 = 40 kN
// and y = 5qL^4/(384 EI) = 5 x 10 x 4096 / 3840000 m = 53.3 mm.
TEST(Reset, TheNextBeamCarriesNoLoadOfTheTendon) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({8});
    platta(h);
    h.click(f.Check2);
    f.Combo12.setText("500");
    h.click(f.Command2);
    h.choose(f.ny);
    h.typeSpans({8});
    h.answer({"10000"});
    h.choose(f.emodul);
    h.answer({"10"});
    h.choose(f.trap);
    h.forget();
    h.runCalculation();
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{});
    const std::vector<std::string> rader = h.windowRows();
    for (const char* rad : {"Ms  ", "Mf 80", "R 40 40", "y  53.3"})
        EXPECT_TRUE(std::find(rader.begin(), rader.end(), rad) != rader.end()) << "no row \"" << rad << "\"";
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

// The steel panel after "&Ny" looks as in a new window: a run of the load
// grids chose "Visar Mrd" (the steel results as resistances) and an angle
// section "Visar sigma", a run with a normal force hid " Stagad vid
// P-laster"; after the reset neither option is chosen (the stored option
// shows no stresses) and both bracings are offered, on two spans as on one.
TEST(Reset, TheSteelPanelIsAsInANewWindow) {
    const std::vector<std::function<void(TestHost&)>> fore = {
        [](TestHost& h) {
            h.choose(h.form->gridlast);
            gridlinje(*h.form, 1, "p", "10", "", "1", 10);
            gridlinje(*h.form, 2, "1", ".5", "10", ".33", 10);
            h.runCalculation();
        },
        [](TestHost& h) {
            h.answer({"100"});
            h.choose(h.form->normalkr);
            h.runCalculation();
        },
        [](TestHost& h) {
            h.choose(h.form->stålkval);
            h.click(h.form->Command9);
            h.answer({"100 80 8"});
            h.choose(h.form->Lstål);
            ASSERT_TRUE(h.form->Option4.value());
        },
    };
    for (size_t k = 0; k < fore.size(); ++k) {
        SCOPED_TRACE(k);
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({5, 5});
        h.answer({"10"});
        h.choose(f.trap);
        fore[k](h);
        h.choose(f.ny);
        h.choose(f.stålkval);
        EXPECT_FALSE(f.Option3.value());
        EXPECT_FALSE(f.Option4.value());
        EXPECT_EQ(f.sigmaval, 0);
        EXPECT_TRUE(f.Check4.visible());
        EXPECT_TRUE(f.Check5.visible());
    }
}

namespace {

// A column of 300 x 300 mm on the beam typed: its command opens the panel.
void pelare(TestHost& h) {
    h.answer({"300", "300"});
    h.choose(h.form->btgpel);
}

// A concrete beam of 300 x 500 mm: its command opens the panel.
void balk(TestHost& h) {
    h.answer({"300", "500"});
    h.choose(h.form->btgE);
}

// The open concrete panel accepted, the beam loaded with 10 kN/m and
// calculated: the rows of its result screen.
std::vector<std::string> godkandOchBeraknad(TestHost& h) {
    h.click(h.form->Command2);
    h.answer({"10"});
    h.choose(h.form->trap);
    h.forget();
    h.runCalculation();
    return h.windowRows();
}

// A section on 8 m, after a column and "&Ny" when asked, its panel
// accepted, under 10 kN/m and calculated: the rows of its result screen;
// `panel` receives the panel as it opened.
std::vector<std::string> efterPelare(TestHost& h, bool pelareForst, void (*sektion)(TestHost&),
                                     std::vector<std::string>* panel = nullptr) {
    Form1& f = *h.form;
    runHintsSeen(f);
    h.typeSpans({8});
    if (pelareForst) {
        pelare(h);
        h.click(f.Command2);
        h.choose(f.ny);
    }
    sektion(h);
    if (panel) *panel = betongpanelen(f);
    return godkandOchBeraknad(h);
}

}  // namespace

// A beam chosen after a column on the same beam, without "&Ny", opens the
// panel of a beam chosen first: the load on the top face, the bottom row,
// the demoulding and prestressing rows shown, the rows captioned top and
// bottom.
TEST(Reset, ABeamAfterAColumnShowsTheBeamsPanel) {
    TestHost ren;
    ren.typeSpans({8});
    balk(ren);
    TestHost h;
    Form1& f = *h.form;
    h.typeSpans({8});
    pelare(h);
    ASSERT_NE(f.btgbjalke2, 0);
    balk(h);
    EXPECT_TRUE(f.Check1.visible());
    EXPECT_EQ(betongpanelen(f, false), betongpanelen(*ren.form, false));
}

// After a column and "&Ny" the panel's row captions read as a fresh
// window's, and the next slab opens a panel that looks as a slab's in a
// fresh window.
TEST(Reset, AfterAColumnThePanelAndTheNextSlabAreFresh) {
    TestHost ny;
    ny.typeSpans({8});
    TestHost ren;
    ren.typeSpans({8});
    platta(ren);
    TestHost h;
    Form1& f = *h.form;
    h.typeSpans({8});
    pelare(h);
    h.choose(f.ny);
    EXPECT_EQ(f.Label10.caption(), ny.form->Label10.caption());
    EXPECT_EQ(f.Label11.caption(), ny.form->Label11.caption());
    platta(h);
    EXPECT_EQ(betongpanelen(f, false), betongpanelen(*ren.form, false));
}

// After a concrete column (its panel accepted) and "&Ny" the next slab's
// panel holds a fresh window's values: bar diameters 10 and 8, a fresh
// window's covers and demoulding strength 70%, not the column's 16, 35 and
// 100%, and neither the column's tie spacing nor its fourth row.
TEST(Reset, AfterAColumnTheNextSlabsPanelHoldsAFreshWindowsValues) {
    TestHost ren;
    ren.typeSpans({8});
    platta(ren);
    TestHost h;
    Form1& f = *h.form;
    h.typeSpans({8});
    pelare(h);
    h.click(f.Command2);
    h.choose(f.ny);
    platta(h);
    EXPECT_EQ(f.Combo5.text(), "10");
    EXPECT_EQ(f.Combo6.text(), "8");
    EXPECT_EQ(f.Combo8.text(), ren.form->Combo8.text());
    EXPECT_EQ(f.Combo9.text(), ren.form->Combo9.text());
    EXPECT_EQ(f.Combo32.text(), "70%");
    EXPECT_EQ(betongpanelen(f), betongpanelen(*ren.form));
}

// The slab after a column and "&Ny" is designed as in a fresh window: F5
// under a line load gives a fresh window's result rows.
TEST(Reset, AfterAColumnTheNextSlabCalculatesAsInAFreshWindow) {
    TestHost ren, h;
    EXPECT_EQ(efterPelare(h, true, platta), efterPelare(ren, false, platta));
}

namespace {

// A beam after a column and "&Ny" opens the panel with a fresh window's
// values but the stirrup spacing, which the panel keeps for the next
// beam-type section and shows: the column's 200 (750 x (0.3 - 0.03) = 202.5
// cut down to 200), where a fresh window shows 300. With 200 typed into a
// fresh window's panel, the beam calculates as there.
TEST(Reset, AfterAColumnTheNextBeamKeepsOnlyTheStirrupSpacing) {
    TestHost ren, h;
    std::vector<std::string> panelRen, panel;
    const auto balkMed200 = [](TestHost& t) {
        balk(t);
        t.form->Combo28.setText(" 200");
    };
    const std::vector<std::string> rena = efterPelare(ren, false, balkMed200, &panelRen);
    EXPECT_EQ(efterPelare(h, true, balk, &panel), rena);
    EXPECT_EQ(panel, panelRen);
}

// A 200 mm slab on 8 m under 10 kN/m with the user's panel values: 12 mm
// top bars, 30 mm top cover, demoulding at 100 %, the bottom minimum bars
// at most 200 apart and cross bars 150 apart; its panel accepted; the
// result rows.
std::vector<std::string> anvandarensPlatta(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({8});
    platta(h);
    const std::pair<ui::ComboBox*, const char*> varden[] = {
        {&f.Combo5, "12"}, {&f.Combo8, "30"}, {&f.Combo32, "100%"}, {&f.Combo16, "200"}, {&f.Combo28, "150"}};
    for (const auto& [c, t] : varden) c->setText(t);
    return godkandOchBeraknad(h);
}

}  // namespace

// The panel keeps the user's values over "&Ny": the next slab, the second
// of the program run, does not open the panel and is designed with the
// same bars, covers, demoulding strength and spacings, as the first.
TEST(Reset, TheNextSlabKeepsTheUsersPanelValues) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    const std::vector<std::string> forsta = anvandarensPlatta(h);
    h.choose(f.ny);
    h.typeSpans({8});
    platta(h);
    EXPECT_FALSE(f.Frame2.visible());
    const std::pair<ui::ComboBox*, double> varden[] = {
        {&f.Combo5, 12}, {&f.Combo8, 30}, {&f.Combo32, 100}, {&f.Combo16, 200}, {&f.Combo28, 150}};
    for (const auto& [c, v] : varden) EXPECT_EQ(rt::Val(c->text()), v) << c->name();
    h.answer({"10"});
    h.choose(f.trap);
    h.forget();
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), forsta);
}

// The next slab, whose panel does not open, offers the concrete menus as
// the first did after its panel's OK: the reinforcement calculator and the
// material panel, not the steel sections or the normal force.
TEST(Reset, TheNextSlabOffersTheConcreteMenus) {
    TestHost h;
    Form1& f = *h.form;
    runHintsSeen(f);
    const auto menyer = [&f] {
        std::vector<std::string> v;
        for (ui::MenuItem* m : {&f.armdirekt, &f.btgmater, &f.normalkr, &f.hea, &f.ipe, &f.Lstål, &f.tubes})
            v.push_back(m->name() + (m->visible() ? " shown" : " hidden"));
        return v;
    };
    h.typeSpans({8});
    platta(h);
    h.click(f.Command2);
    const std::vector<std::string> forsta = menyer();
    h.choose(f.ny);
    h.typeSpans({8});
    platta(h);
    ASSERT_FALSE(f.Frame2.visible());
    EXPECT_EQ(menyer(), forsta);
    EXPECT_EQ(f.armdirekt.caption(), f.medd(331));
}

// A column after a slab or a prestressed slab and "&Ny" holds a new
// window's texts in its panel's hidden fourth row (the slab's base
// reinforcement is the next slab's), so its project holds them too.
TEST(Reset, TheNextColumnsHiddenRowIsANewWindows) {
    const auto rad = [](int forst) {
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({8});
        if (forst > 0) {
            platta(h);
            if (forst == 2) {
                h.click(f.Check2);
                f.Combo12.setText("500");
            }
            h.click(f.Command2);
            h.choose(f.ny);
        }
        h.answer({"300", "300"});
        h.choose(f.btgpel);
        return std::vector<std::string>{f.Combo10.text(), f.Combo11.text(), f.Combo12.text(), f.Combo13.text()};
    };
    const std::vector<std::string> ny = rad(0);
    EXPECT_EQ(rad(1), ny);
    EXPECT_EQ(rad(2), ny);
}

// After a prestressed slab and "&Ny" the next concrete beam's project file
// holds what it holds after the same slab without prestressing: neither the
// strand row (the strand cover's "40") nor the grade prestressing chose.
TEST(Reset, PrestressingLeavesNothingInTheNextBeamsFile) {
    const auto balkensFil = [](bool spann) {
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({8});
        platta(h);
        if (spann) {
            h.click(f.Check2);
            f.Combo12.setText("500");
        }
        h.click(f.Command2);
        h.choose(f.ny);
        balk(h);
        h.click(f.Command2);
        return f.projektrader();
    };
    const std::vector<std::string> utan = balkensFil(false);
    EXPECT_EQ(balkensFil(true), utan);
}

// After a concrete beam and "&Ny" a steel beam's project file, which carries
// two texts of the concrete panel, holds a fresh window's: not the beam's
// least number of bars.
TEST(Reset, TheNextSteelBeamsFileHoldsNoLeastBars) {
    const auto stalfil = [](bool betongForst) {
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeSpans({8});
        if (betongForst) {
            balk(h);
            h.click(f.Command2);
            h.choose(f.ny);
        }
        h.choose(f.stålkval);
        h.click(f.Command9);
        h.answer({"300"});
        h.choose(f.ipe);
        return f.projektrader();
    };
    const std::vector<std::string> ren = stalfil(false);
    EXPECT_EQ(stalfil(true), ren);
}

// The least numbers of bars mean the bars per edge and the inner bars on a
// column, the least top and bottom bars on a beam: a column after a beam
// and "&Ny" has a fresh window's 2 bars per edge and no inner bars (not the
// beam's 2 bottom bars as 2 inner bars of 16 mm), and a beam after a column
// with 4 inner bars a fresh window's least 2 bottom bars.
TEST(Reset, TheLeastBarsOfABeamAndAColumnAreEachTheirOwn) {
    const auto panelen = [](bool fore, void (*forst)(TestHost&), void (*sedan)(TestHost&)) {
        TestHost h;
        Form1& f = *h.form;
        h.typeSpans({8});
        if (fore) {
            forst(h);
            f.Combo16.setText("4");
            h.click(f.Command2);
            h.choose(f.ny);
        }
        sedan(h);
        return std::vector<std::string>{f.Combo25.text(), f.Combo16.text()};
    };
    EXPECT_EQ(panelen(true, balk, pelare), panelen(false, balk, pelare));
    EXPECT_EQ(panelen(false, balk, pelare), (std::vector<std::string>{" 2", " 0"}));
    EXPECT_EQ(panelen(true, pelare, balk), panelen(false, pelare, balk));
    EXPECT_EQ(panelen(false, pelare, balk), (std::vector<std::string>{" 2", " 2"}));
}
