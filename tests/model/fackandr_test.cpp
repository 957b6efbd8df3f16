/*
 * Tests of the span-change command "fackändr", whose answer names a span and its new width. Each
 * test builds a beam, answers the prompt through fackandr and checks the supports, loads, hinges,
 * stiffness rows and grid texts that the change moved. A refused answer must leave the model equal
 * to a snapshot taken before the command.
 */
#include <gtest/gtest.h>

#include "support/modell.h"

using Xs = std::vector<double>;

namespace {

void fackandr(TestHost& h, const std::string& svar) {
    h.answer({svar});
    h.choose("fackändr");
}

// Spans 4, 5 and 6 m with loads, hinges, sections and grid rows.
void treFack(TestHost& h) {
    Form1& f = *h.form;
    h.typeLine("4 5 6");
    f.trapl(0) = {1, 1, 3, 6};
    f.trapl(1) = {1, 1, 3, 10};
    f.trapl(2) = {1, 1, 9, 10};
    f.ntrap = 3;
    f.plastl(0, 1) = 5;
    f.plastl(0, 2) = 10;
    f.plastl(1, 1) = 5;
    f.plastl(1, 2) = 2;
    f.nplast = 2;
    f.pmoml(0, 0) = 3;
    f.pmoml(0, 1) = 12;
    f.npmom = 1;
    f.ledpost(0, 0) = 9;
    f.ledpost(0, 1) = 10;
    f.antled = 2;
    f.styvtab(0, 0) = 7;
    f.styvtab(0, 5) = 0;
    f.styvtab(0, 6) = 15;
    f.styvtab(1, 0) = 7;
    f.styvtab(1, 5) = 1000;  // from hinge 1
    f.styvtab(1, 6) = 10;
    f.antstyv = 2;
    f.nrader1 = 3;
    // In Grid1, column 1 holds the load group and columns 7 and 8 the positions. Row 3 has an
    // empty group, so its position 10 must stay as typed.
    const char* rows[][3] = {{"p", "2+1", "10"}, {"1", "M", "e"}, {"", "10", "12"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) f.Grid1.setCell(r + 1, c == 0 ? 1 : 6 + c, rows[r][c]);
    f.nrader2 = 1;
    f.Grid2.setCell(1, 7, "n");
    f.Grid2.setCell(1, 9, "14");
}

}  // namespace

TEST(SpanChange, EverythingRightOfTheSpanMoves) {
    TestHost h;
    treFack(h);
    Form1& f = *h.form;
    // Span 2 of 5 m becomes 7 m, so supports 0, 4, 9, 15 become 0, 4, 11, 17. Things right of 9 m
    // gain 2 m, and the load start at exactly 9 moves to 11, while the hinge at 9 stays.
    fackandr(h, "2 7");
    EXPECT_EQ(supports(f), (Xs{0, 4, 11, 17}));
    EXPECT_EQ(f.totlangd, 17);
    EXPECT_EQ(f.slutx, 17);
    EXPECT_DOUBLE_EQ(f.steg, 17.0 / f.antdel);
    const double loads[][2] = {{3, 6}, {3, 12}, {11, 12}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(f.trapl(r).x1, loads[r][0]) << r;
        EXPECT_EQ(f.trapl(r).x2, loads[r][1]) << r;
    }
    EXPECT_EQ(f.plastl(0, 2), 12);  // direct point loads move too
    EXPECT_EQ(f.plastl(1, 2), 2);
    EXPECT_EQ(f.pmoml(0, 1), 14);
    EXPECT_EQ(f.ledpost(0, 0), 9);  // strictly right of x0 only
    EXPECT_EQ(f.ledpost(0, 1), 12);
    EXPECT_EQ(f.styvtab(0, 6), 17);
    EXPECT_EQ(f.styvtab(1, 5), 1000);
    EXPECT_EQ(f.styvtab(1, 6), 12);
    // Plain positions move; expressions and codes stay as typed; rows
    // without a load group are not touched.
    EXPECT_EQ(f.Grid1.cell(1, 7), "2+1");
    EXPECT_EQ(f.Grid1.cell(1, 8), " 12");
    EXPECT_EQ(f.Grid1.cell(2, 7), "M");
    EXPECT_EQ(f.Grid1.cell(2, 8), "e");
    EXPECT_EQ(f.Grid1.cell(3, 7), "10");
    EXPECT_EQ(f.Grid2.cell(1, 7), "n");
    EXPECT_EQ(f.Grid2.cell(1, 9), " 16");
    EXPECT_EQ(f.sistakom, "fackändr");
}

TEST(SpanChange, ShorterSpansClampAtTheEnds) {
    TestHost h;
    treFack(h);
    Form1& f = *h.form;
    f.Grid2.setCell(1, 9, "14.5");
    // Span 3 shrinks from 6 to 0.5 m, so the end moves from 15 to 9.5 and the grid position 14.5
    // reads the new end, 9.5.
    fackandr(h, "3 0.5");
    EXPECT_EQ(supports(f), (Xs{0, 4, 9, 9.5}));
    EXPECT_EQ(f.Grid2.cell(1, 9), " 9.5");
    // Span 1 then shrinks from 4 to 0.5 m, a shift of -3.5 that takes the load start from 9 to
    // 5.5.
    fackandr(h, "1 .5");
    EXPECT_EQ(supports(f), (Xs{0, .5, 5.5, 6}));
    EXPECT_EQ(f.trapl(2).x1, 5.5);
}

TEST(SpanChange, ASingleSpanAsksOnlyForTheWidth) {
    TestHost h;
    h.typeLine("5");
    Form1& f = *h.form;
    // With one span the prompt asks only for the width, so a lone number is accepted here; on
    // three spans the lone "2" is refused.
    fackandr(h, "7");
    EXPECT_EQ(supports(f), (Xs{0, 7}));
    EXPECT_EQ(h.dialogs.prompts.back(), "bredd");
}

TEST(SpanChange, CantileverSpans) {
    TestHost h;
    h.typeLine("4 6");
    Form1& f = *h.form;
    f.konsv_Click();  // elements 0, 8, 14 with the tip at 4
    // The hidden element before the left cantilever is twice its length: 8 m for the 4 m tip. "1
    // 3" makes it 6 m and the end 12.
    fackandr(h, "1 3");
    EXPECT_EQ(supports(f), (Xs{0, 6, 12}));
    EXPECT_EQ(f.vkonsl, 3);
    EXPECT_EQ(f.slutx, 12);
    f.konsv_Click();
    EXPECT_EQ(supports(f), (Xs{0, 3, 9}));
    f.konsh_Click();  // elements 0, 3, 15 with the tip at 9
    EXPECT_EQ(supports(f), (Xs{0, 3, 15}));
    // The right cantilever of 6 m spans elements 3 to 15; "2 2" makes it 4 m, and hkonsl and slutx
    // follow the tip at 3 + 2 = 5.
    fackandr(h, "2 2");
    EXPECT_EQ(supports(f), (Xs{0, 3, 7}));
    EXPECT_EQ(f.hkonsl, 5);
    EXPECT_EQ(f.slutx, 5);
}

TEST(SpanChange, ARefusedAnswerChangesNothing) {
    // These answers name no span, a span beyond three, a width not above zero, or no width at all.
    // Only the empty answer brings no message.
    for (const char* svar : {"", "0 5", "4 5", "-1 5", "2 0", "2 -3", "2"}) {
        TestHost h;
        treFack(h);
        Form1& f = *h.form;
        const Snapshot before(f);
        h.forget();
        fackandr(h, svar);
        EXPECT_TRUE(sameModel(before, f)) << svar;
        EXPECT_EQ(f.Grid1.cell(1, 8), "10") << svar;
        EXPECT_EQ(h.dialogs.messages.size(), *svar ? 1u : 0u) << svar;
    }
}
