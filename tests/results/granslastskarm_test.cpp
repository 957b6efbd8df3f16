// The result screen after a calculation under limit-load theory
// ("&Gränslastteori"): a beam that collapses under its loads shows no value
// rows and no moments but a line that says why, and the limit-load choice
// outlives the run, also in the project copies that undo reads back.
//
// The beams: IPE 300 in S355, braced against lateral-torsional buckling, no
// self weight. Mp = Wpl fy / gamma = 628.5e3 x 355 / 1.32 = 169.03 kNm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/gridrad.h"
#include "support/stalbalk.h"
#include "support/testhost.h"

namespace {

using rt::DrawOp;

// Spans of IPE 300, braced, with limit-load theory ticked, under q kN/m.
void granslastbalk(TestHost& h, std::initializer_list<double> spann, double q) {
    ASSERT_NO_FATAL_FAILURE(stalbalk::gransIpe300(h, spann));
    h.answer({rt::Str(q)});
    h.choose("trap");
}

// Whether the window shows the zero line at y from the right end of the
// band to x 24 in colour `farg`: the moment and deflection diagrams start
// with it.
bool nollinje(const TestHost& h, double y, int farg) {
    const Form1& f = *h.form;
    for (const DrawOp& o : h.window.ops)
        if (o.kind == DrawOp::Line && o.y1 == y && o.y2 == y && o.x1 == f.ritkant && o.x2 == 24 && o.color == farg)
            return true;
    return false;
}

// The texts where the value rows stand, read word by word as the wrapped
// lines stand.
std::string radernasPlats(const TestHost& h) {
    const double y = h.form->radStart();
    std::string t;
    for (const DrawOp& o : h.window.ops)
        if (o.kind == DrawOp::Text && o.y1 >= y && o.y1 < y + 20) t += (o.x1 == 0 && !t.empty() ? " " : "") + o.text;
    return t;
}

// The line in place of the rows of a beam that becomes a mechanism.
const std::string kMekanism =
    " Gränslastteori: lasten är större än gränslasten och balken blir en mekanism, så inga snittkrafter redovisas.";

bool harRad(const TestHost& h, const std::string& etikett) {
    for (const std::string& t : h.window.texts())
        if (t == etikett) return true;
    return false;
}

// Two spans of 5 m: each span collapses as a propped cantilever with hinges
// over the middle support and in the span, q_u = (6 + 4 sqrt 2) Mp / L^2 =
// 11.657 x 169.03 / 25 = 78.8 kN/m; the case's utilisation is
// q / (0.995 q_u): 0.64 under 50 kN/m, 1.53 under 120 kN/m. A beam that
// collapses has no moments or deflections at its load: neither the rows
// nor those diagrams are drawn, on the first screen or on a later one; in
// the rows' place a line says why, as the report prints it.
TEST(Granslastskarm, ACollapsingBeamShowsNoRowsOrMoments) {
    const double qu = (6 + 4 * std::sqrt(2.0)) * 628.5e3 * 355 / 1.32 / 1e6 / 25;
    for (const double q : {50.0, 120.0}) {
        SCOPED_TRACE(q);
        TestHost h;
        Form1& f = *h.form;
        ASSERT_NO_FATAL_FAILURE(granslastbalk(h, {5, 5}, q));
        h.runCalculation();
        ASSERT_EQ(f.resgiltig, -1);
        const double u = q / (0.995 * qu);
        EXPECT_NEAR(f.gransutnmax, u, 0.015 * u);
        const bool visas = u < 1;
        for (const bool omritad : {false, true}) {
            SCOPED_TRACE(omritad);
            if (omritad) h.choose(f.zoombak);
            EXPECT_EQ(harRad(h, "Mf"), visas);
            EXPECT_EQ(harRad(h, "R"), visas);
            EXPECT_EQ(nollinje(h, f.momnoll, h.window.foreColor), visas);
            EXPECT_EQ(nollinje(h, f.tradiag, rt::paletteColor(4)), visas);
            // The result lines stand in either case.
            EXPECT_TRUE(harRad(h, " Gränslastteori"));
            if (!visas) {
                EXPECT_EQ(radernasPlats(h), kMekanism);
            }
        }
    }
}

// The same two spans under a permanent row of the load grid of 120 kN/m,
// 1.15 x 120 = 138 kN/m in its own case, above q_u = 78.8: the envelope
// screen too shows no rows and, in their place, the line that says why.
TEST(Granslastskarm, ACollapsingGridBeamSaysWhyInPlaceOfTheRows) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk::gransIpe300(h, {5, 5}));
    permanentrad(h, f.gridlast, f.Grid1, "120", {{9, "1"}});
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_GT(f.gransutnmax, 1);
    EXPECT_FALSE(harRad(h, "R"));
    EXPECT_EQ(radernasPlats(h), kMekanism);
}

// A natural-frequency run designs nothing, so limit-load theory searches
// no limit load in it: the two spans of 5 m under 120 kN/m, beyond their
// limit load, give their frequency and no collapse, and keep none of the
// plastic hinges of the limit-load run before. The antisymmetric mode
// deflects each span as a simple beam: y = 5 q L^4 / (384 EI) + q L^2 /
// (8 GA) = 5 x 120 x 625 / (384 x 210e6 x 8356e-8) + 120 x 25 / (8 x 81e6 x
// 7.1 x 278.6e-6) = 55.7 + 2.3 = 58.0 mm (the web as the shear area), and
// f = 1.04 x 17.9 / sqrt(58.0) = 2.44, shown as 2.4 Hz.
TEST(Granslastskarm, ANaturalFrequencyRunSearchesNoLimitLoad) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_NO_FATAL_FAILURE(granslastbalk(h, {5, 5}, 120));
    h.runCalculation();
    ASSERT_GT(f.gransutnmax, 1);
    ASSERT_GT(f.antled, 0);  // the plastic hinges of the collapse
    h.choose(f.egesväng);
    h.runCalculation();
    ASSERT_EQ(f.resgiltig, -1);
    EXPECT_EQ(f.gransutnmax, 0);
    EXPECT_EQ(f.antled, 0);  // the beam has no hinges of its own
    const std::vector<std::string> rader(&f.restext(0), &f.restext(0) + f.antrestext);
    EXPECT_EQ(std::count(rader.begin(), rader.end(), " Egenfrekvens ca 2.4 Hz"), 1) << ::testing::PrintToString(rader);
    // The screen shows the beam with its data text and the mode shape.
    EXPECT_TRUE(harRad(h, " Egenfrekvens ca 2.4 Hz"));
    EXPECT_TRUE(nollinje(h, f.tradiag, rt::paletteColor(4)));
}

// Limit-load theory stays chosen after a run: on one simply supported span,
// where it has nothing to redistribute, the run leaves it out and takes it
// up again; on two spans the factor search runs. Either way the copy that
// the next change saves for undo keeps the choice: taken off from the menu
// afterwards, undo brings it back. Taken off, a redraw of the results leaves
// it off.
TEST(Granslastskarm, TheLimitLoadChoiceIsKeptForUndo) {
    for (const bool tvaFack : {false, true}) {
        SCOPED_TRACE(tvaFack);
        TestHost h;
        Form1& f = *h.form;
        if (tvaFack)
            ASSERT_NO_FATAL_FAILURE(granslastbalk(h, {5, 5}, 50));
        else
            ASSERT_NO_FATAL_FAILURE(granslastbalk(h, {6}, 20));
        h.runCalculation();
        ASSERT_EQ(f.resgiltig, -1);
        EXPECT_EQ(f.ejflytl, tvaFack ? 0 : -1);
        EXPECT_TRUE(f.flytl.checked());
        h.answer({"5"});
        h.choose("trap");
        h.choose(f.flytl);
        ASSERT_FALSE(f.flytl.checked());
        h.choose(f.zoombak);
        EXPECT_FALSE(f.flytl.checked());
        ASSERT_TRUE(f.ångra.visible());
        h.choose(f.ångra);
        EXPECT_TRUE(f.flytl.checked());
        EXPECT_EQ(f.gransrakn, -1);
    }
}

}  // namespace

// Limit-load theory is a choice of the user's that outlives the beam, and
// the screen names it only where it is used: a concrete beam after a steel
// one is calculated and shown without it, and the next steel beam has it
// again. The bracing, which limit-load theory needs, is the beam's own:
// the user braces the next steel beam anew.
TEST(Granslastskarm, TheChoiceOutlivesAConcreteBeamWhichShowsNoSignOfIt) {
    TestHost h;
    Form1& f = *h.form;
    granslastbalk(h, {5, 5}, 50);
    ASSERT_TRUE(harRad(h, " Gränslastteori"));
    h.choose(f.ny);
    h.answer({"300", "500"});
    h.choose(f.btgE);
    h.click(f.Command2);
    h.answer({"10"});
    h.choose("trap");
    EXPECT_FALSE(harRad(h, " Gränslastteori"));
    h.runCalculation();
    EXPECT_FALSE(harRad(h, " Gränslastteori"));
    EXPECT_TRUE(f.flytl.checked());
    h.choose(f.ny);
    h.choose(f.stålkval);
    h.click(f.Check5);
    stalbalk::ipeS355(h, "300");
    EXPECT_TRUE(harRad(h, " Gränslastteori"));
}
