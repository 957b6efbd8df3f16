#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/akande.h"
#include "support/gridrad.h"
#include "support/modell.h"
#include "support/utskrift.h"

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
    // The grids carry the loads, with no travelling load.
    EXPECT_EQ(f.akande, 0);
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

namespace {

// What the user sees of the next section, to compare with a fresh window's.
std::vector<std::string> panelen(TestHost& h) { return betongpanelen(*h.form); }
std::vector<std::string> panelensUtseende(TestHost& h) { return betongpanelen(*h.form, false); }
std::vector<std::string> radrubriker(TestHost& h) {
    return {h.form->Label10.caption(), h.form->Label11.caption()};
}
// The panel as it opened, then the rows of the calculation after its OK.
std::vector<std::string> panelOchResultat(TestHost& h) {
    std::vector<std::string> v = betongpanelen(*h.form);
    const std::vector<std::string> rader = godkandOchBeraknad(h);
    v.insert(v.end(), rader.begin(), rader.end());
    return v;
}
// The panel's hidden fourth row of a column.
std::vector<std::string> fjardeRaden(TestHost& h) {
    const Form1& f = *h.form;
    return {f.Combo10.text(), f.Combo11.text(), f.Combo12.text(), f.Combo13.text()};
}
std::vector<std::string> projektfilen(TestHost& h) { return h.form->projektrader(); }
// The least numbers of bars: top and bottom on a beam, per edge and inner
// on a column.
std::vector<std::string> minstaStanger(TestHost& h) {
    return {h.form->Combo25.text(), h.form->Combo16.text()};
}

// The user's steps besides the sections: the panel's OK, "&Ny",
// prestressing ticked, a tendon force of 500, 4 as the second least number
// of bars, an IPE 300 in the steel grade's panel as it stands, the
// stirrup spacing 200.
using Handling = void (*)(TestHost&);
void godkann(TestHost& h) { h.click(h.form->Command2); }
void nyKommando(TestHost& h) { h.choose(h.form->ny); }
void spannad(TestHost& h) { h.click(h.form->Check2); }
void kraft500(TestHost& h) { h.form->Combo12.setText("500"); }
void fyraStanger(TestHost& h) { h.form->Combo16.setText("4"); }
void ipe300(TestHost& h) {
    h.choose(h.form->stålkval);
    h.click(h.form->Command9);
    h.answer({"300"});
    h.choose(h.form->ipe);
}
void bygel200(TestHost& h) { h.form->Combo28.setText(" 200"); }
// A concrete beam of 300 x 3000 mm on the 8 m span, a deep beam (8 / 3 <
// 3), its panel accepted and calculated: the run notes the deep beam.
void djupbalk(TestHost& h) {
    h.answer({"300", "3000"});
    h.choose(h.form->btgE);
    godkandOchBeraknad(h);
    ASSERT_TRUE(holdsText(h.windowRows(), h.form->medd(382)));
}
// A line load of 10 kN/m over the beam, drawn in the input picture.
void last10(TestHost& h) {
    h.answer({"10"});
    h.choose(h.form->trap);
}
// The window's rows: the input picture of the beam typed.
std::vector<std::string> fonstret(TestHost& h) { return h.windowRows(); }
// The load grids with a permanent row of 10 kN/m.
void lastgrid(TestHost& h) {
    h.choose(h.form->gridlast);
    h.typeCell(h.form->Grid1, 1, 1, "p");
    h.typeCell(h.form->Grid1, 1, 2, "10");
}
// The input page as the printer draws it.
std::vector<std::string> indatasidan(TestHost& h) {
    skrivsida(*h.form, h.printer);
    return skrivna(h.printer);
}
// The timber panel confirmed as it stands, and undo.
void traPanel(TestHost& h) {
    h.choose(h.form->träkval);
    h.click(h.form->Command10);
}
void angra(TestHost& h) { h.choose(h.form->ångra); }
void berakna(TestHost& h) { h.runCalculation(); }
void spannplatta(TestHost& h) {
    platta(h);
    spannad(h);
    kraft500(h);
    godkann(h);
    ASSERT_NE(h.form->spannval, 0);
}

// One case of the table: on a beam of 8 m, what the user did before (with
// "&Ny" where the case has it) and the section chosen next, against the same
// section in a fresh window, or after the reference's own steps, or the
// reference's own section where the case names them: what `bild` reads is
// the same in both. `dessutom` checks what the case pins besides, with the
// fresh window beside it.
struct Nasta {
    const char* id;
    std::vector<Handling> fore, sektion;
    std::vector<std::string> (*bild)(TestHost&);
    void (*dessutom)(const Form1& f, const Form1& ren) = nullptr;
    std::vector<Handling> jamforFore = {}, jamforSektion = {};
};

void PrintTo(const Nasta& n, std::ostream* os) { *os << n.id; }

std::string nastasNamn(const ::testing::TestParamInfo<Nasta>& info) { return info.param.id; }

class NastaSektion : public ::testing::TestWithParam<Nasta> {
protected:
    // The beam of 8 m typed, then the steps, each only while none failed.
    static void session(TestHost& h, std::initializer_list<const std::vector<Handling>*> delar) {
        runHintsSeen(*h.form);
        h.typeSpans({8});
        for (const std::vector<Handling>* del : delar)
            for (Handling steg : *del)
                if (!HasFatalFailure()) steg(h);
    }
};

TEST_P(NastaSektion, IsAsInAFreshWindow) {
    const Nasta& c = GetParam();
    TestHost ren;
    session(ren, {&c.jamforFore, c.jamforSektion.empty() ? &c.sektion : &c.jamforSektion});
    const std::vector<std::string> vantat = c.bild(ren);
    TestHost h;
    session(h, {&c.fore, &c.sektion});
    if (HasFatalFailure()) return;
    EXPECT_EQ(c.bild(h), vantat);
    if (c.dessutom) c.dessutom(*h.form, *ren.form);
}

const Nasta kNasta[] = {
    // After a prestressed slab, "&Ny" and a plain slab open the panel as a
    // fresh window does: no fourth row, no tendon button, the cross-wire
    // spacing and its list, the grade and the class of a new panel, the
    // switch by its name.
    {"TheNextSlabsPanelShowsNoPrestressing",
     {platta, spannad, godkann, [](TestHost& h) { ASSERT_NE(h.form->spannval, 0); }, nyKommando},
     {platta},
     panelen},
    // A beam chosen after a column on the same beam, without "&Ny", opens
    // the panel of a beam chosen first: the load on the top face, the
    // bottom row, the demoulding and prestressing rows shown, the rows
    // captioned top and bottom.
    {"ABeamAfterAColumnShowsTheBeamsPanel",
     {pelare, [](TestHost& h) { ASSERT_NE(h.form->btgbjalke2, 0); }},
     {balk},
     panelensUtseende,
     [](const Form1& f, const Form1&) { EXPECT_TRUE(f.Check1.visible()); }},
    // After a column and "&Ny" the panel's row captions read as a fresh
    // window's, and the next slab opens a panel that looks as a slab's in a
    // fresh window.
    {"AfterAColumnThePanelsRowCaptionsAreFresh", {pelare, nyKommando}, {}, radrubriker},
    {"AfterAColumnTheNextSlabsPanelLooksFresh", {pelare, nyKommando}, {platta}, panelensUtseende},
    // After a concrete column (its panel accepted) and "&Ny" the next
    // slab's panel holds a fresh window's values: bar diameters 10 and 8, a
    // fresh window's covers and demoulding strength 70%, not the column's
    // 16, 35 and 100%, and neither the column's tie spacing nor its fourth
    // row.
    {"AfterAColumnTheNextSlabsPanelHoldsAFreshWindowsValues",
     {pelare, godkann, nyKommando},
     {platta},
     panelen,
     [](const Form1& f, const Form1& ren) {
         EXPECT_EQ(f.Combo5.text(), "10");
         EXPECT_EQ(f.Combo6.text(), "8");
         EXPECT_EQ(f.Combo8.text(), ren.Combo8.text());
         EXPECT_EQ(f.Combo9.text(), ren.Combo9.text());
         EXPECT_EQ(f.Combo32.text(), "70%");
     }},
    // The slab after a column and "&Ny" is designed as in a fresh window:
    // F5 under a line load gives a fresh window's result rows.
    {"AfterAColumnTheNextSlabCalculatesAsInAFreshWindow",
     {pelare, godkann, nyKommando},
     {platta},
     godkandOchBeraknad},
    // A beam after a column and "&Ny" opens the panel with a fresh window's
    // values but the stirrup spacing, which the panel keeps for the next
    // beam-type section and shows: the column's 200 (750 x (0.3 - 0.03) =
    // 202.5 cut down to 200), where a fresh window shows 300. With 200
    // typed into a fresh window's panel, the beam calculates as there.
    {"AfterAColumnTheNextBeamKeepsOnlyTheStirrupSpacing",
     {pelare, godkann, nyKommando},
     {balk},
     panelOchResultat,
     nullptr,
     {},
     {balk, bygel200}},
    // A column after a slab or a prestressed slab and "&Ny" holds a new
    // window's texts in its panel's hidden fourth row (the slab's base
    // reinforcement is the next slab's), so its project holds them too.
    {"AfterASlabTheNextColumnsHiddenRowIsANewWindows", {platta, godkann, nyKommando}, {pelare}, fjardeRaden},
    {"AfterAPrestressedSlabTheNextColumnsHiddenRowIsANewWindows",
     {platta, spannad, kraft500, godkann, nyKommando},
     {pelare},
     fjardeRaden},
    // A steel grade or the timber panel confirmed takes the prestressing
    // off the slab and leaves it a slab: the panel then holds no tendon
    // force, strand spacing or strand cover as base reinforcement, nor the
    // grade and class prestressing chose, neither in the undo copy the
    // steel section writes nor after a calculation. After undo (or the
    // calculation) and "&Ny" the next slab opens and calculates as after
    // the prestressed slab and "&Ny": C25/30, "Btg II" and an empty fourth
    // row, not C28/35, "Btg I" and " 208", " 500", " 40".
    {"APrestressedSlabGivenASteelSectionAndUndoneLeavesTheNextSlabAFreshPanel",
     {spannplatta, ipe300, angra, nyKommando},
     {platta},
     panelOchResultat,
     [](const Form1& f, const Form1&) {
         EXPECT_EQ(f.Combo1.text(), "C25/30");
         EXPECT_EQ(f.Combo7.text(), "Btg II");
     },
     {spannplatta, nyKommando}},
    {"APrestressedSlabGivenTheTimberPanelAndCalculatedLeavesTheNextSlabAFreshPanel",
     {spannplatta, traPanel, berakna, nyKommando},
     {platta},
     panelOchResultat,
     nullptr,
     {spannplatta, nyKommando}},
    // A second slab command on the prestressed slab marks the panel as a
    // slab's: the next slab after "&Ny" does not open it, and its fourth row
    // holds the base reinforcement a slab has after a prestressed one, not
    // the tendon force.
    {"APrestressedSlabGivenTheSlabAgainLeavesTheNextSlabNoTendonForce",
     {spannplatta, platta, godkann, nyKommando},
     {platta},
     fjardeRaden,
     nullptr,
     {spannplatta, nyKommando}},
    // After a prestressed slab and "&Ny" the next concrete beam's project
    // file holds what it holds after the same slab without prestressing:
    // neither the strand row (the strand cover's "40") nor the grade
    // prestressing chose.
    {"PrestressingLeavesNothingInTheNextBeamsFile",
     {platta, spannad, kraft500, godkann, nyKommando},
     {balk, godkann},
     projektfilen,
     nullptr,
     {platta, godkann, nyKommando}},
    // After a concrete beam and "&Ny" a steel beam's project file, which
    // carries two texts of the concrete panel, holds a fresh window's: not
    // the beam's least number of bars.
    {"TheNextSteelBeamsFileHoldsNoLeastBars", {balk, godkann, nyKommando}, {ipe300}, projektfilen},
    // The least numbers of bars mean the bars per edge and the inner bars on
    // a column, the least top and bottom bars on a beam: a column after a
    // beam and "&Ny" has a fresh window's 2 bars per edge and no inner bars
    // (not the beam's 2 bottom bars as 2 inner bars of 16 mm), and a beam
    // after a column with 4 inner bars a fresh window's least 2 bottom bars.
    {"AColumnAfterABeamHasAFreshWindowsLeastBars",
     {balk, fyraStanger, godkann, nyKommando},
     {pelare},
     minstaStanger,
     [](const Form1& f, const Form1&) {
         EXPECT_EQ(f.Combo25.text(), " 2");
         EXPECT_EQ(f.Combo16.text(), " 0");
     }},
    {"ABeamAfterAColumnHasAFreshWindowsLeastBars",
     {pelare, fyraStanger, godkann, nyKommando},
     {balk},
     minstaStanger,
     [](const Form1& f, const Form1&) {
         EXPECT_EQ(f.Combo25.text(), " 2");
         EXPECT_EQ(f.Combo16.text(), " 2");
     }},
    // After a deep concrete beam calculated and "&Ny" the next beam's input
    // picture carries no note of the deep beam.
    {"TheNextBeamShowsNoDeepBeamNote", {djupbalk, nyKommando}, {last10}, fonstret},
    // A beam in the load grids after "&Ny", with no section yet, is
    // printed as in a fresh window: its input page notes no self weight,
    // which a beam with no section does not have.
    {"TheNextGridBeamWithoutASectionPrintsNoSelfWeight", {nyKommando}, {lastgrid}, indatasidan},
};

INSTANTIATE_TEST_SUITE_P(Reset, NastaSektion, ::testing::ValuesIn(kNasta), nastasNamn);

}  // namespace
