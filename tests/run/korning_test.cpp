// The calculation command: the order of its notes and refusals, the end of
// the command at every refusal, the checks of the model, the load tables and
// the automatic calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/modell.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

class Korning : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {6});
        f.lutcos = 1;
        runHintsSeen(f);
        // Reset by every run that reaches its end.
        f.givenarm = -1;
        // A direct point load that a reset of the model clears.
        f.plastl(0, 1) = 1;
        f.plastl(0, 2) = 3;
        f.nplast = 1;
        host.forget();
    }

    // Runs the command; the texts of the messages it showed.
    std::vector<std::string> korning() {
        host.forget();
        f.run_Click();
        std::vector<std::string> texts;
        for (const auto& m : host.dialogs.messages) texts.push_back(m.text);
        return texts;
    }
    bool tillSlutet() const { return f.givenarm == 0; }
    bool modellenNollstalld() const { return f.nplast == 0; }

    // A row of the line-load grid.
    void linjerad(int r, const std::string& grupp, const std::string& g, const std::string& a0,
                  const std::string& a1, const std::string& b0, const std::string& b1) {
        f.Grid1.setRows(std::max(f.Grid1.rows(), r + 3));
        const std::string celler[] = {grupp, g, "", "", "", "", a0, a1, b0, b1};
        for (int c = 1; c <= 10; ++c) f.Grid1.setCell(r, c, celler[c - 1]);
        f.nrader1 = std::max(f.nrader1, r);
        f.pkmod = -1;
    }
    // A row of the point-load grid: group, value, the two positions and areas.
    void punktrad(int r, const std::string& grupp, const std::string& g, const std::string& a1,
                  const std::string& area1, const std::string& a2 = "", const std::string& area2 = "") {
        f.Grid2.setRows(std::max(f.Grid2.rows(), r + 3));
        f.Grid2.setCell(r, 0, "rad" + std::to_string(r));
        f.Grid2.setCell(r, 1, grupp);
        f.Grid2.setCell(r, 2, g);
        f.Grid2.setCell(r, 7, a1);
        f.Grid2.setCell(r, 8, area1);
        f.Grid2.setCell(r, 9, a2);
        f.Grid2.setCell(r, 10, area2);
        f.nrader2 = std::max(f.nrader2, r);
        f.pkmod = -1;
    }

    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Korning, ASimpleBeamRunsToItsEndWithoutANote) {
    EXPECT_TRUE(korning().empty());
    EXPECT_TRUE(tillSlutet());
    EXPECT_EQ(f.antdel, f.antdelstd);
    EXPECT_DOUBLE_EQ(f.steg, 6.0 / f.antdelstd);
    EXPECT_EQ(f.startklar, -1);
    EXPECT_EQ(f.nplast, 1);
}

TEST_F(Korning, NotesComeInTheirOrderAndARefusalEndsTheCommand) {
    // A sloping timber beam with a settlement, loaded directly: the slope
    // note, the settlement note (the settlement is dropped), then timber
    // without load-grid loads is refused.
    f.travald = -1;
    f.lutcos = 0.9;
    f.stodpost(2, 1) = 0.01;
    const auto texts = korning();
    EXPECT_EQ(texts, (std::vector<std::string>{"Inga upplagsreaktioner och tvärkrafter vid lutande balk",
                                               "Inga stödförskjutningar med trä", f.medd(154)}));
    EXPECT_TRUE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());
}

TEST_F(Korning, TheSlopeNoteComesOncePerProgramStart) {
    f.lutcos = 0.9;
    f.pkmod = -1;
    EXPECT_EQ(korning().front(), "Inga upplagsreaktioner och tvärkrafter vid lutande balk");
    f.lutcos = 0.9;
    EXPECT_TRUE(korning().empty());
}

TEST_F(Korning, AnInclinedBeamNeedsLoadGridLoads) {
    f.lutvarnad = -1;
    f.lutcos = 0.9;
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(150)});
    EXPECT_TRUE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());
}

TEST_F(Korning, ModelsTheAnalysisCannotHandleAreRefusedAndReset) {
    struct Fall {
        const char* namn;
        std::vector<double> stod;  // support x, the last one the end of the model
        double vkonsl, hkonsl;
        double led;  // x of a hinge, 0 for none
        double normalkraft;
        std::string meddelande;
    };
    Form1& g = f;
    const std::vector<Fall> fall = {
        {"a hinge 0.05 m from a support with a span ratio of 11", {0, 10, 11}, 0, 0, 10.05, 0, g.medd(153)},
        {"a span ratio above 90", {0, 95, 96}, 0, 0, 0, 0, g.medd(152)},
        {"a right cantilever of 1 m with a 0.1 m end stretch", {0, 5, 6.1}, 0, 6, 0, 0, g.medd(145)},
        {"a left cantilever of 1 m with a 0.1 m end stretch", {0, 1.1, 6.1}, 0.1, 0, 0, 0, g.medd(145)},
        {"one support with a cantilever on each side", {0, 3, 6.2}, 0.1, 6.1, 0, 0,
         "Statiskt obestämd konstruktion. Använd istället 2 stöd, som kan ligga ganska nära. Upplaget har ju ändå "
         "normalt en viss bredd. Lägger du dem för nära får du annat felmedelande"},
        {"a normal force on three spans", {0, 4, 8, 12}, 0, 0, 0, 50, "Klarar ej lastfallet"},
        {"a normal force with a hinge", {0, 5, 10}, 0, 0, 2.5, 50, "No hinges with axial forces!"},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        SetUp();
        f.antfack = static_cast<int>(c.stod.size()) - 1;
        for (int k = 0; k <= f.antfack; ++k) f.stodx(k) = c.stod[k];
        f.totlangd = c.stod.back();
        f.vkonsl = c.vkonsl;
        f.hkonsl = c.hkonsl;
        f.slutx = c.hkonsl != 0 ? c.hkonsl : f.totlangd;
        f.steg = f.totlangd / f.antdel;
        if (c.led != 0) {
            f.ledpost(0, 0) = c.led;
            f.antled = 1;
            f.ledtal = 1;
        }
        f.normkr1 = c.normalkraft;
        EXPECT_EQ(korning(), std::vector<std::string>{c.meddelande});
        EXPECT_TRUE(modellenNollstalld());
        EXPECT_FALSE(tillSlutet());
    }
}

TEST_F(Korning, LimitsOfTheBeamEndAndTheHingeChecksAreAccepted) {
    // The stretch beyond a 1 m cantilever's tip: 0.1 m is too short, 0.2 m not.
    for (double rest : {0.1, 0.2}) {
        balk(f, {5, 1 + rest});
        f.hkonsl = 6;
        f.slutx = 6;
        EXPECT_EQ(f.kortande(), rest < 0.2) << rest;
        balk(f, {1 + rest, 5});
        f.vkonsl = rest;
        EXPECT_EQ(f.kortande(), rest < 0.2) << rest;
    }

    // A hinge exactly at a support.
    balk(f, {10, 1});
    f.ledpost(0, 0) = 10;
    f.antled = 1;
    f.ledtal = 1;
    EXPECT_TRUE(korning().empty());
    EXPECT_TRUE(tillSlutet());
}

TEST_F(Korning, SpanRatioFlags) {
    struct Fall {
        std::vector<double> spann;
        int kort8, kort9, kort11, kort13, ledkvot;
    };
    // r = length / shortest span.
    const std::vector<Fall> fall = {
        {{11, 1}, 0, 0, 0, 1, -1},   // r = 12
        {{17, 1}, 0, 0, 0, 1, -1},   // r = 18
        {{19, 1}, 0, 0, 0, 0, -1},   // r = 20
        {{7, 1}, -1, -1, -1, 1, 0},  // r = 8
    };
    for (const Fall& c : fall) {
        balk(f, {c.spann[0], c.spann[1]});
        f.spannkvot();
        SCOPED_TRACE(c.spann[0]);
        EXPECT_EQ(f.spankort8, c.kort8);
        EXPECT_EQ(f.spankort9, c.kort9);
        EXPECT_EQ(f.spankort11, c.kort11);
        EXPECT_EQ(f.spankort13, c.kort13);
        EXPECT_EQ(f.ledkvot, c.ledkvot);
        EXPECT_EQ(f.fackkvot, 0);
        EXPECT_EQ(f.stodx(2), f.totlangd);
    }
}

TEST_F(Korning, TheRunHintsAreCountedInTheHelpFile) {
    f.stalval = -1;
    f.jalpkor = 2;
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(385)});
    EXPECT_EQ(f.jalpkor, 3);
    EXPECT_EQ(rt::Val(host.files.readLines("c:\\dudidor\\veltrum\\jalp.txt").at(4)), 3);
    EXPECT_TRUE(korning().empty());
    EXPECT_EQ(f.jalpkor, 3);
}

TEST_F(Korning, LimitLoadTheoryWithPointMomentsIsRefusedWithoutReset) {
    f.pmoml(0, 0) = 5;
    f.pmoml(0, 1) = 2;
    f.npmom = 1;
    f.flytl.setChecked(true);
    EXPECT_EQ(korning(), std::vector<std::string>{"Gränslast fungerar inte med punktmoment"});
    EXPECT_FALSE(f.flytl.checked());
    EXPECT_FALSE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());
}

TEST_F(Korning, StopsOfTheOldProgramEndOnlyTheCommand) {
    // Natural frequency with load-grid loads.
    f.egensvang = -1;
    f.pkmod = -1;
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(148)});
    EXPECT_FALSE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());
    EXPECT_EQ(f.resgiltig, 0);
}

TEST_F(Korning, EulerIIOnTwoSpansIsRefusedAndOnConcreteSwitchedOff) {
    // Refused at every run alike: the model and the option stay.
    balk(f, {5, 5});
    f.euler.setChecked(true);
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(korning(), std::vector<std::string>{"max one field!"});
        EXPECT_FALSE(modellenNollstalld());
        EXPECT_TRUE(f.euler.checked());
        EXPECT_FALSE(tillSlutet());
    }

    // A concrete beam 300 x 500: the section evaluation marks it concrete.
    SetUp();
    const double rad[] = {24, 100000, 0.3, 0.5, 0.5, 0, 10};
    for (int c = 0; c <= 6; ++c) f.styvtab(0, c) = rad[c];
    f.antstyv = 1;
    f.Combo5.setText("16");  // the bar diameters the panel fills for a beam
    f.Combo6.setText("16");
    f.Combo1.setText("C30/37");  // without a grade the web crushes at once
    f.euler.setChecked(true);
    // The run goes on with the concrete design, whose notes follow.
    const auto texts = korning();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Euler II only for steel and EI!");
    EXPECT_FALSE(f.euler.checked());
    EXPECT_TRUE(tillSlutet());
}

TEST_F(Korning, TheSecondOrderIterationPinsTheEndsAndGivesThemBack) {
    f.vinsp = 1;
    f.hinsp = 1;
    f.euler.setChecked(true);
    f.parabl(0) = {3, 1, 5};
    f.npara = 1;
    // The result screen redraws the input picture, which places the
    // position after the last support at the end of the beam.
    f.stodx(f.antfack + 1) = f.totlangd;
    const Snapshot fore(f);
    korning();
    // The Euler load of the pinned 6 m span, pi2 EI / L2.
    const double euler = std::acos(-1.0) * std::acos(-1.0) * 1000 / (6 * 6);
    EXPECT_NEAR(rt::Val(f.eulerkvot), euler, 0.005 * euler) << f.eulerkvot;
    EXPECT_TRUE(sameModel(fore, f));
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.hinsp, 1);
}

// Euler II on a pinned span of 10 m with EI = 1000 kNm2 (the stiffness of a
// beam without sections): the result is the Euler load pi2 EI / L2 in kN.
TEST_F(Korning, EulerIIGivesTheEulerLoadOfAPinnedSpan) {
    balk(f, {10});
    f.euler.setChecked(true);
    EXPECT_TRUE(korning().empty());
    const double euler = std::acos(-1.0) * std::acos(-1.0) * 1000 / (10 * 10);
    EXPECT_NEAR(rt::Val(f.eulerkvot), euler, 0.005 * euler) << f.eulerkvot;
    EXPECT_TRUE(tillSlutet());
}


// An IPE240 in S355 over the spans typed, under 10 kN/m and its self weight
// (30.7 kg/m: 10.31 kN/m), calculated once.
void ipe240(TestHost& h, const std::string& spann) {
    stalbalk::ipe240(h, spann);
    h.answer({"10"});
    h.choose(h.form->trap);
    h.runCalculation();
}

// Euler II on one 6 m span of IPE240 (I = 3892 cm4): the Euler load
// pi2 EI / L2 = pi2 * 210e6 * 3892e-8 / 36 = 2240 kN at every run, the line
// load of 10 kN/m staying in the model beside it; without the option the
// span moment is q L2 / 8 = 10.31 * 36 / 8 = 46.4 kNm again.
TEST(EulerII, EveryRunOfOneBeamShowsTheSameScreen) {
    TestHost h;
    Form1& f = *h.form;
    ipe240(h, "6");
    const std::vector<std::string> forsta = h.windowRows();
    ASSERT_TRUE(holdsText(forsta, "Mf 46.4"));
    h.choose(f.euler);
    h.runCalculation();
    const std::vector<std::string> rader = h.windowRows();
    EXPECT_TRUE(holdsText(rader, "q=  10    Euler II= 2240")) << ::testing::PrintToString(rader);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), rader);
    h.choose(f.euler);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), forsta);
}

// On two spans Euler II is refused at every run alike, with no result
// screen: the beam keeps its load and the option, and without the option it
// calculates as before.
TEST(EulerII, TwoSpansAreRefusedAtEveryRun) {
    TestHost h;
    Form1& f = *h.form;
    ipe240(h, "6 6");
    const std::vector<std::string> forsta = h.windowRows();
    h.choose(f.euler);
    for (int run = 1; run <= 2; ++run) {
        h.forget();
        h.runCalculation();
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"max one field!"});
        const std::vector<std::string> rader = h.windowRows();
        EXPECT_TRUE(holdsText(rader, "q=  10")) << ::testing::PrintToString(rader);
        EXPECT_FALSE(holdsText(rader, "Mf")) << ::testing::PrintToString(rader);
        EXPECT_TRUE(f.euler.checked());
    }
    h.choose(f.euler);
    h.runCalculation();
    EXPECT_EQ(h.windowRows(), forsta);
}

TEST_F(Korning, DefaultPartialCoefficients) {
    linjerad(1, "1", "2", "0", "6", "1", "1");
    korning();
    EXPECT_EQ(f.gammah, 1.3);
    EXPECT_EQ(f.gammas, 1);
    EXPECT_EQ(f.gammag, 1);
    EXPECT_EQ(f.gammaneg, -0.85f);
    EXPECT_EQ(f.gammaege, 1.15);
    EXPECT_EQ(f.normnamn, "BKR");

    // A concrete beam of safety class "0" is designed for the accidental load.
    f.btgval = -1;
    for (const auto& [c, t] : {std::pair{&f.Combo1, "C25/30"}, {&f.Combo2, "B500B"}, {&f.Combo3, "B500B"}, {&f.Combo4, "0"},
                               {&f.Combo5, "10"}, {&f.Combo6, "8"}})  // as the panel fills a slab's bars
        c->setText(t);
    korning();
    EXPECT_EQ(f.gammah, 1);
    EXPECT_EQ(f.olyckslast, -1);
}

TEST_F(Korning, TriangularRowsAreSplitAndTheGroupsListed) {
    linjerad(1, "3", "2", "2", "6", "triangulär", "2");
    linjerad(2, "1", "4", "0", "6", "1", "1");
    korning();
    // The second half follows the rows of the grid.
    EXPECT_EQ(f.nrader1, 2);
    ASSERT_EQ(f.antgrid1rader, 3);
    const double forsta[] = {3, 2, 0, 0, 0, 0, 2, 4, 0, 2};
    const double andra[] = {3, 2, 0, 0, 0, 0, 4, 6, 2, 0};
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(f.grid1tab(1, c), forsta[c - 1]) << c;
        EXPECT_EQ(f.grid1tab(f.antgrid1rader, c), andra[c - 1]) << c;
    }
    EXPECT_EQ(f.antlastgr, 3);
    EXPECT_EQ(f.lastgrlista(1), 1);
    EXPECT_EQ(f.lastgrlista(2), 3);
}

TEST_F(Korning, ALoadThatChangesDirectionIsRefusedWithoutReset) {
    linjerad(1, "1", "2", "0", "6", "5", "-5");
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(151)});
    EXPECT_TRUE(f.Grid1.visible());
    EXPECT_FALSE(modellenNollstalld());
    EXPECT_FALSE(tillSlutet());

    // An upward load from 0 to -10 kN/m: the deflection pass of the service
    // loads notes it.
    linjerad(1, "1", "2", "0", "6", "0", "-5");
    EXPECT_EQ(korning(), std::vector<std::string>{f.medd(307)});
    EXPECT_TRUE(tillSlutet());
}

TEST_F(Korning, GroupMinusOneCarriesNothingInEitherHalf) {
    linjerad(1, "-1", "2", "2", "6", "triangulär", "2");
    korning();
    for (int r : {1, f.antgrid1rader}) {
        EXPECT_EQ(f.grid1tab(r, 2), 0) << r;
        EXPECT_EQ(f.grid1tab(r, 3), 0) << r;
    }
}

TEST_F(Korning, ThePointLoadGridIsReorderedWithoutDuplicates) {
    punktrad(1, "1", "5", "n", "1");
    punktrad(2, "", "7", "2", "1");
    punktrad(3, "1", "10", "3", "-1");
    korning();
    EXPECT_EQ(f.Grid2.cell(1, 0), "rad3");
    EXPECT_EQ(f.Grid2.cell(2, 0), "rad1");
    EXPECT_EQ(f.Grid2.cell(3, 0), "rad2");
    // The upward point load at 3 m is marked with its sign.
    ASSERT_EQ(f.nmarkor, 2);
    EXPECT_EQ(f.plastl(0, 1), -0.00001);
    EXPECT_EQ(f.plastl(0, 2), 3);
}

TEST_F(Korning, LoadGridsFilledToTheRoomOfTheirTablesRun) {
    for (int r = 1; r <= 40; ++r) linjerad(r, "1", "1", "0", "6", "1", "1");
    for (int r = 1; r <= 20; ++r) punktrad(r, "1", "1", "1", "1");
    EXPECT_TRUE(korning().empty());
    EXPECT_TRUE(tillSlutet());
}

TEST_F(Korning, AFullLoadTableRefusesTheRun) {
    for (int r = 1; r <= 21; ++r) punktrad(r, "1", "1", "1", "1");
    const auto texts = korning();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Punktlasttabellen rymmer högst 20 rader.");
    EXPECT_FALSE(tillSlutet());

    SetUp();
    for (int r = 1; r <= 21; ++r) linjerad(r, "1", "1", "0", "6", "triangulär", "1");
    EXPECT_EQ(korning(),
              std::vector<std::string>{"Lasttabellerna rymmer högst 40 rader (med triangellasternas halvor)."});
    EXPECT_FALSE(tillSlutet());
}

TEST_F(Korning, EachPointMomentRowGetsItsUnitCase) {
    // A unit moment at the middle of the 6 m span: the moment line rises to
    // 0.5 kNm on each side of it, with opposite signs, and the shear is 1/6 kN.
    // The direct point load and point moment of the model take no part and
    // are kept.
    f.pmoml(0, 0) = 5;
    f.pmoml(0, 1) = 2;
    f.npmom = 1;
    f.Grid5.setCell(1, 1, "1");
    f.Grid5.setCell(1, 7, "3");
    f.Grid5.setCell(1, 8, "1");
    f.nrader5 = 1;
    f.egentyngd = -1;
    EXPECT_TRUE(korning().empty());
    EXPECT_EQ(f.egentyngd, -1);
    const int kvart = f.antdel / 4;
    EXPECT_NEAR(std::abs(f.enhmom(kvart, 1)), 0.25, 1e-3);
    EXPECT_NEAR(f.enhmom(3 * kvart, 1), -f.enhmom(kvart, 1), 1e-3);
    EXPECT_NEAR(std::abs(f.enhtvar(kvart, 1)), 1.0 / 6, 1e-6);
    EXPECT_NEAR(f.enhnedb(kvart, 1), -f.enhnedb(3 * kvart, 1), 1e-9);
    EXPECT_EQ(f.nplast, 1);
    EXPECT_EQ(f.npmom, 1);
    EXPECT_EQ(f.pmoml(0, 0), 5);
    EXPECT_EQ(f.pmoml(0, 1), 2);
}

TEST_F(Korning, AutoTogglesAndTwiceGivesItsFirstValueBack) {
    f.auto_Click();
    EXPECT_EQ(f.autokor, -1);
    EXPECT_TRUE(f.auto_.checked());
    f.auto_Click();
    EXPECT_EQ(f.autokor, 0);
    EXPECT_FALSE(f.auto_.checked());
}

TEST_F(Korning, WithAutoOnALoadEndsInARun) {
    auto linjelast = [&](const std::string& svar) {
        host.dialogs.inputs.push_back(svar);
        f.trap_Click();
    };
    linjelast("1 0 4");
    EXPECT_FALSE(tillSlutet());
    f.auto_Click();
    linjelast("2 0 4");
    EXPECT_TRUE(tillSlutet());
}

}  // namespace
