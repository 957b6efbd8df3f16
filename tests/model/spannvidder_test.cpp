#include <gtest/gtest.h>

#include "support/modell.h"

using Xs = std::vector<double>;

TEST(SpanInput, LengthsAndRepetitionsGiveTheSupports) {
    struct Case {
        std::string line;
        Xs xs;
    } cases[] = {
        {"6 6,5 2*4", {0, 6, 12.5, 16.5, 20.5}},
        {"5   5", {0, 5, 10}},
        {"  3 4  ", {0, 3, 7}},
        {"12", {0, 12}},
        {"3*300", {0, 300, 600, 900}},   // exactly 900 m is accepted
        {"44*1", {}},                    // 44 spans are accepted
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("10");
        nyaSpannvidder(h, c.line);
        Form1& f = *h.form;
        if (c.xs.empty()) {
            EXPECT_EQ(f.antfack, 44);
            EXPECT_DOUBLE_EQ(f.totlangd, 44);
            continue;
        }
        EXPECT_EQ(supports(f), c.xs) << c.line;
        EXPECT_DOUBLE_EQ(f.totlangd, c.xs.back());
        EXPECT_DOUBLE_EQ(f.slutx, c.xs.back());
        EXPECT_EQ(f.sistakom, "nyaspv");
        // The load assembly has divided the new beam.
        EXPECT_DOUBLE_EQ(f.steg, c.xs.back() / 1200);
        EXPECT_DOUBLE_EQ(f.eipkt(600), 1000 / f.steg);
    }
}

TEST(SpanInput, ARefusedAnswerLeavesThePreviousBeamExactlyAsItWas) {
    struct Case {
        std::string line;
        std::string message;
    } cases[] = {
        {"", ""},
        {"5 0 5", "Ett fack får ej bli 0 eller negativt"},
        {"5 -2", "Ett fack får ej bli 0 eller negativt"},
        {"5 x", "Fel i in: \"x\" är inget tal."},
        {"2*0", "Ett fack får ej bli 0 eller negativt"},
        {"0*5", "Fel i in: \"0*5\": antalet fack före * ska vara minst 1."},
        {"x*5", "Fel i in: \"x*5\" är inget tal."},
        // A count that is no whole number was rounded: 2.5*3 gave two spans.
        {"2.5*3", "Fel i in: \"2.5*3\": antalet fack före * ska vara ett heltal."},
        {"6 1.5*2", "Fel i in: \"1.5*2\": antalet fack före * ska vara ett heltal."},
        {"45*1", "Max 44 fack"},
        {"400 400 101", "Max l=900"},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine("4 5 6");
        Form1& f = *h.form;
        f.trapl(0) = {2, 2, 0, 15};
        f.ntrap = 1;
        f.plastl(0, 1) = 10;
        f.plastl(0, 2) = 14;
        f.nplast = 1;
        const Snapshot before(f);
        const size_t copies = h.undoCopies();
        h.forget();
        f.Text3.setVisible(false);
        nyaSpannvidder(h, c.line);
        EXPECT_TRUE(sameModel(before, f)) << c.line;
        if (c.message.empty()) {
            EXPECT_TRUE(h.dialogs.messages.empty()) << c.line;
        } else {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.line;
            EXPECT_EQ(h.dialogs.messages[0].text, c.message);
        }
        // The undo copy is written before the question; a refused line
        // shows the input line for a new entry.
        EXPECT_EQ(h.undoCopies(), copies + 1) << c.line;
        EXPECT_EQ(f.Text3.visible(), !c.line.empty()) << c.line;
    }
}

TEST(SpanInput, AShorterBeamClipsAndDropsLoadsALongerOneExtendsThem) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("10 10");
    f.trapl(0) = {3, 3, 0, 20};
    f.trapl(1) = {1, 1, 2, 5};
    f.ntrap = 2;
    f.plastl(0, 1) = 10;
    f.plastl(0, 2) = 15;
    f.plastl(1, 1) = 7;
    f.plastl(1, 2) = 4;
    f.nplast = 2;
    f.styvtab(0, 0) = 7;
    f.styvtab(0, 5) = 0;
    f.styvtab(0, 6) = 20;
    f.styvtab(1, 0) = 25;
    f.styvtab(1, 6) = 2;  // a span number: the last span
    f.antstyv = 2;

    nyaSpannvidder(h, "6 6");
    EXPECT_DOUBLE_EQ(f.trapl(0).x2, 12);
    EXPECT_DOUBLE_EQ(f.trapl(1).x2, 5);
    // The load at 15 no longer lies on the beam: it goes, the load at 4 stays.
    EXPECT_EQ(f.nplast, 1);
    EXPECT_DOUBLE_EQ(f.plastl(0, 1), 7);
    EXPECT_DOUBLE_EQ(f.plastl(0, 2), 4);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 6), 12);
    EXPECT_DOUBLE_EQ(f.styvtab(1, 6), 2);

    nyaSpannvidder(h, "5 5 10");
    EXPECT_DOUBLE_EQ(f.trapl(0).x2, 20);
    EXPECT_DOUBLE_EQ(f.trapl(1).x2, 5);
    EXPECT_DOUBLE_EQ(f.styvtab(0, 6), 20);
    EXPECT_DOUBLE_EQ(f.styvtab(1, 6), 3);  // the old last span's number follows the new last span
}

// Codes typed as their numbers are no positions beyond the end: 2001, the
// code of support 2, and 11110, a normal force, keep their loads.
TEST(SpanInput, GridEndsBeyondAShorterBeamBecomeTheEndSupport) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("10 10");
    f.pkmod = -1;
    f.nrader1 = 2;
    f.Grid1.setCell(1, 8, "20");
    f.Grid1.setCell(2, 8, "2001");
    f.nrader2 = 2;
    f.Grid2.setCell(1, 7, "18");
    f.Grid2.setCell(1, 8, "5");
    f.Grid2.setCell(1, 9, "4");
    f.Grid2.setCell(1, 10, "5");
    f.Grid2.setCell(2, 7, "11110");
    f.Grid2.setCell(2, 8, "3");
    f.Grid2.setCell(2, 9, "2001");
    f.Grid2.setCell(2, 10, "2");
    nyaSpannvidder(h, "6 6");
    EXPECT_EQ(f.Grid1.cell(1, 8), " 2+");
    EXPECT_EQ(f.Grid1.cell(2, 8), "2001");
    EXPECT_EQ(f.Grid2.cell(1, 8), " 0");
    EXPECT_EQ(f.Grid2.cell(1, 10), "5");
    EXPECT_EQ(f.Grid2.cell(2, 8), "3");
    EXPECT_EQ(f.Grid2.cell(2, 10), "2");
    // " 2+" is the end support.
    f.inltext(0) = f.Grid1.cell(1, 8);
    f.inltal(0) = rt::Val(f.inltext(0));
    double x = 0;
    f.koordtolk(0, x);
    EXPECT_DOUBLE_EQ(x, 12);
}

// The results of the old spans are stale on the new ones.
TEST(SpanInput, TheNewBeamHasNoCantileversAndItsResultsAreStale) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("4 6");
    // A hidden left span and a right cantilever.
    f.antfack = 3;
    f.stodx(1) = 4;
    f.stodx(2) = 8;
    f.stodx(3) = 20;
    f.totlangd = 20;
    f.vkonsl = 4;
    f.vkons = -1;
    f.hkonsl = 14;
    f.slutx = 14;
    f.konsh.setChecked(true);
    f.resgiltig = -1;
    nyaSpannvidder(h, "5 5");
    EXPECT_EQ(f.vkonsl, 0);
    EXPECT_EQ(f.hkonsl, 0);
    EXPECT_EQ(f.vkons, 0);
    EXPECT_EQ(f.slutx, 10);
    EXPECT_FALSE(f.konsh.checked());
    EXPECT_EQ(f.resgiltig, 0);
}

TEST(SpanInput, CoordinateModeResetsTheModel) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("5 5");
    f.stodpost(1, 1) = 0.002;
    f.tot_Click();
    EXPECT_EQ(f.koordlage, -1);
    EXPECT_EQ(f.Label1.caption(), "Ange koordinater för varje stöd.");
    EXPECT_EQ(f.stodpost(1, 1), 0);
    EXPECT_EQ(supports(f), (Xs{0, 5, 10}));
}

// A span list is a list of numbers, each read whole, or repetitions "k*L" of
// such numbers. A token with more after its number is refused with the
// message of the value prompts, naming the token, and the beam stays as it
// was: read by its numeric prefix, "6 3x" gave spans of 6 and 3 m, "6 1_000"
// a span of 1 m and "6 3/2" one of 3 m. So whether the list is typed on the
// input line or answered to "&Nya spännvidder", and, in coordinate mode, for
// a coordinate. Lists read whole still make the beam.
TEST(SpanInput, ATokenThatIsNoNumberReadWholeIsRefused) {
    struct Case {
        std::string line;
        bool koordinater;
        std::string token;  // the token refused, as the message names it; empty: accepted
        Xs xs;
    } cases[] = {
        {"6 3x", false, "3x", {}},
        {"6 2m", false, "2m", {}},
        {"2*3x", false, "2*3x", {}},
        {"6 3,5x", false, "3.5x", {}},  // the decimal comma is a point
        {"6 1_000", false, "1_000", {}},
        {"6 3/2", false, "3/2", {}},
        {"6 2+1", false, "2+1", {}},
        {"3x*2", false, "3x*2", {}},
        {"6 1e3e", false, "1e3e", {}},
        {"4 9x 15", true, "9x", {}},
        {"4 9/2", true, "9/2", {}},
        {"6 3,5", false, "", {0, 6, 9.5}},
        {"+3 .5 1e1", false, "", {0, 3, 3.5, 13.5}},
        {"2*3 1E0", false, "", {0, 3, 6, 7}},
        {"4 9,5 15", true, "", {0, 4, 9.5, 15}},
    };
    for (const Case& c : cases) {
        for (const bool inlinje : {true, false}) {
            SCOPED_TRACE(c.line + (inlinje ? " on the input line" : " to the new spans"));
            if (c.koordinater && !inlinje) continue;
            TestHost h;
            Form1& f = *h.form;
            h.typeLine("5 5");
            if (c.koordinater) f.tot_Click();
            f.trapl(0) = {2, 2, 0, 10};
            f.ntrap = 1;
            const Snapshot before(f);
            h.forget();
            if (inlinje) h.typeLine(c.line);
            else nyaSpannvidder(h, c.line);
            if (c.token.empty()) {
                EXPECT_TRUE(h.messageTexts().empty());
                EXPECT_EQ(supports(f), c.xs);
                continue;
            }
            EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Fel i in: \"" + c.token + "\" är inget tal."});
            EXPECT_TRUE(sameModel(before, f));
            EXPECT_EQ(supports(f), (Xs{0, 5, 10}));
            EXPECT_TRUE(f.Text3.visible());
        }
    }
}
