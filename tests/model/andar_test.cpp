#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/modell.h"

using Xs = std::vector<double>;

TEST(BeamEnds, CantileversAreBuiltOfTheEndSpans) {
    struct Case {
        std::string line;
        void (Form1::*toggle)();
        Xs xs;
        double vkonsl, hkonsl, slutx;
        int vinsp;
    } cases[] = {
        {"4 6", &Form1::konsv_Click, {0, 8, 14}, 4, 0, 14, 0},
        {"4", &Form1::konsv_Click, {0, 8}, 4, 0, 8, 0},
        {"4 6", &Form1::konsh_Click, {0, 4, 16}, 0, 10, 10, 0},
        // One span remains: its free left end is fixed.
        {"5", &Form1::konsh_Click, {0, 10}, 0, 5, 5, 1},
    };
    for (const Case& c : cases) {
        TestHost h;
        h.typeLine(c.line);
        Form1& f = *h.form;
        f.ledrakn = 2;
        (f.*c.toggle)();
        EXPECT_EQ(supports(f), c.xs) << c.line;
        EXPECT_EQ(f.vkonsl, c.vkonsl) << c.line;
        EXPECT_EQ(f.hkonsl, c.hkonsl) << c.line;
        EXPECT_EQ(f.slutx, c.slutx) << c.line;
        EXPECT_EQ(f.totlangd, c.xs.back()) << c.line;
        EXPECT_EQ(f.vinsp, c.vinsp) << c.line;
        EXPECT_EQ(f.ledrakn, 3) << c.line;
        EXPECT_EQ(f.konsv.checked(), c.vkonsl != 0) << c.line;
        EXPECT_EQ(f.konsh.checked(), c.hkonsl != 0) << c.line;
        EXPECT_TRUE(f.stodordning()) << c.line;
        // A plain 0 is the left end of the beam proper: the first support,
        // or with a left cantilever its free tip.
        f.inltext(0) = "0";
        f.inltal(0) = 0;
        double x = -1;
        f.koordtolk(0, x);
        EXPECT_EQ(x, c.vkonsl) << c.line;

        // The second click takes the cantilever away again.
        (f.*c.toggle)();
        EXPECT_EQ(f.vkonsl, 0) << c.line;
        EXPECT_EQ(f.hkonsl, 0) << c.line;
        EXPECT_EQ(f.ledrakn, 2) << c.line;
        EXPECT_FALSE(f.konsv.checked());
        EXPECT_FALSE(f.konsh.checked());
        EXPECT_EQ(f.slutx, f.totlangd);
        EXPECT_TRUE(f.stodordning()) << c.line;
    }
}

TEST(BeamEnds, RemovingTheLeftCantileverGoesThroughTheSpanChange) {
    TestHost h;
    h.typeLine("4 6");
    Form1& f = *h.form;
    f.trapl(0) = {1, 1, 1, 6};
    f.ntrap = 1;
    f.konsv_Click();
    EXPECT_EQ(f.trapl(0).x1, 5);
    EXPECT_EQ(f.trapl(0).x2, 10);
    const size_t copies = h.undoCopies();
    f.konsv_Click();
    EXPECT_EQ(supports(f), (Xs{0, 4, 10}));
    EXPECT_EQ(f.trapl(0).x1, 1);
    EXPECT_EQ(f.trapl(0).x2, 6);
    EXPECT_EQ(f.sistakom, "fackändr");
    EXPECT_EQ(h.undoCopies(), copies + 1);  // the toggle's alone
    // One undo gives the cantilever back.
    f.ångra_Click();
    EXPECT_EQ(f.vkonsl, 4);
    EXPECT_EQ(supports(f), (Xs{0, 8, 14}));
}

TEST(BeamEnds, FixedEnds) {
    TestHost h;
    h.typeLine("4 6");
    Form1& f = *h.form;
    f.stodpost(3, 2) = 1e-4;
    f.insph_Click();
    EXPECT_EQ(f.hinsp, 1);
    EXPECT_EQ(f.insph.caption(), "Ledad höger");
    EXPECT_EQ(f.sistakom, "insph");
    f.insph_Click();
    EXPECT_EQ(f.hinsp, 0);
    EXPECT_EQ(f.stodpost(3, 2), 0);  // the leg's flexibility at that end goes with it
    EXPECT_EQ(f.insph.caption(), "Inspänd höger");

    f.inspv_Click();
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.inspv.caption(), "Ledad vänster");
    // A cantilever frees the end; fixing it then only clears the record.
    f.konsv_Click();
    EXPECT_EQ(f.vinsp, 0);
    f.stodpost(3, 0) = 2e-4;
    f.inspv_Click();
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_EQ(f.stodpost(3, 0), 0);
    EXPECT_EQ(f.inspv.caption(), "Inspänd vänster");
}

TEST(BeamEnds, DuringTheUndoReplayOnlyTheFlagChanges) {
    TestHost h;
    h.typeLine("4 6");
    Form1& f = *h.form;
    f.sistakom = "leds";
    const size_t copies = h.undoCopies();
    const int clears = h.window.clears;
    f.angerlas = -1;
    f.inspv_Click();
    f.angerlas = 0;
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.inspv.caption(), "Ledad vänster");
    EXPECT_EQ(h.undoCopies(), copies);
    EXPECT_EQ(f.sistakom, "leds");
    EXPECT_EQ(h.window.clears, clears);
}

// A cantilever hanging from a single support turns freely unless that
// support is fixed: the calculation refuses it, names the fixed end it
// needs and leaves the beam as it was; fixed, it is the cantilever of the
// beam tables, M = -q L2 / 2 at the clamp.
TEST(BeamEnds, ACantileverWithoutSpanNeedsItsSupportFixed) {
    struct Fall {
        const char* spann;
        std::vector<void (Form1::*)()> kommandon;
        const char* meddelande;  // empty: the run goes through
    } fall[] = {
        {"10", {&Form1::konsh_Click}, ""},
        {"10", {&Form1::konsh_Click, &Form1::inspv_Click}, "Konsolen har inget fack och dess stöd är inte inspänt: välj Upplag, Inspänd vänster."},
        {"10", {&Form1::konsv_Click}, "Konsolen har inget fack och dess stöd är inte inspänt: välj Upplag, Inspänd höger."},
        {"10", {&Form1::konsv_Click, &Form1::insph_Click}, ""},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        runHintsSeen(f);
        h.typeLine(c.spann);
        for (auto k : c.kommandon) (f.*k)();
        h.answer({"10"});
        h.choose("trap");
        const Snapshot fore(f);
        h.forget();
        f.run_Click();
        if (*c.meddelande == 0) {
            EXPECT_TRUE(h.messageTexts().empty()) << c.spann;
            EXPECT_EQ(f.resgiltig, -1);
            const int rot = f.hkonsl != 0 ? 0 : 1;
            EXPECT_NEAR(f.moment(rot == 0 ? 0 : f.antdel), -10.0 * 10 * 10 / 2, 0.05) << c.spann;
            EXPECT_NEAR(f.stodreak(rot), -100, 0.01);
        } else {
            EXPECT_EQ(h.messageTexts(), std::vector<std::string>{c.meddelande});
            EXPECT_EQ(f.resgiltig, 0);
            EXPECT_TRUE(sameModel(fore, f));
        }
    }
}

// A single span given a right cantilever is fixed at the left by the same
// command: undo gives the beam as it was before the command, free at both
// ends, and the command's word is not that of the fixed-end toggle.
TEST(BeamEnds, UndoAfterARightCantileverOnASingleSpanGivesTheBeamBeforeIt) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("10");
    h.answer({"10"});
    h.choose("trap");
    const std::vector<std::string> fore = f.projektrader();
    h.choose("konsh");
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_NE(f.sistakom, "inspv");
    h.pressShortcut("Ctrl+Z");
    EXPECT_EQ(f.projektrader(), fore);
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_EQ(f.hkonsl, 0);
}

// A cantilever is made of the end span. A single span that is already the
// cantilever of one end leaves none for the other: the beam would hang
// between two tips with no support under it. Either end's command, from the
// menu or from a right click on the end of the beam band, is refused with
// its message, and the beam, its file and the undo history stay as they
// were: 6 m made a cantilever stays the 6 m cantilever, its support at 0
// and the unloaded stretch to 12.
TEST(BeamEnds, ASingleSpanIsTheCantileverOfOneEndAtMost) {
    const auto menyHoger = [](TestHost& h) { h.choose("konsh"); };
    const auto klickVanster = [](TestHost& h) { h.clickDrawing(24, 140, 2); };
    struct Fall {
        const char* namn;
        std::function<void(TestHost&)> forst, sedan;
        double vkonsl, hkonsl;
    } fall[] = {
        {"right, then left", menyHoger, klickVanster, 0, 6},
        {"left, then right", klickVanster, menyHoger, 6, 0},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        h.typeLine("6");
        c.forst(h);
        ASSERT_EQ(supports(f), (Xs{0, 12})) << c.namn;
        const std::vector<std::string> fil = f.projektrader();
        const size_t kopior = h.undoCopies();
        h.forget();
        c.sedan(h);
        EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Balken har bara ett fack, och det är redan en konsol."})
            << c.namn;
        EXPECT_EQ(f.vkonsl, c.vkonsl) << c.namn;
        EXPECT_EQ(f.hkonsl, c.hkonsl) << c.namn;
        EXPECT_EQ(supports(f), (Xs{0, 12})) << c.namn;
        EXPECT_EQ(f.projektrader(), fil) << c.namn;
        EXPECT_EQ(h.undoCopies(), kopior) << c.namn;
    }
}

// The end cycle of the band on the free end of a single span cantilever:
// the end the right cantilever fixed goes back to pinned and on to fixed,
// never to a cantilever.
TEST(BeamEnds, TheEndCycleSkipsACantileverThatHasNoSpan) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("6");
    h.choose("konsh");
    ASSERT_EQ(f.vinsp, 1);
    h.forget();
    h.clickDrawing(24, 140);
    EXPECT_EQ(f.vinsp, 0);
    EXPECT_EQ(f.vkonsl, 0);
    h.clickDrawing(24, 140);
    EXPECT_EQ(f.vinsp, 1);
    EXPECT_EQ(f.vkonsl, 0);
    EXPECT_TRUE(h.messageTexts().empty());
    EXPECT_EQ(supports(f), (Xs{0, 12}));
}
